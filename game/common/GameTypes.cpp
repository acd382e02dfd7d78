#include "game/common/GameTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/common/CameraManager.h"
#include "game/common/GameTimeScale.h"

namespace Game {

void RegisterGameTypes() { Engine::TypeRegistry::Register(CameraManager::StaticType()); }

void RegisterGameLoadHooks(Engine::World& world) { GameTimeScale::RegisterLoadHooks(world); }

} // namespace Game
