#pragma once
// One stack of destinations per collect config, for the whole run: the top live one receives the
// config's bursts. Entries are weak, so a destroyed destination is never returned.
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/ObjectRegistry.h"

namespace VxFramework {

class VxCollectConfig;
class VxCollectDestination;

class VxCollectDestinationHelper {
public:
    // Puts the destination on top of config's stack (nothing for a null config).
    static void Push(VxCollectConfig* config, VxCollectDestination& destination);
    // Removes the destination's own latest entry from config's stack, wherever it stands, so a
    // destination leaving out of order never drops the one that is still active.
    static void Pop(VxCollectConfig* config, VxCollectDestination& destination);
    // The top live destination of config's stack, or null.
    static VxCollectDestination* Get(const VxCollectConfig* config);

private:
    using Stack = std::vector<Engine::Handle<VxCollectDestination>>;
    static std::unordered_map<Engine::ObjectId, Stack>& Stacks();
};

} // namespace VxFramework
