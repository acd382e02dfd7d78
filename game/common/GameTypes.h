#pragma once
// Registers the game's content-creatable types and its load-time hooks; the boot calls both before
// the first scene loads.
namespace Engine {
class World;
}

namespace Game {

void RegisterGameTypes();
// After the first scene: GameTimeScale::Init, SettingsInit, AchievementHelper, MasterInit::StartupInit.
void RegisterGameLoadHooks(Engine::World& world);

} // namespace Game
