#pragma once
// Input read from a file and fed to a world frame by frame, as a person's input would be, so a run
// with --seed replays the same session. The file:
//   {"events": [
//     {"frame": 10, "type": "pointer", "phase": "Down", "id": -1, "position": [640, 360], "button": "Left"},
//     {"frame": 12, "type": "pointer", "phase": "Up", "id": -1, "position": [640, 360]},
//     {"frame": 20, "type": "key", "key": "space", "down": true},
//     {"frame": 30, "type": "scroll", "id": -1, "position": [640, 360], "delta": [0, 1]}]}
// "frame" is the frame (from 1) before whose step the event is queued; positions are pixels from the
// bottom-left; "key" is the keyboard control name ("w", "space", "upArrow", "f3"). Pointer ids below 0
// are mice and also move the mouse device; ids from 0 are touches. A bad entry is reported and
// skipped; the rest still plays.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class World;

enum class ReplayEventKind { Pointer, Key, Scroll };

struct ReplayEvent {
    int Frame = 1;
    ReplayEventKind Kind = ReplayEventKind::Pointer;
    int PointerId = -1;
    PointerPhase Phase = PointerPhase::Down;
    PointerButton Button = PointerButton::Left;
    Vector2 Position{0.0f};
    Vector2 ScrollDelta{0.0f};
    Key KeyCode = Key::Space;
    bool Down = true;
};

class InputReplay {
public:
    // Reads the events of a document; bad entries are logged with their index (source names the
    // file in messages) and left out.
    void Load(const nlohmann::json& document, const std::string& source);
    // Load of a file; false (logged) when it cannot be read or is not JSON.
    bool LoadFile(const std::string& path);
    // Queues the events of that frame into the world's UI and input devices.
    void Apply(World& world, int frame) const;
    // Every event read, in frame order (stable among one frame's events).
    const std::vector<ReplayEvent>& GetEvents() const { return _events; }

    // The key with that keyboard control name; false when there is none.
    static bool ParseKey(const std::string& controlName, Key& key);

private:
    std::vector<ReplayEvent> _events;
};

} // namespace Engine
