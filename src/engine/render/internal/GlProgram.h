// Engine-internal: one linked GLSL program and the locations of its uniforms.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the driver's log in error.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const;

    void Set(const char* name, const Matrix4x4& value);
    void Set(const char* name, Vector3 value);
    void Set(const char* name, Color value);
    void Set(const char* name, float value);
    void Set(const char* name, int value);

private:
    int Location(const char* name);

    unsigned int program = 0;
    std::unordered_map<std::string, int> locations;
};

}  // namespace engine
