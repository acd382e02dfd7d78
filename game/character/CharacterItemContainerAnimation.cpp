/*
 * Builds the hand's raise on demand and keeps it for reuse. The first Sequence() call reads the
 * poses, duration and ease and stores the result, so Setup and loaded fields must come before it;
 * later changes to them don't reach the stored sequence.
 */
#include "game/character/CharacterItemContainerAnimation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TransformTweens.h"

namespace Game {

Engine::Sequence& CharacterItemContainerAnimation::Sequence() {
    if (_sequence) {
        return *_sequence;
    }
    Engine::Sequence sequence = Engine::Sequence::Create(*this);
    Engine::Transform* root = _root.Get();
    const Engine::Transform* start = _start.Get();
    const Engine::Transform* end = _end.Get();
    // If a transform is missing, an empty sequence is stored, so callers still get a valid
    // reference.
    if (root != nullptr && start != nullptr && end != nullptr) {
        // SetFrom fixes the starting pose, so each restart begins lowered wherever the root was
        // left.
        sequence.Append(Engine::TransformTweens::LocalMove(*root, end->GetLocalPosition(), _duration)
                            .SetFrom(start->GetLocalPosition())
                            .SetEase(_ease));
        // Join runs the turn alongside the move, so the raise lasts 0.3 seconds by default, not
        // 0.6.
        sequence.Join(Engine::TransformTweens::LocalRotate(*root,
                                                           Engine::Quat::ToEuler(end->GetLocalRotation()),
                                                           _duration, Engine::RotateMode::Fast)
                          .SetFrom(Engine::Quat::ToEuler(start->GetLocalRotation()))
                          .SetEase(_ease));
    }
    // Keeps the finished sequence alive; otherwise the next item would have nothing to restart.
    sequence.SetAutoKill(false);
    _sequence = sequence;
    return *_sequence;
}

void CharacterItemContainerAnimation::Setup(Engine::Transform* root, Engine::Transform* start,
                                            Engine::Transform* end, float duration) {
    _root = root;
    _start = start;
    _end = end;
    _duration = duration;
}

void CharacterItemContainerAnimation::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_start", _start);
    VisitField(visitor, "_end", _end);
    VisitField(visitor, "_root", _root);
    VisitField(visitor, "_duration", _duration);
    VisitField(visitor, "_ease", _ease);
}

} // namespace Game
