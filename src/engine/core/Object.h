// Base of every engine object that a handle can refer to: game objects and their components.
#pragma once

#include <cstdint>

namespace engine {

// A slot index with the generation it had when the object was made, and the epoch of the context
// that made it. A slot is reused after its object dies, with a new generation, so a stale id never
// resolves to the newcomer; every context has an epoch of its own, so an id kept from an earlier
// context never resolves to an object of a later one that happens to sit in the same slot.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    uint32_t epoch = 0;

    bool IsNull() const { return index == 0; }
    friend bool operator==(ObjectId a, ObjectId b) = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return objectId; }

protected:
    Object();

private:
    ObjectId objectId;
};

// Looks the id up in the current engine context; null when the object is gone.
Object* ResolveObject(ObjectId id);

}  // namespace engine
