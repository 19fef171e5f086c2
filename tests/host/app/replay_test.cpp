/*
 * Plays scripts of commands against the main window and compares the files, errors and scene that
 * result. Most tests run the script inside the test process through the driver; those about exit
 * codes and failing saves start the real program and read its output. Meshes make the round trip
 * through OBJ text, so an expected file is compared letter for letter.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "host/app/files/text_file.h"
#include "host/app/window/main_window.h"
#include "tests/host/app/shapes.h"
#include "tests/support/window_test.h"

namespace vantor::app {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

/// A triangle, a quad and a pentagon, with a vertex that none of them uses.
const std::string kMesh =
    "v 0 0 0\nv 1.5 0 0\nv 9 9 9\nv 1.5 2 -0.1\nv 0 2 1e-07\nv -1 1 123456.79\n"
    "f 1 2 4\nf 5 4 2 1\nf 1 2 4 5 6\n";

// Adds what replay tests share: reading back a file from the temporary folder, and running the
// built program in that folder.
class ReplayTest : public WindowTest {
 protected:
  std::string Read(const std::string& name) { return ReadTextFile(TempPath(name)); }

  /// The program itself: its exit status, and what it printed.
  std::pair<int, std::string> RunProgram(const QStringList& arguments,
                                         const std::function<void()>& inChild = {}) {
    QProcess program;
    // The function runs in the child before the program starts, so a limit that it sets does not
    // touch the test process.
    if (inChild) program.setChildProcessModifier(inChild);
    program.setWorkingDirectory(TempPath("").c_str());
    // Errors and messages are searched in one text, whichever stream the program prints them to.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationDirPath() + "/vantor", arguments);
    EXPECT_TRUE(program.waitForFinished(120'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return {program.exitCode(), program.readAll().toStdString()};
  }
};

TEST_F(ReplayTest, AMeshComesBackUnchangedThroughEditsUndoAndTheSceneFile) {
  WriteTempFile("in.obj", kMesh);
  // The moves have to stay in the node's matrix. Were they added to the vertices, 1e-07 + 16 would
  // round to 16 as a float, and the small coordinate would be lost on the way back.
  Play(R"(import in.obj "My #1 mesh"  # a comment
          move 8 16 32
          undo
          export "My #1 mesh" undone.obj
          redo
          save scene.vantor
          new
          open scene.vantor
          export "My #1 mesh" moved.obj
          select "My #1 mesh"
          move -8 -16 -32
          export "My #1 mesh" back.obj)");
  EXPECT_EQ(Read("undone.obj"), kMesh);
  // OBJ has y up and the scene has z up, so a move by (8, 16, 32) appears in the file as (8, 32,
  // -16). The second vertex goes from x 1.5 to 9.5.
  EXPECT_THAT(Read("moved.obj"), StartsWith("v 8 32 -16\nv 9.5 32 -16\n"));
  EXPECT_EQ(Read("back.obj"), kMesh);
}

TEST_F(ReplayTest, ObjIndicesMayCountBackAndCarryTextureAndNormal) {
  // With three vertices read so far, -3 means the first and -1 the last, so the corners are 0, 1
  // and 2 counted from zero. The lines end in CR LF, which must not disturb the last word.
  WriteTempFile(
      "in.obj",
      "v 0 0 0\r\nv 1 2 3\r\nvt 0 0\r\nvn 0 0 1\r\ng a\r\nv 0 1 0\r\nf -3/1/1 2//1 -1\r\n");
  Play("import in.obj Mesh");
  const Mesh& mesh = driver.NodeNamed("Mesh").GetObject().GetRenderMesh(0);
  // File (x, y, z) becomes scene (x, -z, y).
  EXPECT_EQ(mesh.vertices.at(1), (Point3{1, -3, 2}));
  EXPECT_EQ(mesh.faces.at(0).v, (std::array{0, 1, 2}));
}

TEST_F(ReplayTest, ObjSmoothingGroupsComeInAndGoOutAsTheyWere) {
  const std::string text =
      "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
      "s off\nf 1 2 3 4\ns 2\nf 1 3 4\ns 33\nf 1 2 4\ns 1\nf 1 2 3\n";
  WriteTempFile("in.obj", text);
  Play("import in.obj Mesh\n export Mesh out.obj");
  std::vector<std::uint32_t> groups;
  for (const Face& face : driver.NodeNamed("Mesh").GetObject().GetRenderMesh(0).faces) {
    groups.push_back(face.smoothingGroups);
  }
  // The quad becomes two triangles, which makes five faces. Group 2 is the second bit, value 2;
  // group 33 wraps round to the first bit, value 1, the same as group 1. On export the two
  // triangles come out as one quad again.
  EXPECT_THAT(groups, testing::ElementsAre(0u, 0u, 2u, 1u, 1u));
  // A group beyond the mesh's bits shares one of them, and a line that changes nothing goes.
  EXPECT_EQ(Read("out.obj"),
            "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
            "s off\nf 1 2 3 4\ns 2\nf 1 3 4\ns 1\nf 1 2 4\nf 1 2 3\n");
}

TEST_F(ReplayTest, AFaultyObjIsRefusedAndChangesNothing) {
  const std::string three = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
  // 4294967299 is 2^32 + 3 and would pass for the valid index 3 if it were cut to 32 bits. With
  // three vertices, -4 counts back past the first. 1e39 is too large for a float, so the range has
  // to be checked before the value is narrowed.
  for (const auto& [text, reason] : std::vector<std::pair<std::string, std::string>>{
           {three + "f 1 2 4\n", "bad.obj:4: the vertex index 4 is out of range"},
           {three + "f 1 2 3\nf 0 1 2\n", "bad.obj:5: the vertex index 0"},
           {three + "f 1 2 -4\n", "out of range"},
           {three + "f 1 2 4294967299\n", "out of range"},
           {three + "f 1 2\n", "fewer than three corners"},
           {three + "v nan 0 0\nf 1 2 3\n",
            "bad.obj:4: a vertex is not three numbers between -10^12 and 10^12"},
           {three + "v 1e39 0 0\nf 1 2 3\n", "between"},
           {three + "v 0 -2e12 0\nf 1 2 3\n", "between"},
           {three + "v 1 2\nf 1 2 3\n", "between"},
           {three + "s soft\nf 1 2 3\n", "bad.obj:4: a smoothing group"},
           {"not a mesh", "no faces"}}) {
    EXPECT_THAT([&] { driver.Import(WriteTempFile("bad.obj", text), "Bad"); },
                ThrowsMessage<UserError>(HasSubstr(reason)))
        << text;
  }
  // None of the refused files may leave a node or an undo step behind, even those with a good face
  // ahead of the bad one.
  EXPECT_TRUE(scene.Nodes().empty());
  EXPECT_EQ(driver.UndoName(), "");
}

TEST_F(ReplayTest, ALineThatCannotBeDoneSaysWhereAndWhy) {
  AddCube(scene, "Cube", {});
  // The rows share one scene, so a failing line must leave nothing half done. Had "select Cube
  // Sphere" selected the cube before it failed, "move 1 2 3" would no longer find the selection
  // empty.
  for (const auto& [line, reason] : std::vector<std::pair<std::string, std::string>>{
           {"dance", "unknown action: dance"},
           {"select Cube Sphere", "no such node: Sphere"},
           {"select \"Cube", "a quotation is not closed"},
           {"move 1 2", "a word is missing (move X Y Z)"},
           {"move 1 2 inf", "\"inf\" is not a number"},
           {"new now", "there are too many words"},
           {"press side 0 0 0", "\"side\" is not one of top, front, left, perspective"},
           {"move 1 2 3", "nothing is selected"},
           {"undo", "Undo is disabled"},
           {"create Teapot", "no such class"},
           {"level 1", "there is no level 1"},
           {"time 1e30", "the frame is out of range"},
           {"key Hyper+Nothing", "no such key"},
           {"import missing.obj Mesh", "cannot read"},
           {"shot no/such/folder.png", "cannot write"}}) {
    // The faulty line comes third, so comments and blank lines must be counted. The "new" after it
    // must not run, or the cube would be gone at the end.
    EXPECT_THAT([&] { Play("# first\n\n" + line + "\nnew"); },
                ThrowsMessage<UserError>(StartsWith("replay:3: " + reason)));
  }
  EXPECT_EQ(scene.Nodes().size(), 1u);
}

TEST_F(ReplayTest, NodesAreListedForEachFrameWithTheirParents) {
  AddCube(scene, "Cart, red", {});
  AddCube(scene, "Load", {0, 0, 0.1f});
  // The cart is keyed from x 0 at frame 0 to x 8 at frame 2, so frame 1 shows 4. The load has no
  // keys and follows its parent, keeping its own height of 0.1. Names with a comma are quoted, as
  // a name and as a parent.
  Play(
      "select Load\n link \"Cart, red\"\n select \"Cart, red\"\n animate on\n time 2\n move 8 0 0\n"
      "nodes out.csv 1 2");
  EXPECT_THAT(Read("out.csv"),
              testing::EndsWith("m32\n"
                                "1,\"Cart, red\",,1,0,0,0,1,0,0,0,1,4,0,0\n"
                                "1,Load,\"Cart, red\",1,0,0,0,1,0,0,0,1,4,0,0.1\n"
                                "2,\"Cart, red\",,1,0,0,0,1,0,0,0,1,8,0,0\n"
                                "2,Load,\"Cart, red\",1,0,0,0,1,0,0,0,1,8,0,0.1\n"));
}

TEST_F(ReplayTest, TheWindowKnowsOfUnsavedWorkAndNamesTheUndoStep) {
  AddCube(scene, "Cube", {});
  MainWindow& window = driver.Window();
  Play("select Cube\n save scene.vantor\n clone");
  EXPECT_TRUE(window.isWindowModified());
  EXPECT_EQ(window.Actions().Named("undo").text(), "&Undo Clone");
  // The file is cut after 40 characters. Opening it must fail before the present scene is given
  // up, so both cubes are still there.
  EXPECT_THROW(driver.Open(WriteTempFile("cut.vantor", Read("scene.vantor").substr(0, 40))),
               UserError);
  EXPECT_EQ(scene.Nodes().size(), 2u);
  // Undoing the clone leads back to the state that was saved, so the window no longer counts as
  // modified.
  driver.Undo();
  EXPECT_FALSE(window.isWindowModified());
}

TEST_F(ReplayTest, APersonIsAskedBeforeUnsavedWorkIsLost) {
  MainWindow& window = driver.Window();
  // Only a person is asked: a replay answers for itself.
  const auto attendant = window.Toolkit().SetAttendant({});
  const auto answerWith = [](QMessageBox::StandardButton button) {
    // The trigger below does not return until the question is answered. The answer is therefore
    // queued first, and the dialog's own event loop delivers it.
    QTimer::singleShot(0, [button] {
      auto* const question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(question, nullptr);
      question->button(button)->click();
    });
  };
  AddCube(scene, "Cube", {});
  driver.Select({"Cube"});
  // Cancel has to come first: it keeps the cube, which Discard then removes.
  for (const auto& [answer, nodesLeft] :
       {std::pair(QMessageBox::Cancel, 1u), {QMessageBox::Discard, 0u}}) {
    answerWith(answer);
    window.Actions().Named("new").trigger();
    EXPECT_EQ(scene.Nodes().size(), nodesLeft);
  }
  window.Toolkit().SetAttendant(attendant);
}

TEST_F(ReplayTest, TheProgramExitsWithTheOutcomeOfItsReplay) {
  std::filesystem::create_directory(TempPath("replays"));
  WriteTempFile("replays/in.obj", kMesh);
  // The file dialog that Ctrl+O opens gets no answer, and must not be waited for.
  WriteTempFile("replays/good.txt",
                "import in.obj Mesh\nexport Mesh out.obj\nkey F1\nkey Ctrl+O\n");
  // Here a command follows the unanswered dialog, and it is that second line which fails.
  WriteTempFile("replays/bad.txt", "key Ctrl+O\nnew\n");

  // The mesh lies beside the script while the program runs one folder higher, so the import is
  // found from the script's folder. The export is read from the working folder.
  EXPECT_THAT(RunProgram({"--batch", "--replay", "replays/good.txt"}),
              testing::Pair(0, HasSubstr("message: Left button")));
  EXPECT_EQ(Read("out.obj"), kMesh);
  EXPECT_THAT(RunProgram({"--batch", "--replay", "replays/bad.txt"}),
              testing::Pair(1, HasSubstr("replays/bad.txt:2: a dialog is waiting")));
  EXPECT_THAT(RunProgram({"--help"}), testing::Pair(0, HasSubstr("drag VIEW X Y Z X Y Z")));
  // A wrong argument gives 2, which tells it apart from a replay that failed and gives 1.
  EXPECT_EQ(RunProgram({"--frobnicate"}).first, 2);
}

// Each of these saves was made over what was there: a read-only file, silently; a named pipe hung
// the program until something read it; and a limit on the size of files ended the program in the
// middle, leaving a partial temporary file.
TEST_F(ReplayTest, ASaveThatMayNotReplaceItsTargetSaysWhyAndKeepsIt) {
  WriteTempFile("mesh.obj", kMesh);
  WriteTempFile("read-only.vantor", "old");
  std::filesystem::permissions(TempPath("read-only.vantor"), std::filesystem::perms::owner_read);
  ASSERT_EQ(mkfifo(TempPath("pipe.vantor").c_str(), S_IRUSR | S_IWUSR), 0);
  WriteTempFile("limited.vantor", "old");
  // Allows so few bytes that the scene cannot be written in full. It is applied in the child only,
  // since the test itself must go on writing files.
  const auto smallFiles = [] {
    constexpr rlim_t kFewBytes = 100;
    const rlimit limit{kFewBytes, kFewBytes};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  // The first tuple spells out std::function, because the type of the list is taken from it and
  // the empty braces below depend on that.
  for (const auto& [target, why, inChild] :
       {std::tuple{"read-only.vantor", "It is read-only.", std::function<void()>()},
        {"pipe.vantor", "It is not a file", {}},
        {"limited.vantor", "Check that the folder can be written and has room.", smallFiles}}) {
    WriteTempFile("save.txt", std::string("import mesh.obj Mesh\nsave ") + target + "\n");
    EXPECT_THAT(RunProgram({"--batch", "--replay", "save.txt"}, inChild),
                testing::Pair(1, HasSubstr(why)))
        << target;
  }
  EXPECT_EQ(Read("read-only.vantor"), "old");
  EXPECT_EQ(Read("limited.vantor"), "old");
  // A save goes through a temporary file with ".new" in its name, which must be gone after a
  // failure too.
  for (const auto& entry : std::filesystem::directory_iterator(TempPath(""))) {
    EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr(".new")));
  }
}

}  // namespace
}  // namespace vantor::app
