/*
 * Checks that a scene comes back whole from its file, and that a file or a plug-in which cannot be
 * used is refused with a reason and leaves what was there alone. The fixture fills one scene with
 * a rope, a hook and two meshes that share a modifier; tests then save it to a folder of their own
 * or to bytes in memory, damage those, and load them again. Loading and saving answer with an
 * optional message, so an empty optional means success. The last test works on the chunk stream
 * alone, without a scene.
 */
#include "host/scene/scene_file.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "host/scene/camera_object.h"
#include "host/scene/tri_object.h"
#include "host/scene/whole_file.h"
#include "tests/host/scene/rope_scene.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Optional;

class SceneFile : public RopeScene {
 protected:
  void SetUp() override {
    RopeScene::SetUp();
    fs::create_directories(folder);
    Node &hook = Dummy("Hook"), &mesh = Triangle("Mesh");
    Move(hook, {0, 0, 4});
    Rope("Rope", 2)[1]->AttachChild(hook);
    // One modifier object goes on both meshes, so the file has to record a shared reference and
    // not two copies.
    Triangle("Twin").AddModifier(Lift(mesh, &hook));
    // The modifier carries data that changes with each evaluation; this first one gives it
    // something to lose in the file.
    mesh.EvalObject(0);
    scene.CreateNode(*new CameraObject(1));
    SetTicksPerFrame(200);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The process id keeps test processes that run side by side out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("scene_file_" + std::to_string(getpid()));
  const fs::path path = folder / "scene";
};

TEST_F(SceneFile, KeepsSharedReferencesPatchedSlotsAndModifierData) {
  ASSERT_EQ(SaveScene(scene, path), std::nullopt);
  scene.Clear();
  ASSERT_EQ(LoadScene(scene, classes, path), std::nullopt);

  EXPECT_EQ(GetTicksPerFrame(), 200);
  Node& mesh = *scene.FindNode("Mesh");
  // Pointers are compared, not values: two equal copies of the modifier would fail here.
  EXPECT_EQ(mesh.GetReference(2), scene.FindNode("Twin")->GetReference(2));
  EXPECT_EQ(Position(*scene.FindNode("Rope Knot1")).x, 1);
  EXPECT_EQ(scene.FindNode("Hook")->Parent(), scene.FindNode("Rope Knot1"));
  // One evaluation in SetUp, kept in the file, and one here make x 2; z is the 4 by which SetUp
  // moved the hook.
  const Point3 point = mesh.EvalObject(0).GetRenderMesh(0).vertices[0];
  EXPECT_EQ(point.x, 2) << "one evaluation before the save, and one after";
  EXPECT_EQ(point.z, 4);
}

TEST_F(SceneFile, CutAtAnyByteItIsRefusedAndTheSceneStays) {
  const auto bytes = Saved();
  const std::vector<Node*> nodes = scene.Nodes();
  // Each proper prefix is tried, from no bytes to all but the last.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    ASSERT_TRUE(ReadSceneChunks(scene, classes, std::span(bytes).first(size))) << size;
  }
  // The same pointers must still be there: a scene rebuilt with equal content would not count as
  // untouched.
  EXPECT_EQ(scene.Nodes(), nodes);
  EXPECT_EQ(Saved(), bytes);
}

TEST_F(SceneFile, DamageBehindTheChecksumIsRefusedOrLoadsAsAWholeScene) {
  const auto bytes = Saved();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto damaged = bytes;
    damaged[i] ^= std::byte{1};
    // Taken afresh for each byte, because a damaged stream that is accepted replaces the scene and
    // with it the state to compare against. Saved also expects success, so a scene accepted in one
    // round must be one that can be saved in the next.
    const auto before = Saved();
    if (ReadSceneChunks(scene, classes, damaged)) {
      ASSERT_EQ(Saved(), before) << i;
    }
  }
}

// No import makes such a point, and scaling it could carry it past the floats.
TEST_F(SceneFile, AMeshPointBeyondAScenesNumbersIsNeitherSavedNorRead) {
  const auto saved = [](const Point3& corner) {
    TriObject mesh({{{0, 0, 0}, corner, {0, 1, 0}}, {{{0, 1, 2}}}});
    ISave save;
    const IOResult result = mesh.Save(save);
    return std::pair{result, save.Bytes()};
  };
  const auto loads = [](const std::vector<std::byte>& bytes) {
    TriObject mesh;
    ILoad load(bytes);
    return mesh.Load(load);
  };
  const auto [nearResult, nearBytes] = saved({-1e12f, 0, 0});
  EXPECT_EQ(nearResult, IOResult::kOk);
  EXPECT_EQ(loads(nearBytes), IOResult::kOk);
  const auto [farResult, farBytes] = saved({0, 2e12f, 0});
  EXPECT_EQ(farResult, IOResult::kError);
  // Whatever the failed save wrote goes to Load as well, which has to refuse by itself and not
  // rely on the writer.
  EXPECT_EQ(loads(farBytes), IOResult::kError);
}

// A figure whose legs had gone to NaN was saved so, into a scene that no load would take.
TEST_F(SceneFile, AFloatThatIsNotANumberFailsTheSave) {
  constexpr ChunkId kSomeChunk = 1;
  for (const float number : {NAN, INFINITY, -INFINITY}) {
    ISave save;
    // The bad number stands between two good values, so a check of the first or last alone would
    // miss it.
    EXPECT_EQ(save.WriteChunk(kSomeChunk, 0.5f, number, 7), IOResult::kError) << number;
    EXPECT_EQ(ISave().Write(static_cast<double>(number)), IOResult::kError) << number;
  }
  ISave save;
  // 3e38 is close to the largest float, about 3.4e38, but finite, so size alone must not fail the
  // save.
  ASSERT_EQ(save.WriteChunk(kSomeChunk, 0.5f, 3e38f, std::int32_t{-1}), IOResult::kOk);
  ILoad load(save.Bytes());
  float small = 0, large = 0;
  std::int32_t count = 0;
  ASSERT_EQ(load.OpenChunk(), IOResult::kOk);
  EXPECT_EQ(load.Read(small, large, count), IOResult::kOk);
}

/// `bytes` with the first run of `from` replaced by `to`, of the same length.
std::vector<std::byte> Replaced(std::vector<std::byte> bytes,
                                const std::vector<std::uint32_t>& from,
                                const std::vector<std::uint32_t>& to) {
  // The search runs over bytes, so the words are found even where they are not aligned to four.
  const auto found = std::ranges::search(bytes, std::as_bytes(std::span(from)));
  EXPECT_FALSE(found.empty());
  std::ranges::copy(std::as_bytes(std::span(to)), found.begin());
  return bytes;
}

// A scene that named a class which could not be made said that it needed the class "" (0x1,0),
// or that a plug-in that was loaded was not.
TEST_F(SceneFile, SaysWhichClassItCannotHaveAndWhatToDo) {
  constexpr std::uint32_t kModifierKind = 0x810, kHelperKind = 0x50, kNameLength = 4;
  const std::uint32_t lift = 0x7003;
  // An entry begins with four words: the kind, the two halves of the class id and the length of
  // the name. Matching all four finds the entry and not some other 0x7003, and keeping the length
  // at 4 leaves the rest of the stream readable.
  const std::vector<std::uint32_t> liftEntry{kModifierKind, lift, 0, kNameLength};
  std::vector<std::byte> bytes = Saved();
  // The class's name in the file, as four other bytes.
  const auto renamed = [](std::vector<std::byte> named, std::string_view to) {
    const std::string_view word = "Lift";
    const auto found = std::ranges::search(named, std::as_bytes(std::span(word)));
    std::ranges::copy(std::as_bytes(std::span(to)), found.begin());
    return named;
  };
  // In the second case the file still says "Lift", but the message must say "node": a class that
  // is known goes by its own name, not the file's.
  const std::pair<std::vector<std::byte>, const char*> cases[] = {
      {Replaced(bytes, liftEntry, {kHelperKind, lift, 0, kNameLength}),
       "damaged: it holds the class \"Lift\" (0x7003,0) as something of another kind"},
      {Replaced(bytes, liftEntry, {kHelperKind, 0x1, 0, kNameLength}),
       "damaged: it holds the class \"node\" (0x1,0) as something of another kind"},
      {Replaced(bytes, liftEntry, {kModifierKind, 0x7777, 0, kNameLength}),
       "It needs the class \"Lift\" (0x7777,0), which no plug-in that is loaded has. Put the "
       "plug-in that has it in the plugins folder"},
      {renamed(Replaced(bytes, liftEntry, {kModifierKind, 0x7777, 0, kNameLength}),
               "\x01\x01\x01\x01"),
       "damaged: it needs a class without a name (0x7777,0)"},
      {renamed(Replaced(bytes, liftEntry, {kModifierKind, 0x7777, 0, kNameLength}), "L\u00fcf"),
       "It needs the class \"L\u00fcf\" (0x7777,0), which no plug-in"},
  };
  for (const auto& [damaged, why] : cases) {
    EXPECT_THAT(ReadSceneChunks(scene, classes, damaged), Optional(HasSubstr(why)));
  }
}

TEST_F(SceneFile, SaysWhyItCannotBeOpened) {
  EXPECT_THAT(LoadScene(scene, classes, path), Optional(HasSubstr("cannot be read")));
  ASSERT_EQ(SaveScene(scene, path), std::nullopt);
  // This registry has not loaded the rope plug-in.
  EXPECT_THAT(LoadScene(scene, ClassRegistry(), path), Optional(HasSubstr("\"Lift\" (0x7003,0)")));

  auto bytes = *ReadWholeFile(path);
  // The damage adds up: in the second round both bytes are flipped, and the first byte must decide
  // the message.
  for (const auto& [at, why] : {std::pair{bytes.size() - 9, "damaged"}, {0, "not a scene"}}) {
    bytes[at] ^= std::byte{1};
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    EXPECT_THAT(LoadScene(scene, classes, path), Optional(HasSubstr(why)));
  }
}

/// Lets this process write no file beyond a few bytes, as on a disk that is full.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit small = before_;
    // Only the soft limit is lowered; the hard one stays, so the destructor may raise the soft one
    // again without special rights.
    small.rlim_cur = kFewBytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  static constexpr rlim_t kFewBytes = 16;
  rlimit before_{};
  // Member initializers run before the constructor's body, so the signal is ignored before the
  // limit drops. By default it would end the process.
  sighandler_t handler_ = signal(SIGXFSZ, SIG_IGN);  // A write past the limit fails instead.
};

TEST_F(SceneFile, AFailedSaveSaysSoAndLeavesTheOldFileWhole) {
  // On Linux this device accepts being opened and then fails writes for lack of space.
  EXPECT_TRUE(SaveScene(scene, "/dev/full"));
  EXPECT_TRUE(SaveScene(scene, folder / "missing" / "scene"));
  ISave tooSmall(100);
  EXPECT_EQ(WriteSceneChunks(scene, tooSmall), IOResult::kError);

  ASSERT_FALSE(SaveScene(scene, path));
  const auto old = ReadWholeFile(path);
  // Makes the scene differ from the saved file, or the comparison below could not tell an old file
  // from a new one.
  Dummy("Newer");
  {
    const FullDisk full;
    EXPECT_TRUE(SaveScene(scene, path));
  }
  EXPECT_EQ(ReadWholeFile(path), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "a temporary is left";
}

TEST_F(SceneFile, AModuleThatIsMissingBrokenOrOfAnotherVersionIsSkipped) {
  // Exists and can be read, but holds a scene's bytes and no library.
  ASSERT_TRUE(WriteWholeFile(folder / "broken.so", Saved()));
  const std::size_t count = classes.Classes().size();
  for (const auto& [module, why] : {std::pair{folder / "missing.so", "cannot be loaded"},
                                    {folder / "broken.so", "cannot be loaded"},
                                    {TestModule("../libvantor_geom.so"), "not a plug-in"},
                                    {TestModule("future_rope.so"), "version 101"},
                                    {TestModule("rope.so"), "already loaded"}}) {
    EXPECT_THAT(classes.LoadModule(module), Optional(HasSubstr(why)));
  }
  EXPECT_EQ(classes.Classes().size(), count);
}

TEST(ChunkStream, AReaderCannotLeaveItsChunkAndClosingSkipsTheRest) {
  ISave save;
  save.WriteChunk(1, 10, 11);
  save.WriteChunk(2);
  save.WriteChunk(3, std::numeric_limits<float>::infinity());

  ILoad load(save.Bytes());
  int value = 0;
  float number = 0;
  ASSERT_EQ(load.OpenChunk(), IOResult::kOk);
  EXPECT_EQ(load.Read(value), IOResult::kOk);
  EXPECT_EQ(value, 10);
  // The second number, 11, is left unread; closing must step over it to chunk 2.
  load.CloseChunk();
  ASSERT_EQ(load.OpenChunk(), IOResult::kOk);
  EXPECT_EQ(load.CurChunkID(), 2);
  // Chunk 2 is empty, so a read must fail here and not run on into the bytes of chunk 3.
  EXPECT_EQ(load.Read(value), IOResult::kError);
  EXPECT_EQ(load.OpenChunk(), IOResult::kEnd);
  load.CloseChunk();
  // The error must come out of the callback and through ForEachChunk to its caller.
  EXPECT_EQ(load.ForEachChunk([&](ChunkId) { return load.Read(number); }), IOResult::kError);
}

}  // namespace
}  // namespace vantor
