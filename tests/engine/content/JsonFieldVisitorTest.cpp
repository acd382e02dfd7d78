/*
 * Checks that a probe component's fields survive a trip through JSON, and that faulty JSON is
 * reported without changing the probe. The writer and the reader are both field visitors, so the
 * same VisitFields call serves to save the probe and to fill it. The tests pass a JSON object
 * through Read, then look at the probe's members and at the messages in the fixture's log. New
 * probes are made for each test, so a member that was neither set nor read still shows its
 * starting value.
 */
#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include "engine/content/ContentContext.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonFieldWriter.h"
#include "engine/math/Quat.h"
#include "tests/engine/content/ContentFixture.h"

using namespace Engine;
using namespace ContentTests;
using nlohmann::json;

namespace {

class JsonFieldVisitorTest : public WorldFixture {
protected:
    Probe& MakeProbe() { return GetWorld().CreateObject("Probe").AddComponent<Probe>(); }

    // Reads fields into probe as a component's "fields" object of file "test.json".
    void Read(Probe& probe, const json& fields) {
        ContentContext context("test.json");
        // The file name from the context and the "fields" given here form the start of the
        // messages the tests expect, as in "test.json: fields._speed: ...".
        JsonFieldReader reader(fields, "fields", context, true);
        probe.VisitFields(reader);
        // Must follow the visit: only then has the reader been asked for all the fields the probe
        // has.
        reader.Finish();
    }
};

// The quaternions q and -q are the same rotation, hence the absolute value. For unit quaternions
// the dot product is the cosine of half the angle between them, so the limit lets through a
// difference of about half a degree.
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

TEST_F(JsonFieldVisitorTest, WrittenFieldsReadBackToTheSameValues) {
    Probe& original = MakeProbe();
    original.SetEnabled(false);
    original.Flag = true;
    original.Count = -42;
    // Needs more than 32 bits, so a narrowing step on the way out or back would lose it.
    original.Big = 1LL << 40;
    original.Speed = 0.1f;
    // Has no exact binary form, and a pass through float would change it; the exact comparison
    // below would then fail.
    original.Precise = 1.0 / 3.0;
    original.Label = "héllo \"quoted\"";
    original.Size = {1.5f, -2.0f};
    original.Offset = {1.0f, 2.0f, 3.0f};
    original.Tint = {0.1f, 0.2f, 0.3f, 0.4f};
    original.Turn = Quat::Euler(10.0f, 20.0f, 30.0f);
    original.Cell = {3, -4};
    original.Voxel = {5, 6, -7};
    original.Kind = ProbeKind::Run;
    original.Limits = {2.0f, 9.0f};
    original.Points = {{1, 1, 1}, {2, 2, 2}};

    json written;
    JsonFieldWriter writer(written);
    original.VisitFields(writer);
    EXPECT_EQ(written["_kind"], "Run");
    EXPECT_EQ(written["_offset"], json::array({1.0, 2.0, 3.0}));
    // The target was never set, so it is written as null, which must also read back without a
    // message.
    EXPECT_TRUE(written["_target"].is_null());

    Probe& copy = MakeProbe();
    Read(copy, written);
    // Warnings count too: a key that is written but not asked for on reading would show up here as
    // an unknown field.
    EXPECT_EQ(_log.Count(LogLevel::Error) + _log.Count(LogLevel::Warning), 0u);
    EXPECT_FALSE(copy.IsEnabled());
    EXPECT_TRUE(copy.Flag);
    EXPECT_EQ(copy.Count, -42);
    EXPECT_EQ(copy.Big, 1LL << 40);
    EXPECT_EQ(copy.Speed, 0.1f);
    EXPECT_EQ(copy.Precise, 1.0 / 3.0);
    EXPECT_EQ(copy.Label, original.Label);
    EXPECT_EQ(copy.Size, original.Size);
    EXPECT_EQ(copy.Offset, original.Offset);
    EXPECT_EQ(copy.Tint, original.Tint);
    EXPECT_TRUE(SameRotation(copy.Turn, original.Turn));
    EXPECT_EQ(copy.Cell, original.Cell);
    EXPECT_EQ(copy.Voxel, original.Voxel);
    EXPECT_EQ(copy.Kind, ProbeKind::Run);
    EXPECT_EQ(copy.Limits.Min, 2.0f);
    EXPECT_EQ(copy.Limits.Max, 9.0f);
    EXPECT_EQ(copy.Points, original.Points);
}

TEST_F(JsonFieldVisitorTest, AcceptsTheAlternativeFormsOfRotationsEnumsAndNumbers) {
    Probe& probe = MakeProbe();
    // 4.0 is accepted for an integer field because it has no fraction, while 1.5 is refused in the
    // error cases below. The integer 2 is likewise accepted for a float field.
    Read(probe, {{"_turn", {{"euler", {90, 0, 0}}}}, {"_kind", 3}, {"_count", 4.0}, {"_speed", 2}});
    EXPECT_TRUE(SameRotation(probe.Turn, Quat::Euler(90.0f, 0.0f, 0.0f)));
    EXPECT_EQ(probe.Kind, ProbeKind::Walk);
    EXPECT_EQ(probe.Count, 4);
    EXPECT_EQ(probe.Speed, 2.0f);

    // An undeclared number is kept (enumerations need not be contiguous); a quaternion is normalised.
    Read(probe, {{"_kind", 5}, {"_turn", {0, 0, 0, 2}}});
    EXPECT_EQ(static_cast<int>(probe.Kind), 5);
    // JSON lists the parts as x, y, z, w but the glm constructor takes w first, so [0, 0, 0, 2] is
    // compared with the identity.
    EXPECT_TRUE(SameRotation(probe.Turn, glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(_log.Count(LogLevel::Error), 0u);
}

TEST_F(JsonFieldVisitorTest, MissingFieldsKeepTheirValues) {
    Probe& probe = MakeProbe();
    probe.Count = 7;
    probe.Points = {{1, 2, 3}};
    // Only the label is present. Count and Points must keep what was set above, and Speed the
    // value a new probe starts with.
    Read(probe, {{"_label", "set"}});
    EXPECT_EQ(probe.Label, "set");
    EXPECT_EQ(probe.Count, 7);
    EXPECT_EQ(probe.Points.size(), 1u);
    EXPECT_EQ(probe.Speed, 1.0f);
}

TEST_F(JsonFieldVisitorTest, AValueOfTheWrongKindIsAContentErrorAndTheFieldKeepsItsValue) {
    struct Case {
        json Fields;
        std::string Message;
    };
    // In a json initializer, a list made up only of pairs that begin with a string becomes an
    // object, and other lists become arrays. So {{"a", 1}} is an object where an array is
    // expected, and {1, 2} is an array that is too short. 3000000000 is above 2147483647, the
    // largest 32-bit signed integer.
    const Case cases[] = {
        {{{"_speed", "fast"}}, "test.json: fields._speed: expected a number"},
        {{{"_flag", "yes"}}, "test.json: fields._flag: expected true or false"},
        {{{"_count", 1.5}}, "test.json: fields._count: expected an integer"},
        {{{"_count", 3000000000LL}}, "test.json: fields._count: the integer is out of range"},
        {{{"_label", 5}}, "test.json: fields._label: expected a string"},
        {{{"_offset", {1, 2}}}, "test.json: fields._offset: expected an array of 3 numbers"},
        {{{"_cell", {1.5, 2}}}, "test.json: fields._cell: expected an array of 2 integers"},
        {{{"_turn", {{"euler", {1, 2}}}}},
         "test.json: fields._turn: expected [x, y, z, w] or {\"euler\": [x, y, z]}"},
        {{{"_turn", {0, 0, 0, 0}}}, "test.json: fields._turn: a rotation cannot be the zero quaternion"},
        {{{"_kind", "Fly"}}, "test.json: fields._kind: unknown member 'Fly' of Tests.ProbeKind"},
        {{{"_limits", 3}}, "test.json: fields._limits: expected an object"},
        {{{"_limits", {{"max", "high"}}}}, "test.json: fields._limits.max: expected a number"},
        {{{"_points", {{1, 2, 3}, "x"}}}, "test.json: fields._points[1]: expected an array of 3 numbers"},
        {{{"_points", {{"a", 1}}}}, "test.json: fields._points: expected an array"},
        {{{"_target", {{"ref", 1}}}}, "test.json: fields._target: only assets can be referenced here"},
        {{{"_target", 12}},
         "test.json: fields._target: expected {\"ref\": id}, {\"asset\": \"path\"} or null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fields.dump());
        _log.Clear();
        // A new probe for each case, so the checks below compare with starting values and not with
        // what an earlier case left.
        Probe& probe = MakeProbe();
        Read(probe, c.Fields);
        EXPECT_TRUE(_log.Contains(LogLevel::Error, c.Message))
            << "logged: " << (_log.Entries().empty() ? "nothing" : _log.Entries()[0].Message);
        // Exactly one error per bad value: a failed read must not set off further messages.
        EXPECT_EQ(_log.Count(LogLevel::Error), 1u);
        // The same members are checked whichever field was bad, so a failed read that touches a
        // neighbouring field is caught as well.
        EXPECT_EQ(probe.Speed, 1.0f);
        EXPECT_FALSE(probe.Flag);
        EXPECT_EQ(probe.Count, 0);
        EXPECT_EQ(probe.Label, "unset");
        EXPECT_EQ(probe.Offset, glm::vec3(0.0f));
        EXPECT_EQ(probe.Cell, glm::ivec2(0));
        EXPECT_EQ(probe.Turn, glm::quat(1, 0, 0, 0));
        EXPECT_EQ(probe.Kind, ProbeKind::Idle);
        EXPECT_EQ(probe.Limits.Max, 1.0f);
    }
}

TEST_F(JsonFieldVisitorTest, FieldsNoVisitorAsksForAreWarnedAbout) {
    Probe& probe = MakeProbe();
    // Both misspelt keys are reported, and the nested one carries its full path. The correct "min"
    // beside "mx" is still read.
    Read(probe, {{"_sped", 3}, {"_limits", {{"min", 1}, {"mx", 2}}}});
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "test.json: fields._sped: unknown field"));
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "test.json: fields._limits.mx: unknown field"));
    EXPECT_EQ(_log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(probe.Limits.Min, 1.0f);
}

} // namespace
