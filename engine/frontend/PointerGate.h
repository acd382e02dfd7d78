#pragma once
// Decides which pointer events reach the game while something covers it (a full-screen
// advertisement): nothing new starts under the cover, but a press that began before it is still
// released, so no button or touch stays held. Keys are not pointers and are not gated.
#include <set>
#include <utility>

#include "engine/ui/PointerEventData.h"

namespace Engine {

class PointerGate {
public:
    // Whether the event passes. A down passes only when uncovered and is remembered; an up passes
    // exactly when its down passed; moves and scrolls pass only when uncovered.
    bool Admit(int pointerId, PointerButton button, PointerPhase phase, bool covered);
    // Whether a scroll of the wheel passes.
    bool AdmitScroll(bool covered) const { return !covered; }
    // True while a passed press of pointerId with button is not released.
    bool IsHeld(int pointerId, PointerButton button) const { return _held.count({pointerId, button}) != 0; }

private:
    std::set<std::pair<int, PointerButton>> _held;
};

} // namespace Engine
