/*
 * Checks events whose listeners come partly from JSON and partly from code. Load fills a panel's
 * events from a "listeners" array, in which each entry names a target by id, an action, and
 * perhaps an argument. Invoke then runs the authored entries first and the listeners added in code
 * after them. Listeners and actions note what they do in a shared call list, which the tests
 * compare with the expected order.
 */
#include "engine/content/UiEvent.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/content/ContentContext.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/core/World.h"
#include "tests/engine/content/ContentFixture.h"

using namespace Engine;
using namespace ContentTests;
using nlohmann::json;

namespace {

// Stands in for a component that owns events: the strings are the JSON keys that Load's input must
// use.
struct Panel {
    UiEvent<> OnOpen;
    UiEvent<float> OnProgress;
    void VisitFields(FieldVisitor& visitor) {
        VisitField(visitor, "_onOpen", OnOpen);
        VisitField(visitor, "_onProgress", OnProgress);
    }
};

// Ids 1 and 2: objects "A" and "B" with counters named "a" and "b"; 3 and 4: those counters.
class UiEventTest : public ContentFixture {
protected:
    UiEventTest()
        : _a(GetWorld().CreateObject("A")), _b(GetWorld().CreateObject("B")),
          _counterA(_a.AddComponent<Counter>()), _counterB(_b.AddComponent<Counter>()) {
        // These names become the prefix of the recorded calls, as in "a.Ping", and tell the two
        // counters apart.
        _counterA.Name = "a";
        _counterB.Name = "b";
    }

    // Loads the panel's fields as file "panel.json" would hold them.
    void Load(const std::string& fields) {
        ContentContext context("panel.json");
        // Needed for {"ref": id} to resolve to the objects registered below. A context without it
        // accepts only assets as references.
        context.SetLocalIdsAllowed(true);
        context.AddLocalId(1, _a);
        context.AddLocalId(2, _b);
        context.AddLocalId(3, _counterA);
        context.AddLocalId(4, _counterB);
        const json node = json::parse(fields);
        JsonFieldReader reader(node, "fields", context, true);
        _panel.VisitFields(reader);
        reader.Finish();
    }

    Delegate<> Recording(const std::string& name) {
        // The name is captured by copy, because the delegate runs after this function has returned
        // and the caller's string may be gone.
        return Delegate<>::From([name] { Record(name); }, nullptr);
    }

    // Declaration order matters: members are initialised in this order, and the counters are added
    // to _a and _b.
    SceneObject& _a;
    SceneObject& _b;
    Counter& _counterA;
    Counter& _counterB;
    Panel _panel;
};

TEST_F(UiEventTest, DesignerListenersRunFirstInAuthoredOrderThenRunTimeListenersInAddOrder) {
    Load(R"({"_onOpen": {"listeners": [
        {"target": {"ref": 3}, "action": "Add", "argument": 1},
        {"target": {"ref": 4}, "action": "Say", "argument": "hi"},
        {"target": {"ref": 3}, "action": "Ping"}]}})");
    ASSERT_EQ(_log.Count(LogLevel::Error), 0u) << Errors();
    _panel.OnOpen.AddListener(Recording("first"));
    _panel.OnOpen.AddListener(Recording("second"));
    _panel.OnOpen.Invoke();
    // Counter a appears both before and after b, so the authored order is kept and entries are not
    // grouped by target.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"a.Add 1", "b.Say hi", "a.Ping", "first", "second"}));
    EXPECT_EQ(_counterA.Total, 1);
}

TEST_F(UiEventTest, ADesignerListenerWhoseTargetIsDestroyedIsSkipped) {
    Load(R"({"_onOpen": {"listeners": [
        {"target": {"ref": 4}, "action": "Ping"},
        {"target": {"ref": 2}, "action": "SetActive", "argument": false},
        {"target": {"ref": 3}, "action": "Ping"}]}})");
    // Destroying object B takes its counter with it, so the entries for ids 4 and 2 both lose
    // their target. Only the third entry, on counter a, still runs.
    GetWorld().DestroyImmediate(_b);
    _panel.OnOpen.Invoke();
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"a.Ping"}));
    GetWorld().Destroy(_counterA);
    // Destroy is deferred to the end of the frame, so a step must pass before the counter is gone.
    Step();
    _calls.Clear();
    _panel.OnOpen.Invoke();
    EXPECT_TRUE(_calls.Calls().empty());
}

TEST_F(UiEventTest, BuiltInActionsSetActiveAndSetEnabled) {
    // The kind of target decides which action exists: SetActive belongs to the object with id 1,
    // SetEnabled to the component with id 4.
    Load(R"({"_onOpen": {"listeners": [
        {"target": {"ref": 1}, "action": "SetActive", "argument": false},
        {"target": {"ref": 4}, "action": "SetEnabled", "argument": false}]}})");
    ASSERT_EQ(_log.Count(LogLevel::Error), 0u) << Errors();
    _panel.OnOpen.Invoke();
    EXPECT_FALSE(_a.IsActiveSelf());
    EXPECT_FALSE(_counterB.IsEnabled());
}

TEST_F(UiEventTest, UnknownActionsAndMismatchedArgumentsAreContentErrorsNamingTheField) {
    struct Case {
        const char* Listener;
        const char* Message;
    };
    // All of these are found while loading, before the event is ever invoked. An argument can be
    // wrong in three ways: of another type, given where none is taken, or absent where one is
    // needed.
    const Case cases[] = {
        {R"({"target": {"ref": 1}, "action": "Fly"})", "action: unknown action 'Fly' for Engine.SceneObject"},
        {R"({"target": {"ref": 3}, "action": "SetActive", "argument": true})",
         "action: unknown action 'SetActive' for Tests.Counter"},
        {R"({"target": {"ref": 1}, "action": "SetActive", "argument": "yes"})",
         "argument: the action 'SetActive' takes an argument of type bool, not string"},
        {R"({"target": {"ref": 3}, "action": "Ping", "argument": 3})",
         "argument: the action 'Ping' takes no argument"},
        {R"({"target": {"ref": 3}, "action": "Add"})",
         "argument: the action 'Add' needs an argument of type int"},
        {R"({"target": {"ref": 9}, "action": "Ping"})", "target: no object or component has the id 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Listener);
        _log.Clear();
        // A valid listener goes first, so the faulty one has index 1 and the message must name the
        // right entry.
        Load(std::string(R"({"_onOpen": {"listeners": [{"target": {"ref": 3}, "action": "Ping"}, )") +
             c.Listener + "]}}");
        EXPECT_TRUE(HasError(std::string("panel.json: fields._onOpen.listeners[1].") + c.Message))
            << Errors();
        EXPECT_EQ(_log.Count(LogLevel::Error), 1u) << Errors();
    }
}

TEST_F(UiEventTest, WithoutAnAuthoredArgumentAnActionReceivesTheEventsArgument) {
    Load(R"({"_onProgress": {"listeners": [
        {"target": {"ref": 3}, "action": "Scale"},
        {"target": {"ref": 4}, "action": "Scale", "argument": 2}]}})");
    ASSERT_EQ(_log.Count(LogLevel::Error), 0u) << Errors();
    _panel.OnProgress.Invoke(0.5f);
    // Invoke passes 0.5. The first entry has no argument and receives it; the second keeps its
    // authored 2.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"a.Scale 0.500000", "b.Scale 2.000000"}));
}

TEST_F(UiEventTest, FollowsTheMulticastRules) {
    UiEvent<> event;
    int identity = 0;
    // The address gives this delegate an identity by which RemoveListener can find it.
    const Delegate<> removable = Delegate<>::From([] { Record("removable"); }, &identity);
    event.AddListener(Delegate<>::From([&] {
        Record("adds");
        event.AddListener(Recording("late"));
        event.RemoveListener(removable);
    }));
    event.AddListener(removable);
    event.AddListener(removable);
    // The list as it stood: the added one waits for the next invoke, the removed one still runs.
    event.Invoke();
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"adds", "removable", "removable"}));
    // Three listeners at the start, plus "late", minus one "removable", leaves three. Removing
    // takes out one of the two equal entries, not both.
    EXPECT_EQ(event.RuntimeListenerCount(), 3u);

    _calls.Clear();
    event.RemoveAllListeners();
    event.AddListener(Delegate<>::From([] { throw std::runtime_error("listener failed"); }));
    event.AddListener(Recording("after"));
    // The exception leaves Invoke, so the listener after the throwing one is not called.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_TRUE(_calls.Calls().empty());
}

// Lets the "Hook" action, which captures nothing, reach the event of the running test. It is set
// back to null at the end, so a later call of the action would not touch a panel that is gone.
UiEvent<>* s_hookedEvent = nullptr;

TEST_F(UiEventTest, ADesignerActionAddingARunTimeListenerDoesNotRunItInTheSameInvoke) {
    s_hookedEvent = &_panel.OnOpen;
    // Must come before Load, which looks up action names and reports unknown ones.
    ActionRegistry::Register<Counter>("Hook", [](Counter&, const ActionArgument&) {
        Record("hook");
        if (s_hookedEvent != nullptr) {
            s_hookedEvent->AddListener(Delegate<>::From([] { Record("hooked"); }));
        }
    });
    Load(R"({"_onOpen": {"listeners": [{"target": {"ref": 3}, "action": "Hook"}]}})");
    _panel.OnOpen.Invoke();
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"hook"}));
    // Drops the listener that the first invoke added. The second invoke adds it again, and again
    // it must not run at once.
    _panel.OnOpen.RemoveAllListeners();
    _calls.Clear();
    _panel.OnOpen.Invoke();
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"hook"})); // designer listeners stay
    s_hookedEvent = nullptr;
}

} // namespace
