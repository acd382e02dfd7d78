/*
 * Copies a live object by writing it to an in-memory JSON document and building a new object from
 * that, and copies a template by having it build itself. Both routes meet in Copy, which opens the
 * creation batch, builds the root through a callback and then places it. The public overloads turn
 * their arguments into a Placement. The component forms copy the whole owning object, then map the
 * original component's engine id to its local id to find the new one.
 */
#include "engine/content/Instantiate.h"

#include <functional>
#include <optional>

#include "engine/content/ContentContext.h"
#include "engine/content/HierarchyReader.h"
#include "engine/content/HierarchyWriter.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

enum class PlacementMode { KeepWorld, KeepLocal, Pose };

struct Placement {
    PlacementMode Mode = PlacementMode::KeepWorld;
    Transform* Parent = nullptr;
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    static Placement Under(Transform* parent, bool worldPositionStays) {
        Placement placement;
        placement.Parent = parent;
        // Without a parent the local placement has nothing to be relative to, so the world
        // placement is used even when worldPositionStays is false. An original at local x 1 under
        // a parent at x 10 then copies to x 11, not x 1.
        placement.Mode =
            worldPositionStays || parent == nullptr ? PlacementMode::KeepWorld : PlacementMode::KeepLocal;
        return placement;
    }
    static Placement At(const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
        Placement placement;
        placement.Mode = PlacementMode::Pose;
        placement.Parent = parent;
        placement.Position = position;
        placement.Rotation = rotation;
        return placement;
    }
};

// Scale holds the source's lossy scale, which becomes the copy's local scale while the copy is
// still at the scene root.
struct WorldPlacement {
    glm::vec3 Position;
    glm::quat Rotation;
    glm::vec3 Scale;
};

// Builds the copy's root under the given parent (null: the active scene's root) inside the batch.
using BuildCopy = std::function<SceneObject&(World&, Transform* parent)>;

void CheckAlive(const Object& object, const char* what) {
    if (!object.IsAlive()) {
        throw DeadHandleError(std::string("cannot instantiate: the ") + what + " is destroyed");
    }
}

// originalWorld: the live original's world placement; none for a template, whose root is built at
// the scene root with its stored values, which are its world placement.
SceneObject& Copy(World& world, const Placement& placement,
                  const std::optional<WorldPlacement>& originalWorld, const BuildCopy& build) {
    // Checked before the batch opens, so a destroyed parent throws before any part of the copy is
    // built.
    if (placement.Parent != nullptr) {
        CheckAlive(*placement.Parent, "parent");
    }
    return world.CreateBatch([&](World& batchWorld) -> SceneObject& {
        // KeepWorld builds at the scene root, where local values equal world values. The other
        // modes build directly under the parent.
        const bool underParent = placement.Mode != PlacementMode::KeepWorld;
        SceneObject& copy = build(batchWorld, underParent ? placement.Parent : nullptr);
        Transform& transform = copy.GetTransform();
        switch (placement.Mode) {
        case PlacementMode::KeepWorld:
            if (originalWorld) {
                transform.SetLocalPosition(originalWorld->Position);
                transform.SetLocalRotation(originalWorld->Rotation);
                transform.SetLocalScale(originalWorld->Scale);
            }
            // Attaching must come after the values are set. With an original at x 12 and an
            // unscaled parent at x 10, the copy is set to 12 at the root and keeps 12 when
            // attached. Setting local x 12 after attaching would put it at 22.
            if (placement.Parent != nullptr) {
                transform.SetParent(placement.Parent, true);
            }
            break;
        // The root was built under the parent from its stored local values, so nothing is left to
        // do.
        case PlacementMode::KeepLocal:
            break;
        case PlacementMode::Pose:
            // Sets a world pose after building under the parent; the scale is not touched and
            // stays the stored local one.
            transform.SetPositionAndRotation(placement.Position, placement.Rotation);
            break;
        }
        return copy;
    });
}

struct LiveCopy {
    SceneObject* Root = nullptr;
    Component* Counterpart = nullptr;
};

LiveCopy CopyLive(SceneObject& original, const Placement& placement, const Component* counterpartOf) {
    CheckAlive(original, "original");
    const Transform& source = original.GetTransform();
    const WorldPlacement world{source.GetPosition(), source.GetRotation(), source.GetLossyScale()};
    // Must outlive the Copy call: the build callback reads Document by reference, and Ids is
    // searched afterwards.
    HierarchyWriter::Output written = HierarchyWriter::Write(original);
    ContentContext context("copy of '" + original.GetName() + "'");
    // Lets the reader accept {"object": id}, the form used for references that leave the copied
    // subtree.
    context.SetLiveObjectsAllowed(true);
    // The types must be known before Copy runs, because the build creates the components.
    for (const TypeInfo* type : written.Types) {
        context.AddKnownType(*type);
    }
    LiveCopy result;
    result.Root = &Copy(original.GetWorld(), placement, world,
                        [&](World& batchWorld, Transform* parent) -> SceneObject& {
                            return *HierarchyReader::BuildObject(batchWorld, written.Document["objects"][0],
                                                                 "objects[0]", context, parent);
                        });
    // Goes from engine id to local id to new object. If the original has engine id 57 and was
    // written as 3, local id 3 in the context is its copy. This has to follow the build, which
    // creates the objects that the local ids stand for. The result stays null if the component was
    // not written or has no counterpart.
    if (counterpartOf != nullptr) {
        auto id = written.Ids.find(counterpartOf->GetId());
        if (id != written.Ids.end()) {
            result.Counterpart = dynamic_cast<Component*>(context.FindLocalId(id->second));
        }
    }
    return result;
}

// No world placement is passed, so in KeepWorld mode the root's stored values stand as built.
SceneObject& CopyTemplate(const TemplateAsset& original, const Placement& placement) {
    CheckAlive(original, "template");
    return Copy(World::Current(), placement, std::nullopt,
                [&](World& batchWorld, Transform* parent) -> SceneObject& {
                    return original.Build(batchWorld, parent);
                });
}

} // namespace

SceneObject& Instantiate(SceneObject& original) {
    return *CopyLive(original, Placement::Under(nullptr, true), nullptr).Root;
}

SceneObject& Instantiate(SceneObject& original, Transform* parent, bool worldPositionStays) {
    return *CopyLive(original, Placement::Under(parent, worldPositionStays), nullptr).Root;
}

SceneObject& Instantiate(SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    return *CopyLive(original, Placement::At(position, rotation, parent), nullptr).Root;
}

SceneObject& Instantiate(const TemplateAsset& original) {
    return CopyTemplate(original, Placement::Under(nullptr, true));
}

SceneObject& Instantiate(const TemplateAsset& original, Transform* parent, bool worldPositionStays) {
    return CopyTemplate(original, Placement::Under(parent, worldPositionStays));
}

SceneObject& Instantiate(const TemplateAsset& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    return CopyTemplate(original, Placement::At(position, rotation, parent));
}

namespace Detail {

Component* InstantiateComponent(Component& original, Transform* parent, bool worldPositionStays) {
    // The component is checked before it is asked for its object; CopyLive then checks the object
    // itself.
    CheckAlive(original, "original");
    return CopyLive(original.GetSceneObject(), Placement::Under(parent, worldPositionStays), &original)
        .Counterpart;
}

Component* InstantiateComponent(Component& original, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
    CheckAlive(original, "original");
    return CopyLive(original.GetSceneObject(), Placement::At(position, rotation, parent), &original)
        .Counterpart;
}

} // namespace Detail

} // namespace Engine
