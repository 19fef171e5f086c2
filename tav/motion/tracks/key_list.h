// The list that holds the keys of any track, and the edits that all tracks share.
//
// A list is an array of keys in step with a timing graph: key i lies at the time of point i. Some
// kinds of key have fields that belong to their place in the list, or are mere working storage, so
// a list moves its keys with the kind's own copy operation and never by assignment.
//
// Each kind of track gives these operations its own names: InsertLimbKey, MergeHeadPath and so on.
#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "host/geom/interval.h"
#include "tav/motion/tracks/key_times.h"
#include "tav/motion/tracks/range_set.h"
#include "tav/motion/tracks/timing_graph.h"

namespace vantor::tav {

/// `Keys` is a `std::vector` of keys, or a `WatchedVector` for a track that derives something
/// from its keys and wants to know where they changed.
template <class KeyType, void (&Copy)(KeyType& dst, const KeyType& src),
          class Keys = std::vector<KeyType>>
struct KeyList {
  using Key = KeyType;
  static void CopyKey(Key& dst, const Key& src) { Copy(dst, src); }

  Keys keys;
  TimingGraph graph;  ///< One point for each key.

  int Count() const { return static_cast<int>(keys.size()); }
  bool Empty() const { return keys.empty(); }
  TimeValue Frame(int i) const { return graph.Frame(i); }

  /// Key `i`, or the end key nearest to it. The list must not be empty.
  const Key& Clamped(int i) const { return keys[std::clamp(i, 0, Count() - 1)]; }

  void Clear() {
    keys.clear();
    InitTimingGraph(graph);
  }
};

/// Inserts `key` as key `index`, which the caller chooses to keep time order. Does nothing when
/// `frame` already has a key.
template <class List>
void InsertKey(List& list, typename List::Key key, int index, TimeValue frame) {
  if (GraphHasFrame(list.graph, frame)) return;
  InsertGraphPoint(list.graph, index, frame);
  list.keys.emplace_back();
  for (int i = list.Count() - 1; i > index; --i) List::CopyKey(list.keys[i], list.keys[i - 1]);
  List::CopyKey(list.keys[index], key);
}

/// Inserts `key` where its time puts it, unless that time has a key. Returns the index of the key
/// that now lies at `frame`.
template <class List>
int InsertKeyInOrder(List& list, const typename List::Key& key, TimeValue frame) {
  InsertKey(list, key, GraphCountUpTo(list.graph, frame), frame);
  return GraphKeyIndexAtFrame(list.graph, frame);
}

template <class List>
void DeleteKey(List& list, int index) {
  DeleteGraphPoint(list.graph, index);
  for (int i = index + 1; i < list.Count(); ++i) List::CopyKey(list.keys[i - 1], list.keys[i]);
  list.keys.pop_back();
}

/// Removes the keys with these indices, given in rising order, in one pass.
template <class List, class Indices>
void DeleteKeys(List& list, const Indices& indices) {
  if (std::ranges::empty(indices)) return;
  std::vector<GraphPoint>& points = list.graph.EditPoints();
  int kept = *std::ranges::begin(indices);
  for (int i = kept; i < list.Count(); ++i) {
    if (std::ranges::binary_search(indices, i)) continue;
    List::CopyKey(list.keys[kept], list.keys[i]);
    points[kept++] = points[i];
  }
  list.keys.resize(kept);
  points.resize(kept);
  RenumberGraph(list.graph);
}

/// Removes every key whose time lies in [a, b].
template <class List>
void DeleteKeysInRange(List& list, TimeValue a, TimeValue b) {
  DeleteKeys(list, KeysWithin(list.graph, a, b));
}

/// `dst` keeps its first `keep` keys and takes keys [first, end) of `src`, moved by `shift` ticks.
template <class List>
void JoinKeys(List& dst, int keep, const List& src, int first, int end, TimeValue shift) {
  end = std::max(first, end);
  dst.keys.resize(keep + end - first);
  for (int i = first; i < end; ++i) List::CopyKey(dst.keys[keep + i - first], src.keys[i]);
  JoinGraphs(dst.graph, keep, src.graph, first, end, shift);
}

/// Makes `dst` a copy of `src`, keys and graph.
template <class List>
void CopyKeys(List& dst, const List& src) {
  dst.keys.resize(src.keys.size());
  for (int i = 0; i < src.Count(); ++i) List::CopyKey(dst.keys[i], src.keys[i]);
  CopyTimingGraph(dst.graph, src.graph);
}

/// `dst` becomes the keys of `src` in [a, b], moved by -a.
template <class List>
void ExtractKeys(const List& src, List& dst, TimeValue a, TimeValue b) {
  JoinKeys(dst, 0, src, GraphCountBefore(src.graph, a), GraphCountUpTo(src.graph, b), -a);
}

/// `dst` keeps its keys before `time` and takes all of `src`, moved by `time`.
template <class List>
void SpliceKeysAt(const List& src, List& dst, TimeValue time) {
  JoinKeys(dst, GraphCountBefore(dst.graph, time), src, 0, src.Count(), time);
}

/// `dst` takes the keys of `src` from `time` on in place of its own. Its key exactly at `time`
/// stays unless `src` has one there too.
template <class List>
void ReplaceKeysFrom(List& dst, const List& src, TimeValue time) {
  const int keep = GraphHasFrame(src.graph, time) ? GraphCountBefore(dst.graph, time)
                                                  : GraphCountUpTo(dst.graph, time);
  JoinKeys(dst, keep, src, GraphCountBefore(src.graph, time), src.Count(), 0);
  RenumberGraph(dst.graph);
}

/// `result`, a third list, becomes the keys of `generated` within `ranges` and those of `base`
/// outside them.
template <class List>
void MergeKeys(const List& base, const List& generated, const RangeSet& ranges, List& result) {
  result.Clear();
  for (int i = 0; i < base.Count(); ++i) {
    if (RangeSetContains(ranges, base.Frame(i))) continue;
    CopyGraphPoint(result.graph, base.graph, result.Count(), i);
    List::CopyKey(result.keys.emplace_back(), base.keys[i]);
  }
  RenumberGraph(result.graph);
  for (int i = 0; i < generated.Count(); ++i) {
    if (RangeSetContains(ranges, generated.Frame(i))) {
      InsertKeyInOrder(result, generated.keys[i], generated.Frame(i));
    }
  }
}

}  // namespace vantor::tav
