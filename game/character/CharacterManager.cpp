/*
 * Keeps an ordered list of characters and answers which one is nearest to a point. The list is
 * loaded from content, replaced by InitCharacters or SetCharacters, or extended by AddCharacters.
 * Entries are handles, so a destroyed character stays listed but resolves to null.
 */
#include "game/character/CharacterManager.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/character/Character.h"

namespace Game {

Character* CharacterManager::GetClosestCharacter(const Engine::Vector3& position) const {
    float bestDistance = std::numeric_limits<float>::max();
    Character* result = nullptr;
    for (const Engine::Handle<Character>& handle : _characters) {
        Character* character = handle.Get();
        if (character == nullptr) {
            continue;
        }
        const float distance = glm::distance(character->GetTransform().GetPosition(), position);
        // The strict comparison keeps the earlier entry on a tie: distances 5, 3, 3 select the
        // second character.
        if (distance < bestDistance) {
            bestDistance = distance;
            result = character;
        }
    }
    return result;
}

void CharacterManager::InitCharacters() {
    _characters.clear();
    for (Character* character : GetSceneObject().GetComponentsInChildren<Character>()) {
        _characters.emplace_back(character);
    }
}

void CharacterManager::AddCharacters(const Engine::SceneObject& root) {
    for (Character* character : root.GetComponentsInChildren<Character>()) {
        // Compares resolved pointers, so adding the same root twice changes nothing, and a
        // destroyed entry, being null, doesn't match a live character.
        const bool known = std::any_of(
            _characters.begin(), _characters.end(),
            [character](const Engine::Handle<Character>& entry) { return entry.Get() == character; });
        if (!known) {
            _characters.emplace_back(character);
        }
    }
}

void CharacterManager::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptSingleton::VisitFields(visitor);
    VisitField(visitor, "_characters", _characters);
}

} // namespace Game
