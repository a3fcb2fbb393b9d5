// The slot table behind object ids and Ref handles.
#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class ObjectRegistry {
public:
    ObjectRegistry();

    ObjectId Register(Object* object);
    void Unregister(ObjectId id);
    Object* Resolve(ObjectId id) const;
    int LiveCount() const { return liveCount; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    int liveCount = 0;
    uint32_t registryEpoch;
};

}  // namespace engine
