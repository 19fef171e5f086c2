// Evaluating skinned objects at any time, in any order, with saves in between.

#include <map>

#include "host/geom/angle.h"
#include "tests/skin/skin_fixture.h"

namespace vantor::carnelle {
namespace {

class Evaluation : public SkinTest {
 protected:
  /// Two tubes of one modifier on the chain, whose middle bones turn over 20 frames.
  Evaluation() {
    skin = &SkinnedTubes();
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
  const std::vector<VertexAttachment> attached = SetOn("Tube", *skin).attachments;
  const int stamp = skin->linkTree->stamp;

  int saves = 0;
  for (const int frame : {20, 20, 0, 10, 10, 20, 0, 0, 10}) {
    for (const std::string name : {"Thick", "Tube"}) {
      EXPECT_LE(FarthestApart(PointsOf(name, frame), first[{name, frame}]), 1e-5f)
          << name << " at frame " << frame;
    }
    if (frame == 10) driver.Save(TempPath("between" + std::to_string(saves++) + ".vtr"));
  }
  EXPECT_EQ(skin->linkTree->stamp, stamp);
  EXPECT_EQ(SetOn("Tube", *skin).treeStamp, stamp);
  EXPECT_TRUE(SameAttachments(SetOn("Tube", *skin).attachments, attached));
}

TEST_F(Evaluation, ATubeThatIsNotShownStillFollowsTheChain) {
  driver.Select({});
  driver.Time(10);
  EXPECT_GT(FarthestApart(PointsOf("Tube", 10), RestPointsOf("Tube")), 10);
  EXPECT_LE(FarthestApart(PointsOf("Tube", 0), RestPointsOf("Tube")), 2e-3f * kTubeRadius);
}

TEST_F(SkinTest, AMeshThatChangesBelowTheSkinIsFittedAgainAndStillFollows) {
  SkinMod& skin = SkinnedTube();
  chain[2]->SetNodeTM(0, RotateZMatrix(Radians(40)) * TranslationMatrix({60, 0, 0}));
  const std::vector<Point3> thinBent = PointsOf("Tube");
  chain[2]->SetNodeTM(0, TranslationMatrix({60, 0, 0}));
  PointsOf("Tube");

  // The mesh swells by half about its axis, as if an earlier step had changed it.
  auto& mesh = dynamic_cast<TriObject&>(driver.NodeNamed("Tube").GetObject());
  for (Point3& point : mesh.Points()) point = {point.x, point.y * 1.5f, point.z * 1.5f};
  mesh.PointsChanged();
  const int stamp = skin.linkTree->stamp;
  EXPECT_LE(FarthestApart(PointsOf("Tube"), RestPointsOf("Tube")), 2e-3f * 1.5f * kTubeRadius);
  EXPECT_EQ(SetOn("Tube", skin).treeStamp, stamp);

  // Bent again, each point lies on the same ray from its ring's centre as before, half as far
  // again from it.
  chain[2]->SetNodeTM(0, RotateZMatrix(Radians(40)) * TranslationMatrix({60, 0, 0}));
  const std::vector<Point3> thickBent = PointsOf("Tube");
  for (int ring = 0; ring < kTubeRings; ++ring) {
    const Point3 thinCentre = RingCentre(thinBent, ring);
    const Point3 thickCentre = RingCentre(thickBent, ring);
    for (int k = 0; k < kTubeSegments; ++k) {
      const int i = ring * kTubeSegments + k;
      EXPECT_THAT(thickBent[i] - thickCentre, IsNear((thinBent[i] - thinCentre) * 1.5f, 0.05f))
          << "ring " << ring << " point " << k;
    }
  }
}

}  // namespace
}  // namespace vantor::carnelle
