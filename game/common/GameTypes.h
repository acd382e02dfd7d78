#pragma once
// Registers the game's content-creatable types and its load-time hooks; the boot calls both before
// the first scene loads.
namespace Engine {
class World;
}

namespace Game {

void RegisterGameTypes();
void RegisterGameLoadHooks(Engine::World& world);

} // namespace Game
