// The four viewports of the window.

#pragma once

#include <array>
#include <string_view>

namespace vantor::app {

enum class View { kTop, kFront, kLeft, kPerspective };

inline constexpr std::array kViews{View::kTop, View::kFront, View::kLeft, View::kPerspective};

/// As a replay writes it.
constexpr std::string_view NameOf(View view) {
  constexpr std::array<std::string_view, kViews.size()> kNames{"top", "front", "left",
                                                               "perspective"};
  return kNames[static_cast<int>(view)];
}

}  // namespace vantor::app
