/*
 * Remembers each (pointer, button) press it let through, so a release passes only if it removes
 * such an entry, whatever covers the game by then.
 */
#include "engine/frontend/PointerGate.h"

namespace Engine {

bool PointerGate::Admit(int pointerId, PointerButton button, PointerPhase phase, bool covered) {
    switch (phase) {
    case PointerPhase::Down:
        if (covered) {
            return false;
        }
        _held.insert({pointerId, button});
        return true;
    case PointerPhase::Up:
        return _held.erase({pointerId, button}) != 0;
    case PointerPhase::Move:
        break;
    }
    return !covered;
}

} // namespace Engine
