// A tree read back from a scene file or a settings file deforms the skin as the saved one did, and
// a short or damaged file is refused without harm.

#include <functional>

#include <gmock/gmock.h>

#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

using Bytes = std::vector<std::byte>;

/// A skin with something of everything that the files hold.
class StoredSkin : public testing::Test {
 protected:
  // Settings and the muscle come before Attach, which stores the rest state and binds the mesh to
  // the tree as it then stands. The pose is deformed last, and its points are what a tree read
  // back has to reproduce.
  StoredSkin() {
    rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 5, 60}, {5, 10, 85}, {5, 10, 110}});
    // A second child of node 2, so that the stored tree has siblings as well as a chain.
    rig.Add(2, TranslationMatrix({25, 5, 65}));
    skin = std::make_unique<Skin>(rig);
    skin->SetMesh(rig.Tube(5.0f, 4, 8));
    musc& tree = *skin->tree;
    tree.set_bend_tension(1.5f, EditMode::kCurrent, 2);
    tree.set_twist_bias(0.2f, EditMode::kCurrent, 3);
    tree.set_radial_scale(1.3f, EditMode::kCurrent, 3);
    tree.set_blend_range(0.6f, EditMode::kCurrent, 3);
    tree.set_falloff(0.3f, EditMode::kCurrent, 2, kLinkStart, FalloffSlot::kBias);
    tree.table.Get(3)->SetPreserveVolume(true);
    tree.table.Get(2)->sections[kFirstList].groups[0].sections[1].SetKeyAtAngle(90.0f, 1.6f);
    skin->AddMuscle(2, 3);
    skin->Attach();
    skin->Deform(kRestTime, kDeformAll);
    rig.Pose(kPoseTime, {{}, RotateXMatrix(0.5f), RotateYMatrix(-0.8f), RotateZMatrix(0.7f)});
    // The update evaluates only what it has been told changed, so the turned nodes must be
    // reported before the pose is deformed.
    skin->NodesMoved();
    expected = skin->Deform(kPoseTime, kDeformAll);
  }

  Bytes Saved() const {
    ISave save;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
    // in a function that returns one.
    EXPECT_EQ(skin->tree->save(save), IOResult::kOk);
    return save.Bytes();
  }

  Bytes Written() const {
    ISave file;
    EXPECT_TRUE(skin->tree->write_crn(file));
    return file.Bytes();
  }

  /// A tree of `count` links read by `read`, or null when that fails.
  std::unique_ptr<musc> Read(const Bytes& bytes, bool scene, int count) const {
    // The caller's count, not the file's, sizes the tree before reading, which is how the reader
    // can notice a file made for another number of links.
    auto tree = std::make_unique<musc>();
    if (!tree->alloc(count)) return nullptr;
    ILoad in(bytes);
    const bool read = scene ? tree->load(in) == IOResult::kOk : tree->read_crn(in);
    return read ? std::move(tree) : nullptr;
  }

  /// The skin deformed at the pose by a tree read back, given the nodes as the modifier does.
  std::vector<Point3> DeformedBy(musc& tree) const {
    // Nodes are handed over by index from the skin's own tree, so the tree read back must not have
    // more links than that one.
    for (std::size_t i = 0; i < tree.links.size(); ++i)
      tree.links[i].node = skin->tree->links[i].node;
    // A copy of the fixture's attachments, so only the tree differs from the run that gave the
    // expected points. All links are marked because the copied set has no record of what this new
    // tree changed.
    AttachmentSet set(skin->set);
    set.MarkAllLinksChanged();
    Interval valid = kForever;
    tree.update(kPoseTime, valid, false, kDeformAll);
    // Without an object the deformed points are left in the set, from which they are returned.
    set.Deform(nullptr, tree, kPoseTime, kDeformAll);
    return set.points;
  }

  int LinkCount() const { return skin->tree->table.Count(); }

  Rig rig;
  std::unique_ptr<Skin> skin;
  std::vector<Point3> expected;
};

TEST_F(StoredSkin, ReadBackFromEitherFileDeformsAlike) {
  for (const bool scene : {true, false}) {
    const std::unique_ptr<musc> tree = Read(scene ? Saved() : Written(), scene, LinkCount());
    ASSERT_TRUE(tree) << (scene ? "scene" : "settings");
    // The tolerance grows with the skeleton: this one is 110 long in z, which allows about 0.0011.
    EXPECT_LE(FarthestApart(DeformedBy(*tree), expected), 1e-5f * rig.Size())
        << (scene ? "scene" : "settings");
    EXPECT_EQ(tree->links[3].radialScale, 1.3f) << (scene ? "scene" : "settings");
  }
}

TEST_F(StoredSkin, AFileForAnotherNumberOfLinksIsRefused) {
  for (const bool scene : {true, false}) {
    const Bytes bytes = scene ? Saved() : Written();
    // One link too few and one too many; either way the reader must refuse, not fill what fits.
    EXPECT_FALSE(Read(bytes, scene, LinkCount() - 1));
    EXPECT_FALSE(Read(bytes, scene, LinkCount() + 1));
  }
}

TEST_F(StoredSkin, ShortFilesAreRefusedAndDamagedOnesDoNoHarm) {
  for (const bool scene : {true, false}) {
    const Bytes bytes = scene ? Saved() : Written();
    // Lengths up to 64 bytes are tried one by one, then in steps of about 1/64 of the length,
    // which keeps long files quick. The full length is left out, as that one has to be read.
    for (std::size_t size = 0; size < bytes.size(); size += 1 + size / 64) {
      EXPECT_FALSE(Read(Bytes(bytes.begin(), bytes.begin() + size), scene, LinkCount()))
          << (scene ? "scene" : "settings") << " cut at " << size;
    }
    for (std::size_t place = 0; place < bytes.size(); place += 1 + place / 32) {
      Bytes damaged = bytes;
      // Inverts all eight bits of one byte.
      damaged[place] = ~damaged[place];
      // Some damage still leaves a readable file. The tree then has to go through a whole
      // deformation without crashing; where the points land is not compared.
      if (const std::unique_ptr<musc> tree = Read(damaged, scene, LinkCount())) DeformedBy(*tree);
    }
  }
}

TEST_F(StoredSkin, ALinkOutOfItsTreeOrInACycleIsRefused) {
  // Link 2 names a parent beyond the rig's six nodes; link 1 hangs below link 3, which itself
  // descends from it by way of link 2; link 0 is its own parent. Following parents upwards would
  // leave the table in the first case and never end in the others.
  for (const auto& [link, indices] : {std::pair{2, TreeIndices{.parent = 9}},
                                      {1, TreeIndices{.parent = 3, .firstChild = 2}},
                                      {0, TreeIndices{.parent = 0}}}) {
    musc copy(*skin->tree);
    copy.links[link].treeIndices = indices;
    ISave save;
    // Saving does not object to the bad indices, so the refusal has to come from reading.
    ASSERT_EQ(copy.save(save), IOResult::kOk);
    EXPECT_FALSE(Read(save.Bytes(), true, LinkCount())) << "link " << link;
  }
}

TEST_F(StoredSkin, ANumberFarBeyondWhatAnySkinHoldsIsRefused) {
  // Each was read, and threw the skin's points out of the floats.
  const std::vector<std::pair<const char*, std::function<void(musc&)>>> damages = {
      {"muscle gain",
       [](musc& tree) { tree.links[2].muscle.sections.at(0).targets.at(0).stretchGain = 7.5e22f; }},
      {"blend range", [](musc& tree) { tree.links[3].blendRange = 1e29f; }},
      {"muscle reach", [](musc& tree) { tree.links[2].muscle.bendReach.rise[0] = -1e20f; }},
  };
  // These numbers are finite, so a test for NaN or infinity would let them through; reading needs
  // limits on size. Writing accepts them, as the assertion on write_crn shows.
  for (const auto& [what, damage] : damages) {
    musc copy(*skin->tree);
    damage(copy);
    ISave file;
    ASSERT_TRUE(copy.write_crn(file));
    EXPECT_FALSE(Read(file.Bytes(), false, LinkCount())) << what;
  }
}

}  // namespace
}  // namespace vantor::carnelle
