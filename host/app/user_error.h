// Something that was asked for cannot be done, for a reason that a person can read.

#pragma once

#include <stdexcept>

namespace vantor::app {

/// The window shows it in a message box; a replay ends with it.
class UserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vantor::app
