// Position, rotation and scale of a game object, and its place in the object hierarchy.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// World values are derived from the parent chain and kept until this transform or one of its
// ancestors changes, since most objects are read far more often than they move.
class Transform : public Component {
public:
    Transform() = default;

    Transform* parent() const { return parentTransform; }
    Transform& root();
    // Keeps the world position, rotation and scale when worldPositionStays, else the local ones.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    // Finds a descendant by name, or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    // The first transform of that name at any depth below this one (depth first, this one left
    // out), for models whose parts may sit anywhere in their tree.
    Transform* FindDescendant(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 value) {
        localPos = value;
        MarkChanged();
    }
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion value);
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 value) {
        localScl = value;
        MarkChanged();
    }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;
    // Moves on whenever the world values may have changed since they were last read, so a reader
    // that keeps the count with what it read knows when reading again would give the same.
    uint64_t worldChanges() const { return worldChangeCount; }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return worldToLocalMatrix().MultiplyPoint3x4(world);
    }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

    const std::vector<Transform*>& GetChildren() const { return children; }

    // True for the UI's rect transforms, so that the layout's walks over every rectangle can tell
    // them apart without a dynamic_cast per object and per ancestor.
    bool isRectTransform() const { return rectTransform; }

protected:
    explicit Transform(bool rect) : rectTransform(rect) {}

private:
    friend class GameObject;
    friend class Lifecycle;

    void Detach();
    // Marks the world values of this transform and of every descendant as stale. A stale
    // transform's descendants are always stale too (a world value is only ever computed after its
    // parent's), so marking stops at the first transform already marked.
    void MarkChanged();

    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    Vector3 localPos;
    Quaternion localRot = Quaternion::identity();
    Vector3 localScl = Vector3::one();

    const bool rectTransform = false;

    mutable Matrix4x4 worldMatrix;
    mutable Quaternion worldRotation;
    mutable Vector3 worldScale;
    mutable bool worldMatrixStale = true;
    mutable bool worldRotationStale = true;
    mutable bool worldScaleStale = true;
    uint64_t worldChangeCount = 0;
};

}  // namespace engine
