// A controller as the track view sees it: keys on a time line, which it paints, hit-tests and edits
// itself. Every operation has a default that suits a track without keys.
//
// The host opens the undo hold around each edit, and ends it with `Control::CommitEdit`. During a
// drag it restores the hold before each step, and sends the whole change since the press.

#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/geom/bit_array.h"
#include "host/geom/flags.h"
#include "host/geom/interval.h"
#include "host/geom/pixels.h"
#include "host/scene/class_id.h"

namespace vantor {

class Canvas;

/// A key, or a piece of one. What `kind` means is the track's own affair.
struct TrackHit {
  int index = 0;
  int kind = 0;
};
using TrackHits = std::vector<TrackHit>;

/// Rounds half up, and stops where sums of the results could overflow.
inline int RoundToAxis(double value) {
  constexpr double kReach = 1 << 29;
  return static_cast<int>(std::floor(std::clamp(value, -kReach, kReach) + 0.5));
}

/// Between ticks and the view's pixels.
struct TimeAxis {
  float pixelsPerTick = 1;
  int scroll = 0;

  int X(double ticks) const { return RoundToAxis(pixelsPerTick * ticks) - scroll; }
  TimeValue Time(int x) const { return RoundToAxis((double(x) + scroll) / pixelsPerTick); }
};

/// Between a curve's values and the pixels of a view of the given height, with values rising.
struct ValueAxis {
  int height = 1;
  float zoom = 1;
  int offset = 0;

  int Y(float value) const { return height - 1 - RoundToAxis(zoom * value) - offset; }
  float Value(int y) const { return static_cast<float>(height - 1 - offset - y) / zoom; }
};

struct ValueRange {
  float min = 0;
  float max = 0;
};

/// Gives each old time its new one.
using TimeMap = std::function<TimeValue(TimeValue)>;

/// A copied stretch of a track, which the host keeps until the next copy.
class TrackClipBase {
 public:
  explicit TrackClipBase(Interval copied) : span(copied) {}
  virtual ~TrackClipBase() = default;

  /// Of the controller that it came from.
  virtual SuperClassId SuperClassID() const = 0;
  virtual Class_ID ClassID() const = 0;

  Interval span;
};

enum class KeyDirection { kPrevious = 1, kNext = 2 };
enum class KeyScope { kSelected = 1, kAll = 2 };
enum class RangeSource { kGiven = 0, kKeys = 1 };
enum class TrackParams { kNone = 0, kWholeTrack = 2 };
enum class KeySelectFlag { kSelect = 1, kDeselect = 2, kClearFirst = 4 };
enum class TrackPaintFlag { kShowSelection = 1 };
enum class CurvePaintFlag { kTimes = 2, kHandles = 4, kCurve = 0x20000000 };
enum class CurveHit { kNoTrack = 0, kHandle = 3, kNothing = 4 };
enum class PasteFlag { kIncludeStart = 0x400, kIncludeEnd = 0x800, kNoClosingUp = 0x1000 };
enum class TrackHitFlag { kSelectedOnly = 1, kUnselectedOnly = 2, kFirstHit = 4, kHandles = 8 };

enum class MapFlag {
  kSelected = 1,
  kAll = 2,
  kSlide = 4,      ///< Unselected keys move with the last mapped one.
  kBackwards = 8,  ///< Walk from the last key to the first.
  kRangeToo = 0x40,
};

struct CommonKeyTime {
  enum Kind { kNone = 1, kMixed = 2, kCommon = 4 };

  Kind kind = kNone;
  TimeValue time = 0;  ///< For `kCommon`.
};

class Track {
 public:
  static constexpr int kNoKeys = -1;

  // Its row.

  /// A secondary track repeats another's keys, and gets no row.
  virtual bool SecondaryTrack() const { return false; }
  virtual bool IsAnimated() const { return false; }
  /// In rows.
  virtual int TrackHeight() const { return 1; }
  virtual Interval GetTimeRange(KeyScope) const { return kNever; }
  virtual void SetTrackRange(Interval, RangeSource) {}
  virtual TrackParams TrackParamsKind() const { return TrackParams::kNone; }
  /// Opens the track's own dialog.
  virtual void EditTrackParams() {}

  // Finding keys.

  /// `kNoKeys` for a track that cannot have any.
  virtual int KeyCount() const { return kNoKeys; }
  virtual TimeValue KeyTime(int /*index*/) const { return 0; }
  /// -1 if no key lies exactly there.
  virtual int KeyIndexAtTime(TimeValue) const { return -1; }
  virtual bool IsKeyAt(TimeValue) const { return false; }
  virtual std::optional<TimeValue> NextKeyTime(TimeValue, KeyDirection) const { return {}; }
  /// Of the keys inside the span. Both return the number of keys before it.
  virtual int CollectKeyTimes(std::vector<TimeValue>&, Interval) const { return 0; }
  virtual int CollectKeySelection(BitArray&, Interval) { return 0; }

  // Selecting them.

  virtual void SelectKeys(std::span<const TrackHit>, Flags<KeySelectFlag>) {}
  virtual int SelectedKeyCount() const { return 0; }
  virtual CommonKeyTime SelectedKeysTime() const { return {}; }
  virtual void SetCurrentKey(int /*index*/) {}
  virtual int GetCurrentKey() const { return 0; }

  // Editing them.

  /// Makes the value at `source` a key at `t`.
  virtual void AddKey(TimeValue /*source*/, TimeValue /*t*/) {}
  virtual void AddKeyAtTime(TimeValue) {}
  virtual void DeleteKeyAt(TimeValue) {}
  virtual void DeleteKeys(KeyScope) {}
  virtual void MapKeys(const TimeMap&, Flags<MapFlag>) {}
  virtual void MoveSelectedKeys(TimeValue) {}
  virtual void ScaleTimeSpan(Interval, float /*factor*/) {}
  virtual void InsertTimeSpan(TimeValue /*at*/, TimeValue /*amount*/) {}

  virtual bool CanCopyTrack() const { return false; }
  virtual std::unique_ptr<TrackClipBase> CopyTrack(Interval) { return nullptr; }
  virtual bool CanPasteTrack(const TrackClipBase&, Interval) const { return false; }
  virtual void PasteTrack(const TrackClipBase&, Interval, Flags<PasteFlag>) {}

  // Keys in a row. `paint` is the piece of `track` that needs painting.

  /// False leaves it to the host to mark the times of `CollectKeyTimes`.
  virtual bool PaintTrack(Canvas&, const Rect& /*track*/, const Rect& /*paint*/, const TimeAxis&,
                          Flags<TrackPaintFlag>) {
    return false;
  }
  virtual void HitTestTrack(TrackHits&, const Rect& /*hit*/, const Rect& /*track*/, const TimeAxis&,
                            Flags<TrackHitFlag>) {}

  // Keys on a curve.

  /// Nothing for a track without a curve.
  virtual std::optional<ValueRange> GetFCurveExtents() const { return {}; }
  virtual void PaintFCurves(Canvas&, const Rect& /*paint*/, const TimeAxis&, const ValueAxis&,
                            Flags<CurvePaintFlag>) {}
  virtual CurveHit HitTestFCurves(TrackHits&, const Rect& /*hit*/, const Rect& /*view*/,
                                  const TimeAxis&, const ValueAxis&, Flags<TrackHitFlag>) {
    return CurveHit::kNoTrack;
  }
  /// `pixelsDown` is the whole drag since the press.
  virtual void DragFCurveKey(TrackHit, const ValueAxis&, int /*pixelsDown*/) {}

 protected:
  ~Track() = default;
};

}  // namespace vantor
