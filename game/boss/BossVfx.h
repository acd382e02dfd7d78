#pragma once
// The effects on the teacher's body: one mood mark per anger quarter above the first (annoyed from
// a quarter, furious from half, crazy from three quarters of the maximum, bottom ends included),
// the stunned effect and the mark shown while the player aims at the teacher. It hears the
// teacher's anger from its creation on, ahead of every other listener; until the first change the
// marks keep the state the template gives them. Needs the Boss on its own object.
// Content fields (objects of the teacher's template): "_statusAnnoyed", "_statusFurious",
// "_statusCrazy", "_stunned", "_noticed".
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/boss/IBossVfx.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class Boss;

class BossVfx final : public Engine::Component, public IBossVfx {
    ENGINE_OBJECT_TYPE(BossVfx, "Game.BossVfx", Engine::Component)
public:
    // Shows or hides the stunned effect (the stun state's start and stop); nothing when unset.
    void SetStunnedEnabled(bool enabled) override;
    // Shows or hides the noticed mark; nothing when unset.
    void SetNoticeEnabled(bool enabled) override;

    // For teachers assembled in code, before the object's creation callbacks run.
    void SetObjects(Engine::SceneObject* statusAnnoyed, Engine::SceneObject* statusFurious,
                    Engine::SceneObject* statusCrazy, Engine::SceneObject* stunned,
                    Engine::SceneObject* noticed);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Finds the teacher and starts hearing its anger.
    void OnCreated() override;

private:
    void AngerPoint_EventValueChanged(int anger);

    Engine::Handle<Engine::SceneObject> _statusAnnoyed;
    Engine::Handle<Engine::SceneObject> _statusFurious;
    Engine::Handle<Engine::SceneObject> _statusCrazy;
    Engine::Handle<Engine::SceneObject> _stunned;
    Engine::Handle<Engine::SceneObject> _noticed;
    Engine::Handle<Boss> _boss;
};

} // namespace Game
