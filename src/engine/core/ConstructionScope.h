// Open while a scene factory or a template builds objects: components added inside wait to be
// woken until the outermost scope closes, so Awake sees the finished tree.
#pragma once

namespace engine {

class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
