/*
 * Builds the tweens that move, turn and scale a Transform. Each factory chooses a value class and
 * hands its arguments to MakeTransformTween, which creates the tween under the target's id. The
 * value classes share one life cycle: SetFrom may store a start, Start reads the target and fixes
 * both ends, and Apply writes the value for an eased progress and loop count. Apply works from
 * what Start computed, so Start has to come first. The values hold a plain reference to the
 * Transform and do not keep it alive.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/tween/internal/TweenFactory.h"
#include "engine/tween/internal/TweenPath.h"
#include "engine/tween/internal/TweenValueMath.h"

namespace Engine {

using TweenInternal::ITweenValue;
using TweenInternal::TweenFromValue;
using TweenInternal::TweenMath;

namespace {

// Lets one value class serve three properties; reading and writing must use the same channel, or a
// start from one space would be written into another.
enum class VectorChannel { Position, LocalPosition, LocalScale };

glm::vec3 ReadVector(const Transform& transform, VectorChannel channel) {
    switch (channel) {
    case VectorChannel::Position:
        return transform.GetPosition();
    case VectorChannel::LocalPosition:
        return transform.GetLocalPosition();
    case VectorChannel::LocalScale:
        return transform.GetLocalScale();
    }
    // Reached only for a value outside the enumeration.
    return glm::vec3(0.0f);
}

void WriteVector(Transform& transform, VectorChannel channel, const glm::vec3& value) {
    switch (channel) {
    case VectorChannel::Position:
        transform.SetPosition(value);
        break;
    case VectorChannel::LocalPosition:
        transform.SetLocalPosition(value);
        break;
    case VectorChannel::LocalScale:
        transform.SetLocalScale(value);
        break;
    }
}

// The flag picks the parent's space or the world's, and has to match the one given to
// WriteRotation.
glm::quat ReadRotation(const Transform& transform, bool local) {
    return local ? transform.GetLocalRotation() : transform.GetRotation();
}

void WriteRotation(Transform& transform, bool local, const glm::quat& rotation) {
    if (local) {
        transform.SetLocalRotation(rotation);
    } else {
        transform.SetRotation(rotation);
    }
}

// A start value of a vector tween: given (maybe as an offset) or read from the target.
struct VectorStart {
    // Has meaning only while HasFrom is true.
    glm::vec3 From{0.0f};
    bool HasFrom = false;
    bool Relative = false;

    // A value of another type is refused with false and leaves any earlier start in place.
    bool Set(const TweenFromValue& value, bool relative) {
        const glm::vec3* from = std::get_if<glm::vec3>(&value);
        if (from == nullptr) {
            return false;
        }
        From = *from;
        HasFrom = true;
        Relative = relative;
        return true;
    }
    // With the target at 5 and From at 2, a relative start gives 7, an absolute one 2, and no
    // start at all 5.
    glm::vec3 Resolve(const glm::vec3& current) const {
        return HasFrom ? (Relative ? current + From : From) : current;
    }
};

class VectorValue final : public ITweenValue {
public:
    VectorValue(Transform& target, VectorChannel channel, const glm::vec3& end)
        : _target(target), _channel(channel), _endValue(end) {}

    void Start() override {
        // The target is read here and not in the constructor, so the tween begins from wherever
        // the target stands when it starts. The start must be known before the end, since a
        // relative end adds to it: start 3 with end value 2 ends at 5.
        _startValue = _from.Resolve(ReadVector(_target, _channel));
        _end = _relative ? _startValue + _endValue : _endValue;
    }
    void Apply(float eased, int incrementLoop) override {
        glm::vec3 value = TweenMath<glm::vec3>::Interpolate(_startValue, _end, eased, incrementLoop);
        // Snapping touches only the written value. The next step interpolates from the unrounded
        // ends again, so rounding does not build up.
        WriteVector(_target, _channel, _snapping ? TweenMath<glm::vec3>::Snap(value) : value);
    }
    bool SetFrom(const TweenFromValue& value, bool relative) override { return _from.Set(value, relative); }

private:
    Transform& _target;
    VectorChannel _channel;
    // The end as the caller gave it, either a target or an offset; _end is the absolute result
    // worked out in Start.
    glm::vec3 _endValue;
    VectorStart _from;
    glm::vec3 _startValue{0.0f};
    glm::vec3 _end{0.0f};
};

// Moves in a straight line as VectorValue does, and lays vertical hops over it.
class JumpValue final : public ITweenValue {
public:
    // A count below 1 becomes one hop; a count of 0 would leave the phase at 0 and flatten the
    // jump.
    JumpValue(Transform& target, bool local, const glm::vec3& end, float power, int count)
        : _target(target), _local(local), _endValue(end), _power(power), _count(std::max(1, count)) {}

    void Start() override {
        const VectorChannel channel = _local ? VectorChannel::LocalPosition : VectorChannel::Position;
        _startValue = _from.Resolve(ReadVector(_target, channel));
        _end = _relative ? _startValue + _endValue : _endValue;
    }
    void Apply(float eased, int incrementLoop) override {
        glm::vec3 value = TweenMath<glm::vec3>::Interpolate(_startValue, _end, eased, incrementLoop);
        // Eases such as Back leave the 0..1 range. Without this check an eased value of 1.1 with
        // two hops would give f = 0.2 and start an extra hop past the end.
        if (eased > 0.0f && eased < 1.0f) {
            // Each hop is a parabola over its share of the progress, peaking at the jump power.
            const float phase = eased * static_cast<float>(_count);
            const float f = phase - std::floor(phase);
            // f * (1 - f) peaks at 0.25, so the factor 4 brings the peak to the full power. With
            // two hops of power 3, eased 0.25 gives f = 0.5 and adds 3, while eased 0.5 gives f =
            // 0 and lands between the hops. The height goes on the y of the written space, which
            // is the parent's for a local jump.
            value.y += _power * 4.0f * f * (1.0f - f);
        }
        WriteVector(_target, _local ? VectorChannel::LocalPosition : VectorChannel::Position,
                    _snapping ? TweenMath<glm::vec3>::Snap(value) : value);
    }
    bool SetFrom(const TweenFromValue& value, bool relative) override { return _from.Set(value, relative); }

private:
    Transform& _target;
    bool _local;
    glm::vec3 _endValue;
    float _power;
    int _count;
    VectorStart _from;
    glm::vec3 _startValue{0.0f};
    glm::vec3 _end{0.0f};
};

// Moves the target along a path that begins at its start position and runs through the waypoints.
class PathValue final : public ITweenValue {
public:
    PathValue(Transform& target, bool local, std::vector<glm::vec3> waypoints, const PathOptions& options)
        : _target(target), _local(local), _waypoints(std::move(waypoints)), _options(options) {}

    // The path is built here because its first point is known only now. Building uses up the
    // waypoints, so this is meant to run once per value.
    void Start() override {
        const glm::vec3 start = _from.Resolve(ReadVector(_target, Channel()));
        if (_relative) {
            for (glm::vec3& point : _waypoints) {
                // Every waypoint is an offset from the start, not from the point before it: from
                // (1, 0, 0) the waypoint (0, 0, 5) becomes (1, 0, 5).
                point += start;
            }
        }
        _path.Build(start, _waypoints, _options.Type, _options.Resolution);
        // The memory is no longer needed once the table is built.
        std::vector<glm::vec3>().swap(_waypoints);
    }

    void Apply(float eased, int incrementLoop) override {
        // An overshooting ease stops at the ends of the path, as progress is limited to the path
        // itself.
        const float fraction = std::clamp(eased, 0.0f, 1.0f);
        // Each counted loop shifts the whole path by the distance between its ends. A path from x
        // = 0 to x = 10 is moved by 20 when incrementLoop is 2.
        const glm::vec3 offset = (_path.End() - _path.Start()) * static_cast<float>(incrementLoop);
        const glm::vec3 point = _path.PointAt(fraction) + offset;
        WriteVector(_target, Channel(), _snapping ? TweenMath<glm::vec3>::Snap(point) : point);
        if (_options.OrientToPath) {
            // The loop offset is left out because shifting a path does not change its direction.
            Orient(fraction);
        }
    }

    bool SetFrom(const TweenFromValue& value, bool relative) override { return _from.Set(value, relative); }

private:
    VectorChannel Channel() const { return _local ? VectorChannel::LocalPosition : VectorChannel::Position; }

    void Orient(float fraction) {
        // The lower bound keeps the two sampled points apart even when LookAhead is 0 or negative.
        const float lookAhead = std::clamp(_options.LookAhead, 0.0001f, 1.0f);
        // Near the end there is no room to look ahead, so the last stretch of the path is used
        // instead. With a look-ahead of 0.01, progress 0.995 takes the direction from 0.99 to 1,
        // which keeps the final heading steady instead of letting it shrink to nothing.
        glm::vec3 direction = fraction + lookAhead <= 1.0f
                                  ? _path.PointAt(fraction + lookAhead) - _path.PointAt(fraction)
                                  : _path.PointAt(1.0f) - _path.PointAt(1.0f - lookAhead);
        // Flattening comes before the length check, so a path that rises straight up in TopDown2D
        // counts as having no direction.
        switch (_options.Mode) {
        case PathMode::Full3D:
            break;
        case PathMode::TopDown2D:
            direction.y = 0.0f;
            break;
        case PathMode::SideScroller2D:
            direction.z = 0.0f;
            break;
        }
        // Too short a direction defines no heading; the target keeps the rotation it has.
        if (glm::length(direction) < 1e-6f) {
            return;
        }
        glm::quat rotation;
        switch (_options.Mode) {
        case PathMode::Full3D:
            rotation = Quat::LookRotation(direction, _options.Up);
            break;
        case PathMode::TopDown2D:
            rotation = Quat::LookRotation(direction, Vec::Up);
            break;
        case PathMode::SideScroller2D:
            // atan2 measures the angle from +X, so a direction of (0, 1) turns the target by 90
            // degrees.
            rotation = Quat::AngleAxis(std::atan2(direction.y, direction.x) * Mathf::Rad2Deg, Vec::Forward);
            break;
        }
        WriteRotation(_target, _local, rotation);
    }

    Transform& _target;
    bool _local;
    std::vector<glm::vec3> _waypoints;
    PathOptions _options;
    VectorStart _from;
    TweenInternal::TweenPath _path;
};

// Rotates towards Euler angles. Start prepares both a quaternion and an angle form of the two
// ends, because Fast blends quaternions while FastBeyond360 blends angles. The two add modes need
// only the start rotation and the given angles.
class RotationValue final : public ITweenValue {
public:
    RotationValue(Transform& target, bool local, const glm::vec3& endEuler, RotateMode mode)
        : _target(target), _local(local), _endValue(endEuler), _mode(mode) {}

    void Start() override {
        const glm::quat current = ReadRotation(_target, _local);
        glm::quat start = current;
        glm::vec3 startEuler = Quat::ToEuler(current);
        if (const glm::vec3* euler = std::get_if<glm::vec3>(&_from)) {
            // Given angles are kept as they are, so a start of -90 or 450 turns the way it says.
            startEuler = _fromRelative ? Quat::ToEuler(current) + *euler : *euler;
            // The quaternion of 450 degrees is the same orientation as that of 90; only startEuler
            // remembers the extra turn.
            start = Quat::Euler(startEuler);
        } else if (const glm::quat* rotation = std::get_if<glm::quat>(&_from)) {
            // Multiplying on the right applies a relative start about the target's own axes.
            start = _fromRelative ? current * *rotation : *rotation;
            startEuler = Quat::ToEuler(start);
        }
        _start = start;
        _startEuler = startEuler;
        // A relative end is added angle by angle to the start. The add modes ignore this result,
        // as their end value is a turn in any case.
        _endEuler = _relative ? startEuler + _endValue : _endValue;
        _end = Quat::Euler(_endEuler);
    }

    void Apply(float eased, int incrementLoop) override {
        // Whole loops plus progress within the current one: loop 2 at eased 0.5 gives 2.5 times
        // the change.
        const float amount = static_cast<float>(incrementLoop) + eased;
        glm::quat rotation;
        switch (_mode) {
        case RotateMode::Fast:
            // Takes the loop count separately instead of using amount.
            rotation = TweenMath<glm::quat>::Interpolate(_start, _end, eased, incrementLoop);
            break;
        case RotateMode::FastBeyond360:
            // The first pass ends on the given angles themselves, free of rounding from the sum.
            // From 0 to 720 on y, eased 0.25 gives 180, a turn that Fast would not make because
            // both ends are the same orientation.
            rotation = Quat::Euler(incrementLoop == 0 && eased == 1.0f
                                       ? _endEuler
                                       : _startEuler + (_endEuler - _startEuler) * amount);
            break;
        case RotateMode::WorldAxisAdd:
            // On the left the added turn acts about the axes of the written space; on the right,
            // as in LocalAxisAdd, about the target's own. An end of 90 on y with amount 1.5 adds
            // 135 degrees.
            rotation = Quat::Euler(_endValue * amount) * _start;
            break;
        case RotateMode::LocalAxisAdd:
            rotation = _start * Quat::Euler(_endValue * amount);
            break;
        }
        WriteRotation(_target, _local, rotation);
    }

    // Accepts angles or a quaternion and only stores them, since a relative start needs the
    // rotation that Start reads.
    bool SetFrom(const TweenFromValue& value, bool relative) override {
        if (std::holds_alternative<glm::vec3>(value) || std::holds_alternative<glm::quat>(value)) {
            _from = value;
            _fromRelative = relative;
            return true;
        }
        return false;
    }

private:
    Transform& _target;
    bool _local;
    glm::vec3 _endValue;
    RotateMode _mode;
    // Holds a plain number until SetFrom stores a rotation; Start matches neither rotation type
    // then and uses the target's current one.
    TweenFromValue _from{0.0f};
    bool _fromRelative = false;
    // The quaternion constructor takes w first, so this is the identity rotation.
    glm::quat _start{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _end{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _startEuler{0.0f};
    glm::vec3 _endEuler{0.0f};
};

// Rotates towards an orientation given as a quaternion, with no angles or rotate modes involved.
class QuaternionValue final : public ITweenValue {
public:
    QuaternionValue(Transform& target, bool local, const glm::quat& end)
        : _target(target), _local(local), _endValue(end) {}

    void Start() override {
        const glm::quat current = ReadRotation(_target, _local);
        _start = _hasFrom ? (_fromRelative ? current * _from : _from) : current;
        // A relative end is a turn about the axes of the start rotation, so the order of the
        // product matters.
        _end = _relative ? _start * _endValue : _endValue;
    }
    void Apply(float eased, int incrementLoop) override {
        WriteRotation(_target, _local, TweenMath<glm::quat>::Interpolate(_start, _end, eased, incrementLoop));
    }
    // Takes only a quaternion; Euler angles are refused here, though RotationValue accepts them.
    bool SetFrom(const TweenFromValue& value, bool relative) override {
        const glm::quat* from = std::get_if<glm::quat>(&value);
        if (from == nullptr) {
            return false;
        }
        _from = *from;
        _hasFrom = true;
        _fromRelative = relative;
        return true;
    }

private:
    Transform& _target;
    bool _local;
    glm::quat _endValue;
    glm::quat _from{1.0f, 0.0f, 0.0f, 0.0f};
    bool _hasFrom = false;
    bool _fromRelative = false;
    glm::quat _start{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _end{1.0f, 0.0f, 0.0f, 0.0f};
};

// Passes the target twice, as an id for the tween and as a reference for the value's constructor.
// Forwarding the remaining arguments lets a waypoint list be moved into the value instead of
// copied.
template <class V, class... Args>
Tween MakeTransformTween(Transform& target, float duration, Args&&... args) {
    return TweenInternal::MakeTweener<V>(target.GetId(), 0, duration, target, std::forward<Args>(args)...);
}

} // namespace

// Snapping is set through the returned handle because the value constructors do not take it.
Tween TransformTweens::Move(Transform& target, const glm::vec3& end, float duration, bool snapping) {
    return MakeTransformTween<VectorValue>(target, duration, VectorChannel::Position, end)
        .SetSnapping(snapping);
}

Tween TransformTweens::LocalMove(Transform& target, const glm::vec3& end, float duration, bool snapping) {
    return MakeTransformTween<VectorValue>(target, duration, VectorChannel::LocalPosition, end)
        .SetSnapping(snapping);
}

Tween TransformTweens::Jump(Transform& target, const glm::vec3& end, float jumpPower, int jumpCount,
                            float duration, bool snapping) {
    return MakeTransformTween<JumpValue>(target, duration, false, end, jumpPower, jumpCount)
        .SetSnapping(snapping);
}

// End and hops are in the parent's space, so under a tilted parent the target hops along the
// parent's y axis.
Tween TransformTweens::LocalJump(Transform& target, const glm::vec3& end, float jumpPower, int jumpCount,
                                 float duration, bool snapping) {
    return MakeTransformTween<JumpValue>(target, duration, true, end, jumpPower, jumpCount)
        .SetSnapping(snapping);
}

// There is no snapping parameter, but the path value honours snapping when it is set on the
// returned tween.
Tween TransformTweens::Path(Transform& target, std::vector<glm::vec3> waypoints, float duration,
                            const PathOptions& options) {
    return MakeTransformTween<PathValue>(target, duration, false, std::move(waypoints), options);
}

Tween TransformTweens::LocalPath(Transform& target, std::vector<glm::vec3> waypoints, float duration,
                                 const PathOptions& options) {
    return MakeTransformTween<PathValue>(target, duration, true, std::move(waypoints), options);
}

Tween TransformTweens::Rotate(Transform& target, const glm::vec3& endEuler, float duration, RotateMode mode) {
    return MakeTransformTween<RotationValue>(target, duration, false, endEuler, mode);
}

// Reads and writes the rotation relative to the parent, so WorldAxisAdd turns about the parent's
// axes here.
Tween TransformTweens::LocalRotate(Transform& target, const glm::vec3& endEuler, float duration,
                                   RotateMode mode) {
    return MakeTransformTween<RotationValue>(target, duration, true, endEuler, mode);
}

// An orientation cannot express extra turns: a quaternion made from 360 degrees describes the same
// rotation as one made from 0.
Tween TransformTweens::RotateQuaternion(Transform& target, const glm::quat& end, float duration) {
    return MakeTransformTween<QuaternionValue>(target, duration, false, end);
}

Tween TransformTweens::LocalRotateQuaternion(Transform& target, const glm::quat& end, float duration) {
    return MakeTransformTween<QuaternionValue>(target, duration, true, end);
}

Tween TransformTweens::Scale(Transform& target, const glm::vec3& end, float duration) {
    return MakeTransformTween<VectorValue>(target, duration, VectorChannel::LocalScale, end);
}

// Widens the end to all three axes. The tween still works on vectors, so a start given as a single
// number is refused by VectorStart::Set.
Tween TransformTweens::Scale(Transform& target, float end, float duration) {
    return Scale(target, glm::vec3(end), duration);
}

} // namespace Engine
