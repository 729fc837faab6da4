#pragma once

#include <memory>

namespace engine {

// Owns an object of a C library, which `release` frees.
template <class Object, auto release>
struct Releaser {
  void operator()(Object* object) const { release(object); }
};

template <class Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<Object, release>>;

}  // namespace engine
