/*
 * Prints a footstep sequence through `printf` in three separate listings: footsteps with their
 * scores, transitions with foot keys, and transitions field by field. The listings share no state
 * and take the sequence as constant, so they can be called in any order. States and support codes
 * become words in the gait listing, while the last listing shows codes as numbers.
 */
#include "tav/motion/footsteps/footstep_dump.h"

#include <cstdio>
#include <iterator>

#include "tav/motion/limbs/side.h"

namespace vantor::tav {
namespace {

// The number before each contact is its place in the score, which `FootPrintSteps` prints as the
// last figure of a footstep's line. Footstep 3 ending in "L 1" thus belongs to entry 1 under LFT,
// whose `locindex` should be 3.
void PrintScore(const char* title, const LegScore& score) {
  std::printf("%s SEQ:\n", title);
  for (int i = 0; i < std::ssize(score); ++i) {
    std::printf("%d: time: %d dur: %d locindex: %d\n", i, score[i].time, score[i].dur,
                score[i].locindex);
  }
}

}  // namespace

// The shorter names end in a space, so that the columns of the gait listing line up.
const char* FootStateName(FootState state) {
  switch (state) {
    case FootState::kWalk:
      return "walk ";
    case FootState::kTouch:
      return "touch";
    case FootState::kPlant:
      return "plant";
    case FootState::kLift:
      return "lift ";
    case FootState::kTrans:
      return "trans";
    case FootState::kStill:
      return "still";
  }
  // Only a value outside the enumeration gets here. The switch has no default, so that compilers
  // can warn about a state without a case.
  return "";
}

const char* SupportCodeName(SupportCode code) {
  switch (code) {
    case SupportCode::kNone:
      return "none";
    case SupportCode::kRight:
      // In the printout leg0 stands for support by the right foot and leg2 for the left.
      return "leg0";
    case SupportCode::kLeft:
      return "leg2";
    case SupportCode::kBoth:
      return "both";
  }
  return "";
}

void FootPrintSteps(const FootstepSequence& seq) {
  std::printf("FEET:\n");
  for (int i = 0; i < seq.Count(); ++i) {
    const Footstep& step = seq[i];
    // Any leg that is not `kLeft` is shown as R.
    std::printf("%d: loc: %.2f %.2f %.2f dir: %.2f seq: %c %d\n", i, step.loc.x, step.loc.y,
                step.loc.z, step.dir, step.leg == kLeft ? 'L' : 'R', step.contact);
  }
  PrintScore("LFT", seq.score[kLeft]);
  PrintScore("RGT", seq.score[kRight]);
}

void FootPrintGait(const FootstepSequence& seq) {
  std::printf("numtrans = %zu\n", seq.trans.size());
  for (int i = 0; i < std::ssize(seq.trans); ++i) {
    const Transition& phase = seq.trans[i];
    std::printf(
        "%d. start = %d period = %d support from %s stepleg0 = %d stepleg1 = %d gaitState = %d\n",
        i, phase.start, phase.period, SupportCodeName(phase.code), phase.stepleg0, phase.stepleg1,
        static_cast<int>(phase.gaitState));
  }
  std::printf("numfeetkeys = %zu\n", seq.feetKeys.size());
  for (int k = 0; k < std::ssize(seq.feetKeys); ++k) {
    const FootKey& key = seq.feetKeys[k];
    // Both pairs give the right foot first and the left second, the reverse of the order in which
    // `FootPrintSteps` lists the scores.
    std::printf(
        "%d. frame = %d stepIndices = (%d,%d) states = (%s,%s) code = %s in_period = %d "
        "gaitState = %d\n",
        k, key.frame, key.stepIndices[kRight], key.stepIndices[kLeft],
        FootStateName(key.states[kRight]), FootStateName(key.states[kLeft]),
        SupportCodeName(key.code), key.in_period, static_cast<int>(key.gaitState));
  }
}

void FootPrintTransitions(const FootstepSequence& seq) {
  std::printf("numtrans= %zu\n", seq.trans.size());
  for (int i = 0; i < std::ssize(seq.trans); ++i) {
    const Transition& phase = seq.trans[i];
    // The fields are of several types, and a scoped enumeration does not turn into an int by
    // itself when passed to `printf`. The cast lets one format serve them all. Names are padded to
    // twelve characters, so the equals signs stand in a column as long as the index keeps its
    // width.
    const auto print = [i](const char* field, auto value) {
      std::printf("trans[%d].%-12s =  %d\n", i, field, static_cast<int>(value));
    };
    print("start", phase.start);
    print("stepleg0", phase.stepleg0);
    print("stepleg1", phase.stepleg1);
    print("gaitState", phase.gaitState);
    print("period", phase.period);
    print("code", phase.code);
  }
}

}  // namespace vantor::tav
