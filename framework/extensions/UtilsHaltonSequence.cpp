#include "framework/extensions/UtilsHaltonSequence.h"

#include "engine/core/ProcessStatics.h"

namespace VxFramework {

Engine::Vector3 UtilsHaltonSequence::s_currentPosition{0.0f};
std::uint64_t UtilsHaltonSequence::s_base2 = 0;
std::uint64_t UtilsHaltonSequence::s_base3 = 0;
std::uint64_t UtilsHaltonSequence::s_base5 = 0;
const bool UtilsHaltonSequence::s_resetRegistered = [] {
    Engine::ProcessStatics::AddReset([] { Reset(); });
    return true;
}();

std::uint64_t UtilsHaltonSequence::Increment(bool useX, bool useY, bool useZ) {
    // Base 2: the bits that flip from n to n + 1 move x by -s for each 1 that clears and +s for
    // the 0 that sets.
    std::uint64_t old = s_base2++;
    if (useX) {
        std::uint64_t diff = old ^ (old + 1);
        float s = 0.5f;
        do {
            if ((old & 1) == 1) {
                s_currentPosition.x -= s;
            } else {
                s_currentPosition.x += s;
            }
            diff >>= 1;
            old >>= 1;
            s *= 0.5f;
        } while (diff > 0);
    }

    // Base 3: a digit that reaches 3 becomes 0 (the field's add carries into the next one).
    s_base3 += 1;
    if (useY) {
        std::uint64_t mask = 3;
        std::uint64_t add = 1;
        float s = 0.33333334f;
        while ((s_base3 & mask) == mask) {
            s_base3 += add;
            s_currentPosition.y -= 2.0f * s;
            mask <<= 2;
            add <<= 2;
            s *= 0.33333334f;
        }
        s_currentPosition.y += s;
    }

    // Base 5: a digit that reaches 5 becomes 0 the same way.
    s_base5 += 1;
    if (useZ) {
        std::uint64_t mask = 7;
        std::uint64_t add = 3;
        std::uint64_t digit = 5;
        float s = 0.2f;
        while ((s_base5 & mask) == digit) {
            s_base5 += add;
            s_currentPosition.z += s * -4.0f;
            mask <<= 3;
            add <<= 3;
            digit <<= 3;
            s *= 0.2f;
        }
        s_currentPosition.z += s;
    }
    return s_base2;
}

void UtilsHaltonSequence::Reset() {
    s_currentPosition = Engine::Vector3(0.0f);
    s_base2 = 0;
    s_base3 = 0;
    s_base5 = 0;
}

} // namespace VxFramework
