#pragma once
// The rage boss's health bar. On its first frame (the GUI's first showing) it takes the boss's
// current health as its range and value and as the maximum text, shows the current map's boss icon,
// and from then on animates to every health change.
// Content fields: those of GuiFillBar, "_txtValueMax" (Text), "_imgIcon" (Image); either may be unset.
#include "engine/core/Handle.h"
#include "game/common/GuiFillBar.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Game {

class BossRage;

class BossRageGuiHealthBar final : public GuiFillBar {
    ENGINE_OBJECT_TYPE(BossRageGuiHealthBar, "Game.BossRageGuiHealthBar", GuiFillBar)
public:
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;
    void OnDestroyed() override;

private:
    void HealthPoint_EventValueChanged(int health);

    Engine::Handle<Engine::Text> _txtValueMax;
    Engine::Handle<Engine::Image> _imgIcon;
    Engine::Handle<BossRage> _bossRage;
};

} // namespace Game
