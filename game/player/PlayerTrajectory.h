#pragma once
// Keeps the aiming preview on the player's held item: shown for items that throw along a path,
// coloured by what the path meets (green on the teacher, tagged "Enemy"; red on anything else;
// white on nothing), and tells the teacher whether the player is aiming at it.
// Content fields: "_trajectory" (the preview).
#include "engine/core/Handle.h"
#include "framework/core/ScriptBase.h"

namespace Game {

class CharacterItemContainer;
class Trajectory;

class PlayerTrajectory final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(PlayerTrajectory, "Game.PlayerTrajectory", VxFramework::ScriptBase)
public:
    // The preview; null when not set.
    Game::Trajectory* Trajectory() const { return _trajectory.Get(); }
    // Activates or deactivates the preview's object (hidden through boss cutscenes).
    void SetPreviewEnabled(bool enabled);

    // For players assembled in code, before the object's creation callbacks run.
    void Setup(Game::Trajectory* trajectory);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void Tick() override;

private:
    Engine::Handle<Game::Trajectory> _trajectory;
    Engine::Handle<CharacterItemContainer> _itemContainer;
};

} // namespace Game
