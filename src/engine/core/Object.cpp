// Base of every engine object that a handle can refer to.
#include "engine/core/Object.h"

#include "engine/core/Context.h"

namespace engine {

Object::Object() : objectId(Context::Current().objects.Register(this)) {}

Object::~Object() {
    if (Context::HasCurrent()) {
        Context::Current().objects.Unregister(objectId);
    }
}

Object* ResolveObject(ObjectId id) {
    return Context::HasCurrent() ? Context::Current().objects.Resolve(id) : nullptr;
}

}  // namespace engine
