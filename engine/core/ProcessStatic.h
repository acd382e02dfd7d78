#pragma once
// One process-wide value of type T that every new world resets to T{}, so each world starts as a
// fresh process would. T is usually a state record private to one source file.
#include "engine/core/ProcessStatics.h"

namespace Engine {

template <class T>
class ProcessStatic {
public:
    ProcessStatic() = delete;

    // The value, made (and its reset registered) on first use.
    static T& Get() {
        static T s_value{};
        static const bool s_resetRegistered = [] {
            ProcessStatics::AddReset([] { s_value = T{}; });
            return true;
        }();
        (void)s_resetRegistered;
        return s_value;
    }
};

} // namespace Engine
