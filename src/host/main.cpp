/*
 * Runs the desktop host until it returns, and turns a std::runtime_error into a message on stderr
 * and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "host/desktop.h"

int main() {
  try {
    host::Desktop().run();
    return EXIT_SUCCESS;
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "Mediwinks cannot start. %s\n", error.what());
    return EXIT_FAILURE;
  }
}
