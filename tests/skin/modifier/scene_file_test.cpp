// The modifier and its objects' attachments in the scene file.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>

#include "host/app/user_error.h"
#include "tests/skin/skin_fixture.h"

namespace vantor::carnelle {
namespace {

constexpr int kLinkPage = static_cast<int>(Page::kLink);
std::vector<std::byte> BytesOf(const ISave& save) { return save.Bytes(); }

class SceneFile : public SkinTest {};

TEST_F(SceneFile, ASkinnedTubeComesBackAttachedAndFollowing) {
  SkinMod& skin = SkinnedTube();
  // Settings that only the links' own chunks hold.
  driver.Level(1);
  SelectLinkAt(75);
  ASSERT_TRUE(skin.linkTree->is_selected(3));
  driver.Set(kLinkPage, "1017", 1.75);
  driver.Set(kLinkPage, "1018", 0.9);
  driver.Set(kLinkPage, "1020", 0.3);
  driver.Click(kLinkPage, "1030");
  KeyTurn("Bone2", 10, 50);
  const std::vector<Point3> bent = PointsOf("Tube", 10);
  const std::vector<Point3> standing = PointsOf("Tube", 0);
  const std::vector<VertexAttachment> attached = SetOn("Tube", skin).attachments;
  const Link saved = *skin.LinkAt(3);
  driver.Save(TempPath("skinned.vtr"));

  driver.New();
  driver.Open(TempPath("skinned.vtr"));
  SkinMod& loaded = SkinOf(driver.NodeNamed("Tube"));
  ASSERT_NE(loaded.linkTree, nullptr);
  EXPECT_EQ(loaded.NumRefs(), 4);
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(loaded.GetReference(slot), &driver.NodeNamed("Bone" + std::to_string(slot)));
  }
  const Link& link = *loaded.LinkAt(3);
  EXPECT_EQ(link.radialScale, saved.radialScale);
  EXPECT_EQ(link.blendRange, saved.blendRange);
  EXPECT_EQ(link.blendBias, saved.blendBias);
  EXPECT_EQ(link.paramFlags, saved.paramFlags);
  EXPECT_TRUE(link.paramFlags.Has(ParamFlag::kPreserveVolume));

  EXPECT_LE(FarthestApart(PointsOf("Tube", 10), bent), 1e-4f);
  const AttachmentSet& set = SetOn("Tube", loaded);
  EXPECT_EQ(set.treeStamp, loaded.linkTree->stamp);
  EXPECT_TRUE(SameAttachments(set.attachments, attached));
  EXPECT_LE(FarthestApart(PointsOf("Tube", 0), standing), 1e-4f);
}

TEST_F(SceneFile, ARigidSkinComesBackRigidAndBendsAgainWhenSwitchedBack) {
  SkinnedTube();
  KeyTurn("Bone2", 10, 50);
  const std::vector<Point3> bending = PointsOf("Tube", 10);
  driver.Select({"Tube"});
  driver.Panel(app::PanelTab::kModify);
  driver.Click(static_cast<int>(Page::kDisplay), "1127");
  const std::vector<Point3> rigid = PointsOf("Tube", 10);
  ASSERT_GT(FarthestApart(rigid, bending), 0.1f);
  driver.Save(TempPath("rigid.vtr"));

  driver.New();
  driver.Open(TempPath("rigid.vtr"));
  EXPECT_LE(FarthestApart(PointsOf("Tube", 10), rigid), 1e-4f);
  driver.Select({"Tube"});
  driver.Panel(app::PanelTab::kModify);
  driver.Click(static_cast<int>(Page::kDisplay), "1123");
  EXPECT_LE(FarthestApart(PointsOf("Tube", 10), bending), 1e-4f);
}

TEST_F(SceneFile, ACutFileIsRefusedAtEveryLength) {
  SkinnedTube();
  PointsOf("Tube");
  driver.Save(TempPath("whole.vtr"));
  std::ifstream in(TempPath("whole.vtr"), std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GT(whole.size(), 1000u);
  for (const double part : {0.1, 0.5, 0.8, 0.95, 0.999}) {
    const auto length = static_cast<std::size_t>(part * static_cast<double>(whole.size()));
    const auto cut = TempPath("cut.vtr");
    std::ofstream(cut, std::ios::binary) << whole.substr(0, length);
    EXPECT_THROW(driver.Open(cut), app::UserError) << length << " of " << whole.size();
  }
  driver.Open(TempPath("whole.vtr"));
  EXPECT_NE(SkinOf(driver.NodeNamed("Tube")).linkTree, nullptr);
}

// The chunks alone, read back into a fresh modifier.
class ModifierChunks : public SkinTest {
 protected:
  IOResult LoadInto(SkinMod& skin, const std::vector<std::byte>& bytes) {
    ILoad load(bytes);
    return skin.Load(load);
  }
  std::vector<std::byte> Saved(SkinMod& skin) {
    ISave save;
    EXPECT_EQ(skin.Save(save), IOResult::kOk);
    return BytesOf(save);
  }
};

TEST_F(ModifierChunks, AModifierWithoutATreeComesBackWithout) {
  SkinMod empty;
  empty.keyPoints = 6;
  empty.sectionPoints = 42;
  SkinMod loaded;
  ASSERT_EQ(LoadInto(loaded, Saved(empty)), IOResult::kOk);
  EXPECT_EQ(loaded.linkTree, nullptr);
  EXPECT_EQ(loaded.keyPoints, 6);
  EXPECT_EQ(loaded.sectionPoints, 42);
  EXPECT_EQ(loaded.NumRefs(), 0);
}

// A point attached five million million units from its curve, which no load takes.
TEST_F(ModifierChunks, ASetThatNoLoadWouldTakeIsNotSaved) {
  SkinMod& skin = SkinnedTube();
  PointsOf("Tube");
  SkinModData& data = *DataOf(*driver.NodeNamed("Tube").ContextOf(skin));
  ISave whole;
  ASSERT_EQ(skin.SaveObjectData(whole, data), IOResult::kOk);
  VertexAttachment& first = data.attachmentSet->attachments[0];
  ASSERT_TRUE(first.IsFlexible());
  first.distance = 5e12f;
  ISave far;
  EXPECT_EQ(skin.SaveObjectData(far, data), IOResult::kError);
}

// A rigid skin holds its points as local offsets. Once a bone is deleted it has no tree, and is
// made to bend again: its set still holds offsets, and it is saved, though nothing of it is kept.
TEST_F(ModifierChunks, ASetWithoutATreeIsSavedInWhateverFormItHolds) {
  SkinMod& skin = SkinnedTube();
  PointsOf("Tube");
  SkinModData& data = *DataOf(*driver.NodeNamed("Tube").ContextOf(skin));
  VertexAttachment& first = data.attachmentSet->attachments[0];
  ASSERT_TRUE(first.IsFlexible());
  first.u = 37.5f;  // An offset's third coordinate, which no place along a curve can be.
  skin.linkTree.reset();
  ISave save;
  EXPECT_EQ(skin.SaveObjectData(save, data), IOResult::kOk);
}

TEST_F(ModifierChunks, AFullDiskIsReported) {
  SkinMod& skin = SkinnedTube();
  PointsOf("Tube");
  for (const std::size_t room : {std::size_t{0}, std::size_t{20}, std::size_t{400}}) {
    ISave tight(room);
    EXPECT_EQ(skin.Save(tight), IOResult::kError) << room;
    ISave tightData(room);
    EXPECT_EQ(skin.SaveObjectData(tightData, *DataOf(*driver.NodeNamed("Tube").ContextOf(skin))),
              IOResult::kError)
        << room;
  }
}

TEST_F(ModifierChunks, SettingsOutsideTheirRangesAreRefused) {
  const auto spoil = [](auto field, int value) {
    return [field, value](SkinMod& skin) { skin.*field = value; };
  };
  const std::vector<std::function<void(SkinMod&)>> spoilers = {
      spoil(&SkinMod::keyPoints, 0),        spoil(&SkinMod::keyPoints, -4),
      spoil(&SkinMod::sectionIntervals, 0), spoil(&SkinMod::sectionPoints, 0),
      spoil(&SkinMod::sectionPoints, 9999), spoil(&SkinMod::refCount, -1),
      spoil(&SkinMod::refCount, 1 << 20),
  };
  for (std::size_t i = 0; i < spoilers.size(); ++i) {
    SkinMod spoilt;
    spoilers[i](spoilt);
    SkinMod loaded;
    EXPECT_NE(LoadInto(loaded, Saved(spoilt)), IOResult::kOk) << "case " << i;
  }
}

TEST_F(ModifierChunks, ALinkWhoseFramesNoSkinCouldHoldIsRefused) {
  SkinMod& skin = SkinnedTube();
  Link& link = *skin.LinkAt(2);
  const Link whole = link;
  const auto loads = [&](const auto& spoil) {
    spoil(link);
    const std::vector<std::byte> bytes = Saved(skin);
    link = whole;
    SkinMod loaded;
    return LoadInto(loaded, bytes);
  };
  ASSERT_EQ(loads([](Link&) {}), IOResult::kOk);
  // A turn and a move keep the frame rigid.
  EXPECT_EQ(loads([](Link& spoilt) {
              spoilt.restWorld = spoilt.restWorld * Matrix44::RotationAboutAxis(2, 30.0f);
              spoilt.restWorld.m[3][0] += 40.0f;
            }),
            IOResult::kOk);
  // An axis too short to invert in floats sent the reattached skin to infinity.
  EXPECT_NE(loads([](Link& spoilt) {
              spoilt.restWorld.m[1] = {0.0f, 3.6e-43f, 0.0f, 0.0f};
            }),
            IOResult::kOk);
  EXPECT_NE(loads([](Link& spoilt) {
              for (int axis = 0; axis < 3; ++axis) spoilt.restWorld.m[0][axis] *= 2.0f;
            }),
            IOResult::kOk);
  // A sheared frame: its last axis leans towards its first.
  EXPECT_NE(loads([](Link& spoilt) {
              for (int axis = 0; axis < 3; ++axis) {
                spoilt.restLocal.m[2][axis] += 0.5f * spoilt.restLocal.m[0][axis];
              }
            }),
            IOResult::kOk);
  // A turned node offset is one, as a mirrored or turned node gives.
  EXPECT_EQ(
      loads([](Link& spoilt) { spoilt.nodeOffset = RotateYMatrix(2.5f) * spoilt.nodeOffset; }),
      IOResult::kOk);
  // Its node offset is a number no figure reaches: a reattached skin went to infinity.
  EXPECT_NE(loads([](Link& spoilt) { spoilt.nodeOffset[0].x = 7.4e19f; }), IOResult::kOk);
  // Its node offset is no turn: a child's frame relative to it could not be inverted in floats,
  // and the child's twist, and with it every point on the child, became NaN.
  EXPECT_NE(loads([](Link& spoilt) {
              spoilt.nodeOffset[0] = {1.17549e-38f, 2.26e-41f, 0.0f};
            }),
            IOResult::kOk);
  // The frame of the tree's root turns and moves, but neither shrinks along an axis (every rigid
  // point went to infinity) nor moves beyond a scene's numbers.
  Matrix3& root = skin.linkTree->rootTM;
  const Matrix3 rigid = root;
  const auto rootLoads = [&](const Matrix3& frame) {
    root = frame;
    const std::vector<std::byte> bytes = Saved(skin);
    root = rigid;
    SkinMod loaded;
    return LoadInto(loaded, bytes);
  };
  EXPECT_EQ(rootLoads(RotateZMatrix(-1.2f) * TranslationMatrix({30, -4e5f, 2})), IOResult::kOk);
  EXPECT_NE(rootLoads(Matrix3({1.1e-33f, 0, 0}, {0, 1, 0}, {0, 0, 1})), IOResult::kOk);
  EXPECT_NE(rootLoads(TranslationMatrix({3e38f, 0, 0})), IOResult::kOk);
}

TEST_F(ModifierChunks, ObjectDataWithoutASetOrWithTooFewPointsLoadsRightOrNotAtAll) {
  SkinMod& skin = SkinnedTube();
  PointsOf("Tube");
  SkinModData& data = *DataOf(*driver.NodeNamed("Tube").ContextOf(skin));

  // An object that was never evaluated has no set: its 0x2501 is empty.
  SkinModData bare;
  ISave bareSave;
  ASSERT_EQ(skin.SaveObjectData(bareSave, bare), IOResult::kOk);
  std::unique_ptr<LocalModData> fromBare;
  ILoad bareLoad(bareSave.Bytes());
  ASSERT_EQ(skin.LoadObjectData(bareLoad, fromBare), IOResult::kOk);
  EXPECT_EQ(static_cast<SkinModData&>(*fromBare).attachmentSet, nullptr);

  ISave save;
  ASSERT_EQ(skin.SaveObjectData(save, data), IOResult::kOk);
  std::unique_ptr<LocalModData> whole;
  ILoad wholeLoad(save.Bytes());
  ASSERT_EQ(skin.LoadObjectData(wholeLoad, whole), IOResult::kOk);
  EXPECT_TRUE(SameAttachments(static_cast<SkinModData&>(*whole).attachmentSet->attachments,
                              data.attachmentSet->attachments));

  // Claiming more points than there are attachments.
  ISave short_;
  short_.BeginChunk(0x2504);
  short_.WriteChunk(0x2501, skin.linkTree->stamp, std::int32_t{5});
  short_.WriteChunk(0x2502, Matrix3{});
  for (int point = 0; point < 4; ++point) {
    short_.BeginChunk(0x2503);
    ASSERT_EQ(data.attachmentSet->attachments[point].Save(short_), IOResult::kOk);
    short_.EndChunk();
  }
  short_.EndChunk();
  std::unique_ptr<LocalModData> fromShort;
  ILoad shortLoad(short_.Bytes());
  EXPECT_NE(skin.LoadObjectData(shortLoad, fromShort), IOResult::kOk);
}

TEST_F(ModifierChunks, APointOffItsCurveOrASetBeyondAnySkinsNumbersIsRefused) {
  SkinMod& skin = SkinnedTube();
  PointsOf("Tube");
  const std::vector<VertexAttachment>& attached =
      DataOf(*driver.NodeNamed("Tube").ContextOf(skin))->attachmentSet->attachments;
  ASSERT_TRUE(attached[0].IsFlexible());
  const auto loads = [&](VertexAttachment first, const Matrix3& transform = {}) {
    ISave save;
    save.BeginChunk(0x2504);
    save.WriteChunk(0x2501, skin.linkTree->stamp, static_cast<std::int32_t>(attached.size()));
    save.WriteChunk(0x2502, transform);
    for (std::size_t point = 0; point < attached.size(); ++point) {
      save.BeginChunk(0x2503);
      EXPECT_EQ((point == 0 ? first : attached[point]).Save(save), IOResult::kOk);
      save.EndChunk();
    }
    save.EndChunk();
    std::unique_ptr<LocalModData> loaded;
    ILoad load(save.Bytes());
    return skin.LoadObjectData(load, loaded);
  };
  struct Case {
    float distance, u;
  };
  // Along the curve the place is cubed, so a place of a million million already leaves the floats.
  for (const auto& [distance, u] :
       {Case{5.0f, 1.47e38f}, {5.0f, 1e12f}, {5.0f, -1e12f}, {5.0f, 1.0001f}, {1e30f, 0.5f}}) {
    VertexAttachment spoilt = attached[0];
    spoilt.distance = distance;
    spoilt.u = u;
    EXPECT_NE(loads(spoilt), IOResult::kOk) << distance << " at " << u;
  }
  VertexAttachment atTheEnd = attached[0];
  atTheEnd.u = 1.0f;
  EXPECT_EQ(loads(atTheEnd), IOResult::kOk);
  // The object's transform when it was attached, sheared past the floats' reach: the points that
  // were made rigid again through it came back NaN.
  EXPECT_NE(loads(attached[0], Matrix3({1, 1.03846e34f, 0}, {0, 1, 0}, {0, 0, 1}, {})),
            IOResult::kOk);
  // Or flattened so far that its inverse scales by 1.7e38: deformed points went back into the
  // object's space at infinity.
  EXPECT_NE(loads(attached[0], Matrix3({1, 0, 0}, {0, 1, 0}, {0, 0, 5.78582e-39f}, {})),
            IOResult::kOk);
  EXPECT_EQ(loads(attached[0], Matrix3({2, 0.5f, 0}, {0, 1, 0}, {0, 0, -1}, {40, -25, 1e4f})),
            IOResult::kOk);
  // A rigid skin holds its points as offsets, whose third coordinate is a length.
  skin.deformFlags.Clear(DeformStage::kLinks);
  VertexAttachment offset = attached[0];
  offset.u = 500.0f;
  EXPECT_EQ(loads(offset), IOResult::kOk);
}

}  // namespace
}  // namespace vantor::carnelle
