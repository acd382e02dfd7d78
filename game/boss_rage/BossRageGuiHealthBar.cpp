/*
 * Fills the bar from the boss once, then follows the boss's health through its change event. The
 * boss found on the first frame is kept in a handle, which ties the later removal of the listener
 * to the same boss.
 */
#include "game/boss_rage/BossRageGuiHealthBar.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boss_rage/BossRage.h"
#include "game/level/MapConfig.h"
#include "game/level/MapSos.h"

namespace Game {

void BossRageGuiHealthBar::VisitFields(Engine::FieldVisitor& visitor) {
    GuiFillBar::VisitFields(visitor);
    VisitField(visitor, "_txtValueMax", _txtValueMax);
    VisitField(visitor, "_imgIcon", _imgIcon);
}

void BossRageGuiHealthBar::OnBegin() {
    GuiFillBar::OnBegin();
    BossRage* boss = BossRage::Instance();
    // Without a boss the handle stays empty, so OnDestroyed has nothing to remove.
    if (boss == nullptr) {
        Engine::Log::Warning("the rage boss health bar '" + GetSceneObject().GetName() +
                             "' found no rage boss");
        return;
    }
    _bossRage = boss;
    const int health = boss->HealthPoint().GetValue();
    // One reading serves range, value and text: a health of 300 gives a full bar from 0 to 300 and
    // the text "300".
    SetRange(0.0f, static_cast<float>(health));
    SetValue(static_cast<float>(health));
    if (Engine::Text* text = _txtValueMax.Get()) {
        text->SetText(std::to_string(health));
    }
    boss->HealthPoint().EventValueChanged.Add(
        Engine::Delegate<int>::Bind<&BossRageGuiHealthBar::HealthPoint_EventValueChanged>(this));
    if (Engine::Image* icon = _imgIcon.Get()) {
        const MapConfig* map = MapSos::ConfigCurrent();
        // Without a current map the sprite is cleared. The native size depends on the sprite, so
        // it is set afterwards.
        icon->SetSprite(map != nullptr ? map->BossIcon() : nullptr);
        icon->SetNativeSize();
    }
}

void BossRageGuiHealthBar::OnDestroyed() {
    // The handle gives null when the boss was destroyed first.
    if (BossRage* boss = _bossRage.Get()) {
        boss->HealthPoint().EventValueChanged.Remove(
            Engine::Delegate<int>::Bind<&BossRageGuiHealthBar::HealthPoint_EventValueChanged>(this));
    }
    GuiFillBar::OnDestroyed();
}

void BossRageGuiHealthBar::HealthPoint_EventValueChanged(int health) {
    SetValueWithAnimation(static_cast<float>(health));
}

} // namespace Game
