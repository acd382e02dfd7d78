/*
 * Builds one sequence that alternates a sprite change with a wait for each frame, then replays it
 * on each activation. OnCreated finds the view and builds the sequence; OnActivate rewinds and
 * plays it, OnDeactivate pauses it, and OnDestroyed kills it. The build happens once, so the
 * frames, rate and loop settings must be in place before it.
 */
#include "framework/ui/SpriteViewAnimated.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"

namespace VxFramework {

SpriteViewAnimated::SpriteViewAnimated(std::vector<Engine::Sprite*> frames, int fps, int loopCount,
                                       Engine::LoopType loopType)
    : _fps(fps), _loopCount(loopCount), _loopType(loopType) {
    _frames.assign(frames.begin(), frames.end());
}

Engine::Sequence SpriteViewAnimated::Sequence() {
    if (_built) {
        return _sequence;
    }
    _built = true;
    _sequence = Engine::Sequence::Create(*this);
    // A rate below the minimum would make a frame last forever (0) or backwards (negative).
    const float frameSeconds = 1.0f / static_cast<float>(std::max(_fps, MinimumFps));
    for (const Engine::Handle<Engine::Sprite>& frame : _frames) {
        Engine::Sprite* sprite = frame.Get();
        // Placed before the wait, so the first sprite shows at the start. With 3 frames at 30 fps,
        // changes fall at 0, 1/30 and 2/30 s and a pass lasts 0.1 s. The view is checked when the
        // callback runs, so without one the sequence plays with no effect.
        _sequence.AppendCallback([this, sprite] {
            if (_spriteView) {
                _spriteView->SetSprite(sprite);
            }
        });
        _sequence.AppendInterval(frameSeconds);
    }
    // Without frames the sequence has no length: looping it would never advance, so it plays once.
    if (!_frames.empty()) {
        _sequence.SetLoops(_loopCount, _loopType);
    }
    // Kept after its last loop so that the next activation can restart it.
    _sequence.SetAutoKill(false);
    return _sequence;
}

void SpriteViewAnimated::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_frames", _frames);
    Engine::VisitField(visitor, "_fps", _fps);
    Engine::VisitField(visitor, "_loopCount", _loopCount);
    Engine::VisitField(visitor, "_loopType", _loopType);
}

void SpriteViewAnimated::OnCreated() {
    ScriptBase::OnCreated();
    _spriteView = GetSceneObject().GetComponentInChildren<Engine::SpriteView>();
    Sequence();
}

void SpriteViewAnimated::OnActivate() {
    ScriptBase::OnActivate();
    const Engine::Sequence sequence = Sequence();
    sequence.Restart();
    sequence.Play();
}

void SpriteViewAnimated::OnDeactivate() {
    ScriptBase::OnDeactivate();
    _sequence.Pause();
}

void SpriteViewAnimated::OnDestroyed() {
    _sequence.Kill();
}

} // namespace VxFramework
