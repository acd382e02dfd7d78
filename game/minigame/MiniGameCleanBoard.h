#pragma once
// The board wiping: the player rubs the chalk off a scratch-off board against an optional real-time
// countdown. Wiping past the progress threshold (or the surface's own completion) wins, the countdown
// running out loses; either ends the game once and closes its view, which reports the outcome. The
// looping wiping sound plays only while wiping goes on: it is paused a tenth of a second after the
// last progress. On a win the rest of the board is wiped clean and the win counts towards the
// board-wiping achievement.
// Content fields: "_scratchSurface" (the board), "_objTimer" (object holding the countdown, searched
// including inactive ones), "_duration" (s, default 30; 0 or less: no time limit),
// "_progressThreshold" (0..1, default 0.95), "_sfxCleanBoard" (audio config, played looped).
#include "engine/core/Handle.h"
#include "framework/audio/AudioPlayerHandle.h"
#include "game/minigame/MiniGame.h"

namespace Engine {
class SceneObject;
class ScratchSurface;
} // namespace Engine

namespace VxFramework {
class AudioConfig;
}

namespace Game {

class GuiTextTimeCountdown;

class MiniGameCleanBoard final : public MiniGame {
    ENGINE_OBJECT_TYPE(MiniGameCleanBoard, "Game.MiniGameCleanBoard", MiniGame)
public:
    // Real-time seconds without progress after which the wiping sound pauses.
    static constexpr float WipingSoundHold = 0.1f;

    // True once the game has ended.
    bool IsEnded() const { return _isEnded; }
    // The play of the looping wiping sound; inert before the first frame or without a sound.
    const VxFramework::AudioPlayerHandle& WipingSound() const { return _cleanBoardAudioPlayer; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // The base's step, then the board, the paused wiping sound and the countdown.
    void OnBegin() override;
    // Pauses the wiping sound once wiping has stopped.
    void Tick() override;
    // Stops the wiping sound.
    void OnDestroyed() override;

private:
    void ScratchSurface_EventProgress(float progress);
    void ScratchSurface_EventCompleted();
    void Timer_EventTimeUp();
    void End(bool isWin);
    // Erases every cell still covered, so a won board shows no chalk.
    void WipeRemainingChalk(Engine::ScratchSurface& surface);
    void SetWipingSoundPaused(bool paused);

    Engine::Handle<Engine::ScratchSurface> _scratchSurface;
    Engine::Handle<Engine::SceneObject> _objTimer;
    float _duration = 30.0f;
    float _progressThreshold = 0.95f;
    Engine::Handle<VxFramework::AudioConfig> _sfxCleanBoard;

    Engine::Handle<GuiTextTimeCountdown> _timer;
    bool _isEnded = false;
    VxFramework::AudioPlayerHandle _cleanBoardAudioPlayer;
    float _cleanBoardTime = 0.0f;
};

} // namespace Game
