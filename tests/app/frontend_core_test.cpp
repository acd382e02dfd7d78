// The front end's headless parts: PNG encoding, input replay, scene dumps and option splitting.
#include <zlib.h>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/frontend/FrontEndOptions.h"
#include "engine/frontend/InputReplay.h"
#include "engine/frontend/PngWriter.h"
#include "engine/frontend/SceneDump.h"
#include "engine/input/InputSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/WorldFixture.h"

namespace {

// Tests the front end's parts directly, without a window: encoded pixels are decoded again with
// zlib, replay events are applied frame by frame and observed in the input and event systems, a
// small object tree is dumped and searched, and an argument list is split. The replay and dump
// tests take their world and captured log from a shared fixture, while the encoder and option
// tests need neither. This helper reads the big-endian integers of PNG and does no bounds check,
// so callers must leave four bytes after the offset.
std::uint32_t ReadUint32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
           (std::uint32_t(bytes[at + 2]) << 8) | bytes[at + 3];
}

TEST(PngWriterTest, PixelsInflateBackRowByRowWithValidChunks) {
    const int width = 3;
    const int height = 2;
    std::vector<std::uint8_t> rgba(width * height * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        // The 24 bytes run from 0 to 161 without wrapping, so all differ and a swapped row, pixel
        // or channel shows up in the comparison.
        rgba[i] = static_cast<std::uint8_t>(i * 7);
    }
    const std::vector<std::uint8_t> png = Engine::PngWriter::Encode(width, height, rgba);
    // The 8-byte signature and the 25-byte header chunk (12 bytes of framing, 13 of data) must be
    // there before the fixed offsets below are read.
    ASSERT_GT(png.size(), 8u + 25u);
    // Width follows the signature, chunk length and chunk type: 8 + 4 + 4 = 16. Height is the next
    // four bytes.
    EXPECT_EQ(ReadUint32(png, 16), 3u);
    EXPECT_EQ(ReadUint32(png, 20), 2u);
    std::vector<std::uint8_t> idat;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = ReadUint32(png, at);
        // The stored CRC sits after the data and is computed over type and data, leaving out the
        // length.
        EXPECT_EQ(crc32(0L, &png[at + 4], length + 4), ReadUint32(png, at + 8 + length));
        if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT") {
            idat.insert(idat.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        }
        at += 12 + length;
    }
    // Two rows of one filter byte and 12 pixel bytes make 26 bytes; the size check after inflating
    // requires exactly that many.
    std::vector<std::uint8_t> raw((width * 4 + 1) * height);
    uLongf size = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &size, idat.data(), idat.size()), Z_OK);
    ASSERT_EQ(size, raw.size());
    for (int y = 0; y < height; ++y) {
        EXPECT_EQ(raw[y * (width * 4 + 1)], 0) << "row filter";
        for (int i = 0; i < width * 4; ++i) {
            EXPECT_EQ(raw[y * (width * 4 + 1) + 1 + i], rgba[y * width * 4 + i]);
        }
    }
    // The same 24 bytes do not fit a 2 by 2 picture, which needs 16, so the encoder must refuse
    // the mismatch.
    EXPECT_THROW(Engine::PngWriter::Encode(2, 2, rgba), std::invalid_argument);
}

class InputReplayTest : public WorldFixture {};

// Entries 1 to 6 are each wrong in some way, among them a frame of 0, an unknown key and an item
// that is not an object. Only the first and the last remain, and each rejected entry must log one
// error.
TEST_F(InputReplayTest, BadEntriesAreReportedAndSkippedTheRestPlays) {
    Engine::InputReplay replay;
    const auto document = nlohmann::json::parse(R"({"events": [
        {"frame": 3, "type": "key", "key": "space"},
        {"frame": 0, "type": "key", "key": "w"},
        {"frame": 2, "type": "key", "key": "nope"},
        {"frame": 2, "type": "pointer", "position": [1]},
        {"frame": 2, "type": "pointer", "phase": "Sideways", "position": [1, 2]},
        {"frame": 2, "type": "wave"},
        "text",
        {"frame": 2, "type": "pointer", "phase": "Down", "id": 4, "position": [10, 20]}]})");
    replay.Load(document, "replay.json");
    ASSERT_EQ(replay.GetEvents().size(), 2u);
    // The pointer event is last in the document but due at frame 2, so it must come before the key
    // event of frame 3.
    EXPECT_EQ(replay.GetEvents()[0].Frame, 2) << "sorted by frame";
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 6u);
    // The message names the entry's zero-based place in the document, here the unknown key, not
    // its place among the accepted events.
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "replay.json: events[2]"));

    Engine::World& world = GetWorld();
    // Nothing is due at frame 1, so the queue must stay empty; each later call must deliver its
    // own frame's event and not the next one's.
    replay.Apply(world, 1);
    EXPECT_EQ(Engine::EventSystem::Of(world).GetQueuedCount(), 0u);
    replay.Apply(world, 2);
    EXPECT_EQ(Engine::EventSystem::Of(world).GetQueuedCount(), 1u);
    EXPECT_FALSE(Engine::InputSystem::Of(world).GetKeyboard().IsKeyDown(Engine::Key::Space));
    replay.Apply(world, 3);
    EXPECT_TRUE(Engine::InputSystem::Of(world).GetKeyboard().IsKeyDown(Engine::Key::Space));
}

// A failed load must show in three ways: a false result, an empty event list and a logged error.
TEST_F(InputReplayTest, UnreadableFilesFailWithoutEvents) {
    Engine::InputReplay replay;
    EXPECT_FALSE(replay.LoadFile("/nonexistent/replay.json"));
    EXPECT_TRUE(replay.GetEvents().empty());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "cannot read"));
}

class SceneDumpTest : public WorldFixture {};

TEST_F(SceneDumpTest, ObjectsCarryWorldPlacementFlagsAndComponentFields) {
    Engine::World& world = GetWorld();
    Engine::SceneObject& parent = world.CreateObject("Parent");
    parent.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    Engine::SceneObject& child = world.CreateObject("Child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    child.AddComponent<Engine::MeshRenderer>().SetMesh(Engine::PrimitiveMesh::Sphere);
    // Deactivated after its setup, the child must still appear in the dump, marked as inactive.
    child.SetActive(false);

    const nlohmann::json dump = Engine::SceneDump::Build(world);
    const nlohmann::json* found = nullptr;
    // The parent is found by name across all scenes, so the test does not depend on the order of
    // scenes or objects.
    for (const auto& scene : dump["scenes"]) {
        for (const auto& object : scene["objects"]) {
            if (object["name"] == "Parent") {
                found = &object;
            }
        }
    }
    ASSERT_NE(found, nullptr);
    const nlohmann::json& dumpedChild = (*found)["children"][0];
    EXPECT_EQ(dumpedChild["name"], "Child");
    EXPECT_EQ(dumpedChild["active"], false);
    // The dump holds world positions: the parent's (1, 2, 3) plus the child's local (0, 1, 0)
    // gives (1, 3, 3). These values are exact in floating point, so no tolerance is needed.
    EXPECT_EQ(dumpedChild["transform"]["position"], nlohmann::json::parse("[1.0, 3.0, 3.0]"));
    bool sawRenderer = false;
    for (const auto& component : dumpedChild["components"]) {
        if (component["type"] == "Engine.MeshRenderer") {
            sawRenderer = true;
            EXPECT_EQ(component["fields"]["_mesh"], "Sphere");
        }
    }
    // Without this flag the test would pass even if the dump listed no renderer, since the field
    // check inside the loop would never run.
    EXPECT_TRUE(sawRenderer);
}

TEST(FrontEndOptionsTest, TakesItsOptionsAndLeavesTheRest) {
    // Front-end options are mixed with others on purpose: the others must come back with their
    // values and in their original order, ready for another parser.
    const auto result = Engine::FrontEndOptionsParser::Split(
        {"--frames", "3", "--screenshot", "a.png", "--stats", "--dump-scene", "s.json", "--seed", "1"});
    EXPECT_TRUE(result.Error.empty());
    EXPECT_EQ(result.Options.ScreenshotFile, "a.png");
    EXPECT_EQ(result.Options.DumpSceneFile, "s.json");
    EXPECT_TRUE(result.Options.Stats);
    EXPECT_EQ(result.Remaining, (std::vector<std::string>{"--frames", "3", "--seed", "1"}));
    // An option that needs a value but ends the list must set the error text.
    EXPECT_FALSE(Engine::FrontEndOptionsParser::Split({"--input"}).Error.empty());
}

} // namespace
