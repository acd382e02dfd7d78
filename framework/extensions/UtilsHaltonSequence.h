#pragma once
// The 3D Halton low-discrepancy sequence in bases 2, 3 and 5, produced one point per call: after
// the n-th Increment since Reset each requested coordinate is the radical inverse of n in its
// base (x: 0.5, 0.25, 0.75, 0.125, ...; y: 1/3, 2/3, 1/9, ...; z: 0.2, 0.4, 0.6, 0.8, 0.04, ...),
// in single precision with the constants 0.33333334 and 0.2. Drive it with the same axis flags
// on every call between resets: a skipped axis still counts but does not carry its digits, and its
// later values are wrong. Process-wide (a new World resets it); main thread only.
#include <cstdint>

#include "engine/math/Vector.h"

namespace VxFramework {

class UtilsHaltonSequence {
public:
    // Advances by one point, updating only the requested coordinates of CurrentPosition(); returns
    // the number of calls since the last Reset.
    static std::uint64_t Increment(bool useX, bool useY, bool useZ);
    // CurrentPosition() to (0, 0, 0) and the counters to 0.
    static void Reset();
    // The point after the latest Increment.
    static const Engine::Vector3& CurrentPosition() { return s_currentPosition; }

private:
    static Engine::Vector3 s_currentPosition;
    // The call count in binary.
    static std::uint64_t s_base2;
    // The call count as base-3 digits in 2-bit fields, lowest digit lowest.
    static std::uint64_t s_base3;
    // The call count as base-5 digits in 3-bit fields, lowest digit lowest.
    static std::uint64_t s_base5;
    static const bool s_resetRegistered;
};

} // namespace VxFramework
