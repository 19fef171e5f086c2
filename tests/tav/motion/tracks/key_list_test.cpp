/*
 * Checks that keys and their graph points stay paired while lists are inserted into, cut, spliced
 * and merged. The central test applies random edits both to a float track and to an ordered map,
 * then compares the two after each edit. The remaining tests cover what the map cannot express:
 * flags that belong to a slot, sets of ranges, and the foot states and stride timing that leg and
 * limb splices adjust.
 */
#include "tav/motion/tracks/key_list.h"

#include <iterator>
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "tav/motion/tracks/float_path.h"
#include "tav/motion/tracks/horizontal_path.h"
#include "tav/motion/tracks/leg_dist_path.h"
#include "tav/motion/tracks/limb_path.h"
#include "tests/tav/motion/tracks/keyed_lists.h"

namespace vantor::tav {
namespace {

using testing::ElementsAre;
using enum FootState;

// A key list beside the map from time to value that it should behave as.
struct Modelled {
  FloatPath list;
  std::map<TimeValue, float> model;

  // The map's emplace leaves an existing entry alone, so the model expects an insertion at an
  // occupied frame to keep the old key and drop the new value.
  void Insert(TimeValue frame, float value) {
    InsertKeyInOrder(list, value, frame);
    model.emplace(frame, value);
  }
};

// Values count upward and do not repeat, so a value that ends up at the wrong frame is noticed.
// The fixed seed makes a failing round repeatable.
class RandomEdits {
 public:
  // Forty possible frames for lists this small make shared frames and hits on range ends frequent.
  TimeValue Time() { return static_cast<TimeValue>(random_() % 40); }

  Modelled Fresh() {
    Modelled fresh;
    // Up to 9 insertions, or none, so empty lists take part as well; repeated frames can leave
    // fewer keys.
    for (int n = Time() / 4; n > 0; --n) fresh.Insert(Time(), ++value_);
    return fresh;
  }

  void Edit(Modelled& subject) {
    auto& [list, model] = subject;
    const Modelled other = Fresh();
    const TimeValue a = Time(), b = a + Time() / 2;
    const auto inside = [&](const auto& key) { return a <= key.first && key.first <= b; };
    switch (random_() % 7) {
      case 0:
        return subject.Insert(a, ++value_);
      case 1:
        if (list.Empty()) return;
        // The map is in frame order, so its nth entry matches key n. The emptiness check above
        // must come first, since the remainder by a count of zero is undefined.
        model.erase(std::next(model.begin(), a % list.Count()));
        return DeleteFloatKey(list, a % list.Count());
      case 2:
        std::erase_if(model, inside);
        return DeleteKeysInRange(list, a, b);
      case 3:
        model.clear();
        for (const auto& key : other.model) {
          // An extracted range starts over at zero: with a = 10, a key at frame 13 moves to 3. The
          // previous contents of the destination are gone.
          if (inside(key)) model.emplace(key.first - a, key.second);
        }
        return ExtractFloatPathRange(other.list, list, a, b);
      case 4:
        // A splice drops everything from a onward, even when the other list is empty, and then
        // adds the other list shifted by a.
        model.erase(model.lower_bound(a), model.end());
        for (const auto& [frame, value] : other.model) model[frame + a] = value;
        return SpliceFloatPathAt(other.list, list, a);
      case 5:
        // Here frames are not shifted, and the list's own key exactly at a survives unless the
        // other list has one there to overwrite it.
        model.erase(model.upper_bound(a), model.end());
        for (const auto& [frame, value] : other.model) {
          if (frame >= a) model[frame] = value;
        }
        return ReplaceFloatPathFrom(list, other.list, a);
      default:
        std::erase_if(model, inside);
        std::ranges::copy_if(other.model, std::inserter(model, model.end()), inside);
        // The list is also the destination, so the source is passed as a copy that the merge
        // cannot overwrite while reading.
        return MergeFloatPath(FloatPath(list), other.list, {{{a, b}}}, list);
    }
  }

 private:
  std::mt19937 random_{7};
  float value_ = 0;
};

TEST(KeyList, RandomEditsKeepValuesWithTheirTimes) {
  RandomEdits edits;
  Modelled subject;
  for (int round = 0; round < 2000; ++round) {
    edits.Edit(subject);
    const FloatPath& list = subject.list;
    ASSERT_EQ(list.Count(), std::ssize(subject.model)) << round;
    ASSERT_EQ(list.graph.Count(), list.Count()) << round;
    for (int i = 0; const auto& [frame, value] : subject.model) {
      ASSERT_EQ(list.Frame(i), frame) << round;
      ASSERT_EQ(list.keys[i], value) << round;
      // At a key's frame the graph must give exactly the key's index, which is what lets
      // evaluation by time find the right key.
      ASSERT_EQ(GraphUAtFrame(list.graph, frame), i++) << round;
    }
  }
}

TEST(KeyList, InsertsOneOfItsOwnKeysWhileGrowing) {
  FloatPath path = ListOf<FloatPath>({{0, 5}});
  // The argument refers into the list's own storage, which growth may move, so the value has to
  // survive the reallocation.
  for (TimeValue frame = 1; frame < 100; ++frame) InsertFloatKey(path, path.keys[0], frame, frame);
  EXPECT_THAT(path.keys, testing::Each(5));
}

TEST(KeyList, ForwardFlagsStayInTheirSlots) {
  auto path = ListOf<HorizontalPath>({{100, {.offsetRatio = 1}}});
  path.keys[0].forward = false;
  // The new key goes in front, yet slot 0 keeps its false flag while the older key, recognisable
  // by ratio 1, moves to slot 1 and reads true.
  InsertHorizontalKey(path, {.offsetRatio = 2}, 0, 0);
  EXPECT_THAT(path.keys, ElementsAre(HorizontalKey{.offsetRatio = 2, .forward = false},
                                     HorizontalKey{.offsetRatio = 1, .forward = true}));
}

TEST(RangeSet, AddingJoinsOnlyWhatTheNewRangeBridges) {
  struct Case {
    std::vector<IntPair> before;
    IntPair added;
    std::vector<IntPair> after;
  };
  // Ranges join where an end of the new one falls within or touches them, and a range lying
  // between two joined ones is absorbed, as 12 to 14 is. A new range that merely covers an old one
  // is appended beside it, as with 0 to 100.
  for (const Case& c : std::initializer_list<Case>{
           {{{0, 10}}, {5, 8}, {{0, 10}}},
           {{{0, 10}}, {10, 15}, {{0, 15}}},
           {{{0, 10}, {20, 30}}, {15, 25}, {{0, 10}, {15, 30}}},
           {{{20, 30}}, {0, 100}, {{20, 30}, {0, 100}}},
           {{{0, 10}, {50, 60}, {12, 14}, {20, 30}}, {5, 25}, {{0, 30}, {50, 60}}},
           {{{20, 30}, {0, 10}}, {5, 25}, {{0, 30}}},
           {{{0, 100}, {40, 50}}, {10, 45}, {{0, 100}}}}) {  // Joined, not cut back to 50.
    RangeSet set{c.before};
    AddRangeToSet(set, c.added.first, c.added.second);
    EXPECT_EQ(set.ranges, c.after);
  }
}

TEST(LegDistPath, SpliceReconcilesFootStatesOnlyWithAKeyThatItReplaces) {
  const auto clip = ListOf<LegDistPath>({{0, {.state = {kLift, kTouch}}}});
  const auto motion = ListOf<LegDistPath>({{0, {}}, {100, {.state = {kTouch, kLift}}}});
  LegDistPath path = motion;
  // The old key at 100 is replaced, and its states are weighed against the clip's: touch before
  // lift gives kTrans, lift before touch gives kPlant. One frame later, the old key stays and the
  // clip's states go in unchanged.
  SpliceLegDistPathAt(clip, path, 100);
  EXPECT_THAT(path.keys.back().state, ElementsAre(kTrans, kPlant));
  path = motion;
  SpliceLegDistPathAt(clip, path, 101);
  EXPECT_THAT(path.keys.back().state, ElementsAre(kLift, kTouch));
}

TEST(LimbPath, SpliceFinishesTheStrideInProgress) {
  auto motion = ListOf<LimbPath>({{0, {.state = kTouch}},
                                  {100, {.state = kLift}},
                                  {150, {.state = kTrans}},
                                  {200, {.state = kTouch}},
                                  {300, {.state = kLift}}});
  motion.graph.Marks(2) = {.stepFraction = 0.5f, .anchorBase = 100};
  const auto clip =
      ListOf<LimbPath>({{0, {.state = kTrans}}, {120, {.state = kTouch}}, {220, {.state = kLift}}});
  for (const TimeValue time : {50, 180}) {  // On the ground, and in the air.
    LimbPath path = motion;
    SpliceLimbPathAt(clip, path, time, time + 120);
    // For time 50 the frames are 0, 100, 135, 170 and 270. The lift at 100 is kept, the clip's
    // touch lands at time + 120, and the airborne key is placed halfway between them. The clip's
    // own first key is left out.
    EXPECT_THAT(FramesOf(path.graph),
                ElementsAre(0, 100, (100 + time + 120) / 2, time + 120, time + 220));
    EXPECT_EQ(path.keys[3].state, kTouch);
  }

  LimbPath empty;
  SpliceLimbPathAt(LimbPath{}, empty, 100, 100);
  SpliceLimbPathAt(clip, empty, 100, 220);
  EXPECT_THAT(FramesOf(empty.graph), ElementsAre(220, 320));
}

TEST(LimbPath, OnlyAClipFromTheVeryStartTurnsAPlantIntoATouch) {
  const auto path = ListOf<LimbPath>({{50, {.state = kPlant}}, {100, {.state = kPlant}}});
  LimbPath clip;
  // Frames are shifted back by 20, so 50 and 100 become 30 and 80. The second call starts at 51
  // and therefore keeps just the later key, whose plant stays a plant.
  ExtractLimbPathRange(path, clip, 20, 0, 100);
  EXPECT_THAT(FramesOf(clip.graph), ElementsAre(30, 80));
  EXPECT_EQ(clip.keys[0].state, kTouch);
  ExtractLimbPathRange(path, clip, 20, 51, 100);
  EXPECT_EQ(clip.keys[0].state, kPlant);
}

}  // namespace
}  // namespace vantor::tav
