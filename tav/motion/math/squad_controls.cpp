#include "tav/motion/math/squad_controls.h"

#include <cstring>

#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

/// What a new slot holds: a true point, so that it needs no mark of its own.
const Vec4& IdentityControl() {
  static const Vec4 control = SquadControl({}, {}, {});
  return control;
}

}  // namespace

void SquadControls::Resize(int count) { kept_.resize(count, {{}, IdentityControl()}); }

Vec4 SquadControls::Control(int index, const Vec4& q, const Vec4& next, const Vec4& prev) const {
  const std::array<Vec4, 3> from{q, next, prev};
  if (index < 0 || index >= static_cast<int>(kept_.size())) return SquadControl(q, next, prev);
  Kept& kept = kept_[index];
  // By the bits: a zero of the other sign may well give another point.
  if (std::memcmp(&kept.from, &from, sizeof from) != 0) {
    kept = {from, SquadControl(q, next, prev)};
  }
  return kept.control;
}

}  // namespace vantor::tav
