// Engine-internal: one linked GLSL program and the locations of its uniforms.
#include "engine/render/internal/GlProgram.h"

#include "engine/render/internal/GlHeaders.h"

namespace engine {
namespace {

// Compiles a vertex and a fragment shader, links them into one program and sets its uniforms by
// name. Build must succeed before the rest is used, and Use must come before Set, because the
// glUniform calls act on the program currently in use. Each Set finds its slot through Location,
// which asks the driver once per name and remembers the answer.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program != 0) {
        glDeleteProgram(program);
    }
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vertex == 0) {
        return false;
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Both shaders are still attached, so GL only marks them for deletion and frees them along
    // with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        // The failed program keeps its handle, and the destructor deletes it.
        return false;
    }
    return true;
}

void GlProgram::Use() const {
    glUseProgram(program);
}

// A name the linked program does not have is cached as -1, which the glUniform calls silently
// ignore, so setting it has no effect.
int GlProgram::Location(const char* name) {
    auto found = locations.find(name);
    if (found == locations.end()) {
        found = locations.emplace(name, glGetUniformLocation(program, name)).first;
    }
    return found->second;
}

void GlProgram::Set(const char* name, const Matrix4x4& value) {
    // GL_FALSE means no transpose: data() is read column by column.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.data());
}

void GlProgram::Set(const char* name, Vector3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void GlProgram::Set(const char* name, Color value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void GlProgram::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}

void GlProgram::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}

}  // namespace engine
