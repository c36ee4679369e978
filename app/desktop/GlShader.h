#pragma once
// GlShader: one linked GLSL 330 program with cached uniform locations.

#include <string>
#include <string_view>
#include <unordered_map>

#include <GL/glew.h>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace desktop {

class GlShader {
  public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    /// Compiles and links; false with the compiler's log in `error()` on failure.
    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(program_); }

    /// Uniform setters; unknown names (optimised away) are ignored.
    void Set(const char* name, const engine::Matrix4x4& m);
    void Set(const char* name, const engine::Vector3& v);
    void Set(const char* name, const engine::Color& c);  // vec4
    void Set(const char* name, float v);
    void Set(const char* name, int v);
    void SetArray(const char* name, const float* xyz, int count);  // vec3[count]

    GLuint program() const { return program_; }
    const std::string& error() const { return error_; }

  private:
    GLint Location(const char* name);

    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
    std::string error_;
};

}  // namespace desktop
