// The Body Vertical track.
//
// While a foot is down, the body's height follows from how far that leg is extended, so a key holds
// both the height and the extensions that gave it.
#pragma once

#include <array>

#include "host/geom/interval.h"
#include "tav/motion/tracks/foot_state.h"
#include "tav/motion/tracks/key_list.h"

namespace vantor::tav {

struct FigureRecord;

/// Pairs are indexed by leg: 0 right, 1 left. Lengths and heights are in figure units.
struct LegDistKey {
  std::array<float, 2> footHeight{};  ///< Of the ankle; working storage of the current key.
  std::array<float, 2> extension{};   ///< From hip to foot.
  std::array<std::array<float, 3>, 2> reserved{};  ///< [leg]; kept for the files alone.
  std::array<FootState, 2> state{FootState::kPlant, FootState::kPlant};
  std::array<GaitState, 2> gaitState{};
  float bodyHeight = 0;
  float pelvisHeight = 0;  ///< The body height plus the pelvis offset: what flies on a parabola.
  float heightFactor = 1;  ///< The keyed height as a share of the automatic one.
  float ballisticTension = 0.5f;  ///< Stiffness of the crouch at a take-off or landing, 0 to 1.
  float dynamicsBlend = 1;        ///< From 0, the keyed height, to 1, that of legs and gravity.

  bool operator==(const LegDistKey&) const = default;
};

/// Copies all but `footHeight` and `reserved`.
void CopyLegDistKey(LegDistKey& dst, const LegDistKey& src);

using LegDistPath = KeyList<LegDistKey, CopyLegDistKey>;

inline constexpr auto& InsertLegDistKey = InsertKey<LegDistPath>;
inline constexpr auto& DeleteLegDistKey = DeleteKey<LegDistPath>;
inline constexpr auto& CopyLegDistPath = CopyKeys<LegDistPath>;
inline constexpr auto& ExtractLegDistPathRange = ExtractKeys<LegDistPath>;
inline constexpr auto& MergeLegDistPath = MergeKeys<LegDistPath>;
inline constexpr auto& ReplaceLegDistPathFrom = ReplaceKeysFrom<LegDistPath>;

/// The track's value at `time`. Leaves `footHeight`, `reserved` and `heightFactor`, and everything
/// when the path is empty.
void EvalLegDistPath(const LegDistPath& path, LegDistKey& out, TimeValue time);

/// The same, with both feet in the air inside the figure's freeform spans.
void EvalLegDistPath(const FigureRecord& figure, const LegDistPath& path, LegDistKey& out,
                     TimeValue time);

/// `dst` keeps its keys before `time` and takes all of `src`, moved by `time`. The foot states of
/// the first pasted key are reconciled with those of the key that it replaces.
void SpliceLegDistPathAt(const LegDistPath& src, LegDistPath& dst, TimeValue time);

/// Locks the keys at which either foot touches or lifts, and unlocks the rest.
void MarkLegDistLocks(LegDistPath& path);

}  // namespace vantor::tav
