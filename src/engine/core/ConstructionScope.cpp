// Open while a scene factory or a template builds objects; the outermost scope wakes what it built.
#include "engine/core/ConstructionScope.h"

#include "engine/core/Context.h"
#include "engine/core/Lifecycle.h"

namespace engine {

ConstructionScope::ConstructionScope() {
    ++Context::Current().constructionDepth;
}

ConstructionScope::~ConstructionScope() {
    Context& context = Context::Current();
    if (--context.constructionDepth == 0) {
        Lifecycle::WakePending();
    }
}

}  // namespace engine
