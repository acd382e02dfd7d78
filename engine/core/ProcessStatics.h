#pragma once
// Process-wide statics of higher layers (singleton registrations, static event lists) register a
// reset here; a new world resets them all, so every world starts as a fresh process would.
#include <functional>

namespace Engine {

class ProcessStatics {
public:
    static void AddReset(std::function<void()> reset);
    static void ResetAll();
};

} // namespace Engine
