/*
 * Builds a GLSL program from two sources and sets its uniforms by name. Build must succeed first,
 * and Use must have made the program current before a setter runs, because glUniform calls act on
 * the current program. The setters share one name-to-location cache that is never cleared, so an
 * object should be built once.
 */
#include "app/desktop/GlShader.h"

#include <vector>

namespace desktop {

namespace {

GLuint Compile(GLenum kind, const char* source, std::string& log) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zero byte keeps the text terminated even when the reported length is 0.
        std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        log += text.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlShader::~GlShader() {
    if (program_) {
        glDeleteProgram(program_);
    }
}

bool GlShader::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    std::string log;
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    // Both stages are compiled before this test, so one failed build reports the errors of both.
    if (!vs || !fs) {
        error_ = std::string(name) + " shader: " + log;
        if (vs) {
            glDeleteShader(vs);
        }
        if (fs) {
            glDeleteShader(fs);
        }
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // A shader deleted while attached is only marked; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::vector<char> text(4096, '\0');
        glGetProgramInfoLog(program_, static_cast<GLsizei>(text.size()) - 1, nullptr, text.data());
        error_ = std::string(name) + " program: " + text.data();
        return false;
    }
    return true;
}

GLint GlShader::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) {
        return it->second;
    }
    // A name that is not found gives -1, which is cached too. glUniform calls ignore -1, so such a
    // setter has no effect.
    const GLint location = glGetUniformLocation(program_, name);
    locations_.emplace(name, location);
    return location;
}

void GlShader::Set(const char* name, const engine::Matrix4x4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.data());
}
void GlShader::Set(const char* name, const engine::Vector3& v) {
    glUniform3f(Location(name), v.x, v.y, v.z);
}
void GlShader::Set(const char* name, const engine::Color& c) {
    glUniform4f(Location(name), c.r, c.g, c.b, c.a);
}
void GlShader::Set(const char* name, float v) {
    glUniform1f(Location(name), v);
}
void GlShader::Set(const char* name, int v) {
    glUniform1i(Location(name), v);
}
// The count is in vectors, not floats: a count of 4 reads 12 floats from xyz.
void GlShader::SetArray(const char* name, const float* xyz, int count) {
    glUniform3fv(Location(name), count, xyz);
}

}  // namespace desktop
