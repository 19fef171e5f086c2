// A colour on the screen, eight bits a channel.

#pragma once

#include <cstdint>

namespace vantor {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  /// From 0xBBGGRR.
  static constexpr Color FromBgr(std::uint32_t packed) {
    return {static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
            static_cast<std::uint8_t>(packed >> 16)};
  }

  /// From channels between 0 and 1.
  static constexpr Color FromUnit(float red, float green, float blue) {
    const auto channel = [](float unit) { return static_cast<std::uint8_t>(unit * 255 + 0.5f); };
    return {channel(red), channel(green), channel(blue)};
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace vantor
