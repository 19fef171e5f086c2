/*
 * Tests that figures survive being saved, opened and cloned, that data in older layouts is
 * converted or explained, and that damaged data and failed writes are reported. Whole scenes go
 * through the driver and a file, while the damage and old-version tests build or alter chunks in
 * memory. Since opening replaces the scene, whatever is to be compared is copied out as values
 * beforehand.
 */
#include "host/scene/scene_file.h"

#include <cstring>

#include "tav/geometry/skel_object.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using enum BodyPart;

class FigureInSceneFile : public FigureTest {
 protected:
  FigureInSceneFile() {
    // ReadSceneChunks looks classes up in the registry that it is handed, so the plug-in's classes
    // are entered here apart from the driver's own.
    for (ClassDesc* descriptor : ClassDescriptors()) classes.Register(*descriptor);
  }

  FigureMaster& SaveAndOpen() {
    driver.Save(TempPath("scene"));
    driver.Open(TempPath("scene"));
    // The figure is found through the first node of the newly opened scene, so references to the
    // figure that was saved must not be used after this.
    return *MasterOf(*scene.Nodes().front());
  }

  /// The scene's chunks, without the checksum that would hide any damage from the plug-in.
  std::vector<std::byte> SceneChunks() {
    ISave save;
    EXPECT_EQ(WriteSceneChunks(scene, save), IOResult::kOk);
    return save.Bytes();
  }

  /// Where the contents of the first chunk with this id and length begin.
  static std::size_t Find(const std::vector<std::byte>& bytes, ChunkId id, std::uint32_t length) {
    // The header is written by ISave itself, so the bytes searched for have the same layout as in
    // the scene. The length is part of the pattern, which keeps a stray match of the id alone from
    // counting.
    ISave header;
    header.Write(id);
    header.Write(length);
    const auto found = std::ranges::search(bytes, header.Bytes());
    EXPECT_FALSE(found.empty()) << id;
    return found.end() - bytes.begin();
  }

  ClassRegistry classes;
};

TEST_F(FigureInSceneFile, EveryStructureKeepsItsTreeKeysAndPoses) {
  for (const CreationSettings& structure : {CreationSettings{},
                                            {.arms = false},
                                            {.spineLinks = 2,
                                            .neckLinks = 3,
                                            .tailLinks = 4,
                                            .fingers = 0,
                                            .toes = 2,
                                            .legLinks = 4}}) {
    driver.New();
    // The settings are read when a figure is built, so they have to be in place before MakeWalker.
    theCreationSettings = structure;
    const FigureMaster& saved = MakeWalker();
    const std::string tree = TreeOf(*saved.BodyNode());
    const auto record = CopyOfFigure(saved);
    const NodePoses poses = PosesOf(saved, 33 * kFrame);
    const Interval range = saved.footstepRange;

    const FigureMaster& loaded = SaveAndOpen();
    EXPECT_EQ(TreeOf(*loaded.BodyNode()), tree);
    for (const BodyPart track : kKeyedParts)
      EXPECT_EQ(FramesOf(loaded.Figure(), track), FramesOf(*record, track));
    ExpectSamePoses(PosesOf(loaded, 33 * kFrame), poses, kNodeTolerance);
    EXPECT_EQ(loaded.footstepRange, range);
    EXPECT_FALSE(loaded.BodyNode()->GetObject().IsRenderable());
    EXPECT_TRUE(loaded.NodeOf(kHead)->GetObject().IsRenderable());
    EXPECT_TRUE(loaded.FootstepsNode()->IsFrozen());
  }
}

TEST_F(FigureInSceneFile, AFigureStillBeingCreatedIsSavedStanding) {
  theCreationSettings.tailLinks = 3;
  driver.Create("Tavel");
  // The creation tool is still active after this drag, so the save meets a figure whose creation
  // has not been closed.
  driver.Drag(app::View::kFront, {50, 0, 0}, {50, 0, 200});
  const NodePoses standing = PosesOf(*MasterOf(*scene.Selection().at(0)), 0);
  ExpectSamePoses(PosesOf(SaveAndOpen(), 0), standing, kNodeTolerance);
}

TEST_F(FigureInSceneFile, AFigureFromBeforeNecksGetsOneOnlyWhileThePagesAreOpen) {
  const FigureMaster& master = MakeFigure();
  struct OldFigure {
    std::optional<int> version;  ///< None before the version was written.
    int neckLinks;
    bool pagesOpen;
    bool getsNeck;
    std::string told;
  };
  const OldFigure olds[] = {
      {{}, 0, true, true, "Please resave."},
      {{},
       0,
       false,
       false,
       "Resaving this VANTOR file will not work unless you load it while TAVEL's interface is "
       "up."},
      {1, 0, true, false, "This tavel has no neck.  Your VANTOR file cannot be salvaged."}};
  for (const OldFigure& old : olds) {
    // The pages are open only with a part selected and the motion panel showing. An empty
    // selection stands for a scene loaded without them.
    driver.Select(old.pagesOpen ? std::vector<std::string>{"Hero"} : std::vector<std::string>{});
    if (old.pagesOpen) driver.Panel(app::PanelTab::kMotion);
    ISave chunks;
    if (old.version) {
      chunks.BeginChunk(0x101);
      chunks.Write(*old.version);
      chunks.EndChunk();
    }
    chunks.BeginChunk(0x100);
    for (int part = 0; part < 16; ++part) chunks.Write(master.NumLinks(BodyPart{part}));
    // The neck count follows the sixteen part counts only in data that carries a version. Writing
    // it without one would shift the values after it.
    if (old.version) chunks.Write(old.neckLinks);
    chunks.Write(5), chunks.Write(5), chunks.Write(kHeight);
    chunks.EndChunk();

    const Pin loaded(new FigureMaster);
    ILoad file(chunks.Bytes());
    // Loading succeeds in all three cases, even where the neck cannot be added; the user learns of
    // it from the message alone.
    ASSERT_EQ(loaded->Load(file), IOResult::kOk);
    ASSERT_TRUE(file.Finish({}));
    EXPECT_EQ(loaded->NodeOf(kNeck) != nullptr, old.getsNeck) << old.told;
    EXPECT_THAT(driver.TakeMessages(),
                testing::ElementsAre("Obsolete version of tavel in VANTOR file.  " + old.told));
  }
}

TEST_F(FigureInSceneFile, TheFixedSpineBlocksOfOlderScenesComeBackTaperedByTheirPlace) {
  theCreationSettings.spineLinks = 4;
  const FigureMaster& master = MakeFigure();
  // Back to the defaults, so the four spine links after opening must come from the file and not
  // from the settings.
  theCreationSettings = {};
  std::vector<std::vector<Point3>> tapered;
  for (int link = 0; link < master.NumLinks(kSpine); ++link) {
    SkelObject& block = *SkelObjectOf(master.NodeOf(kSpine, link));
    tapered.push_back(block.GetRenderMesh(0).vertices);
    // The older kinds are taken as consecutive values from kWaist on, so link 2 gets kWaist + 2.
    block.SetPartType(static_cast<ShapeKind>(static_cast<int>(ShapeKind::kWaist) + link));
    // The old kind must look different here, or the equality after loading would hold even without
    // a conversion.
    ASSERT_NE(block.GetRenderMesh(0).vertices, tapered.back()) << link;
  }
  const FigureMaster& loaded = SaveAndOpen();
  for (int link = 0; link < loaded.NumLinks(kSpine); ++link) {
    SkelObject& block = *SkelObjectOf(loaded.NodeOf(kSpine, link));
    EXPECT_EQ(block.PartType(), ShapeKind::kSpineBlock) << link;
    EXPECT_EQ(block.GetRenderMesh(0).vertices, tapered[link]) << link;
  }
}

TEST_F(FigureInSceneFile, ACloneMovesAlikeAndIsItsOwn) {
  FigureMaster& master = MakeWalker();
  // Only the head is selected, and still the whole figure must be cloned.
  driver.Select({"Hero Head"});
  driver.Clone();
  FigureMaster& clone = *MasterOf(*scene.Selection().at(0));
  ASSERT_NE(&clone, &master);
  EXPECT_EQ(TreeOf(*clone.BodyNode()), TreeOf(*master.BodyNode()));
  ExpectSameMotion(clone.Figure(), master.Figure());
  const NodePoses poses = PosesOf(master, 33 * kFrame);
  driver.Select({"Hero"});
  driver.Delete();
  // Emptying the undo list drops what it keeps of the deleted figure, so the clone has to pose
  // from its own data.
  theHold.Clear();
  ExpectSamePoses(PosesOf(clone, 33 * kFrame), poses, 1e-3f);
}

TEST_F(FigureInSceneFile, ImpossibleCountsPartsAndOrdersAreRefused) {
  MakeFigure();
  const std::vector<std::byte> whole = SceneChunks();
  const std::size_t version = Find(whole, 0x101, 4), counts = Find(whole, 0x100, 80),
                    part = Find(whole, 0x200, 8);
  // Skips the 80 bytes of counts and the next chunk's header of 6 bytes, a 2-byte id and a 4-byte
  // length.
  const std::size_t nodes = counts + 80 + 6;
  // Each entry overwrites four bytes. The last one hits a header: 0x500102 is stored as 02 01 50
  // 00, which changes the id from 0x100 to 0x102 and leaves the length at 0x50, or 80.
  const std::pair<std::size_t, std::int32_t> damages[] = {
      {version, 3},         {counts + 4 * 8, 6}, {counts + 4 * 2, -1},  {counts + 4 * 17, 6},
      {counts + 4 * 19, 0}, {part, 23},          {part + 4, 16},        {part + 4, 5},
      {nodes, 0},           {nodes, 100000},     {counts - 6, 0x500102}};
  for (const auto& [offset, value] : damages) {
    // A fresh copy for each damage, so that a refusal can be due to one wrong value only.
    std::vector<std::byte> damaged = whole;
    std::memcpy(&damaged[offset], &value, sizeof value);
    Scene other;
    EXPECT_TRUE(ReadSceneChunks(other, classes, damaged)) << offset << " " << value;
  }
  Scene other;
  // ReadSceneChunks returns true on failure. The undamaged bytes must load, or the refusals above
  // would show nothing.
  EXPECT_FALSE(ReadSceneChunks(other, classes, whole));
}

TEST_F(FigureInSceneFile, AWriteErrorIsReported) {
  FigureMaster& master = MakeFigure();
  // The smaller limit stops the save near its beginning and the larger one further in, so errors
  // must be passed on from both places.
  for (const std::size_t room : {20u, 2000u}) {
    ISave save(room);
    EXPECT_EQ(master.Save(save), IOResult::kError) << room;
  }
  ISave save(10);
  EXPECT_EQ(master.NodeOf(kHead)->GetController().Save(save), IOResult::kError);
}

}  // namespace
}  // namespace vantor::tav
