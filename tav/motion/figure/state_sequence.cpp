/*
 * Compares neighbouring keys in the body, vertical and leg tracks and prints the index of the
 * later key where their states break the cycle. A track with fewer than two keys prints nothing.
 */
#include "tav/motion/figure/state_sequence.h"

#include <cstdio>

namespace vantor::tav {
namespace {

bool MayFollow(FootState before, FootState state) {
  // Relies on the enumerators being consecutive in cycle order; transit wraps round to touch.
  const FootState successor = before == FootState::kTrans
                                  ? FootState::kTouch
                                  : static_cast<FootState>(static_cast<int>(before) + 1);
  // A contact or a swing may go without a key of its own.
  return state == before || state == successor || (IsContactEdge(before) && IsContactEdge(state));
}

void CheckBody(const HorizontalPath& path) {
  for (int i = 1; i < path.Count(); ++i) {
    const FootState state = path.keys[i].state;
    // Looser than MayFollow: states may be skipped, but not run backwards. Lift then plant is
    // reported, while transit then touch starts a new cycle.
    if (state > FootState::kTouch && state < path.keys[i - 1].state) {
      std::printf("ERROR IN BODY SEQUENCE AT INDEX %d\n", i);
    }
  }
}

void CheckVertical(const LegDistPath& path, int side) {
  for (int i = 1; i < path.Count(); ++i) {
    if (MayFollow(path.keys[i - 1].state[side], path.keys[i].state[side])) continue;
    std::printf("ERROR IN LEGDIST[%d] SEQUENCE AT INDEX %d\n", side, i);
  }
}

void CheckLeg(const LimbPath& path, int side) {
  for (int i = 1; i < path.Count(); ++i) {
    if (MayFollow(path.keys[i - 1].state, path.keys[i].state)) continue;
    std::printf("ERROR IN leg[%d].path SEQUENCE AT INDEX %d\n", side, i);
  }
}

}  // namespace

void AniPrintStateSequence(const FigureRecord& figure) {
  CheckBody(figure.path);
  for (const int side : kSides) CheckVertical(figure.legdistPath, side);
  for (const int side : kSides) CheckLeg(figure.leg[side].path, side);
}

}  // namespace vantor::tav
