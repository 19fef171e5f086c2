#include "tav/motion/tracks/horizontal_path.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tav/motion/tracks/bezier.h"
#include "tav/motion/tracks/horizontal_shaping.h"
#include "tav/motion/tracks/horizontal_stages.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

// Keeps the direction between coincident keys a (zero) vector.
constexpr double kShortestChord = 1e-7;

bool BoundsFlight(FootState state) {
  return state == FootState::kTouch || state == FootState::kLift || state == FootState::kTrans;
}

bool IsSmooth(FootState state) {
  return state == FootState::kPlant || state == FootState::kWalk || state == kUnphasedState;
}

// The two keys whose chord gives inner key `i` its direction and its pace.
IntPair GuidingKeys(const HorizontalPath& path, int i) {
  const FootState state = path.keys[i].state;
  if (state == FootState::kTouch) return {i - 1, i};
  return BoundsFlight(state) ? IntPair{i, i + 1} : IntPair{i - 1, i + 1};
}

Vec4 Chord(const HorizontalPath& path, int from, int to) {
  return OnGround(path.keys[to].position - path.keys[from].position);
}

double ChordLength(const HorizontalPath& path, int from, int to) {
  return std::max<double>(Vec4Length(Chord(path, from, to)), kShortestChord);
}

void SetGroundPoint(Vec4& point, const Vec4& to) {
  point.x = to.x;
  point.z = to.z;
}

// The two tangents share a third of the chord across the key, in proportion to their segments.
void SetInnerTangents(HorizontalPath& path, int i) {
  HorizontalKey& key = path.keys[i];
  if (!BoundsFlight(key.state) && !IsSmooth(key.state)) return;
  const auto [from, to] = GuidingKeys(path, i);
  const Vec4 direction = Chord(path, from, to) / ChordLength(path, from, to);
  const double back = ChordLength(path, i - 1, i);
  const double ahead = ChordLength(path, i, i + 1);
  const double share = ChordLength(path, i - 1, i + 1) / (back + ahead) / 3;
  SetGroundPoint(key.inTangent, key.position - direction * (share * back));
  SetGroundPoint(key.outTangent, key.position + direction * (share * ahead));
}

// The curve parameter of an arc sample, exact at the keys.
float SampleParam(int sample) {
  constexpr float kStep = 1.0f / kArcSamplesPerSegment;
  const float u = static_cast<float>(sample) * kStep;
  return u - std::floor(u) < kStep / 2 ? std::floor(u) : u;
}

Vec4 PointAtParam(const HorizontalPath& path, float u) {
  Vec4 point;
  HorizontalPathPosition(path, u, point);
  return point;
}

int SampleCount(int keys) { return std::max((keys - 1) * kArcSamplesPerSegment, 1); }

int SampleCount(const HorizontalPath& path) { return SampleCount(path.Count()); }

// The arc table from the start of segment `first` on, carrying on from the distance at its key.
void MeasureArcsFrom(HorizontalPath& path, int first) {
  const int count = SampleCount(path);
  std::vector<double>& lengthAtKey = path.measure.lengthAtKey;
  path.arcSamples.resize(count);
  lengthAtKey.resize(path.Count());
  const int from = first * kArcSamplesPerSegment;
  double length = from == 0 ? 0 : lengthAtKey[first];
  Vec4 previous = PointAtParam(path, SampleParam(from));
  for (int i = from; i < count; ++i) {
    const float u = SampleParam(i);
    const Vec4 point = PointAtParam(path, u);
    length += Vec4Distance(point, previous);
    path.arcSamples[i] = {u, static_cast<float>(length)};
    if (i % kArcSamplesPerSegment == 0) lengthAtKey[i / kArcSamplesPerSegment] = length;
    previous = point;
  }
}

// Distance per tick at inner key `i`.
double PaceAt(const HorizontalPath& path, int i) {
  const auto [from, to] = GuidingKeys(path, i);
  const double ticks = static_cast<double>(path.Frame(to)) - path.Frame(from);
  if (ticks == 0) return 0;
  const double pace = (static_cast<double>(path.graph.U(to)) - path.graph.U(from)) / ticks;
  if (BoundsFlight(path.keys[i].state) || !HorizontalKeyIsKink(path, i)) return pace;
  float turn = 0, back = 0, ahead = 0;
  HorizontalKeyTurn(path, i, turn, back, ahead);
  return (1 - turn) * pace;
}

// A third of the time to `neighbour` at `pace`, but not beyond it.
GraphHandle PaceHandle(const GraphPoint& point, const GraphPoint& neighbour, double pace) {
  const double time = point.frame;
  const float x = static_cast<float>(time + (neighbour.frame - time) / 3);
  const float y = static_cast<float>(point.u + (x - time) * pace);
  return {x, std::clamp(y, std::min(point.u, neighbour.u), std::max(point.u, neighbour.u))};
}

// What the route's shape depends on, and the tangents that a rebuild gives it.
bool SameShape(const HorizontalKey& a, const HorizontalKey& b) {
  return a.position.x == b.position.x && a.position.z == b.position.z && a.state == b.state &&
         a.inTangent.x == b.inTangent.x && a.inTangent.z == b.inTangent.z &&
         a.outTangent.x == b.outTangent.x && a.outTangent.z == b.outTangent.z;
}

bool SameFrame(const GraphPoint& a, const GraphPoint& b) { return a.frame == b.frame; }

// The index of the first element from `from` on in which the two differ, or the length of the
// shorter. Those before `from` are known to be alike.
template <class Now, class T, class Same>
int FirstDifference(const Now& now, const std::vector<T>& before, int from, Same same) {
  const int end = static_cast<int>(std::min(std::ssize(now), std::ssize(before)));
  int i = std::min(from, end);
  while (i < end && same(now[i], before[i])) ++i;
  return i;
}

// Where a rebuild must begin, stage by stage.
struct RouteChange {
  bool reshaped;      ///< A key moved, changed its state, or came or went.
  int firstLength;    ///< The first key whose tangents and distance may have changed.
  int firstSegment;   ///< The first segment whose arcs may have changed.
  int firstHandle;    ///< The first graph point whose handles may have changed.
  int firstRestored;  ///< The first graph point that may not hold what the last rebuild left.
  int firstLock;      ///< The first graph point whose lock may have to change.
};

// Only keys and points from the first that was written since the last rebuild can differ from
// it. A point that was the last one then is inner now if keys came after it.
RouteChange FirstChanges(const HorizontalPath& path, const std::vector<GraphPoint>& points) {
  const RouteMeasure& before = path.measure;
  const int count = path.Count();
  const int measured = static_cast<int>(std::ssize(before.keys));
  const bool tableKept = measured > 0 && std::ssize(path.arcSamples) == SampleCount(measured);
  const int edited = path.keys.FirstEdited();
  const int moved = path.graph.FirstEdited();
  const int changed = tableKept ? FirstDifference(path.keys, before.keys, edited, SameShape) : 0;
  const bool reshaped = changed < count || count != measured;
  const int retimed = FirstDifference(points, before.points, moved, SameFrame);
  const int firstLength = reshaped ? std::max(changed - 1, 0) : count;
  return {reshaped,
          firstLength,
          std::max(changed - 2, 0),
          std::max(std::min(firstLength, retimed) - 1, 0),
          moved,
          std::min({edited, moved, measured - 1})};
}

// Distances from the table, and handles that no change reaches as the last rebuild left them.
// Points that nothing wrote since then hold those still.
void SetGraphLengths(const HorizontalPath& path, std::vector<GraphPoint>& points,
                     const RouteChange& change) {
  const std::vector<GraphPoint>& before = path.measure.points;
  for (int i = change.firstRestored; i < change.firstLength; ++i) points[i].u = before[i].u;
  for (int i = change.firstRestored; i < change.firstHandle; ++i) {
    points[i].prv = before[i].prv;
    points[i].nxt = before[i].nxt;
  }
  for (int i = change.firstLength; i < path.Count(); ++i) {
    HorizontalLengthAtParam(path, static_cast<float>(i), points[i].u);
  }
}

void RememberMeasure(HorizontalPath& path, const std::vector<GraphPoint>& points,
                     const RouteChange& change) {
  RouteMeasure& measure = path.measure;
  const int count = path.Count();
  measure.keys.resize(count);
  std::copy(path.keys.begin() + change.firstLength, path.keys.end(),
            measure.keys.begin() + change.firstLength);
  measure.points.resize(count);
  std::copy(points.begin() + change.firstHandle, points.begin() + count,
            measure.points.begin() + change.firstHandle);
}

}  // namespace

void HorizontalTangentsFrom(HorizontalPath& path, int first) {
  const int last = path.Count() - 1;
  if (last < 1) return;
  HorizontalKey& start = path.keys.front();
  HorizontalKey& end = path.keys.back();
  if (first == 0) SetGroundPoint(start.outTangent, start.position + Chord(path, 0, 1) / 3);
  SetGroundPoint(end.inTangent, end.position - Chord(path, last - 1, last) / 3);
  for (int i = std::max(first, 1); i < last; ++i) SetInnerTangents(path, i);
}

void HorizontalHandlesFrom(const HorizontalPath& path, std::vector<GraphPoint>& points, int first) {
  const int last = path.Count() - 1;
  for (int i = first; i <= last; ++i) {
    const double pace = 0 < i && i < last ? PaceAt(path, i) : 0;
    points[i].prv = PaceHandle(points[i], points[std::max(i - 1, 0)], pace);
    points[i].nxt = PaceHandle(points[i], points[std::min(i + 1, last)], pace);
  }
}

void MarkHorizontalInnerLocks(const HorizontalPath& path, std::vector<GraphPoint>& points,
                              int first) {
  for (int i = std::max(first, 1); i < path.Count() - 1; ++i) {
    points[i].locked = BoundsFlight(path.keys[i].state);
  }
}

void CopyHorizontalKey(HorizontalKey& dst, const HorizontalKey& src) {
  const bool forward = dst.forward;
  dst = src;
  dst.forward = forward;
}

// A key's tangents follow from its neighbours, a segment's arcs from the tangents at its ends, the
// distance at a key from every arc before it, and a graph point's handles from its neighbours'
// times and distances. So what precedes the first change stays as the last rebuild left it, and
// the result is the same as from nothing. Where to begin is looked for only from the first key and
// graph point written since the last rebuild, which both note.
void RebuildHorizontalPath(HorizontalPath& path) {
  if (path.Empty()) return;
  std::vector<GraphPoint>& points = path.graph.RewritePoints();
  const RouteChange change = FirstChanges(path, points);
  if (change.reshaped) {
    HorizontalTangentsFrom(path, change.firstLength);
    MeasureArcsFrom(path, change.firstSegment);
  }
  SetGraphLengths(path, points, change);
  HorizontalHandlesFrom(path, points, change.firstHandle);
  MarkHorizontalInnerLocks(path, points, change.firstLock);
  RememberMeasure(path, points, change);
  path.keys.ForgetEdits();
  path.graph.ForgetEdits();
}

bool HorizontalPathIsMeasured(const HorizontalPath& path) {
  if (path.Empty() || std::ssize(path.arcSamples) != SampleCount(path)) return false;
  const int last = path.Count() - 1;
  float length = 0;
  HorizontalLengthAtParam(path, static_cast<float>(last), length);
  return path.graph.U(last) == length;
}

void MarkHorizontalLocks(HorizontalPath& path, bool all) {
  for (int i = 0; i < path.Count(); ++i) {
    const FootState state = path.keys[i].state;
    if (all || BoundsFlight(state)) {
      path.graph.Marks(i).locked = true;
    } else if (IsSmooth(state)) {
      path.graph.Marks(i).locked = false;
    }
  }
}

void SpliceHorizontalPathAt(const HorizontalPath& source, HorizontalPath& target, TimeValue time,
                            const Vec4& offset) {
  SpliceKeysAt(source, target, time);
  for (int i = target.Count() - source.Count(); i < target.Count(); ++i) {
    target.keys[i].position += offset;
  }
  RebuildHorizontalPath(target);
}

void HorizontalPathPosition(const HorizontalPath& path, float u, Vec4& out) {
  if (path.Empty()) return;
  u = u > 0 ? std::min(u, static_cast<float>(path.Count() - 1)) : 0;
  const int segment = static_cast<int>(u);
  const double f = u - static_cast<float>(segment);
  const HorizontalKey& from = path.keys[segment];
  const HorizontalKey& to = path.Clamped(segment + 1);
  for (const auto axis : {&Vec4::x, &Vec4::z}) {
    out.*axis = static_cast<float>(CubicBezier<double>(from.position.*axis, from.outTangent.*axis,
                                                       to.inTangent.*axis, to.position.*axis, f));
  }
}

void HorizontalLengthAtParam(const HorizontalPath& path, float u, float& length) {
  const std::vector<ArcSample>& samples = path.arcSamples;
  length = 0;
  if (samples.size() < 2) return;
  const auto to =
      std::ranges::lower_bound(samples.begin(), samples.end() - 1, u, {}, &ArcSample::u);
  if (to == samples.begin()) return;
  const auto from = to - 1;
  const double fraction = (static_cast<double>(u) - from->u) / (to->u - from->u);
  length = static_cast<float>(from->length +
                              (static_cast<double>(to->length) - from->length) * fraction);
}

void HorizontalParamAtLength(const HorizontalPath& path, float length, int key, float& u) {
  const std::vector<ArcSample>& samples = path.arcSamples;
  const int count = static_cast<int>(std::ssize(samples));
  u = 0;
  if (path.Count() < 2 || count < 2) return;
  const int limit = count - 2;
  int i = std::clamp(key * (count / (path.Count() - 1)), 0, limit);
  while (i < limit && samples[i].length < length) ++i;
  if (i == 0) return;
  const ArcSample& from = samples[i - 1];
  const ArcSample& to = samples[i];
  u = to.u;
  if (to.length > from.length && length < samples[limit].length) {
    const double fraction = (static_cast<double>(length) - from.length) / (to.length - from.length);
    u = static_cast<float>(from.u + (to.u - from.u) * fraction);
  }
}

float HorizontalParamAtFrame(const HorizontalPath& path, TimeValue time) {
  float u = 0;
  HorizontalParamAtLength(path, GraphUAtFrame(path.graph, time),
                          GraphKeyIndexAtFrame(path.graph, time), u);
  return u;
}

Vec4 HorizontalPointAtFrame(const HorizontalPath& path, TimeValue time) {
  return PointAtParam(path, HorizontalParamAtFrame(path, time));
}

float HorizontalVelocityAt(const HorizontalPath& path, TimeValue time, Vec4& out) {
  const TimeValue before = time - kNominalTicksPerFrame;
  out = {};
  if (GraphFirstFrame(path.graph) < before) {
    out = HorizontalPointAtFrame(path, time) - HorizontalPointAtFrame(path, before);
  }
  return Vec4Length(out);
}

}  // namespace vantor::tav
