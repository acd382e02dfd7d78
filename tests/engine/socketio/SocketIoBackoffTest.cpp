/*
 * Checks the reconnection delay against a table of attempts and fixed jitter values.
 */
#include "engine/socketio/SocketIoBackoff.h"

#include <gtest/gtest.h>

namespace {

TEST(SocketIoBackoffTest, DoublesPerAttemptWithinTheJitterAndTheCap) {
    Engine::SocketIoSettings settings;
    settings.ReconnectionDelay = std::chrono::milliseconds(1000);
    settings.ReconnectionDelayMax = std::chrono::milliseconds(5000);
    settings.RandomizationFactor = 0.5;
    struct Case {
        int Attempt;
        double Unit;
        std::int64_t Expected;
    };
    // Unit 0.5 leaves the delay unjittered, 0 halves it and 1 adds half. Attempt 2 with unit 1
    // gives 4000 * 1.5 = 6000, cut to the 5000 cap; attempt -1 counts as 0.
    const Case cases[] = {
        {0, 0.5, 1000}, {1, 0.5, 2000}, {2, 0.5, 4000}, {3, 0.5, 5000}, {40, 0.5, 5000},
        {0, 0.0, 500},  {0, 1.0, 1500}, {2, 0.0, 2000}, {2, 1.0, 5000}, {-1, 0.5, 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::SocketIoBackoff::Delay(settings, c.Attempt, c.Unit).count(), c.Expected)
            << "attempt " << c.Attempt << " unit " << c.Unit;
    }
}

} // namespace
