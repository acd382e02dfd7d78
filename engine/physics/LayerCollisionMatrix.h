#pragma once
// Which pairs of the 32 object layers (engine/camera/Layers.h) collide, trigger and contact each
// other; every pair does unless told otherwise. A value type: the PhysicsWorld holds the one in use.
//
// Content ("physics/layers.json" in the content folder, read by PhysicsWorld::LoadLayerSettings):
//   {"layers": [{"index": 8, "name": "Character"}, {"index": 9, "name": "Bullet"}],
//    "ignore": [["Bullet", "Character"], ["Bullet", "Bullet"]]}
// "layers" names layers (Layers::SetName); "ignore" lists the pairs that never collide, each side a
// layer name or index. Both keys are optional.
#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class ContentContext;

class LayerCollisionMatrix {
public:
    static constexpr int LayerCount = 32;

    // Every pair collides.
    LayerCollisionMatrix();

    // Whether colliders on the two layers meet. Layers outside [0, 32) throw std::out_of_range.
    bool Collides(int a, int b) const;
    // Sets both directions of the pair (the matrix stays symmetric).
    void SetCollides(int a, int b, bool collides);
    // Bit n is set when layer collides with layer n; 0 for a layer outside [0, 32).
    std::uint32_t CollisionMask(int layer) const;

    // The matrix of a layer-settings document (see above), naming its layers as it goes. Content
    // errors are reported through the context; entries that cannot be read are skipped.
    static LayerCollisionMatrix FromJson(const nlohmann::json& document, ContentContext& context);

    bool operator==(const LayerCollisionMatrix& other) const = default;

private:
    std::array<std::uint32_t, LayerCount> _masks;
};

} // namespace Engine
