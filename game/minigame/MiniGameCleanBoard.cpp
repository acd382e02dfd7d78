/*
 * Turns wiping progress, surface completion and the countdown into one outcome. The three handlers
 * meet in End, where _isEnded lets only the first ending through and _isWin is set before
 * CloseView, so the base class reports the right result. The wiping sound is a single play that is
 * paused and resumed: progress resumes it and stamps _cleanBoardTime, and Tick pauses it once that
 * stamp is too old.
 */
#include "game/minigame/MiniGameCleanBoard.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/math/Rect.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui_effects/ScratchSurface.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/StaticBus.h"
#include "game/common/CameraManager.h"
#include "game/common/GuiTextTimeCountdown.h"
#include "game/minigame/EventMiniGameAchievement.h"

namespace Game {

void MiniGameCleanBoard::OnBegin() {
    MiniGame::OnBegin();
    if (Engine::ScratchSurface* surface = _scratchSurface.Get()) {
        // Without a camera registry the surface keeps its own, which serves an overlay canvas.
        if (CameraManager::Instance() != nullptr) {
            surface->SetCamera(CameraManager::GUI());
        }
        surface->EventProgress.Add(
            Engine::Delegate<float>::Bind<&MiniGameCleanBoard::ScratchSurface_EventProgress>(this));
        surface->EventCompleted.Add(
            Engine::Delegate<>::Bind<&MiniGameCleanBoard::ScratchSurface_EventCompleted>(this));
        // The surface is switched on after its camera and listeners are set, so the first stroke
        // is already handled.
        surface->SetEnabled(true);
        surface->SetInputEnabled(true);
        surface->SetCardEnabled(true);
    }

    if (VxFramework::AudioConfig* sfx = _sfxCleanBoard.Get()) {
        _cleanBoardAudioPlayer = VxFramework::AudioManager::Play(sfx, true);
    }
    // The sound is started once and held paused until the first progress; wiping then only toggles
    // it.
    SetWipingSoundPaused(true);
    _cleanBoardTime = Engine::Time::UnscaledTimeSinceStart();

    if (Engine::SceneObject* timerObject = _objTimer.Get()) {
        _timer = timerObject->GetComponentInChildren<GuiTextTimeCountdown>(true);
    }
    if (GuiTextTimeCountdown* timer = _timer.Get()) {
        timer->Construct(_duration);
        timer->EventTimeUp().Add(Engine::Delegate<>::Bind<&MiniGameCleanBoard::Timer_EventTimeUp>(this));
    }
}

void MiniGameCleanBoard::Tick() {
    MiniGame::Tick();
    // Unscaled time keeps this working while game time is paused. Progress at 5.00 leaves the
    // sound on at 5.08 and pauses it at 5.11.
    if (Engine::Time::UnscaledTimeSinceStart() - _cleanBoardTime > WipingSoundHold) {
        SetWipingSoundPaused(true);
    }
}

void MiniGameCleanBoard::OnDestroyed() {
    // A looped play does not end by itself, so it has to be stopped with the component.
    _cleanBoardAudioPlayer.Stop();
    MiniGame::OnDestroyed();
}

void MiniGameCleanBoard::ScratchSurface_EventProgress(float progress) {
    // With the default threshold, 0.94 goes on and 0.95 already wins. The winning stroke still
    // resumes the sound below, and Tick pauses it after the hold.
    if (progress >= _progressThreshold) {
        End(true);
    }
    SetWipingSoundPaused(false);
    _cleanBoardTime = Engine::Time::UnscaledTimeSinceStart();
}

void MiniGameCleanBoard::ScratchSurface_EventCompleted() {
    End(true);
}

void MiniGameCleanBoard::Timer_EventTimeUp() {
    End(false);
}

void MiniGameCleanBoard::End(bool isWin) {
    if (_isEnded) {
        return;
    }
    // Set before anything else, so that a surface event raised by the final wipe below would
    // return at the guard instead of posting a second achievement.
    _isEnded = true;
    _isWin = isWin;
    if (isWin) {
        VxFramework::StaticBus<EventMiniGameAchievement>::Post(
            EventMiniGameAchievement(MiniGameAchievementType::MiniGameCleanBoard, 1));
    }
    if (GuiTextTimeCountdown* timer = _timer.Get()) {
        timer->SetEnabled(false);
    }
    if (Engine::ScratchSurface* surface = _scratchSurface.Get()) {
        // A lost board keeps its chalk as the player left it.
        if (isWin) {
            WipeRemainingChalk(*surface);
        }
    }
    CloseView();
}

void MiniGameCleanBoard::WipeRemainingChalk(Engine::ScratchSurface& surface) {
    const Engine::RectTransform* rectTransform = Engine::RectTransform::Of(surface.GetTransform());
    if (rectTransform == nullptr) {
        return;
    }
    // One dab from the centre with a brush reaching every corner.
    const Engine::Rect rect = rectTransform->GetRect();
    // X and Y are the rect's corner, so half the size is added: X = -200 with a width of 400 gives
    // a centre at 0.
    const Engine::Vector2 centre(rect.X + 0.5f * rect.Width, rect.Y + 0.5f * rect.Height);
    const float brushSize = surface.GetBrushSize();
    // The diagonal is enough whether the size means a radius or a diameter: a 300 by 400 board
    // gets 500, and its corners lie 250 from the centre.
    surface.SetBrushSize(std::hypot(rect.Width, rect.Height));
    surface.EraseLocal(centre, centre);
    // The normal size is put back, so the huge brush serves this one dab only.
    surface.SetBrushSize(brushSize);
}

void MiniGameCleanBoard::SetWipingSoundPaused(bool paused) {
    Engine::AudioSource* source = _cleanBoardAudioPlayer.GetAudioSource();
    // Returns when the state is already right, so Tick can ask for a pause on each frame without
    // repeating the call.
    if (source == nullptr || source->IsPaused() == paused) {
        return;
    }
    if (paused) {
        source->Pause();
    } else {
        source->UnPause();
    }
}

void MiniGameCleanBoard::VisitFields(Engine::FieldVisitor& visitor) {
    MiniGame::VisitFields(visitor);
    Engine::VisitField(visitor, "_scratchSurface", _scratchSurface);
    Engine::VisitField(visitor, "_objTimer", _objTimer);
    Engine::VisitField(visitor, "_duration", _duration);
    Engine::VisitField(visitor, "_progressThreshold", _progressThreshold);
    Engine::VisitField(visitor, "_sfxCleanBoard", _sfxCleanBoard);
}

} // namespace Game
