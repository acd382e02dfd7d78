/*
 * Sends music notes from shuffled spawn points to the player's music button for as long as the GUI
 * lives. The map-constructed event finds the button and starts a chain of delayed calls; each call
 * spawns a note with its guide line and then books the next. Delay and flight time are worked out
 * afresh from elapsed time and the teacher's anger, so the pace rises during the level. Notes and
 * lines come from the shared pools and give themselves back, linked only by callbacks that hold
 * handles.
 */
#include "game/boss/BossGuiMusic.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/VirtualTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation_sequence/AnimationSequence.h"
#include "framework/core/StaticBus.h"
#include "framework/extensions/ExtensionsArray.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/boss/Boss.h"
#include "game/boss/BossGuiMusicLine.h"
#include "game/boss/BossGuiMusicNote.h"
#include "game/common/ControlGuiButton.h"
#include "game/common/EventMapConstructed.h"
#include "game/player/Player.h"
#include "game/player/PlayerGui.h"
#include "game/player/PlayerGuiControl.h"

namespace Game {

namespace {

// Whole steps of size step in value, in single precision; none for a step that is not positive.
int Steps(float value, float step) {
    // Written as a negation so that a step that is not a number is refused too. Dividing by zero
    // could give an infinity, whose conversion to int is undefined.
    if (!(step > 0.0f)) {
        return 0;
    }
    return static_cast<int>(std::floor(value / step));
}

// The world position after the layout of the transform's rectangle and its ancestors is brought up
// to date: a HUD laid out after the map was built, or again for a new screen size, reads right.
glm::vec3 LaidOutPosition(const Engine::Transform& transform) {
    if (const Engine::RectTransform* rect = Engine::RectTransform::Of(transform)) {
        rect->ForceUpdate();
    }
    return transform.GetPosition();
}

// The asset wins when both are set; the live object is used only without one.
VxFramework::PoolTemplateSource Source(const Engine::Handle<Engine::TemplateAsset>& asset,
                                       const Engine::Handle<Engine::SceneObject>& object) {
    return asset ? VxFramework::PoolTemplateSource(asset) : VxFramework::PoolTemplateSource(object);
}

} // namespace

// The two quotients are rounded down separately, so their remainders never add up to a step. With
// the defaults, 50 s (1.67) and anger 0.5 (1.67) give 1 + 1 = 2 steps, not 3. Without a teacher,
// only time counts.
int BossGuiMusic::GetSpeedUpSteps() const {
    const Boss* boss = Boss::Instance();
    const float anger = boss != nullptr ? boss->AngerPointNormalized() : 0.0f;
    return Steps(Engine::Time::TimeSinceStart() - _timeStart, _timeDecrease) + Steps(anger, _angerDecrease);
}

// The field ending in Max holds the shortest delay, hence std::max as the lower limit. With the
// defaults the delay is 12 s at no steps and 7 s at one; two steps would give 2 s and are held at
// 7 s.
float BossGuiMusic::GetNoteSpawnDelayBetween() const {
    const float k = static_cast<float>(GetSpeedUpSteps());
    return std::max(_noteSpawnDelayBetweenMax, _noteSpawnDelayBetweenMin - _noteSpawnDelayDecrease * k);
}

// With the defaults, two steps give 10 - 2 = 8 s, and from five steps on the flight stays at 5 s.
float BossGuiMusic::GetNoteFlyDuration() const {
    const float k = static_cast<float>(GetSpeedUpSteps());
    return std::max(_noteFlyDurationMax, _noteFlyDurationMin - _noteFlyDurationDecrease * k);
}

void BossGuiMusic::OnCreated() {
    VxFramework::StaticBus<EventMapConstructed>::Subscribe<&BossGuiMusic::OnMapConstructed>(this);
}

// Sets the zero point for the time steps and shuffles once, so that the first round is in random
// order too.
void BossGuiMusic::OnBegin() {
    _timeStart = Engine::Time::TimeSinceStart();
    VxFramework::ExtensionsArray::Shuffle(_spawnPoints);
}

// Both the subscription and the delayed call refer to this object, so both must end with it.
void BossGuiMusic::OnDestroyed() {
    VxFramework::StaticBus<EventMapConstructed>::Unsubscribe<&BossGuiMusic::OnMapConstructed>(this);
    _tween.Kill();
}

// Walks from the player to the music button and gives up with a warning at the first missing link.
// Schedule is then not reached, so the chain of spawns is not started.
void BossGuiMusic::OnMapConstructed(const EventMapConstructed* event) {
    (void)event;
    const Player* player = Player::Instance();
    PlayerGui* gui = player != nullptr ? player->Gui() : nullptr;
    PlayerGuiControl* control = gui != nullptr ? gui->Control() : nullptr;
    const ControlGuiButton* button = control != nullptr ? control->ObjMusic() : nullptr;
    if (button == nullptr) {
        Engine::Log::Warning("the music notes on '" + GetSceneObject().GetName() +
                             "' find no music button on the player's HUD; no note is spawned");
        return;
    }
    _musicButton = &button->GetTransform();
    UpdateEnd();
    // May find nothing; notes still fly then, and the near callback does nothing.
    _musicButtonAnimationSequence =
        button->GetSceneObject().GetComponentInChildren<VxFramework::AnimationSequence>(true);
    Schedule();
}

void BossGuiMusic::UpdateEnd() {
    if (const Engine::Transform* button = _musicButton.Get()) {
        _end = glm::vec2(LaidOutPosition(*button));
    }
}

// Uses one-shot calls instead of a repeating timer so that each wait is computed at the current
// pace; a rise in anger during a wait affects the next one. Killing the old call first keeps a
// repeated map event from running two chains. The callback books the next call even when Spawn
// returns early.
void BossGuiMusic::Schedule() {
    _tween.Kill();
    _tween = Engine::VirtualTweens::DelayedCall(*this, GetNoteSpawnDelayBetween(), [this] {
        Spawn();
        Schedule();
    });
}

// Goes through the shuffled list so that each entry is used once per round, then reshuffles. The
// last point of one round may therefore come first in the next. The result is null for an empty
// list or an entry whose transform is gone.
Engine::Transform* BossGuiMusic::NextSpawnPoint() {
    if (_spawnPoints.empty()) {
        return nullptr;
    }
    // Read before the reshuffle below, which may put another point in this slot.
    Engine::Transform* point = _spawnPoints[static_cast<std::size_t>(_spawnPointIndex)].Get();
    ++_spawnPointIndex;
    if (_spawnPointIndex >= static_cast<int>(_spawnPoints.size())) {
        _spawnPointIndex = 0;
        VxFramework::ExtensionsArray::Shuffle(_spawnPoints);
    }
    return point;
}

void BossGuiMusic::Spawn() {
    const VxFramework::PoolTemplateSource noteSource = Source(_noteTemplate, _noteTemplateObject);
    const VxFramework::PoolTemplateSource lineSource = Source(_lineTemplate, _lineTemplateObject);
    const Player* player = Player::Instance();
    Character* character = player != nullptr ? player->Character() : nullptr;
    // Checked before a spawn point is taken, so an attempt that fails here does not use one up.
    if (noteSource.IsNull() || lineSource.IsNull() || character == nullptr) {
        return;
    }
    Engine::Transform* point = NextSpawnPoint();
    if (point == nullptr) {
        return;
    }
    // Read once, so the note and its line work from the same flight time even if the pace changes.
    const float duration = GetNoteFlyDuration();
    UpdateEnd();

    Engine::SceneObject& noteObject = VxFramework::PoolTemplateShared::Get(noteSource, point);
    const glm::vec3 start = LaidOutPosition(*point);
    // The flight moves the note's own transform, so a reused note is placed at the start
    // explicitly.
    noteObject.GetTransform().SetPosition(start);
    // The first sibling is drawn beneath the others.
    noteObject.GetTransform().SetAsFirstSibling();
    BossGuiMusicNote* note = noteObject.GetComponent<BossGuiMusicNote>();
    if (note == nullptr) {
        Engine::Log::Error("the music note template has no BossGuiMusicNote at its root");
        VxFramework::PoolTemplateShared::Release(&noteObject);
        return;
    }

    Engine::SceneObject& lineObject = VxFramework::PoolTemplateShared::Get(lineSource, &GetTransform());
    Engine::Transform& lineTransform = lineObject.GetTransform();
    // The line's Construct takes its start from this position, so it must be set before that call.
    lineTransform.SetPosition(start);
    lineTransform.SetLocalScale(glm::vec3(1.0f));
    lineTransform.SetAsFirstSibling();
    Engine::Handle<BossGuiMusicLine> line = lineObject.GetComponent<BossGuiMusicLine>();
    if (BossGuiMusicLine* lineComponent = line.Get()) {
        // The line shrinks away before the note lands: in a 10 s flight it reaches zero length at
        // 8.5 s.
        lineComponent->Construct(_end, 0.85f * duration);
        lineComponent->FadeIn();
    } else {
        // A faulty line does not stop the note; the completion callback just finds an empty
        // handle.
        Engine::Log::Error("the music line template has no BossGuiMusicLine at its root");
        VxFramework::PoolTemplateShared::Release(&lineObject);
    }
    // Copied to a local so that the callback captures the handle and not this GUI, which the note
    // may outlive.
    Engine::Handle<VxFramework::AnimationSequence> sequence = _musicButtonAnimationSequence;
    note->Construct(
        character, duration, glm::vec3(_end, 0.0f),
        [line] {
            // Resolved when the note ends, as the line may have been destroyed during the flight.
            if (BossGuiMusicLine* target = line.Get()) {
                target->FadeOut();
            }
        },
        [sequence] {
            if (VxFramework::AnimationSequence* target = sequence.Get()) {
                Engine::Sequence tween = target->GetSequence();
                // Restarted so that each note plays the highlight from its beginning, even if an
                // earlier one is still under way.
                tween.Restart();
                tween.PlayForward();
            }
        });
}

void BossGuiMusic::Setup(std::vector<Engine::Transform*> spawnPoints, Engine::SceneObject* lineTemplate,
                         Engine::SceneObject* noteTemplate) {
    _spawnPoints.assign(spawnPoints.begin(), spawnPoints.end());
    // The assets are cleared because Source prefers them and would ignore the live objects.
    _lineTemplate = nullptr;
    _noteTemplate = nullptr;
    _lineTemplateObject = lineTemplate;
    _noteTemplateObject = noteTemplate;
}

void BossGuiMusic::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_spawnPoints", _spawnPoints);
    Engine::VisitField(visitor, "_lineTemplate", _lineTemplate);
    Engine::VisitField(visitor, "_noteTemplate", _noteTemplate);
    Engine::VisitField(visitor, "_noteSpawnDelayBetweenMin", _noteSpawnDelayBetweenMin);
    Engine::VisitField(visitor, "_noteSpawnDelayBetweenMax", _noteSpawnDelayBetweenMax);
    Engine::VisitField(visitor, "_noteSpawnDelayDecrease", _noteSpawnDelayDecrease);
    Engine::VisitField(visitor, "_noteFlyDurationMin", _noteFlyDurationMin);
    Engine::VisitField(visitor, "_noteFlyDurationMax", _noteFlyDurationMax);
    Engine::VisitField(visitor, "_noteFlyDurationDecrease", _noteFlyDurationDecrease);
    Engine::VisitField(visitor, "_angerDecrease", _angerDecrease);
    Engine::VisitField(visitor, "_timeDecrease", _timeDecrease);
}

} // namespace Game
