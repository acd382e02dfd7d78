#pragma once
// The scene's registry of participants (the player and the bots), in the designer's fixed order.
// Content fields: "_characters".
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "framework/core/ScriptSingleton.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class Character;

class CharacterManager final : public VxFramework::ScriptSingleton<CharacterManager> {
    ENGINE_OBJECT_TYPE(CharacterManager, "Game.CharacterManager",
                       VxFramework::ScriptSingleton<CharacterManager>)
public:
    // The registered characters, as authored.
    const std::vector<Engine::Handle<Character>>& Characters() const { return _characters; }
    // The registered character nearest to the world position (all three axes); the earlier one on
    // a tie; null for an empty registry. Destroyed entries are passed over.
    Character* GetClosestCharacter(const Engine::Vector3& position) const;
    // Sets the registry to every Character on this object and its active descendants, in hierarchy
    // order (an authoring helper).
    void InitCharacters();
    // Appends every Character on root and its active descendants, in hierarchy order, that is not
    // registered yet: the registration step for characters that arrive with a map built at run time.
    void AddCharacters(const Engine::SceneObject& root);
    // For registries assembled in code.
    void SetCharacters(std::vector<Engine::Handle<Character>> characters) {
        _characters = std::move(characters);
    }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    bool PersistAcrossScenes() const override { return false; }

private:
    std::vector<Engine::Handle<Character>> _characters;
};

} // namespace Game
