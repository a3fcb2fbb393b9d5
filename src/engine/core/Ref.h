// Weak handle to an engine object that reads null once the object is destroyed.
#pragma once

#include <cassert>

#include "engine/core/Object.h"

namespace engine {

// Keep a Ref, never a raw pointer, in any field that outlives a frame. The handle resolves through
// the context's slot table at each use, so it reads null after Destroy and after a scene change.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : objectId(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}

    T* Get() const { return objectId.IsNull() ? nullptr : static_cast<T*>(ResolveObject(objectId)); }
    T* operator->() const {
        T* target = Get();
        assert(target && "dereferenced a Ref whose object is gone");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { objectId = {}; }
    ObjectId id() const { return objectId; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.objectId == b.objectId; }

private:
    ObjectId objectId;
};

}  // namespace engine
