/*
 * Keeps one handler for the whole process and sends failures to it; installing an empty function
 * brings back the printing to standard error.
 */
#include "host/geom/assertion.h"

#include <cstdio>
#include <utility>

namespace vantor {
namespace {

AssertionHandler currentHandler;

}  // namespace

AssertionHandler SetAssertionHandler(AssertionHandler handler) {
  return std::exchange(currentHandler, std::move(handler));
}

void ReportFailedAssertion(const char* file, int line) {
  if (currentHandler) {
    currentHandler(file, line);
  } else {
    std::fprintf(stderr, "%s:%d: assertion failed\n", file, line);
  }
}

}  // namespace vantor
