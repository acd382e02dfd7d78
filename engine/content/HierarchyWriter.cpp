/*
 * Turns a live object tree into a document in the format the hierarchy reader takes, together with
 * the id map and the component types it met. One walk numbers the live objects and components, and
 * a second writes them with those numbers. Numbering has to be complete first, since a field may
 * refer to something later in the tree. Both walks must skip the same dead items, because the
 * second looks up an id for whatever it writes.
 */
#include "engine/content/HierarchyWriter.h"

#include <algorithm>

#include "engine/content/Asset.h"
#include "engine/content/JsonFieldWriter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

class Writer {
public:
    explicit Writer(HierarchyWriter::Output& output) : _output(output) {}

    // Numbers run parent first: a root with two live components takes 1, 2 and 3, and its first
    // live child takes 4.
    void AssignIds(SceneObject& object) {
        if (!object.IsAlive()) {
            return;
        }
        Assign(object);
        for (const auto& component : object.GetAllComponents()) {
            if (component->IsAlive()) {
                Assign(*component);
            }
        }
        for (Transform* child : object.GetTransform().GetChildren()) {
            AssignIds(child->GetSceneObject());
        }
    }

    nlohmann::json WriteObject(SceneObject& object) {
        nlohmann::json node = {{"id", _output.Ids.at(object.GetId())},
                               {"name", object.GetName()},
                               {"tag", object.GetTag()},
                               {"layer", object.GetLayer()},
                               {"active", object.IsActiveSelf()}};
        Transform& transform = object.GetTransform();
        nlohmann::json& placement = node["transform"];
        placement["id"] = _output.Ids.at(transform.GetId());
        WriteFields(transform, placement);
        nlohmann::json components = nlohmann::json::array();
        for (const auto& component : object.GetAllComponents()) {
            // The transform already stands under "transform"; a second entry would repeat its id,
            // which the reader reports as already used.
            if (component.get() == &transform || !component->IsAlive()) {
                continue;
            }
            const TypeInfo& type = component->GetType();
            if (std::find(_output.Types.begin(), _output.Types.end(), &type) == _output.Types.end()) {
                _output.Types.push_back(&type);
            }
            nlohmann::json entry = {{"type", type.FullName}, {"id", _output.Ids.at(component->GetId())}};
            WriteFields(*component, entry["fields"]);
            components.push_back(std::move(entry));
        }
        node["components"] = std::move(components);
        nlohmann::json children = nlohmann::json::array();
        for (Transform* child : transform.GetChildren()) {
            if (child->GetSceneObject().IsAlive()) {
                children.push_back(WriteObject(child->GetSceneObject()));
            }
        }
        node["children"] = std::move(children);
        return node;
    }

private:
    void Assign(const Object& object) {
        // The size is taken before the insertion, so the first id is 1. An object that is already
        // in the map keeps its number and uses up none.
        _output.Ids.emplace(object.GetId(), static_cast<std::int64_t>(_output.Ids.size() + 1));
    }

    void WriteFields(Component& component, nlohmann::json& target) {
        JsonFieldWriter writer(target, [this](const Object& referenced) -> nlohmann::json {
            // Membership in the id map decides whether a target lies inside the written tree;
            // other targets get the default form.
            if (auto local = _output.Ids.find(referenced.GetId()); local != _output.Ids.end()) {
                return {{"ref", local->second}};
            }
            return JsonFieldWriter::DefaultReference(referenced);
        });
        component.VisitFields(writer);
    }

    HierarchyWriter::Output& _output;
};

} // namespace

// The root has to be alive, because a dead one receives no id and WriteObject needs it.
HierarchyWriter::Output HierarchyWriter::Write(SceneObject& root) {
    Output output;
    Writer writer(output);
    writer.AssignIds(root);
    output.Document = {{"objects", nlohmann::json::array({writer.WriteObject(root)})}};
    return output;
}

} // namespace Engine
