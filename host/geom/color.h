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

  /// From channels between 0 and 1; one beyond them is clamped to them, and one not a number is 0.
  static constexpr Color FromUnit(float red, float green, float blue) {
    return {UnitChannel(red), UnitChannel(green), UnitChannel(blue)};
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;

 private:
  static constexpr float kChannelTop = 255.0f;

  /// The nearest of the 256 steps, halves rounding up. Adding a half before truncating would
  /// round a value just under a half up, since the sum rounds to the next whole number.
  static constexpr std::uint8_t UnitChannel(float unit) {
    const float clamped = unit > 0.0f ? (unit < 1.0f ? unit : 1.0f) : 0.0f;
    const float scaled = clamped * kChannelTop;
    const auto whole = static_cast<std::uint8_t>(scaled);
    // The fraction is exact: the whole part is zero or at least half of the value.
    return scaled - static_cast<float>(whole) < 0.5f ? whole : static_cast<std::uint8_t>(whole + 1);
  }
};

}  // namespace vantor
