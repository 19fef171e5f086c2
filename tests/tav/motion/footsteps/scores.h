// Footstep sequences that are nothing but timing.

#pragma once

#include <array>
#include <initializer_list>
#include <random>

#include "tav/motion/footsteps/footstep_editing.h"
#include "tav/motion/limbs/side.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {

constexpr TimeValue Ticks(int frames) { return frames * kNominalTicksPerFrame; }

struct Stay {
  int leg;
  int touch;  ///< Frames.
  int lift;
};

/// Appends a footstep. Footstep n lies at x = 50 n, on its own side, and 1 higher than the last.
inline void AppendStay(FootstepSequence& seq, const Stay& stay) {
  const auto n = static_cast<float>(seq.Count());
  FootInsertStep(seq, seq.Count(), stay.leg, Ticks(stay.touch), Ticks(stay.lift - stay.touch),
                 {50 * n, n, 20 * SideSign(stay.leg)}, 0);
}

inline FootstepSequence SequenceOf(std::initializer_list<Stay> stays) {
  FootstepSequence seq;
  for (const Stay& stay : stays) AppendStay(seq, stay);
  return seq;
}

/// Valid scores with every kind of overlap and flight. The legs' order in the sequence is random,
/// so a later footstep often lands earlier; a third of the footsteps are marked freeform.
inline FootstepSequence RandomSequence(unsigned seed, int count) {
  std::mt19937 random(seed);
  const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
  FootstepSequence seq;
  std::array<int, 2> earliest{};
  while (seq.Count() < count) {
    const int leg = upTo(1);
    const int touch = earliest[leg] + upTo(12);
    const int lift = touch + 2 + upTo(8);
    AppendStay(seq, {leg, touch, lift});
    earliest[leg] = lift + 1;
  }
  for (int step = 0; step < count; ++step) seq.freeform.Set(step, upTo(2) == 0);
  return seq;
}

}  // namespace vantor::tav
