#pragma once

#include <memory>
#include <string>

namespace engine {

// A shader program. Its attributes are a_position (location 0, already in clip space), a_color (1, premultiplied)
// and a_texCoord (2); its one sampler is the picture.
class Shader {
 public:
  // Null if a file is missing or does not compile.
  static std::shared_ptr<Shader> load(const std::string& vertexFile, const std::string& fragmentFile);

  // Throws std::runtime_error with the compiler's complaint.
  Shader(const std::string& vertexSource, const std::string& fragmentSource);
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  ~Shader();

  void use() const;
  void set(const char* uniform, int value) const;
  void set(const char* uniform, float value) const;

 private:
  unsigned program_;
};

}  // namespace engine
