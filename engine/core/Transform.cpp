/*
 * Keeps position, rotation and scale relative to the parent and derives world values by walking up
 * the parent chain on each call. Nothing is cached, so moving a parent moves its descendants with
 * no update step, and the cost of a query grows with depth. World setters convert their argument
 * into the parent's space before storing it. Sibling order lives in the parent's child list, or in
 * the scene's root list for objects without a parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Engine {

Transform* Transform::GetChild(std::size_t index) const {
    return index < _children.size() ? _children[index] : nullptr;
}

// Descends one name per pass: "Arm/Hand" matches child Arm, then looks for Hand below it. An empty
// path returns this transform. The first child with a matching name is taken for good; a later
// sibling of the same name is not tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->_children) {
            if (child->GetSceneObject().GetName() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::GetRoot() {
    Transform* t = this;
    while (t->_parent != nullptr) {
        t = t->_parent;
    }
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    // IsChildOf counts the transform itself, so this also refuses making it its own parent; either
    // link would make the upward walks endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("cannot parent '" + GetSceneObject().GetName() + "' under its own descendant");
        return;
    }
    // The world pose must be read while the old parent is still linked, because the getters go
    // through _parent.
    const glm::vec3 position = GetPosition();
    const glm::quat rotation = GetRotation();
    const glm::vec3 scale = GetLossyScale();
    SceneObject& object = GetSceneObject();
    World& world = object.GetWorld();
    // Also found before unlinking, so an object that becomes a root stays in the scene it was in.
    // GetScene throws when the root has no scene, at a point where no link has changed yet.
    Scene* scene = &GetRoot().GetSceneObject().GetScene();
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        world.RemoveRoot(object);
    }
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(this);
    } else {
        world.AddRoot(object, *scene);
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 6 under a parent of scale 2 is stored as 3. An axis where the parent's scale
        // is zero cannot be divided, so it keeps the world value as its local one.
        const glm::vec3 parentScale = parent != nullptr ? parent->GetLossyScale() : glm::vec3(1.0f);
        _localScale = glm::vec3(parentScale.x != 0.0f ? scale.x / parentScale.x : scale.x,
                                parentScale.y != 0.0f ? scale.y / parentScale.y : scale.y,
                                parentScale.z != 0.0f ? scale.z / parentScale.z : scale.z);
    }
    // The new ancestors may differ in activity, so the object's state in the hierarchy has to be
    // worked out again after relinking.
    world.OnActiveInHierarchyChanged(object);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = _parent != nullptr ? &_parent->_children : nullptr;
    if (siblings != nullptr) {
        auto it = std::find(siblings->begin(), siblings->end(), this);
        return static_cast<int>(it - siblings->begin());
    }
    const SceneObject& object = GetSceneObject();
    if (object._scene == nullptr) {
        return 0;
    }
    const auto& roots = object._scene->_roots;
    auto it = std::find(roots.begin(), roots.end(), &object);
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) {
            return;
        }
        list.erase(it);
        // The item is already out of the list, so the index counts the remaining entries: in A, B,
        // C, moving A to 1 gives B, A, C, and moving it to 9 clamps to 2 and gives B, C, A.
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (_parent != nullptr) {
        move(_parent->_children, this);
    } else if (GetSceneObject()._scene != nullptr) {
        move(GetSceneObject()._scene->_roots, &GetSceneObject());
    }
}

void Transform::SetAsLastSibling() {
    const std::size_t count =
        _parent != nullptr
            ? _parent->_children.size()
            : (GetSceneObject()._scene != nullptr ? GetSceneObject()._scene->_roots.size() : 0);
    // The count still includes this item, so it is one too high after the erase and the clamp
    // turns it into the end position.
    SetSiblingIndex(static_cast<int>(count));
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    // Read right to left: scale, then rotate, then translate, the same order TransformPoint uses.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::toMat4(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    return _parent != nullptr ? _parent->LocalToWorldMatrix() * local : local;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::GetPosition() const {
    // The local position is already in the parent's space, so this transform's own rotation and
    // scale play no part.
    return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::GetRotation() const {
    return _parent != nullptr ? glm::normalize(_parent->GetRotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    _localRotation = _parent != nullptr ? glm::normalize(glm::inverse(_parent->GetRotation()) * rotation)
                                        : glm::normalize(rotation);
}

glm::vec3 Transform::GetLossyScale() const {
    // A product per axis that ignores rotation, so it is not exact when a rotated child sits under
    // a non-uniformly scaled parent.
    return _parent != nullptr ? _parent->GetLossyScale() * _localScale : _localScale;
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::Forward() const {
    return GetRotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Up() const {
    return GetRotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::Right() const {
    return GetRotation() * glm::vec3(1, 0, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    const glm::vec3 local = _localPosition + _localRotation * (_localScale * point);
    return _parent != nullptr ? _parent->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse, outermost ancestor first, then translation, rotation and
// scale. With position 10, scale 2 and no rotation, 14 becomes (14 - 10) / 2 = 2. An axis with
// zero scale has no inverse and yields 0.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    const glm::vec3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(point) : point;
    const glm::vec3 unrotated = glm::inverse(_localRotation) * (inParent - _localPosition);
    return glm::vec3(_localScale.x != 0.0f ? unrotated.x / _localScale.x : 0.0f,
                     _localScale.y != 0.0f ? unrotated.y / _localScale.y : 0.0f,
                     _localScale.z != 0.0f ? unrotated.z / _localScale.z : 0.0f);
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return GetRotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(GetRotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    // Subtracting the mapped origin cancels the translation and leaves rotation and scale, whereas
    // TransformDirection applies rotation alone.
    return TransformPoint(vector) - TransformPoint(glm::vec3(0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
    return InverseTransformPoint(vector) - InverseTransformPoint(glm::vec3(0.0f));
}

void Transform::Translate(const glm::vec3& offset, bool inWorldSpace) {
    // A local offset is only rotated, so the distance moved in world units does not depend on
    // scale.
    SetPosition(GetPosition() + (inWorldSpace ? offset : TransformDirection(offset)));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - GetPosition();
    // A target at the transform's own position gives no direction to normalise, so the rotation is
    // left alone.
    if (glm::length(direction) < 1e-6f) {
        return;
    }
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 right = glm::cross(worldUp, forward);
    // The cross product vanishes when worldUp is parallel to the view direction. Looking straight
    // up with worldUp (0, 1, 0) falls back to the z axis and gives right (-1, 0, 0); if the view
    // runs along z as well, the x axis is used.
    if (glm::length(right) < 1e-6f) {
        right = glm::cross(glm::vec3(0, 0, 1), forward);
        if (glm::length(right) < 1e-6f) {
            right = glm::vec3(1, 0, 0);
        }
    }
    right = glm::normalize(right);
    // Both inputs are unit length and perpendicular, so up needs no normalising and the matrix is
    // a pure rotation, as quat_cast requires.
    const glm::vec3 up = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

void Transform::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "position", _localPosition);
    VisitField(visitor, "rotation", _localRotation);
    VisitField(visitor, "scale", _localScale);
    if (visitor.IsLoading()) {
        // TransformPoint applies the stored quaternion directly, so a loaded one that is not unit
        // length would distort points.
        _localRotation = glm::normalize(_localRotation);
    }
}

} // namespace Engine
