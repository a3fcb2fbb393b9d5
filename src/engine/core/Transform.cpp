// Position, rotation and scale of a game object, and its place in the object hierarchy.
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentTransform != nullptr) {
        t = t->parentTransform;
    }
    return *t;
}

// Refusing itself or a descendant as the new parent keeps the hierarchy free of cycles, which
// would make root() and IsChildOf() loop forever.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform || newParent == this || (newParent && newParent->IsChildOf(*this))) {
        return;
    }
    // World values must be read before Detach, because afterwards they would be worked out from a
    // different parent chain.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = gameObject().activeInHierarchy();

    Detach();
    parentTransform = newParent;
    // Detach returns early for a transform without a parent, so a former root is marked only here.
    MarkChanged();
    if (newParent != nullptr) {
        newParent->children.push_back(this);
    }
    gameObject().RefreshHierarchyActive();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // Undoes the parent's scale per axis: world 6 under a parent of 2 gives local 3. A parent
        // axis of 0 cannot be divided by, so the world value is used as it is.
        auto ratio = [](float world, float parent) { return parent != 0 ? world / parent : world; };
        SetLocalScale({ratio(worldScale.x, parentScale.x), ratio(worldScale.y, parentScale.y),
                       ratio(worldScale.z, parentScale.z)});
    }
    gameObject().HierarchyChanged(wasActive);
}

void Transform::Detach() {
    if (parentTransform == nullptr) {
        return;
    }
    auto& siblings = parentTransform->children;
    // Erasing this way keeps the remaining siblings in order, which GetSiblingIndex and the
    // searches depend on.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parentTransform = nullptr;
    MarkChanged();
    gameObject().RefreshHierarchyActive();
}

void Transform::MarkChanged() {
    // All three flags must be set to stop here. If only rotation() was read since the last mark,
    // its flag is clear while the other two are still set, and the descendants may hold fresh
    // rotations too.
    if (worldMatrixStale && worldRotationStale && worldScaleStale) {
        return;
    }
    worldMatrixStale = true;
    worldRotationStale = true;
    worldScaleStale = true;
    ++worldChangeCount;
    for (Transform* child : children) {
        child->MarkChanged();
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children[static_cast<size_t>(index)];
}

// For "Body/Arm", each direct child named "Body" is asked for "Arm", and a second "Body" is tried
// if the first has none. A name without a slash matches direct children only; FindDescendant goes
// deeper.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->gameObject().name() != head) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        if (Transform* found = child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over the second child itself.
Transform* Transform::FindDescendant(std::string_view name) const {
    for (Transform* child : children) {
        if (child->gameObject().name() == name) {
            return child;
        }
        if (Transform* found = child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

// The walk starts at this transform, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parentTransform) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parentTransform == nullptr) {
        // A root also reports 0, the same as a first child.
        return 0;
    }
    const auto& siblings = parentTransform->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parentTransform == nullptr) {
        return;
    }
    auto& siblings = parentTransform->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts positions after this transform has been taken out: in A, B, C, D, moving A
    // to 2 gives B, C, A, D. Values outside the range go to the nearest end.
    const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    if (parentTransform != nullptr) {
        // The count is one past the last free position once this transform is removed; with three
        // children, 3 is clamped to 2.
        SetSiblingIndex(static_cast<int>(parentTransform->children.size()));
    }
}

void Transform::SetLocalRotation(Quaternion value) {
    // Normalizing on every write keeps rounding errors from building up over repeated turns, since
    // Rotate and SetRotation both end here.
    localRot = Quaternion::Normalize(value);
    MarkChanged();
}

Vector3 Transform::position() const {
    // Only the parent's matrix is needed, as a transform's own rotation and scale do not move its
    // origin.
    return parentTransform ? parentTransform->TransformPoint(localPos) : localPos;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    if (worldRotationStale) {
        // Asking the parent first refreshes the chain from the top down, which keeps the rule that
        // MarkChanged relies on for its early stop.
        worldRotation = parentTransform ? parentTransform->rotation() * localRot : localRot;
        worldRotationStale = false;
    }
    return worldRotation;
}

void Transform::SetRotation(Quaternion world) {
    // Solves parent * local = world for the local rotation, matching the order used in rotation().
    SetLocalRotation(parentTransform ? Quaternion::Inverse(parentTransform->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
    if (worldScaleStale) {
        const Vector3 parentScale = parentTransform ? parentTransform->lossyScale() : Vector3::one();
        // Scales are multiplied per axis and rotation is ignored, so the result is only
        // approximate below a rotated parent with uneven scale. Parent (2, 2, 2) and local (1, 3,
        // 1) give (2, 6, 2).
        worldScale = Vector3::Scale(parentScale, localScl);
        worldScaleStale = false;
    }
    return worldScale;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (worldMatrixStale) {
        const Matrix4x4 local = Matrix4x4::TRS(localPos, localRot, localScl);
        // The parent's matrix stands on the left, so a point passes through the local transform
        // first and then up the chain.
        worldMatrix = parentTransform ? parentTransform->localToWorldMatrix() * local : local;
        worldMatrixStale = false;
    }
    return worldMatrix;
}

void Transform::Translate(Vector3 offset, Space space) {
    // A Self offset is turned by the rotation but not scaled, so its length stays in world units.
    SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the World case multiplies
        // on the left to turn about the world's.
        SetLocalRotation(localRot * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - position();
    // A target at this very position gives no direction to face, so the rotation is left alone.
    if (direction.sqrMagnitude() > 0) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

}  // namespace engine
