// Checks of internal consistency. A failed one is reported, and processing goes on.

#pragma once

#include <functional>

namespace vantor {

using AssertionHandler = std::function<void(const char* file, int line)>;

/// Replaces who hears of failures, and returns the previous one. With none, they are printed on
/// standard error.
AssertionHandler SetAssertionHandler(AssertionHandler handler);

void ReportFailedAssertion(const char* file, int line);

/// Reports the caller's file and line unless `condition` holds. Returns it, so that the caller can
/// step around the damage.
inline bool assert1(bool condition, const char* file = __builtin_FILE(),
                    int line = __builtin_LINE()) {
  if (!condition) ReportFailedAssertion(file, line);
  return condition;
}

}  // namespace vantor
