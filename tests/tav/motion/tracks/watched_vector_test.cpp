/*
 * Runs a table of writes, each on a fresh vector of six numbers, and checks that the index noted
 * by the vector is no later than the first element that differs from a copy taken before. An
 * earlier note passes as well, since it hides no change from a reader.
 */
#include "tav/motion/tracks/watched_vector.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace vantor::tav {
namespace {

// Whatever a writable access does, no element before the noted index has changed; so a reader that
// trusts the note never misses an edit.
TEST(WatchedVector, NoWriteReachesBeforeTheNotedIndex) {
  using Ints = WatchedVector<int>;
  const Ints other{7, 7};
  const std::vector<std::pair<const char*, std::function<void(Ints&)>>> writes = {
      {"subscript", [](Ints& v) { v[3] = -1; }},
      {"at", [](Ints& v) { v.at(2) = -1; }},
      {"front", [](Ints& v) { v.front() = -1; }},
      {"back", [](Ints& v) { v.back() = -1; }},
      {"data", [](Ints& v) { v.data()[4] = -1; }},
      {"begin", [](Ints& v) { v.begin()[1] = -1; }},
      {"end", [](Ints& v) { std::prev(v.end())[0] = -1; }},
      {"push_back", [](Ints& v) { v.push_back(-1); }},
      {"emplace_back", [](Ints& v) { v.emplace_back(-1); }},
      {"pop_back", [](Ints& v) { v.pop_back(); }},
      {"resize down", [](Ints& v) { v.resize(2); }},
      {"resize up", [](Ints& v) { v.resize(9); }},
      {"assign", [](Ints& v) { v.assign(6, -1); }},
      {"clear", [](Ints& v) { v.clear(); }},
      {"erase", [](Ints& v) { v.erase(v.begin() + 3); }},
      {"range for", [](Ints& v) { std::ranges::fill(v, -1); }},
      {"copy", [&](Ints& v) { v = other; }},
  };
  for (const auto& [name, write] : writes) {
    Ints watched{0, 1, 2, 3, 4, 5};
    watched.ForgetEdits();
    const std::vector<int> before = watched;
    write(watched);
    // Reading goes through a const reference, because a writable begin() could lower the note
    // itself and hide a miss.
    const std::vector<int>& after = watched;
    // For unequal lengths the shorter one ends the comparison: pop_back gives 5, and the resize to
    // 2 gives 2.
    const auto changed = std::ranges::mismatch(after, before).in1 - after.begin();
    EXPECT_LE(watched.FirstEdited(), changed) << name;
  }
}

}  // namespace
}  // namespace vantor::tav
