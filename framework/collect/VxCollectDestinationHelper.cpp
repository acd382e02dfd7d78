/*
 * Finds the current destination of a config through a map from config id to a stack of weak
 * handles. Push adds at the back, Pop removes one entry from any depth, and Get reads the back, so
 * when the top destination leaves, the one beneath takes over again.
 */
#include "framework/collect/VxCollectDestinationHelper.h"

#include <algorithm>

#include "engine/core/ProcessStatics.h"
#include "framework/collect/VxCollectConfig.h"
#include "framework/collect/VxCollectDestination.h"

namespace VxFramework {

std::unordered_map<Engine::ObjectId, VxCollectDestinationHelper::Stack>&
VxCollectDestinationHelper::Stacks() {
    static std::unordered_map<Engine::ObjectId, Stack> s_destinationDict;
    // Registered once, on first use, so that a reset of the process statics empties the map.
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] { s_destinationDict.clear(); });
        return true;
    }();
    (void)s_resetRegistered;
    return s_destinationDict;
}

void VxCollectDestinationHelper::Push(VxCollectConfig* config, VxCollectDestination& destination) {
    if (config == nullptr) {
        return;
    }
    Stacks()[config->GetId()].emplace_back(&destination);
}

void VxCollectDestinationHelper::Pop(VxCollectConfig* config, VxCollectDestination& destination) {
    if (config == nullptr) {
        return;
    }
    const auto found = Stacks().find(config->GetId());
    if (found == Stacks().end()) {
        return;
    }
    Stack& stack = found->second;
    const Engine::ObjectId id = destination.GetId();
    const auto entry =
        std::find_if(stack.rbegin(), stack.rend(), [id](const auto& handle) { return handle.GetId() == id; });
    if (entry != stack.rend()) {
        // A reverse iterator's base() points one past its element, so the iterator is advanced
        // first. In a stack of A, B with the entry at A, this yields begin(), which is A.
        stack.erase(std::next(entry).base());
    }
    std::erase_if(stack, [](const auto& handle) { return !handle.IsAlive(); });
}

VxCollectDestination* VxCollectDestinationHelper::Get(const VxCollectConfig* config) {
    if (config == nullptr) {
        return nullptr;
    }
    const auto found = Stacks().find(config->GetId());
    if (found == Stacks().end()) {
        return nullptr;
    }
    Stack& stack = found->second;
    // Dead entries are dropped only from the top; those further down stay until they surface or a
    // Pop on this stack sweeps them.
    while (!stack.empty() && !stack.back().IsAlive()) {
        stack.pop_back();
    }
    return stack.empty() ? nullptr : stack.back().Get();
}

} // namespace VxFramework
