#pragma once
// The teacher's sound front, a component on the teacher's object; its states play through it.
namespace Game {

class IBossSfx {
public:
    virtual ~IBossSfx() = default;
    // Each plays its sound once, following the teacher; the grumble, startle and suspect sounds are
    // drawn from their sets.
    virtual void PlayGrumble() = 0;
    virtual void PlaySuspect() = 0;
    virtual void PlayLookBackward() = 0;
    virtual void PlayHit() = 0;
    virtual void PlayPanic() = 0;
    virtual void PlayAngry() = 0;
    virtual void PlayStun() = 0;
    virtual void PlaySlip() = 0;
    virtual void PlayStartle() = 0;
    // Starts or resumes the teaching sound (a loop resumes where StopTeach paused it).
    virtual void PlayTeach() = 0;
    // Pauses a looping teaching sound; nothing otherwise.
    virtual void StopTeach() = 0;
};

} // namespace Game
