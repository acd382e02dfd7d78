/*
 * Computes triangle lists for UI images without touching the graphics API. FromImage condenses an
 * image and its sprite into plain numbers, local rectangles alongside texture coordinates, and
 * Build turns those into vertices by image type. Filled images with a partial radial fill go
 * through RadialPolygon, which works in the unit square; the same unit position is then mapped
 * onto both the draw rectangle and the texture rectangle, so the picture is cut and not squeezed.
 */
#include "engine/frontend/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Maps a unit-square position into the rectangle: t = 0.25 on X = 10 with Width = 40 gives 20.
Vector2 Lerp(const Rect& rect, const Vector2& t) {
    return Vector2(rect.X + t.x * rect.Width, rect.Y + t.y * rect.Height);
}

// Two triangles that share the diagonal from p0 to p1. Vertices are repeated because the mesh has
// no index list.
void AddQuad(std::vector<UiVertex>& out, const Vector2& p0, const Vector2& p1, const Vector2& uv0,
             const Vector2& uv1) {
    const UiVertex a{p0, uv0};
    const UiVertex b{Vector2(p1.x, p0.y), Vector2(uv1.x, uv0.y)};
    const UiVertex c{p1, uv1};
    const UiVertex d{Vector2(p0.x, p1.y), Vector2(uv0.x, uv1.y)};
    out.insert(out.end(), {a, b, c, a, c, d});
}

// A part of the unit square mapped onto both the draw rectangle and the sprite's texture rect.
void AddNormalizedQuad(std::vector<UiVertex>& out, const ImageMeshInput& input, const Vector2& t0,
                       const Vector2& t1) {
    AddQuad(out, Lerp(input.DrawRect, t0), Lerp(input.DrawRect, t1), Lerp(input.UvRect, t0),
            Lerp(input.UvRect, t1));
}

// The three cuts of one axis: positions and texture coordinates at the low edge, the two border
// lines and the high edge. Borders wider than the rectangle shrink in proportion.
struct AxisCuts {
    float Position[4];
    float Uv[4];
};

AxisCuts Cuts(float start, float size, float low, float high, float uvStart, float uvSize, float uvLow,
              float uvHigh) {
    // With size 10 and borders 8 and 12 the factor is 10 / 20, giving 4 and 6. The border lines
    // then meet and the middle has no width. Texture cuts are not scaled, so the whole border art
    // is squeezed into the smaller space.
    const float total = low + high;
    if (total > size && total > 0.0f) {
        low *= size / total;
        high *= size / total;
    }
    return AxisCuts{{start, start + low, start + size - high, start + size},
                    {uvStart, uvStart + uvLow, uvStart + uvSize - uvHigh, uvStart + uvSize}};
}

void BuildTiles(std::vector<UiVertex>& out, float x0, float y0, float x1, float y1, Vector2 tile,
                const Vector2& uv0, const Vector2& uv1) {
    const float width = x1 - x0;
    const float height = y1 - y0;
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    // Tiles grow when needed so that no axis exceeds the maximum count, which bounds the vertex
    // count for a tiny tile on a large area. A tile size of zero or less becomes one tile
    // stretched over the full length.
    tile.x = tile.x > 0.0f ? std::max(tile.x, width / ImageGeometry::MaxTilesPerAxis) : width;
    tile.y = tile.y > 0.0f ? std::max(tile.y, height / ImageGeometry::MaxTilesPerAxis) : height;
    // The small margin stops rounding in the running sum from adding a sliver tile at the far
    // edge.
    for (float y = y0; y < y1 - 1e-4f; y += tile.y) {
        const float yEnd = std::min(y + tile.y, y1);
        const float vShare = (yEnd - y) / tile.y;
        for (float x = x0; x < x1 - 1e-4f; x += tile.x) {
            const float xEnd = std::min(x + tile.x, x1);
            // The last tile is cut, not squeezed: a width of 25 with tiles of 10 leaves 5, so it
            // shows the first half of the texture range.
            const float uShare = (xEnd - x) / tile.x;
            AddQuad(out, Vector2(x, y), Vector2(xEnd, yEnd), uv0,
                    Vector2(uv0.x + (uv1.x - uv0.x) * uShare, uv0.y + (uv1.y - uv0.y) * vShare));
        }
    }
}

// Normalizes an angle into [0, 2 pi).
float Wrap(float angle) {
    // fmod keeps the sign of its argument, so a negative result needs one more turn: -pi/2 becomes
    // 3 pi/2.
    angle = std::fmod(angle, 2.0f * kPi);
    return angle < 0.0f ? angle + 2.0f * kPi : angle;
}

} // namespace

ImageMeshInput ImageGeometry::FromImage(const Image& image) {
    ImageMeshInput input;
    input.Type = image.GetImageType();
    input.Method = image.GetFillMethod();
    input.FillOrigin = image.GetFillOrigin();
    input.FillAmount = image.GetFillAmount();
    input.FillClockwise = image.GetFillClockwise();
    input.FillCenter = image.GetFillCenter();
    // Simple and filled images use the image's own draw rectangle, while sliced and tiled ones
    // cover the full rectangle of the transform.
    const bool fitted = input.Type == ImageType::Simple || input.Type == ImageType::Filled;
    input.DrawRect = fitted ? image.GetDrawRect() : image.GetRectTransform().GetRect();
    const Sprite* sprite = image.GetActiveSprite();
    // Without a sprite the texture and border fields keep their defaults.
    if (sprite == nullptr) {
        return input;
    }
    const Rect rect = sprite->GetRect();
    const Vector2Int textureSize = sprite->GetTextureSize();
    // When the texture size is unknown, the sprite's rectangle stands for the whole texture. The
    // minimum of 1 avoids dividing by zero.
    const Vector2 texture(textureSize.x > 0 ? static_cast<float>(textureSize.x) : std::max(rect.Width, 1.0f),
                          textureSize.y > 0 ? static_cast<float>(textureSize.y)
                                            : std::max(rect.Height, 1.0f));
    input.UvRect =
        Rect{rect.X / texture.x, rect.Y / texture.y, rect.Width / texture.x, rect.Height / texture.y};
    const glm::vec4 border = sprite->GetBorder();
    input.UvBorder =
        glm::vec4(border.x / texture.x, border.y / texture.y, border.z / texture.x, border.w / texture.y);
    // Sprite pixels per local unit, with the image's own multiplier.
    const float density = image.GetPixelsPerUnit() * image.GetPixelsPerUnitMultiplier();
    // Turns sprite pixels into local units: a border of 20 pixels at density 2 is 10 units wide. A
    // density that is not positive leaves border and tile size at their defaults.
    if (density > 0.0f) {
        input.Border = border / density;
        input.TileSize = Vector2(rect.Width, rect.Height) / density;
    }
    return input;
}

// Returns the swept area as points in the unit square, the sweep's centre first. A full-circle
// sweep from origin 0, clockwise with amount 0.25, starts pointing down and ends pointing left,
// giving (0.5, 0.5), (0.5, 0), (0, 0), (0, 0.5). Zero or less gives no points.
std::vector<Vector2> ImageGeometry::RadialPolygon(FillMethod method, int origin, bool clockwise,
                                                  float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return {};
    }
    // The origin indexes tables of four entries.
    origin = std::clamp(origin, 0, 3);
    // Per origin: the sweep's centre and the direction it starts from (for a clockwise sweep).
    static constexpr float kCorners[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Start angles are in multiples of pi, counter-clockwise from the positive x axis.
    static constexpr float kStarts90[4] = {0.5f, 0.0f, -0.5f, 1.0f};
    static constexpr float kEdges180[4][2] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static constexpr float kStarts180[4] = {1.0f, 0.5f, 0.0f, -0.5f};
    static constexpr float kStarts360[4] = {-0.5f, 0.0f, 0.5f, 1.0f};
    Vector2 centre(0.5f);
    float span = 2.0f * kPi;
    float start = kStarts360[origin] * kPi;
    if (method == FillMethod::Radial90) {
        centre = Vector2(kCorners[origin][0], kCorners[origin][1]);
        span = 0.5f * kPi;
        // A counter-clockwise sweep starts at the other end of the same span, so both directions
        // cover the same area when full. For origin 0, clockwise runs from up to right and
        // counter-clockwise from right to up.
        start = kStarts90[origin] * kPi - (clockwise ? 0.0f : span);
    } else if (method == FillMethod::Radial180) {
        centre = Vector2(kEdges180[origin][0], kEdges180[origin][1]);
        span = kPi;
        start = kStarts180[origin] * kPi - (clockwise ? 0.0f : span);
    }
    const float sweep = span * amount;
    const float direction = clockwise ? -1.0f : 1.0f;
    // Where a ray from the centre leaves the unit square.
    auto edge = [&](float angle) {
        const Vector2 dir(std::cos(angle), std::sin(angle));
        float t = 1e9f;
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(dir[axis]) > 1e-6f) {
                const float bound = dir[axis] > 0.0f ? 1.0f : 0.0f;
                // The nearer of the two bounds is where the ray leaves. The axis with almost no
                // movement is skipped to avoid a huge quotient, and the floor of 0 covers a centre
                // that lies on the border with the ray pointing outwards.
                t = std::min(t, std::max((bound - centre[axis]) / dir[axis], 0.0f));
            }
        }
        const Vector2 p = centre + dir * t;
        // Removes rounding that would put the point just outside the square.
        return Vector2(std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f));
    };
    // The outline: the start ray, the square's corners passed on the way, the end ray.
    std::vector<std::pair<float, Vector2>> outline = {{0.0f, edge(start)},
                                                      {sweep, edge(start + direction * sweep)}};
    for (const auto& corner : kCorners) {
        const Vector2 point(corner[0], corner[1]);
        const Vector2 offset = point - centre;
        // For a quarter sweep the centre is itself a corner; it has no direction and is already
        // the first point.
        if (glm::length(offset) < 1e-4f) {
            continue;
        }
        const float along = Wrap(direction * (std::atan2(offset.y, offset.x) - start));
        // Strictly between the ends, since a corner on the start or end ray is already in the
        // outline and would repeat.
        if (along > 1e-5f && along < sweep - 1e-5f) {
            outline.emplace_back(along, point);
        }
    }
    // Corners were added in table order, so they are put in the order the sweep passes them.
    std::sort(outline.begin(), outline.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Fanning from the centre stays correct past half a turn, where the outline is no longer
    // convex, because each outline point is visible from the centre.
    std::vector<Vector2> polygon = {centre};
    for (const auto& [along, point] : outline) {
        polygon.push_back(point);
    }
    return polygon;
}

// An area without width or height gives an empty list, which callers take as nothing to draw.
std::vector<UiVertex> ImageGeometry::Build(const ImageMeshInput& input) {
    std::vector<UiVertex> out;
    const Rect& area = input.DrawRect;
    if (area.Width <= 0.0f || area.Height <= 0.0f) {
        return out;
    }
    const Rect& uv = input.UvRect;
    switch (input.Type) {
    case ImageType::Simple:
        AddNormalizedQuad(out, input, Vector2(0.0f), Vector2(1.0f));
        break;
    case ImageType::Sliced:
    case ImageType::Tiled: {
        // Both types share a grid of three by three cells: corners and edges come from the
        // borders, and only the middle cell differs.
        const AxisCuts xs = Cuts(area.X, area.Width, input.Border.x, input.Border.z, uv.X, uv.Width,
                                 input.UvBorder.x, input.UvBorder.z);
        const AxisCuts ys = Cuts(area.Y, area.Height, input.Border.y, input.Border.w, uv.Y, uv.Height,
                                 input.UvBorder.y, input.UvBorder.w);
        // Without borders the middle cell is the whole image, so FillCenter is ignored then;
        // otherwise nothing would be drawn.
        const bool bordered = input.Border != glm::vec4(0.0f);
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                const bool centre = i == 1 && j == 1;
                // Drops cells of missing borders and a middle that the borders have used up.
                if (xs.Position[i + 1] - xs.Position[i] <= 0.0f ||
                    ys.Position[j + 1] - ys.Position[j] <= 0.0f) {
                    continue;
                }
                const Vector2 p0(xs.Position[i], ys.Position[j]);
                const Vector2 p1(xs.Position[i + 1], ys.Position[j + 1]);
                const Vector2 uv0(xs.Uv[i], ys.Uv[j]);
                const Vector2 uv1(xs.Uv[i + 1], ys.Uv[j + 1]);
                if (!centre) {
                    AddQuad(out, p0, p1, uv0, uv1);
                } else if (input.Type == ImageType::Tiled) {
                    // The inner part of the sprite repeats at its own size.
                    const Vector2 inner(input.TileSize.x - input.Border.x - input.Border.z,
                                        input.TileSize.y - input.Border.y - input.Border.w);
                    BuildTiles(out, p0.x, p0.y, p1.x, p1.y, inner, uv0, uv1);
                } else if (input.FillCenter || !bordered) {
                    AddQuad(out, p0, p1, uv0, uv1);
                }
            }
        }
        break;
    }
    case ImageType::Filled: {
        const float amount = std::clamp(input.FillAmount, 0.0f, 1.0f);
        if (amount <= 0.0f) {
            break;
        }
        if (input.Method == FillMethod::Horizontal) {
            // Origin 1 fills from the high side: an amount of 0.3 keeps 0.7 to 1. Other values
            // fill from the low side, 0 to 0.3.
            input.FillOrigin == 1 ? AddNormalizedQuad(out, input, Vector2(1.0f - amount, 0.0f), Vector2(1.0f))
                                  : AddNormalizedQuad(out, input, Vector2(0.0f), Vector2(amount, 1.0f));
        } else if (input.Method == FillMethod::Vertical) {
            input.FillOrigin == 1 ? AddNormalizedQuad(out, input, Vector2(0.0f, 1.0f - amount), Vector2(1.0f))
                                  : AddNormalizedQuad(out, input, Vector2(0.0f), Vector2(1.0f, amount));
        } else if (amount >= 1.0f) {
            // A complete radial fill is the plain rectangle, so no polygon is needed.
            AddNormalizedQuad(out, input, Vector2(0.0f), Vector2(1.0f));
        } else {
            const std::vector<Vector2> fan =
                RadialPolygon(input.Method, input.FillOrigin, input.FillClockwise, amount);
            // Joins the centre with each pair of neighbouring outline points: four points give two
            // triangles, and an empty polygon gives none.
            for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
                for (const Vector2& t : {fan[0], fan[i], fan[i + 1]}) {
                    out.push_back({Lerp(area, t), Lerp(uv, t)});
                }
            }
        }
        break;
    }
    }
    return out;
}

} // namespace Engine
