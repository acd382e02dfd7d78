/*
 * Walks the world and copies what it finds into a JSON tree. Build goes through the loaded scenes
 * and their root objects, and ObjectJson descends from each root through the transforms' children.
 * The UI texts come from a separate pass over the collected draw items, so they form a flat list
 * beside the scenes. WriteFile adds only the file handling around Build.
 */
#include "engine/frontend/SceneDump.h"

#include <fstream>

#include "engine/content/JsonFieldWriter.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawOrder.h"

namespace Engine {
namespace {

nlohmann::json Vec3Json(const glm::vec3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

// Calls itself for each child, so the nesting of the JSON mirrors the hierarchy. Inactive objects
// are included; the two active flags tell them apart.
nlohmann::json ObjectJson(SceneObject& object) {
    nlohmann::json json;
    json["name"] = object.GetName();
    json["tag"] = object.GetTag();
    json["layer"] = object.GetLayer();
    json["active"] = object.IsActiveSelf();
    json["activeInHierarchy"] = object.IsActiveInHierarchy();
    const Transform& transform = object.GetTransform();
    const glm::quat rotation = transform.GetRotation();
    // nlohmann reads a list of pairs that start with a string as an object. The quaternion is
    // written member by member as x, y, z, w, which does not depend on how glm stores it.
    json["transform"] = {
        {"position", Vec3Json(transform.GetPosition())},
        {"localPosition", Vec3Json(transform.GetLocalPosition())},
        {"rotation", nlohmann::json::array({rotation.x, rotation.y, rotation.z, rotation.w})},
        {"localScale", Vec3Json(transform.GetLocalScale())}};
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.GetAllComponents()) {
        // Components no longer alive can still be in the list and are left out of the dump.
        if (!component->IsAlive()) {
            continue;
        }
        nlohmann::json entry;
        entry["type"] = component->GetType().FullName;
        // Starts as an empty object because a default-constructed json is null. It is moved into
        // the entry only after the visit has filled it.
        nlohmann::json fields = nlohmann::json::object();
        JsonFieldWriter writer(fields);
        component->VisitFields(writer);
        entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    json["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (Transform* child : transform.GetChildren()) {
        children.push_back(ObjectJson(child->GetSceneObject()));
    }
    json["children"] = std::move(children);
    return json;
}

} // namespace

nlohmann::json SceneDump::Build(World& world) {
    nlohmann::json dump;
    dump["frame"] = world.GetTime().FrameCount;
    nlohmann::json scenes = nlohmann::json::array();
    for (Scene* scene : world.GetLoadedScenes()) {
        nlohmann::json objects = nlohmann::json::array();
        for (SceneObject* root : scene->GetRootObjects()) {
            objects.push_back(ObjectJson(*root));
        }
        scenes.push_back({{"name", scene->GetName()}, {"objects", std::move(objects)}});
    }
    dump["scenes"] = std::move(scenes);
    // The texts a front end draws: on an active canvas, enabled, not fully transparent, not empty.
    nlohmann::json texts = nlohmann::json::array();
    for (const UiDrawItem& item : UiDrawOrder::Collect(world)) {
        const auto* text = dynamic_cast<const Text*>(item.Element);
        // The cast gives null for elements that are not Text, such as other graphics, so the alpha
        // is read only from real texts.
        if (text == nullptr || text->GetDrawColor().A <= 0.0f) {
            continue;
        }
        std::string shown = text->GetParsedText();
        if (!shown.empty()) {
            texts.push_back({{"object", text->GetSceneObject().GetName()}, {"text", std::move(shown)}});
        }
    }
    dump["texts"] = std::move(texts);
    return dump;
}

bool SceneDump::WriteFile(World& world, const std::string& path) {
    // Binary mode keeps line ends as a bare "\n" on Windows too, so dumps compare equal across
    // platforms. An existing file is emptied.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Checked before Build, so a bad path fails without walking the world.
    if (!file) {
        Log::Error("scene dump: cannot write '" + path + "'");
        return false;
    }
    file << Build(world).dump(2) << '\n';
    if (!file) {
        Log::Error("scene dump: writing '" + path + "' failed");
        return false;
    }
    return true;
}

} // namespace Engine
