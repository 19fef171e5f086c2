// Squad control points, kept from one evaluation to the next.
//
// A key's control point depends on the key and its two neighbours, and costs two logarithms and an
// exponential of quaternions: more than the rest of its span's spline. A track keeps one for each
// key, with the three quaternions that it was made from, and uses it again for as long as they are
// the same to the bit. Any change of them makes it afresh, so an edit of the keys has nothing to
// tell it, and a kept point is always the one that `SquadControl` would give.
//
// Making room for the keys is the one thing that allocates, so it is done where a track's signs are
// made continuous after its keys changed, never while a frame is worked out. A key beyond the room
// made has its point worked out and not kept. Like the rest of the motion library, not for more
// than one thread at a time.
#pragma once

#include <array>
#include <vector>

#include "tav/motion/math/vec4.h"

namespace vantor::tav {

class SquadControls {
 public:
  /// As a key's index: no key, whose point is worked out and not kept.
  static constexpr int kNoKey = -1;

  /// Room for the points of `count` keys.
  void Resize(int count);

  /// `SquadControl(q, next, prev)`, kept as that of key `index`.
  Vec4 Control(int index, const Vec4& q, const Vec4& next, const Vec4& prev) const;

 private:
  struct Kept {
    std::array<Vec4, 3> from;  ///< q, next and prev; a new slot holds three identities.
    Vec4 control;
  };
  mutable std::vector<Kept> kept_;
};

}  // namespace vantor::tav
