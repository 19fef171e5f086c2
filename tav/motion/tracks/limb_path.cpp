/*
 * Samples a limb's keys as splines, and cuts and joins limb tracks at the start of a foot contact.
 * The end's position, the joints and the clavicle angles are separate curves over the same graph
 * parameter `u`. FixLimbPathQuatSigns prepares the upper link's quaternions and control storage
 * for LimbPathSplineJnts, so it belongs after any change of keys. Splicing lets a swing in
 * progress finish on the pasted motion's first contact.
 */
#include "tav/motion/tracks/limb_path.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "tav/motion/math/constants.h"
#include "tav/motion/math/ease.h"
#include "tav/motion/tracks/key_spline.h"

namespace vantor::tav {
namespace {

constexpr std::string_view kPositionSpline = "LimbPath spline";

bool NearlyCoincide(const Vec4& a, const Vec4& b) {
  const Vec4 d = a - b;
  return std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)}) < kZeroTolerance;
}

// At weight 0 the joints are interpolated, so the key does not count as following whatever its
// lock says.
bool FollowsObject(const LimbKey& key) {
  return key.endLock == EndLock::kObject && key.weight != 0;
}

// A foot that starts the motion planted begins its contact there.
bool BeginsContact(const LimbPath& path, int key) {
  const FootState state = path.keys[key].state;
  return state == FootState::kTouch || (key == 0 && state == FootState::kPlant);
}

// The first key from `from` on that begins a contact, or the key count.
int NextContact(const LimbPath& path, int from) {
  while (from < path.Count() && !BeginsContact(path, from)) ++from;
  return from;
}

// The key from which the stride in progress at `time` is still open to change: the first of the
// swing for a foot in the air, else the first key not before `time`.
int OpenStrideStart(const LimbPath& path, TimeValue time) {
  // With kLift, kTrans, kTrans, kTouch at keys 2 to 5 and a time between keys 4 and 5, the walk
  // back ends at key 3. The index is negative when no key lies at or before `time`.
  int key = GraphKeyIndexAtFrame(path.graph, time);
  if (key < 0 || path.keys[key].state != FootState::kTrans) {
    return GraphCountBefore(path.graph, time);
  }
  while (key > 0 && path.keys[key - 1].state == FootState::kTrans) --key;
  return key;
}

// Keeps a swing key at its fraction of a swing that now lands at `end`, and after its predecessor.
void RetimeSwingKey(TimingGraph& graph, int key, TimeValue end) {
  const KeyMarks marks = graph.Marks(key);
  // With an anchor at 100, a fraction of 0.5 and a landing at 200, the key goes to 150, or to 160
  // if its predecessor already lies there.
  const double swing = static_cast<double>(end) - marks.anchorBase;
  const TimeValue frame = marks.anchorBase + static_cast<TimeValue>(swing * marks.stepFraction);
  SetGraphPointFrame(graph, key, key > 0 ? std::max(frame, graph.Frame(key - 1)) : frame);
}

}  // namespace

bool LimbPathSplinePos(const LimbPath& path, float u, Vec4& out) {
  const auto span = FindSplineSpan(u, path.Count(), kPositionSpline);
  if (!span) return false;
  const Vec4& from = path.keys[span->controls[1]].pos;
  const Vec4& to = path.keys[span->controls[2]].pos;
  // Between equal keys the spline would swing away and back under the pull of the outer keys, so
  // the position is held.
  const bool still = from.x == to.x && from.y == to.y && from.z == to.z;
  out.SetXyz(still ? from : SplineOf(path, *span, &LimbKey::pos));
  return true;
}

bool LimbPathSplineAltPos(const LimbPath& path, float u, Vec4& out) {
  auto span = FindSplineSpan(u, path.Count(), kPositionSpline);
  if (!span) return false;
  auto& [before, from, to, after] = span->controls;
  // A key that does not follow the object holds `figureEnd` in another space, and would bend the
  // curve toward a meaningless point. Controls 1, 2, 3, 4 become 2, 2, 3, 4 when key 1 is such a
  // key. The two inner keys are used unchecked.
  if (!FollowsObject(path.keys[before])) before = from;
  if (!FollowsObject(path.keys[after])) after = to;
  const bool still = NearlyCoincide(path.keys[from].figureEnd, path.keys[to].figureEnd);
  out.SetXyz(still ? path.keys[from].figureEnd : SplineOf(path, *span, &LimbKey::figureEnd));
  return true;
}

bool LimbPathSplineJnts(const LimbPath& path, float u, std::array<float, kMaxLimbJoints>& values,
                        Vec4& quat, float& weight, bool fourLink) {
  const auto span = FindSplineSpan(u, path.Count(), "LimbPathSplineJnts spline");
  if (!span) return false;
  // Without `fourLink` only values[0] is written; the others keep what the caller put there.
  for (int j = 0; j < (fourLink ? kMaxLimbJoints : 1); ++j) {
    values[j] = SplineOf(path, *span, [j](const LimbKey& key) { return key.jnt[j]; });
  }
  quat = QuatSplineOf(path, *span, &LimbKey::upperQuat, path.squads.upper);
  weight = mth_ease_float(path.keys[span->controls[1]].weight, path.keys[span->controls[2]].weight,
                          span->fraction);
  return true;
}

void LimbPathSplineScalars(const LimbPath& path, float u, std::array<float, 2>& out) {
  const auto span = ClampedSplineSpan(u, path.Count());
  if (!span) return;
  for (const int a : {0, 1}) {
    out[a] = SplineOf(path, *span, [a](const LimbKey& key) { return key.clavicleAngles[a]; });
  }
}

void FixLimbPathQuatSigns(LimbPath& path) {
  FixQuatSigns(path, &LimbKey::upperQuat);
  path.squads.upper.Resize(path.Count());
}

void MarkLimbPathLocks(LimbPath& path) {
  for (int i = 0; i < path.Count(); ++i) {
    path.graph.Marks(i).locked = IsContactEdge(path.keys[i].state);
  }
}

void SpliceLimbPathAt(const LimbPath& src, LimbPath& dst, TimeValue time, TimeValue end) {
  const int stride = OpenStrideStart(dst, time);
  int keep = NextContact(dst, stride);
  // Skips the pasted motion's keys before its first contact; if it has none, only its last key is
  // taken.
  const int first = std::min(NextContact(src, 0), std::max(src.Count() - 1, 0));
  if (!src.Empty()) {
    // Rising order matters, since each key is held behind a predecessor that may itself just have
    // moved.
    for (int key = stride; key < keep; ++key) {
      if (dst.keys[key].state == FootState::kTrans) RetimeSwingKey(dst.graph, key, end);
    }
    while (keep > 0 && dst.Frame(keep - 1) >= time + src.Frame(first)) --keep;
  }
  // Any kept key at or after the first pasted one is gone by now, so times still rise across the
  // seam: with `time` 100 and a first contact at 20, keys from 120 on were dropped.
  JoinKeys(dst, keep, src, first, src.Count(), time);
}

void ExtractLimbPathRange(const LimbPath& src, LimbPath& dst, TimeValue shift, TimeValue from,
                          TimeValue to) {
  const int first = GraphCountBefore(src.graph, from);
  JoinKeys(dst, 0, src, first, GraphCountUpTo(src.graph, to), -shift);
  // This changes a state only when the range starts at key 0 of `src` and that key is planted; a
  // kPlant key further in stays as it is. The emptiness test comes first because `first` may equal
  // the key count of `src`.
  if (!dst.Empty() && BeginsContact(src, first)) dst.keys[0].state = FootState::kTouch;
}

}  // namespace vantor::tav
