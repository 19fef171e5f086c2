// The Body Horizontal track: the body's route over the ground.
//
// The route is a chain of cubic Bezier segments through the keys' x and z. Its timing graph gives,
// not a key index, but the distance travelled at a time, and a table of arc lengths turns that into
// the curve parameter. Shape and pace are thus independent: the body can slow into a corner without
// the corner moving. Every change of keys must be followed by RebuildHorizontalPath, which looks
// only at what was written since the last one: a key or point reached before a rebuild is reached
// again, not through an old reference, to be written after it.
#pragma once

#include <array>
#include <vector>

#include "host/geom/interval.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/foot_state.h"
#include "tav/motion/tracks/key_list.h"
#include "tav/motion/tracks/watched_vector.h"

namespace vantor::tav {

/// A state of body keys that stand outside the gait. Files may hold it; the route is smooth there.
inline constexpr FootState kUnphasedState{-2};

struct HorizontalKey {
  Vec4 position;  ///< Figure space; the route uses x and z.

  // Where the key lies relative to the route that the footsteps alone would give.
  float offsetAngle = 0;  ///< Radians from that route's direction.
  float offsetRatio = 0;  ///< Distance, in leg lengths.

  /// Flight is straight and even, so a landing (kTouch) takes its tangent and pace from the segment
  /// before it and a take-off (kLift, kTrans) from the one after. Other keys are smooth.
  FootState state = FootState::kTouch;
  std::array<FootState, 2> legState{};  ///< Of leg 0 (right) and 1 (left).
  bool forward = true;                  ///< The body moves the way it faces.
  Vec4 inTangent;                       ///< The Bezier control point before the key.
  Vec4 outTangent;                      ///< The one after it.

  bool operator==(const HorizontalKey&) const = default;
};

/// Copies all but `forward`, which MarkHorizontalKeysForward derives.
void CopyHorizontalKey(HorizontalKey& dst, const HorizontalKey& src);

struct ArcSample {
  float u = 0;       ///< Curve parameter: key index plus fraction.
  float length = 0;  ///< Distance from the start of the route.

  bool operator==(const ArcSample&) const = default;
};

inline constexpr int kArcSamplesPerSegment = 30;

/// What the last rebuild of a route left, so that the next one can begin where the keys or their
/// times first differ from it. The keys and the graph note where they may have been changed since,
/// so only what follows that is compared: laying a route key by key then costs no more than the new
/// keys.
struct RouteMeasure {
  std::vector<HorizontalKey> keys;  ///< With their tangents as the rebuild set them.
  std::vector<double> lengthAtKey;  ///< Distance travelled at each key, before it was rounded.
  std::vector<GraphPoint> points;   ///< Frames, lengths and handles of the graph.
};

struct HorizontalPath : KeyList<HorizontalKey, CopyHorizontalKey, WatchedVector<HorizontalKey>> {
  std::vector<ArcSample> arcSamples;  ///< Derived; ends one sample short of the last key.
  /// Derived: what the last rebuild left, compared with the keys and copied back into the points
  /// that a rebuild does not redo.
  RouteMeasure measure;
};

inline constexpr auto& InsertHorizontalKey = InsertKey<HorizontalPath>;
inline constexpr auto& DeleteHorizontalKey = DeleteKey<HorizontalPath>;
inline constexpr auto& DeleteHorizontalKeysInRange = DeleteKeysInRange<HorizontalPath>;
inline constexpr auto& CopyHorizontalPath = CopyKeys<HorizontalPath>;
inline constexpr auto& ExtractHorizontalPathRange = ExtractKeys<HorizontalPath>;
inline constexpr auto& MergeHorizontalPath = MergeKeys<HorizontalPath>;
inline constexpr auto& ReplaceHorizontalPathFrom = ReplaceKeysFrom<HorizontalPath>;

// --- Deriving the curve from the keys. ---

/// Tangents, arc table, and the graph's lengths and handles.
void RebuildHorizontalPath(HorizontalPath& path);

/// Whether the arc table and the graph's lengths are there. Keys moved since then go unnoticed.
bool HorizontalPathIsMeasured(const HorizontalPath& path);

/// Locks every key, or only those that bound a flight.
void MarkHorizontalLocks(HorizontalPath& path, bool all);

/// `target` keeps its keys before `time` and takes all of `source`, moved by `time` and `offset`.
/// Rebuilds it.
void SpliceHorizontalPathAt(const HorizontalPath& source, HorizontalPath& target, TimeValue time,
                            const Vec4& offset);

// --- Evaluation. ---

/// The point at curve parameter `u`. Writes x and z only, and nothing for an empty path.
void HorizontalPathPosition(const HorizontalPath& path, float u, Vec4& out);

/// The distance travelled at curve parameter `u`.
void HorizontalLengthAtParam(const HorizontalPath& path, float u, float& length);

/// The curve parameter at a distance, searching from `key` on. It stops two samples short of the
/// last key, and is 0 with fewer than two keys.
void HorizontalParamAtLength(const HorizontalPath& path, float length, int key, float& u);

/// The curve parameter at `time`.
float HorizontalParamAtFrame(const HorizontalPath& path, TimeValue time);

/// The point at `time`, with y 0.
Vec4 HorizontalPointAtFrame(const HorizontalPath& path, TimeValue time);

/// The ground covered in the 160 ticks before `time`, and its length. Zero until that long after
/// the first key.
float HorizontalVelocityAt(const HorizontalPath& path, TimeValue time, Vec4& out);

}  // namespace vantor::tav
