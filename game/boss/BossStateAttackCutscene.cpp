/*
 * Stages a blow as a one-way chain of phases, Start, MovingTo, Attack and AttackEnd, which
 * OnUpdate advances by a clock or, for the walk, by arrival. SetTarget has to come before the
 * start, because PlaceActors moves the bot and OnStop returns it to the pose saved there. The
 * camera, GUI and bot changes are undone in OnStop rather than in the last phase, so stopping
 * early reverts them too. A bot destroyed midway does not break the chain: the steps that need it
 * are skipped.
 */
#include "game/boss/BossStateAttackCutscene.h"

#include <glm/common.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/StaticBus.h"
#include "game/boss/Boss.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/BossCamera.h"
#include "game/boss/BossConfig.h"
#include "game/boss/IBossMovement.h"
#include "game/bot/Bot.h"
#include "game/character/Character.h"
#include "game/character/CharacterAnimator.h"
#include "game/character/CharacterSfx.h"
#include "game/common/EventBossCutsceneEnd.h"
#include "game/common/EventBossCutsceneStart.h"
#include "game/level/Map.h"

namespace Game {

namespace {

// How far along the way from the teacher to the bot the teacher walks before striking.
constexpr float s_approachFraction = 0.7f;

} // namespace

void BossStateAttackCutscene::SetTarget(Character& bot) {
    _target = &bot;
    const Engine::Transform& transform = bot.TransformCached();
    _targetOriginPosition = transform.GetPosition();
    _targetOriginRotation = transform.GetRotation();
}

void BossStateAttackCutscene::OnStart() {
    PlaceActors();
    if (BossCamera* camera = GetBoss().Camera()) {
        camera->SetCutsceneEnabled(true);
    }
    if (BossAnimator* animator = Animator()) {
        animator->Idle();
    }
    Character* bot = _target.Get();
    LookAt(bot != nullptr ? &bot->TransformCached() : nullptr);
    SetGuiVisible(false);
    if (bot != nullptr) {
        // The Bot component may sit on a parent of the character's object, hence the upward
        // search; OnStop finds it the same way to return it to idle.
        if (Bot* script = bot->GetSceneObject().GetComponentInParent<Bot>()) {
            script->Cutscene();
        }
        if (CharacterAnimator* animator = bot->Animator()) {
            animator->PlayScared();
        }
    }
    _state = State::Start;
    _time = 0.0f;
    VxFramework::StaticBus<EventBossCutsceneStart>::Post(nullptr);
}

void BossStateAttackCutscene::OnUpdate() {
    const BossConfig& config = GetBoss().Config();
    _time += Delta();
    switch (_state) {
    case State::Start:
        if (_time >= config.AttackCutsceneDelay()) {
            // The clock is not reset here: MovingTo ignores it and zeroes it on arrival.
            _state = State::MovingTo;
            const Engine::Vector3 from = GetBoss().TransformCached().GetPosition();
            Character* bot = _target.Get();
            // Without a bot both ends of the mix are the teacher's own position, so the goal is
            // the spot where it already stands.
            const Engine::Vector3 to = bot != nullptr ? bot->TransformCached().GetPosition() : from;
            // With the teacher at x = 0 and the bot at x = 10 the goal is x = 7, which leaves a
            // gap for the swing.
            MoveTo(glm::mix(from, to, s_approachFraction));
            if (BossAnimator* animator = Animator()) {
                animator->Move();
            }
        }
        return;
    case State::MovingTo:
        if (IsReachedDestination()) {
            _state = State::Attack;
            // Zeroed so that the hit delay counts from the start of the swing, not from the start
            // of the cutscene.
            _time = 0.0f;
            if (BossAnimator* animator = Animator()) {
                animator->AttackStrong();
            }
        }
        return;
    case State::Attack:
        if (_time >= config.AttackCutsceneHitDelay()) {
            if (Character* bot = _target.Get()) {
                Strike(*bot);
            }
            // The phase advances even when there was no bot to strike, so the state still reaches
            // its end.
            _state = State::AttackEnd;
            _time = 0.0f;
        }
        return;
    case State::AttackEnd:
        if (_time >= config.AttackCutsceneEndDelay()) {
            GetBoss().ExitCurrentState();
        }
        return;
    }
}

void BossStateAttackCutscene::OnStop() {
    if (BossCamera* camera = GetBoss().Camera()) {
        camera->SetCutsceneEnabled(false);
    }
    SetGuiVisible(true);
    if (_jump.IsActive()) {
        _jump.Kill();
    }
    if (Character* bot = _target.Get()) {
        Engine::Transform& transform = bot->TransformCached();
        // The recorded pose takes back both the placement by PlaceActors and any distance the jump
        // has covered.
        transform.SetPosition(_targetOriginPosition);
        transform.SetRotation(_targetOriginRotation);
        if (Bot* script = bot->GetSceneObject().GetComponentInParent<Bot>()) {
            script->Idle();
        }
    }
    VxFramework::StaticBus<EventBossCutsceneEnd>::Post(nullptr);
}

// The two actors are placed independently: a missing point leaves only its own actor where it
// stands. Without a map neither is moved, and the cutscene goes on from their current positions.
void BossStateAttackCutscene::PlaceActors() {
    const Map* map = RequireMap("cutscene points");
    if (map == nullptr) {
        return;
    }
    if (const Engine::Transform* point = map->CutsceneBossPoint()) {
        // The position goes through the movement component when there is one and straight to the
        // transform otherwise; the rotation is written to the transform in both cases.
        if (IBossMovement* movement = GetBoss().Movement()) {
            movement->SetPosition(point->GetPosition());
        } else {
            GetBoss().TransformCached().SetPosition(point->GetPosition());
        }
        GetBoss().TransformCached().SetRotation(point->GetRotation());
    }
    Character* bot = _target.Get();
    const Engine::Transform* point = map->CutsceneCharacterPoint();
    if (bot != nullptr && point != nullptr) {
        Engine::Transform& transform = bot->TransformCached();
        transform.SetPosition(point->GetPosition());
        transform.SetRotation(point->GetRotation());
    }
}

void BossStateAttackCutscene::Strike(Character& bot) {
    if (CharacterAnimator* animator = bot.Animator()) {
        animator->PlayHitStrong();
    }
    if (CharacterSfx* sfx = bot.Sfx()) {
        sfx->Hit();
    }
    const BossConfig& config = GetBoss().Config();
    Engine::Transform& transform = bot.TransformCached();
    // The offset is in the bot's local space, so the landing point turns with the bot: at scale 1,
    // an offset of 2 along z lands 2 units along the bot's own z axis.
    const Engine::Vector3 end = transform.TransformPoint(config.AttackCutsceneJumpOffset());
    // Kept in a member so that OnStop can still reach the jump if the state is left before it
    // finishes.
    _jump = Engine::TransformTweens::Jump(transform, end, config.AttackCutsceneJumpForce(), 1,
                                          config.AttackCutsceneJumpDuration(), false)
                .SetEase(Engine::Ease::InOutQuad);
}

} // namespace Game
