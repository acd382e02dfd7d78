#pragma once
// A frame-by-frame animation of the first sprite view on its object or an active descendant: each
// frame shows for 1 / _fps seconds of scaled game time, looping per _loopCount (-1 forever) and
// _loopType. Every activation restarts it from the first frame; deactivation pauses it.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteView.h"
#include "framework/core/ScriptBase.h"

namespace VxFramework {

class SpriteViewAnimated final : public ScriptBase {
    ENGINE_OBJECT_TYPE(SpriteViewAnimated, "VxFramework.SpriteViewAnimated", ScriptBase)
public:
    // The slowest rate allowed, in frames per second.
    static constexpr int MinimumFps = 1;

    SpriteViewAnimated() = default;
    // A component made by code with its settings (they are read when the sequence is built, at
    // creation).
    SpriteViewAnimated(std::vector<Engine::Sprite*> frames, int fps, int loopCount = 0,
                       Engine::LoopType loopType = Engine::LoopType::Restart);
    // The animation, built on first access; not killed on completion.
    Engine::Sequence Sequence();
    // The animated view, or null when the object has none.
    Engine::SpriteView* GetSpriteView() const { return _spriteView.Get(); }
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    std::vector<Engine::Handle<Engine::Sprite>> _frames;
    int _fps = 30;
    int _loopCount = 0;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    Engine::Handle<Engine::SpriteView> _spriteView;
    Engine::Sequence _sequence;
    bool _built = false;
};

} // namespace VxFramework
