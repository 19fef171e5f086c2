// A controller that is nothing but key times, with the track operations that the track view needs.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "host/scene/control.h"
#include "host/scene/hold.h"
#include "host/scene/time_settings.h"
#include "host/ui/canvas.h"

namespace vantor::app {

// Keeps its keys in order of time and changes them through Held(), so each operation can be
// undone. Most operations that shift keys are a map from old to new times handed to MapKeys(). It
// has to hold at least one key, since GetTimeRange() and CanPasteTrack() read the ends of the list
// unchecked.
class BeatTrack final : public Control {
 public:
  static constexpr Color kKeyColor{200, 0, 200};
  static constexpr float kHandleValue = 40;
  static constexpr int kHandleFrame = 15;

  // Takes the frames as they come without sorting, so they must be given in ascending order.
  explicit BeatTrack(const std::vector<int>& frames) {
    for (const int frame : frames) keys_.push_back({frame * GetTicksPerFrame()});
  }

  // Turns ticks back into whole frames; a time between two frames loses its fraction. A clone is
  // made from this list, so it starts with nothing selected.
  std::vector<int> Frames(KeyScope scope = KeyScope::kAll) const {
    std::vector<int> frames;
    for (const Key& key : keys_) {
      if (key.selected || scope == KeyScope::kAll) frames.push_back(key.time / GetTicksPerFrame());
    }
    return frames;
  }

  bool secondary = false;
  int commitsInsideAHold = 0;
  int handleDrag = 0;

  Class_ID ClassID() const override { return {0xBEA7, 0}; }
  ReferenceTarget* Clone(RemapDir&) override { return new BeatTrack(Frames()); }
  void ComputeValue(TimeValue, Matrix3&, Interval&, ValueMethod) override {}
  // Adds one only when a hold is open, so a commit that comes too late does not count.
  void CommitEdit(TimeValue) override { commitsInsideAHold += theHold.Holding(); }
  bool SecondaryTrack() const override { return secondary; }

  bool PaintTrack(Canvas& canvas, const Rect& track, const Rect&, const TimeAxis& axis,
                  Flags<TrackPaintFlag>) override {
    for (const Key& key : keys_) {
      canvas.Ellipse(Rect::Around({axis.X(key.time), track.Center().y}, 4, 5), {kBlack},
                     {key.selected ? kWhite : kKeyColor});
    }
    return true;
  }
  void HitTestTrack(TrackHits& hits, const Rect& box, const Rect& track, const TimeAxis& axis,
                    Flags<TrackHitFlag> flags) override {
    // The index is the key's place in the sorted list, so a hit is good only until the keys are
    // next sorted.
    for (int i = 0; i < std::ssize(keys_); ++i) {
      if (flags.Has(TrackHitFlag::kSelectedOnly) && !keys_[i].selected) continue;
      if (box.Contains(IPoint2{axis.X(keys_[i].time), track.Center().y})) hits.push_back({i});
    }
  }
  void SelectKeys(std::span<const TrackHit> hits, Flags<KeySelectFlag> flags) override {
    // Going through Held() here, even when nothing is to be cleared, records the old selection
    // before the second loop writes to the keys directly.
    for (Key& key : Held()) key.selected &= !flags.Has(KeySelectFlag::kClearFirst);
    for (const TrackHit hit : hits) keys_[hit.index].selected = flags.Has(KeySelectFlag::kSelect);
  }
  int SelectedKeyCount() const override { return std::ssize(Frames(KeyScope::kSelected)); }
  CommonKeyTime SelectedKeysTime() const override { return {CommonKeyTime::kMixed}; }
  Interval GetTimeRange(KeyScope) const override { return {keys_.front().time, keys_.back().time}; }

  // A key that is not mapped but slides takes the offset of the last mapped key before it. With
  // keys at 10, 20 and 30, and 20 selected and mapped to 25, sliding takes 30 to 35. Backwards,
  // the list is walked from the end, so 10 goes to 15 and 30 stays. Sorting at the end restores
  // the order in both cases.
  void MapKeys(const TimeMap& map, Flags<MapFlag> flags) override {
    if (flags.Has(MapFlag::kBackwards)) std::ranges::reverse(Held());
    TimeValue offset = 0;
    for (Key& key : Held()) {
      const bool mapped = key.selected || flags.Has(MapFlag::kAll);
      if (mapped) offset = map(key.time) - key.time;
      if (mapped || flags.Has(MapFlag::kSlide)) key.time += offset;
    }
    Sort();
  }
  void MoveSelectedKeys(TimeValue t) override {
    MapKeys([t](TimeValue) { return t; }, MapFlag::kSelected);
  }
  void InsertTimeSpan(TimeValue at, TimeValue amount) override {
    // A key exactly at the insertion point moves with the later ones.
    MapKeys([=](TimeValue t) { return t < at ? t : t + amount; }, MapFlag::kAll);
  }
  void ScaleTimeSpan(Interval span, float factor) override {
    // How far a key moves: in proportion inside the span, and by the whole growth after it. For a
    // span from 10 to 20 and factor 2, a key at 15 goes to 20 and one at 30 to 40.
    const auto gain = [=](TimeValue t) {
      return (std::min(t, span.end) - span.start) * (factor - 1);
    };
    MapKeys([=](TimeValue t) { return t < span.start ? t : RoundToAxis(t + gain(t)); },
            MapFlag::kAll);
  }
  void AddKeyAtTime(TimeValue t) override {
    Held().push_back({t});
    Sort();
  }
  void DeleteKeys(KeyScope) override {
    std::erase_if(Held(), [](const Key& key) { return key.selected; });
  }

  bool CanCopyTrack() const override { return true; }
  std::unique_ptr<TrackClipBase> CopyTrack(Interval span) override {
    return std::make_unique<Clip>(span);
  }
  // Accepts only a place after the last key.
  bool CanPasteTrack(const TrackClipBase&, Interval span) const override {
    return span.start > keys_.back().time;
  }
  /// Marks where the clip would end.
  void PasteTrack(const TrackClipBase& clip, Interval span, Flags<PasteFlag>) override {
    // A clip of 0 to 10 pasted at 20 leaves its key at 30.
    AddKeyAtTime(span.start + clip.span.end - clip.span.start);
  }

  std::optional<ValueRange> GetFCurveExtents() const override { return ValueRange{0, 100}; }
  CurveHit HitTestFCurves(TrackHits& hits, const Rect& box, const Rect&, const TimeAxis& time,
                          const ValueAxis& values, Flags<TrackHitFlag>) override {
    // The curve has a single handle, at a fixed frame and value, and it does not move when
    // dragged; only the pixels are added up.
    if (box.Contains(IPoint2{time.X(kHandleFrame * GetTicksPerFrame()), values.Y(kHandleValue)})) {
      hits.push_back({});
    }
    return hits.empty() ? CurveHit::kNothing : CurveHit::kHandle;
  }
  void DragFCurveKey(TrackHit, const ValueAxis&, int pixelsDown) override {
    HoldValue(handleDrag, [this](int old) { return std::exchange(handleDrag, old); });
    handleDrag += pixelsDown;
  }

 private:
  struct Key {
    TimeValue time = 0;
    bool selected = false;
  };
  struct Clip final : TrackClipBase {
    using TrackClipBase::TrackClipBase;
    SuperClassId SuperClassID() const override { return {}; }
    Class_ID ClassID() const override { return {}; }
  };

  // To be called before a change, not after: it records the keys as they are and returns them for
  // editing. The callback swaps, so it works for undo and redo.
  std::vector<Key>& Held() {
    HoldValue(keys_, [this](const std::vector<Key>& old) { return std::exchange(keys_, old); });
    return keys_;
  }
  void Sort() { std::ranges::sort(keys_, {}, &Key::time); }

  std::vector<Key> keys_;
};

}  // namespace vantor::app
