/*
 * Tests a component that passes each logging call on to several loggers: first those on its own
 * scene object, in component order, then those added by hand. The recording loggers share one list
 * of calls, so a single comparison shows who was reached, in what order and with what. MakeFanOut
 * builds the usual object with loggers a and b, and the tests then add, break or destroy a logger.
 */
#include "publisher_sdk/logging/QuorviaLogger.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/support/WorldFixture.h"

namespace {

using Quorvia::ILogger;
using Quorvia::LogKeyValues;
using Quorvia::QuorviaLogger;

// Writes "<name>.<operation>" for each call into a shared list; throws when asked.
class RecordingLogger : public Engine::Component, public ILogger {
    ENGINE_OBJECT_TYPE(RecordingLogger, "Tests.RecordingLogger", Engine::Component)
public:
    // Leaves the list pointer null, so an instance made this way must not receive a logging call.
    RecordingLogger() = default;
    RecordingLogger(std::string name, std::vector<std::string>* calls, bool throws = false)
        : _name(std::move(name)), _calls(calls), _throws(throws) {}

    void Log(std::string_view eventName, const LogKeyValues& parameters) override {
        // The size counts keys and values separately, so three pairs are recorded as 6.
        Record("Log " + std::string(eventName) + " " + std::to_string(parameters.size()));
    }
    void LogAdRevenue(std::string_view source, double, std::string_view, const LogKeyValues&) override {
        Record("LogAdRevenue " + std::string(source));
    }
    void LogIAP(std::string_view productId, double, std::string_view, std::string_view,
                const LogKeyValues&) override {
        Record("LogIAP " + std::string(productId));
    }

private:
    void Record(const std::string& call) {
        // Recorded before the throw, so the list shows that a broken logger was reached too.
        _calls->push_back(_name + "." + call);
        if (_throws) {
            throw std::runtime_error(_name + " is broken");
        }
    }

    std::string _name;
    std::vector<std::string>* _calls = nullptr;
    bool _throws = false;
};

// Sits between the loggers on the object to show that a component without the logger interface is
// passed over.
class NotALogger : public Engine::Component {
    ENGINE_OBJECT_TYPE(NotALogger, "Tests.NotALogger", Engine::Component)
};

class QuorviaLoggerTest : public WorldFixture {
protected:
    // An inactive object gets its components first; activating it creates them all together, as a
    // scene or a template does.
    QuorviaLogger& MakeFanOut(bool firstThrows = false) {
        Engine::SceneObject& object = GetWorld().CreateObject("Loggers");
        object.SetActive(false);
        object.AddComponent<RecordingLogger>("a", &_calls, firstThrows);
        object.AddComponent<NotALogger>();
        QuorviaLogger& fanOut = object.AddComponent<QuorviaLogger>();
        // Added after the fan-out itself, so its calls prove that the search covers the whole
        // object and not just the components ahead of the fan-out.
        object.AddComponent<RecordingLogger>("b", &_calls);
        object.SetActive(true);
        return fanOut;
    }

    std::vector<std::string> _calls;
};

TEST_F(QuorviaLoggerTest, ForwardsEveryCallToTheObjectsLoggersInComponentOrderThenTheAddedOnes) {
    QuorviaLogger& fanOut = MakeFanOut();
    EXPECT_EQ(QuorviaLogger::Instance(), &fanOut);
    EXPECT_TRUE(fanOut.GetSceneObject().IsPersistent());
    // Belongs to no scene object and is handed over by address, so it has to outlive the calls
    // made through the fan-out.
    RecordingLogger outside("c", &_calls);
    fanOut.AddLogger(&outside);

    fanOut.Log("map_start", {std::string("map"), 1, std::string("ratio"), 0.5, std::string("ok"), true});
    fanOut.LogAdRevenue("network", 0.01, "USD", {});
    fanOut.LogIAP("no_ads", 2.0, "EUR", "receipt", {});

    EXPECT_EQ(_calls, (std::vector<std::string>{"a.Log map_start 6", "b.Log map_start 6", "c.Log map_start 6",
                                                "a.LogAdRevenue network", "b.LogAdRevenue network",
                                                "c.LogAdRevenue network", "a.LogIAP no_ads",
                                                "b.LogIAP no_ads", "c.LogIAP no_ads"}));
    // The recorded calls hold only a count, so the values are checked in the log line: one flat
    // array in which numbers, texts and booleans keep their JSON form.
    EXPECT_TRUE(
        _log.Contains(Engine::LogLevel::Log,
                      R"(QuorviaLogger: eventName=map_start, params=["map",1,"ratio",0.5,"ok",true])"));
    // Null is refused when it is added, not when the next call is forwarded.
    EXPECT_THROW(fanOut.AddLogger(nullptr), std::invalid_argument);
}

TEST_F(QuorviaLoggerTest, AFailingLoggerIsLoggedAndTheOthersStillGetTheCall) {
    QuorviaLogger& fanOut = MakeFanOut(true);
    EXPECT_NO_THROW(fanOut.Log("e", {}));
    EXPECT_NO_THROW(fanOut.LogIAP("p", 1.0, "USD", "", {}));
    // Logger a appears again for the purchase although it threw on the first call, so a failure
    // does not remove a logger from the list.
    EXPECT_EQ(_calls, (std::vector<std::string>{"a.Log e 0", "b.Log e 0", "a.LogIAP p", "b.LogIAP p"}));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Exception, "a is broken"));
}

TEST_F(QuorviaLoggerTest, ADestroyedLoggerComponentIsNoLongerCalled) {
    QuorviaLogger& fanOut = MakeFanOut();
    RecordingLogger* first = fanOut.GetSceneObject().GetComponent<RecordingLogger>();
    GetWorld().Destroy(*first);
    // Lets the frame carry out the destruction before the next call is forwarded.
    Step();
    fanOut.Log("e", {});
    EXPECT_EQ(_calls, (std::vector<std::string>{"b.Log e 0"}));
}

} // namespace
