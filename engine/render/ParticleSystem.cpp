/*
 * Emits particles from a transform and moves them until they age out. Play and Stop set flags on
 * the chosen systems, and a stop may also drop particles; the rest happens in Advance, which ages
 * and removes old particles, then emits over the frame's time, and last decides whether playing
 * has ended. Advance moves particles whether or not _playing is set, so they live on after a plain
 * stop. Loaded settings pass through the same setters as those from code, which keep the ranges
 * that emission counts on.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ColorField.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/render/ParticleSimulation.h"

namespace Engine {
namespace {

// Fractional parts of multiples of these spread directions evenly over the cone without randomness.
constexpr double GoldenFraction = 0.6180339887498949;
constexpr float GoldenAngleDegrees = 137.50776f;
// Loops one frame may finish; time beyond them is dropped (only absurdly short loops get there).
constexpr int MaxLoopsPerStep = 1000;

} // namespace

void ParticleSystem::SetDuration(float seconds) {
    _duration = std::max(seconds, 0.0f);
}

void ParticleSystem::SetStartLifetime(float seconds) {
    _startLifetime = std::max(seconds, 0.0f);
}

void ParticleSystem::SetEmissionRate(float perSecond) {
    _emissionRate = std::max(perSecond, 0.0f);
}

void ParticleSystem::SetBurstCount(std::int32_t count) {
    _burstCount = std::max(count, 0);
}

void ParticleSystem::SetMaxParticles(std::int32_t count) {
    _maxParticles = std::max(count, 0);
}

void ParticleSystem::SetShapeAngle(float degrees) {
    _shapeAngle = std::clamp(degrees, 0.0f, 180.0f);
}

void ParticleSystem::ClampSettings() {
    SetDuration(_duration);
    SetStartLifetime(_startLifetime);
    SetEmissionRate(_emissionRate);
    SetBurstCount(_burstCount);
    SetMaxParticles(_maxParticles);
    SetShapeAngle(_shapeAngle);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) {
        return {this};
    }
    std::vector<ParticleSystem*> targets = GetSceneObject().GetComponentsInChildren<ParticleSystem>();
    // An inactive system still answers for itself.
    if (std::find(targets.begin(), targets.end(), this) == targets.end()) {
        targets.insert(targets.begin(), this);
    }
    return targets;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) {
        system->PlaySelf();
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Targets(withChildren)) {
        system->StopSelf(behavior);
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) {
        system->_particles.clear();
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_playing || !_particles.empty()) {
        return true;
    }
    if (!withChildren) {
        return false;
    }
    for (const ParticleSystem* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>()) {
        if (system->_playing || !system->_particles.empty()) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::PlaySelf() {
    // Returning early keeps the loop time and stops a repeated Play from firing the burst again.
    if (_playing) {
        return;
    }
    // Live particles and _emittedCount are left alone, so a replay adds to the particles still
    // alive and carries on the direction sequence.
    _playing = true;
    _emitting = true;
    _burstPending = true;
    _time = 0.0f;
    _emissionCarry = 0.0f;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    _playing = false;
    _emitting = false;
    _burstPending = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        _particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.GetPosition();
    const Quaternion rotation = transform.GetRotation();
    // Once the cap is reached the rest of the request is dropped, not queued, and the direction
    // sequence does not move on.
    for (int i = 0; i < count && _particles.size() < static_cast<std::size_t>(_maxParticles); ++i) {
        // The count so far, n, alone fixes the direction within the cone. With an angle of 25, n =
        // 0 goes straight along forward; n = 1 has fraction 0.618, so it tilts 25 * 0.786 = 19.7
        // degrees and turns 137.5 degrees.
        const double fraction = std::fmod(static_cast<double>(_emittedCount) * GoldenFraction, 1.0);
        // sqrt spreads the directions evenly over the cone's solid angle rather than bunching at its axis.
        const float tilt = _shapeAngle * std::sqrt(static_cast<float>(fraction));
        const float turn = std::fmod(static_cast<float>(_emittedCount) * GoldenAngleDegrees, 360.0f);
        ++_emittedCount;
        // Tilt is applied before turn, since turning the untilted forward axis about itself would
        // change nothing; the transform's rotation comes last.
        const Vector3 direction = rotation * (Quat::AngleAxis(turn, Vector3(0, 0, 1)) *
                                              (Quat::AngleAxis(tilt, Vector3(1, 0, 0)) * Vector3(0, 0, 1)));
        _particles.push_back(Particle{origin, direction * _startSpeed, 0.0f, _startLifetime});
    }
}

void ParticleSystem::Advance(float deltaTime) {
    const float dt = std::max(deltaTime, 0.0f);
    // Existing particles move before new ones are made, so a new one ends this step at the
    // transform's position with age 0, and slots freed by deaths can be refilled in the same
    // frame.
    for (Particle& particle : _particles) {
        particle.Age += dt;
        particle.Position += particle.Velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });

    float remaining = dt;
    // Each pass covers the rest of the frame or the rest of the loop, whichever ends first.
    for (int pass = 0; _emitting && pass < MaxLoopsPerStep; ++pass) {
        // Reached even when the delta is 0, so the first step after Play gives the burst while
        // time is frozen.
        if (_burstPending) {
            _burstPending = false;
            Emit(_burstCount);
        }
        const bool endless = _duration <= 0.0f;
        float step = remaining;
        bool reachesEnd = false;
        if (endless) {
            // Without a duration only a looping system keeps emitting; a one-shot gives its burst only.
            step = _looping ? remaining : 0.0f;
            reachesEnd = !_looping;
        } else if (remaining >= _duration - _time) {
            // Held at 0 or above in case the duration was cut below the current time. For a
            // duration of 1 at time 0.9 with 0.3 left, this pass takes 0.1 and a looping system
            // spends the other 0.2 in its next loop.
            step = std::max(_duration - _time, 0.0f);
            reachesEnd = true;
        }
        // The fraction carries over so slow rates still emit: at 10 per second and 0.016 s frames
        // it grows by 0.16, and the seventh frame reaches 1.12, makes one particle and keeps 0.12.
        _emissionCarry += _emissionRate * step;
        const float whole = std::floor(_emissionCarry);
        _emissionCarry -= whole;
        // More than the cap could never be kept; the clamp also keeps the conversion defined.
        Emit(static_cast<int>(std::min(whole, static_cast<float>(_maxParticles))));
        remaining -= step;
        if (!reachesEnd) {
            _time += step;
        } else if (_looping) {
            _time = 0.0f;
            _burstPending = true;
        } else {
            _time = endless ? 0.0f : _duration;
            _emitting = false;
        }
        if (remaining <= 0.0f) {
            break;
        }
    }
    // Checked after emission, so a step that ends emission with no particle left also ends
    // playing.
    if (_playing && !_emitting && _particles.empty()) {
        _playing = false;
    }
}

void ParticleSystem::OnActivate() {
    ParticleSimulation::Of(GetWorld()).Add(*this);
    if (_playOnAwake) {
        // Starts this system alone, not those of its descendants.
        PlaySelf();
    }
}

void ParticleSystem::OnDeactivate() {
    StopSelf(ParticleStopBehavior::StopEmittingAndClear);
    ParticleSimulation::Of(GetWorld()).Remove(*this);
}

void ParticleSystem::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_duration", _duration);
    VisitField(visitor, "_looping", _looping);
    VisitField(visitor, "_startLifetime", _startLifetime);
    VisitField(visitor, "_startSpeed", _startSpeed);
    VisitField(visitor, "_startSize", _startSize);
    VisitField(visitor, "_startColor", _startColor);
    VisitField(visitor, "_emissionRate", _emissionRate);
    VisitField(visitor, "_burstCount", _burstCount);
    VisitField(visitor, "_maxParticles", _maxParticles);
    VisitField(visitor, "_shapeAngle", _shapeAngle);
    VisitField(visitor, "_useUnscaledTime", _useUnscaledTime);
    VisitField(visitor, "_playOnAwake", _playOnAwake);
    // The visits write the fields directly, past the setters, so the ranges are restored here.
    if (visitor.IsLoading()) {
        ClampSettings();
    }
}

} // namespace Engine
