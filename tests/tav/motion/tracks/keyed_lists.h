// Small key lists for tests.
#pragma once

#include <initializer_list>
#include <vector>

#include "tav/motion/tracks/key_list.h"

namespace vantor::tav {

template <class List>
struct TimedKey {
  TimeValue frame;
  typename List::Key key;
};

// Each key goes in at the list's current count, so the list keeps the order written and nothing is
// sorted here: {0, a}, {160, b} puts a at index 0 and b at index 1.
template <class List>
List ListOf(std::initializer_list<TimedKey<List>> keys) {
  List list;
  for (const auto& [frame, key] : keys) InsertKey(list, key, list.Count(), frame);
  return list;
}

inline std::vector<TimeValue> FramesOf(const TimingGraph& graph) {
  std::vector<TimeValue> frames;
  frames.reserve(graph.Count());
  for (int i = 0; i < graph.Count(); ++i) frames.push_back(graph.Frame(i));
  return frames;
}

}  // namespace vantor::tav
