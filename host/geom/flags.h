// A set of named bits of one enumeration.

#pragma once

#include <cstdint>
#include <initializer_list>

namespace vantor {

/// The enumerators are masks. Written `Flags<Side>{Side::kLeft, Side::kRight}`, or as one of them.
template <typename Enum>
class Flags {
 public:
  constexpr Flags() = default;
  constexpr Flags(Enum flag) : bits_(static_cast<std::uint32_t>(flag)) {}
  constexpr Flags(std::initializer_list<Enum> flags) {
    for (const Enum flag : flags) Set(flag);
  }

  constexpr bool Has(Enum flag) const { return (bits_ & Flags(flag).bits_) != 0; }
  constexpr void Set(Enum flag, bool on = true) {
    bits_ = on ? bits_ | Flags(flag).bits_ : bits_ & ~Flags(flag).bits_;
  }
  constexpr void Clear(Enum flag) { Set(flag, false); }

  /// The form that files hold.
  constexpr std::uint32_t Bits() const { return bits_; }
  static constexpr Flags FromBits(std::uint32_t bits) {
    Flags flags;
    flags.bits_ = bits;
    return flags;
  }

  friend constexpr bool operator==(const Flags&, const Flags&) = default;

 private:
  std::uint32_t bits_ = 0;
};

}  // namespace vantor
