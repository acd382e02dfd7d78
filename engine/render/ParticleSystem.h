#pragma once
// An emitter of point particles, simulated once per frame in the FrameAnimation phase on scaled time
// (real time when UseUnscaledTime), so it freezes at time scale 0 unless marked unscaled.
//
// Playing: Play starts a stopped system at time 0 (a playing one goes on). While playing and emitting it
// makes BurstCount particles at the start of each loop and EmissionRate per second over Duration.
// A looping system plays until stopped. A non-looping one stops emitting at Duration and stops playing
// once its last particle has died, so IsPlaying reads true until both its duration and its last
// particle's lifetime have passed. Stop ends emitting and playing at once; with StopEmitting the live
// particles finish their lives, with StopEmittingAndClear they go too. Clear removes the live particles
// and leaves the playing state alone. Deactivating the system stops and clears it; activating it plays
// it again when PlayOnAwake.
//
// Particles leave the transform's position along its forward, spread over a cone of ShapeAngle degrees
// by a fixed sequence (no randomness, so runs repeat exactly), at StartSpeed, and live StartLifetime.
// "withChildren" applies a call to the particle systems of the active descendants too.
//
// Content fields: "_duration" (5), "_looping" (true), "_startLifetime" (5), "_startSpeed" (5),
// "_startSize" (1), "_startColor" ([r, g, b, a], white), "_emissionRate" (10 per second),
// "_burstCount" (0), "_maxParticles" (1000), "_shapeAngle" (25), "_useUnscaledTime" (false),
// "_playOnAwake" (true).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/render/Particle.h"

namespace Engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem final : public Component {
    ENGINE_OBJECT_TYPE(ParticleSystem, "Engine.ParticleSystem", Component)
public:
    // Starts (or keeps) playing; a stopped system restarts at time 0.
    void Play(bool withChildren = true);
    // Stops playing and emitting; the behaviour says whether live particles stay.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes the live particles; playing and emitting stay as they are.
    void Clear(bool withChildren = true);
    // True from Play until stopped (non-looping: until its duration and last particle have passed).
    bool IsPlaying() const { return _playing; }
    // True while playing and still inside its emission time.
    bool IsEmitting() const { return _emitting; }
    // Playing or holding live particles (itself, or with children any of its descendants' systems).
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the current loop.
    float GetTime() const { return _time; }
    // The live particles, oldest first.
    const std::vector<Particle>& GetParticles() const { return _particles; }
    std::size_t GetParticleCount() const { return _particles.size(); }

    // Length of one loop, seconds (values below 0 read as 0).
    float GetDuration() const { return _duration; }
    void SetDuration(float seconds);
    // True: starts a new loop at the end of each; false: emits for one duration only.
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    // Seconds a particle lives (values below 0 read as 0).
    float GetStartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds);
    // Speed particles leave at, scene units per second.
    float GetStartSpeed() const { return _startSpeed; }
    void SetStartSpeed(float speed) { _startSpeed = speed; }
    // Billboard size in scene units, for the front end.
    float GetStartSize() const { return _startSize; }
    void SetStartSize(float size) { _startSize = size; }
    // Billboard colour, for the front end.
    const Color& GetStartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    // Particles per second while emitting (values below 0 read as 0).
    float GetEmissionRate() const { return _emissionRate; }
    void SetEmissionRate(float perSecond);
    // Particles made at the start of each loop (values below 0 read as 0).
    std::int32_t GetBurstCount() const { return _burstCount; }
    void SetBurstCount(std::int32_t count);
    // Live particles at most; emission waits while full (values below 0 read as 0).
    std::int32_t GetMaxParticles() const { return _maxParticles; }
    void SetMaxParticles(std::int32_t count);
    // Half-angle of the emission cone around forward, degrees (clamped to [0, 180]).
    float GetShapeAngle() const { return _shapeAngle; }
    void SetShapeAngle(float degrees);
    // True: simulates on real time, so it runs at time scale 0.
    bool GetUseUnscaledTime() const { return _useUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { _useUnscaledTime = unscaled; }
    // True: activation plays the system.
    bool GetPlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class ParticleSimulation;

    // The systems a withChildren call reaches: this one, then those of the active descendants.
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    // One simulation step of the frame's (scaled or unscaled) delta.
    void Advance(float deltaTime);
    void Emit(int count);
    void ClampSettings();

    float _duration = 5.0f;
    bool _looping = true;
    float _startLifetime = 5.0f;
    float _startSpeed = 5.0f;
    float _startSize = 1.0f;
    Color _startColor = Color::White;
    float _emissionRate = 10.0f;
    std::int32_t _burstCount = 0;
    std::int32_t _maxParticles = 1000;
    float _shapeAngle = 25.0f;
    bool _useUnscaledTime = false;
    bool _playOnAwake = true;

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    bool _burstPending = false;
    float _time = 0.0f;
    float _emissionCarry = 0.0f;
    std::uint64_t _emittedCount = 0;
};

} // namespace Engine

ENGINE_ENUM(Engine::ParticleStopBehavior, "ParticleStopBehavior", "Engine.ParticleStopBehavior",
            {{"StopEmitting", 0}, {"StopEmittingAndClear", 1}})
