// How a dialog or a control is meant: by its number, or by its name in the form.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vantor::app {

class NumberOrName {
 public:
  NumberOrName(int number) : text_(std::to_string(number)) {}
  NumberOrName(const char* text) : text_(text) {}
  NumberOrName(std::string text) : text_(std::move(text)) {}

  bool Matches(int number, std::string_view name) const {
    return !text_.empty() && (text_ == name || text_ == std::to_string(number));
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace vantor::app
