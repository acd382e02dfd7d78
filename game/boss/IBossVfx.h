#pragma once
// The effects on the teacher's body that its core drives, a component on the teacher's object.
namespace Game {

class IBossVfx {
public:
    virtual ~IBossVfx() = default;
    // Shows or hides the mark telling the player that the teacher notices the aim.
    virtual void SetNoticeEnabled(bool enabled) = 0;
    // Shows or hides the stunned effect (on for the whole stun).
    virtual void SetStunnedEnabled(bool enabled) = 0;
};

} // namespace Game
