// The slot table behind object ids and Ref handles.
#include "engine/core/ObjectRegistry.h"

namespace engine {

namespace {

// Epoch 0 is never handed out, so a default id matches no registry.
uint32_t NextEpoch() {
    static uint32_t last = 0;
    return ++last;
}

}  // namespace

// Slot 0 stays empty so that a zero id is the null handle.
ObjectRegistry::ObjectRegistry() : slots(1), registryEpoch(NextEpoch()) {}

ObjectId ObjectRegistry::Register(Object* object) {
    uint32_t index;
    if (freeSlots.empty()) {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        index = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[index].object = object;
    ++liveCount;
    return {index, slots[index].generation, registryEpoch};
}

void ObjectRegistry::Unregister(ObjectId id) {
    if (Resolve(id) == nullptr) {
        return;
    }
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    ++slot.generation;
    freeSlots.push_back(id.index);
    --liveCount;
}

Object* ObjectRegistry::Resolve(ObjectId id) const {
    if (id.epoch != registryEpoch || id.index == 0 || id.index >= slots.size()) {
        return nullptr;
    }
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
