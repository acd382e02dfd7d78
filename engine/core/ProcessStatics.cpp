/*
 * Collects reset callbacks and runs them in the order they were added.
 */
#include "engine/core/ProcessStatics.h"

#include <vector>

namespace Engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    // Constructed on first call, so AddReset also works during static initialisation.
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void ProcessStatics::AddReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ProcessStatics::ResetAll() {
    for (auto& reset : Resets()) {
        reset();
    }
}

} // namespace Engine
