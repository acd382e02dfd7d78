/*
 * Sends out notes through a delayed call that renews itself. OnBegin takes the list of characters
 * once, then Schedule waits a random pause and its callback runs Spawn and Schedule again, until
 * OnDestroyed kills the pending call. Spawn takes the next character by _index, places a pooled
 * object over it and hands it to BossMusicNote::Construct, which runs the note from there.
 */
#include "game/boss/BossMusic.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/VirtualTweens.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/boss/BossMusicNote.h"
#include "game/character/Character.h"
#include "game/character/CharacterManager.h"

namespace Game {

void BossMusic::OnBegin() {
    // Cleared first so that a repeated begin does not list a character twice.
    _characters.clear();
    if (const CharacterManager* manager = CharacterManager::Instance()) {
        for (const Engine::Handle<Character>& character : manager->Characters()) {
            if (character && !character->IsPlayer()) {
                _characters.push_back(character);
            }
        }
    }
    Schedule();
}

void BossMusic::OnDestroyed() {
    // The pending callback holds a raw this, so it must not outlive the component.
    _tween.Kill();
}

void BossMusic::Schedule() {
    // One handle holds one pending call: scheduling again replaces it rather than starting a
    // second chain.
    _tween.Kill();
    const float pause = Engine::Random::Range(_noteSpawnDurationBetween.x, _noteSpawnDurationBetween.y);
    _tween = Engine::VirtualTweens::DelayedCall(*this, pause, [this] {
        Spawn();
        Schedule();
    });
}

void BossMusic::Spawn() {
    // The content template wins; the live object is used only when no template is set.
    const VxFramework::PoolTemplateSource source = _noteTemplate
                                                       ? VxFramework::PoolTemplateSource(_noteTemplate)
                                                       : VxFramework::PoolTemplateSource(_noteTemplateObject);
    if (_characters.empty() || source.IsNull()) {
        return;
    }
    // The index is not reset in OnBegin, so a shorter list after a repeated begin could leave it
    // past the end.
    if (_index >= static_cast<int>(_characters.size())) {
        _index = 0;
    }
    Character* character = _characters[static_cast<std::size_t>(_index)].Get();
    // Advanced before the null check, so a character that is gone costs one turn instead of
    // blocking the rest. Three entries give 0, 1, 2, 0.
    _index = (_index + 1) % static_cast<int>(_characters.size());
    if (character == nullptr) {
        return;
    }
    Engine::SceneObject& object = VxFramework::PoolTemplateShared::Get(source, &GetTransform());
    object.GetTransform().SetPosition(character->GetTransform().TransformPoint(_noteSpawnOffset));
    if (BossMusicNote* note = object.GetComponent<BossMusicNote>()) {
        note->Construct(character);
    }
}

void BossMusic::Setup(Engine::SceneObject* noteTemplate, const glm::vec2& noteSpawnDurationBetween,
                      const glm::vec3& noteSpawnOffset) {
    // Cleared because Spawn would otherwise prefer it to the live template.
    _noteTemplate = nullptr;
    _noteTemplateObject = noteTemplate;
    _noteSpawnDurationBetween = noteSpawnDurationBetween;
    _noteSpawnOffset = noteSpawnOffset;
}

void BossMusic::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_noteTemplate", _noteTemplate);
    Engine::VisitField(visitor, "_noteSpawnDurationBetween", _noteSpawnDurationBetween);
    Engine::VisitField(visitor, "_noteSpawnOffset", _noteSpawnOffset);
}

} // namespace Game
