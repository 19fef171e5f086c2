/*
 * Samples the body's height, leg extensions and foot states between keys, and joins two such
 * tracks without breaking the sequence of foot contacts. Continuous values are blended, while foot
 * states are stepped: a key's own state holds only at its exact time, and StateAfter supplies the
 * one that follows. The splice works on the shared key list and then repairs the single key at the
 * seam.
 */
#include "tav/motion/tracks/leg_dist_path.h"

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/math/ease.h"
#include "tav/motion/tracks/key_spline.h"

namespace vantor::tav {
namespace {

// What a foot is doing between a key and the next.
FootState StateAfter(FootState state) {
  return state >= FootState::kLift ? FootState::kTrans : FootState::kPlant;
}

// The state at a seam, where `replaced` tells how the foot arrives and `pasted` how it goes on.
FootState SeamState(FootState replaced, FootState pasted) {
  using enum FootState;
  // Rows are the replaced state and columns the pasted one, both by enumerator value, so kTouch to
  // kTrans must keep the values 0 to 3. Replaced 3 with pasted 1 gives kTouch, while pasted 3
  // gives kTrans in every row.
  constexpr FootState kMerged[4][4] = {
      {kTouch, kTouch, kTrans, kTrans},
      {kPlant, kPlant, kPlant, kTrans},
      {kPlant, kPlant, kLift, kTrans},
      {kTouch, kTouch, kTrans, kTrans},
  };
  const auto inTable = [](FootState state) { return kTouch <= state && state <= kTrans; };
  if (!inTable(replaced) || !inTable(pasted)) return replaced;
  return kMerged[static_cast<int>(replaced)][static_cast<int>(pasted)];
}

}  // namespace

void CopyLegDistKey(LegDistKey& dst, const LegDistKey& src) {
  LegDistKey copy = src;
  copy.footHeight = dst.footHeight;
  copy.reserved = dst.reserved;
  dst = copy;
}

void EvalLegDistPath(const LegDistPath& path, LegDistKey& out, TimeValue time) {
  const float u = GraphUAtFrame(path.graph, time);
  const auto span = ClampedSplineSpan(u, path.Count());
  if (!span) return;
  const int index = GraphKeyIndexAtFrame(path.graph, time);
  const LegDistKey& from = path.keys[index];
  const LegDistKey& to = path.Clamped(index + 1);
  const bool onKey = path.Frame(index) == time;
  const float ease = mth_sin_ease(0, 1, u - static_cast<float>(index));

  out.ballisticTension = from.ballisticTension;
  out.dynamicsBlend = mth_lerp_float(from.dynamicsBlend, to.dynamicsBlend, ease);
  for (const int leg : {0, 1}) {
    out.extension[leg] = mth_lerp_float(from.extension[leg], to.extension[leg], ease);
    out.state[leg] = onKey ? from.state[leg] : StateAfter(from.state[leg]);
    out.gaitState[leg] = GaitStateBetween(from.gaitState[leg], to.gaitState[leg]);
  }
  // The heights run through four keys, so moving a key also bends the segments beside its own two;
  // the eased values above depend on the two enclosing keys alone.
  out.bodyHeight = SplineOf(path, *span, &LegDistKey::bodyHeight);
  out.pelvisHeight = SplineOf(path, *span, &LegDistKey::pelvisHeight);
}

void EvalLegDistPath(const FigureRecord& figure, const LegDistPath& path, LegDistKey& out,
                     TimeValue time) {
  EvalLegDistPath(path, out, time);
  if (!path.Empty() && AniInFreeformSpan(figure, time)) out.state.fill(FootState::kTrans);
}

void SpliceLegDistPathAt(const LegDistPath& src, LegDistPath& dst, TimeValue time) {
  const int seam = GraphCountBefore(dst.graph, time);
  if (seam == dst.Count() || src.Empty()) return SpliceKeysAt(src, dst, time);
  // Saved first, because the splice overwrites this key. With keys at 0, 10 and 20 and a splice at
  // 10, `seam` is 1: the old key 1 supplies `replaced`, and the first key of `src` lands in its
  // place.
  const std::array<FootState, 2> replaced = dst.keys[seam].state;
  SpliceKeysAt(src, dst, time);
  for (const int leg : {0, 1}) {
    dst.keys[seam].state[leg] = SeamState(replaced[leg], src.keys[0].state[leg]);
  }
}

void MarkLegDistLocks(LegDistPath& path) {
  for (int i = 0; i < path.Count(); ++i) {
    const auto& [right, left] = path.keys[i].state;
    path.graph.Marks(i).locked = IsContactEdge(right) || IsContactEdge(left);
  }
}

}  // namespace vantor::tav
