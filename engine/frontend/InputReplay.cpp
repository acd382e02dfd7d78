/*
 * Turns a JSON list of input events into a frame-ordered list and feeds it to a world one frame at
 * a time. LoadFile parses a file and hands the document to Load, which checks each entry through
 * ReadEvent, keeps the good ones and sorts them by frame. Apply then relies on that order to find
 * one frame's events by binary search, and it passes pointer and scroll events to the UI event
 * system and, for mice, to the mouse device as well.
 */
#include "engine/frontend/InputReplay.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Enum.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
namespace {

// Writes out only after both elements prove to be numbers, so a failed read leaves the caller's
// value as it was. Whole numbers pass too: [640, 360] becomes (640.0, 360.0).
bool ReadVector2(const nlohmann::json& value, Vector2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        return false;
    }
    out = Vector2(value[0].get<float>(), value[1].get<float>());
    return true;
}

MouseButton ToMouseButton(PointerButton button) {
    switch (button) {
    case PointerButton::Right:
        return MouseButton::Right;
    case PointerButton::Middle:
        return MouseButton::Middle;
    case PointerButton::Left:
        break;
    }
    return MouseButton::Left;
}

// Reads one entry; empty on success, else what is wrong with it.
std::string ReadEvent(const nlohmann::json& entry, ReplayEvent& event) {
    if (!entry.is_object()) {
        return "expected an object";
    }
    // The tests run left to right, so the value is converted only once it is known to be an
    // integer. 0 and 2.5 are both rejected.
    if (!entry.contains("frame") || !entry["frame"].is_number_integer() || entry["frame"].get<int>() < 1) {
        return "\"frame\" must be a whole number from 1";
    }
    event.Frame = entry["frame"].get<int>();
    const std::string type = entry.value("type", std::string());
    if (entry.contains("id")) {
        if (!entry["id"].is_number_integer()) {
            return "\"id\" must be a whole number";
        }
        // Without an "id" the event keeps its default of -1, which Apply treats as a mouse.
        event.PointerId = entry["id"].get<int>();
    }
    // Keys return here because they carry no position; pointer and scroll entries share the
    // position check further down.
    if (type == "key") {
        event.Kind = ReplayEventKind::Key;
        if (!entry.contains("key") || !entry["key"].is_string() ||
            !InputReplay::ParseKey(entry["key"].get<std::string>(), event.KeyCode)) {
            return "\"key\" must name a keyboard control";
        }
        event.Down = entry.value("down", true);
        return {};
    }
    if (type != "pointer" && type != "scroll") {
        return "\"type\" must be \"pointer\", \"key\" or \"scroll\"";
    }
    if (!entry.contains("position") || !ReadVector2(entry["position"], event.Position)) {
        return "\"position\" must be [x, y]";
    }
    if (type == "scroll") {
        event.Kind = ReplayEventKind::Scroll;
        if (!entry.contains("delta") || !ReadVector2(entry["delta"], event.ScrollDelta)) {
            return "\"delta\" must be [x, y]";
        }
        return {};
    }
    event.Kind = ReplayEventKind::Pointer;
    const auto phase = EnumParse<PointerPhase>(entry.value("phase", std::string("Down")));
    if (!phase) {
        return "\"phase\" must be Down, Move or Up";
    }
    event.Phase = *phase;
    const auto button = EnumParse<PointerButton>(entry.value("button", std::string("Left")));
    if (!button) {
        return "\"button\" must be Left, Right or Middle";
    }
    event.Button = *button;
    return {};
}

} // namespace

// Tries each enum value from 0 to F12 and compares its control name, so a key is found only if its
// value lies in that range. On failure key is left unchanged.
bool InputReplay::ParseKey(const std::string& controlName, Key& key) {
    for (int i = 0; i <= static_cast<int>(Key::F12); ++i) {
        if (KeyControlName(static_cast<Key>(i)) == controlName) {
            key = static_cast<Key>(i);
            return true;
        }
    }
    return false;
}

void InputReplay::Load(const nlohmann::json& document, const std::string& source) {
    // Cleared before the checks, so a rejected document leaves an empty list rather than the
    // events of an earlier load.
    _events.clear();
    if (!document.is_object() || !document.contains("events") || !document["events"].is_array()) {
        Log::Error(source + ": expected {\"events\": [...]}");
        return;
    }
    const nlohmann::json& events = document["events"];
    for (std::size_t i = 0; i < events.size(); ++i) {
        ReplayEvent event;
        const std::string error = ReadEvent(events[i], event);
        if (!error.empty()) {
            // The index is the entry's place in the document, which differs from its place in
            // _events once an entry has been skipped or the list sorted.
            Log::Error(source + ": events[" + std::to_string(i) + "]: " + error);
            continue;
        }
        _events.push_back(event);
    }
    // Apply's binary search needs this order. A stable sort keeps a press written before a release
    // in the same frame ahead of it.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.Frame < b.Frame; });
}

bool InputReplay::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("input replay: cannot read '" + path + "'");
        return false;
    }
    // The arguments after the stream mean no callback, no exceptions and comments allowed. A
    // syntax error therefore yields a discarded value, tested below, and events loaded earlier
    // stay in place.
    nlohmann::json document = nlohmann::json::parse(file, nullptr, false, true);
    if (document.is_discarded()) {
        Log::Error("input replay: '" + path + "' is not valid JSON");
        return false;
    }
    Load(document, path);
    return true;
}

void InputReplay::Apply(World& world, int frame) const {
    // Finds the first event at or after the frame. With events at frames 10, 12 and 20, frame 11
    // lands on 12 and the loop ends at once. Nothing is consumed, so a frame that is never asked
    // for is not made up later.
    auto first = std::lower_bound(_events.begin(), _events.end(), frame,
                                  [](const ReplayEvent& event, int value) { return event.Frame < value; });
    for (auto it = first; it != _events.end() && it->Frame == frame; ++it) {
        const ReplayEvent& event = *it;
        InputSystem& input = InputSystem::Of(world);
        switch (event.Kind) {
        case ReplayEventKind::Key:
            input.GetKeyboard().SetKey(event.KeyCode, event.Down);
            break;
        case ReplayEventKind::Scroll:
            EventSystem::Of(world).QueueScroll(event.PointerId, event.Position, event.ScrollDelta);
            if (event.PointerId < 0) {
                input.GetMouse().AddScroll(event.ScrollDelta);
            }
            break;
        case ReplayEventKind::Pointer:
            EventSystem::Of(world).QueuePointer(event.PointerId, event.Phase, event.Position, event.Button);
            if (event.PointerId < 0) {
                input.GetMouse().SetPosition(event.Position);
                // A Move must not reach SetButton: its phase is not Down, so it would release a
                // button held during a drag.
                if (event.Phase != PointerPhase::Move) {
                    input.GetMouse().SetButton(ToMouseButton(event.Button),
                                               event.Phase == PointerPhase::Down);
                }
            }
            break;
        }
    }
}

} // namespace Engine
