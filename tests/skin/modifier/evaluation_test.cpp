// Evaluating skinned objects at any time, in any order, with saves in between.

#include <map>

#include "tests/skin/skin_fixture.h"

namespace vantor::carnelle {
namespace {

// One modifier is applied to two tubes, one twice as thick, and keyed turns then bend the chain
// under both. Both tubes must be selected before the skin is applied, so that they share it. The
// tests compare points across frames, and with the rest points.
class Evaluation : public SkinTest {
 protected:
  /// Two tubes of one modifier on the chain, whose middle bones turn over 20 frames.
  Evaluation() {
    chain = MakeChain();
    ImportTube();
    ImportTube("Thick", TubeObj({}, {kTubeLength, 0, 0}, 2 * kTubeRadius));
    driver.Select({"Tube", "Thick"});
    skin = &ApplySkin();
    PickRoot(*chain[0]);
    KeyTurn("Bone1", 20, 40);
    KeyTurn("Bone2", 10, -70);
  }

  SkinMod* skin = nullptr;
};

TEST_F(Evaluation, FramesInAnyOrderGiveTheSamePointsWithoutAttachingAgain) {
  std::map<std::pair<std::string, int>, std::vector<Point3>> first;
  for (const int frame : {0, 10, 20}) {
    for (const std::string name : {"Tube", "Thick"}) first[{name, frame}] = PointsOf(name, frame);
  }
  // The motion reaches the tubes.
  EXPECT_GT(FarthestApart(first[{"Tube", 0}], first[{"Tube", 10}]), 10);
  EXPECT_GT(FarthestApart(first[{"Thick", 10}], first[{"Thick", 20}]), 10);
  // A copy, so that attaching again later could not change what it is compared with.
  const std::vector<VertexAttachment> attached = SetOn("Tube", *skin).attachments;
  const int stamp = skin->linkTree->stamp;

  int saves = 0;
  // Frames repeat and run backwards, and the tubes swap their earlier order. Frame 10 comes up
  // three times, giving between0 to between2.
  for (const int frame : {20, 20, 0, 10, 10, 20, 0, 0, 10}) {
    for (const std::string name : {"Thick", "Tube"}) {
      EXPECT_LE(FarthestApart(PointsOf(name, frame), first[{name, frame}]), 1e-5f)
          << name << " at frame " << frame;
    }
    if (frame == 10) driver.Save(TempPath("between" + std::to_string(saves++) + ".vtr"));
  }
  // Equal points could also come from attaching afresh, so the stamps and attachments are compared
  // too.
  EXPECT_EQ(skin->linkTree->stamp, stamp);
  EXPECT_EQ(SetOn("Tube", *skin).treeStamp, stamp);
  EXPECT_TRUE(SameAttachments(SetOn("Tube", *skin).attachments, attached));
}

TEST_F(Evaluation, ATubeThatIsNotShownStillFollowsTheChain) {
  driver.Select({});
  driver.Time(10);
  EXPECT_GT(FarthestApart(PointsOf("Tube", 10), RestPointsOf("Tube")), 10);
  // No turn has begun at frame 0.
  EXPECT_LE(FarthestApart(PointsOf("Tube", 0), RestPointsOf("Tube")), 2e-3f * kTubeRadius);
}

}  // namespace
}  // namespace vantor::carnelle
