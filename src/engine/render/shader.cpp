/*
 * Compiles and links a pair of shader sources into a program, and sets its uniforms. Compiler
 * messages are gathered from both stages first, and failure shows only at the link, where the
 * constructor throws. Loading from files turns that exception into a report and a null pointer.
 */
#include "engine/render/shader.h"

#include <GLES2/gl2.h>

#include <stdexcept>

#include "engine/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr int kLongestComplaint = 200;

// Returns what the compiler had to say if it failed.
std::string attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  char complaint[kLongestComplaint] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while it is attached to the program.
  glDeleteShader(shader);
  return complaint;
}

}  // namespace

std::shared_ptr<Shader> Shader::load(const std::string& vertexFile, const std::string& fragmentFile) {
  const auto vertexSource = readAsset(vertexFile), fragmentSource = readAsset(fragmentFile);
  if (!vertexSource || !fragmentSource) return nullptr;
  try {
    return std::make_shared<Shader>(*vertexSource, *fragmentSource);
  } catch (const std::runtime_error& error) {
    reportBadFile(vertexFile + " with " + fragmentFile, error.what());
    return nullptr;
  }
}

Shader::Shader(const std::string& vertexSource, const std::string& fragmentSource) : program_(glCreateProgram()) {
  const std::string complaints =
      attach(program_, GL_VERTEX_SHADER, vertexSource) + attach(program_, GL_FRAGMENT_SHADER, fragmentSource);
  GLuint location = 0;
  for (const char* attribute : {"a_position", "a_color", "a_texCoord"}) {
    // Locations take effect at the next link, so they are bound before it. Renderer::flush relies
    // on this order, 0, 1, 2.
    glBindAttribLocation(program_, location++, attribute);
  }
  glLinkProgram(program_);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked) return;
  // A constructor that throws never gets its destructor run, so the program must be deleted here.
  glDeleteProgram(program_);
  throw std::runtime_error(complaints.empty() ? "the shaders do not link"
                                              : complaints.substr(0, complaints.find('\n')));
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::use() const { glUseProgram(program_); }

void Shader::set(const char* uniform, int value) const {
  // glUniform acts on the program in use, so this one is made current, and stays so afterwards.
  use();
  glUniform1i(glGetUniformLocation(program_, uniform), value);
}

void Shader::set(const char* uniform, float value) const {
  use();
  glUniform1f(glGetUniformLocation(program_, uniform), value);
}

}  // namespace engine
