// The command panel and the sub-object tools, against a controller and a modifier that write down
// what they are told.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "host/scene/hold.h"
#include "host/scene/plugin.h"
#include "host/ui/viewport.h"
#include "tests/host/app/shapes.h"
#include "tests/support/near.h"
#include "tests/support/window_test.h"

namespace vantor::app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// One log for the beads, the tacks and the destructors, so that the order of events between
// objects can be checked as well as their number.
Log events;
// Empties the log as it returns it, so each expectation sees only what has happened since the last
// call.
Log TakeEvents() { return std::exchange(events, {}); }
std::string NameOf(const Animatable* other) { return other ? other->ClassNameText() : "nothing"; }

/// Two beads, which are its sub-objects.
class Beads final : public Control, public DeleteCallback {
 public:
  explicit Beads(std::string name) : name_(std::move(name)) {}
  ~Beads() override { events.push_back(name_ + " dies"); }

  std::string ClassNameText() const override { return name_; }
  Class_ID ClassID() const override { return {0xBEAD, 0}; }
  ReferenceTarget* Clone(RemapDir&) override { return new Beads(name_); }
  void ComputeValue(TimeValue, Matrix3&, Interval&, ValueMethod) override {}

  // Registers a single level, which is why "level 1" can be played on these controllers. The
  // previous occupant is logged by name, or as "nothing" when it is null.
  void OpenEditPanels(Interface& host, OpenReason, Animatable* previous) override {
    events.push_back(name_ + " opens after " + NameOf(previous));
    host.RegisterSubObjectLevels({"Beads"});
  }
  // The two wordings tell apart a close that keeps the pages for the next controller and one that
  // takes them down.
  void CloseEditPanels(Interface&, ClosePages pages, Animatable* next) override {
    events.push_back(name_ + (pages == ClosePages::kKeep ? " yields to " : " closes before ") +
                     NameOf(next));
  }
  // The delete callback lives exactly as long as the level is on. If it stayed registered, a later
  // delete of a node would still end up in DeleteSelection() here. The stock modes are what let
  // the move and rotate tools work on beads.
  void ActivateSubSelection(bool on, SubObjectModes& modes) override {
    Interface& host = *GetCOREInterface();
    modes = host.StockSubObjectModes();
    on ? host.RegisterDeleteCallback(*this) : host.UnregisterDeleteCallback(*this);
  }
  void DeleteSelection() override { events.push_back("delete beads"); }

  // Draws each bead as a marker inside a pick scope and logs those that the region touches.
  // TakesPart() leaves out beads whose selection does not suit the flags. The index logged here is
  // the one that SelectSubObjects() later uses to address the arrays.
  bool HitTestViewport(TimeValue, Node& node, const HitRegion& region, PickFlags flags,
                       Viewport& viewport) override {
    GraphicsWindow& window = viewport.Graphics();
    PickScope pick(window, region);
    // The places are world coordinates, so nothing of the node's own transform may be applied to
    // the markers.
    window.SetTransform({});
    for (const int i : {0, 1}) {
      if (TakesPart(flags, selected[i]) &&
          pick.Hits([&] { window.Marker(places[i], MarkerKind::kBox); })) {
        viewport.LogHit(node, nullptr, i, window.HitDistance());
      }
    }
    return true;
  }
  void ClearSubSelection() override {
    events.push_back("clear");
    selected = {};
  }
  void SelectSubObjects(std::span<const HitRecord> hits, bool select, bool) override {
    for (const HitRecord& hit : hits) selected[hit.index] = select;
  }
  void SubObjectTMs(SubObjectAxes& axes) override {
    for (const int i : {0, 1}) {
      if (selected[i]) axes.AddCenter(places[i], i);
    }
  }
  // Changes only the selected beads, each by the edit expressed at its own place. The selection is
  // not held, so an undo puts the places back and leaves the same beads selected.
  void MoveSubObjects(TimeValue, const TransformEdit& edit) override {
    // The callback swaps the held places in and hands back the current ones, so the same function
    // serves undo and redo. It must be set up before the first bead moves.
    HoldValue(places, [this](auto value) { return std::exchange(places, value); });
    for (const int i : {0, 1}) {
      if (selected[i]) places[i] = places[i] * edit.InWorld(places[i]);
    }
  }
  void RotateSubObjects(TimeValue t, const TransformEdit& edit) override {
    MoveSubObjects(t, edit);
  }
  // An edit has to be committed while its hold is still open, or what the commit changes could not
  // join the undo step. The log says "too late" if the order is ever turned round.
  void CommitEdit(TimeValue) override {
    events.push_back(theHold.Holding() ? "commit" : "too late");
  }

  std::array<Point3, 2> places{{{100, 100, 0}, {200, 100, 0}}};
  std::array<bool, 2> selected{};

 private:
  std::string name_;
};

/// Its one sub-object is the origin, and it remembers its level.
class Tack final : public Modifier {
 public:
  std::string ClassNameText() const override { return "Tack"; }
  Class_ID ClassID() const override { return {0x7AC, 0}; }
  ReferenceTarget* Clone(RemapDir&) override { return new Tack; }
  void DeformObject(TimeValue, ModContext&, TriObject&, Node&) override {
    GetCOREInterface()->RedrawViews();  // Must not evaluate again from in here.
  }

  // Passes on the level it was last told, so a modifier that is opened again comes back at that
  // level and not at the object itself.
  void OpenEditPanels(Interface& host, OpenReason, Animatable*) override {
    host.RegisterSubObjectLevels({"Tacks"}, level_);
    events.push_back("open");
  }
  void CloseEditPanels(Interface&, ClosePages, Animatable*) override { events.push_back("close"); }
  // Stores the level and logs it in one expression. The modes are left as they came, so this level
  // offers no tool for moving.
  void SetSubObjectLevel(int level, SubObjectModes&) override {
    events.push_back("level " + std::to_string(level_ = level));
  }
  // Reports a hit wherever the press lands. The context goes with it, because one Tack may sit on
  // several nodes and the node alone does not say which application was hit.
  bool ViewportHitTest(TimeValue, Node& node, const HitRegion&, PickFlags, Viewport& viewport,
                       ModContext& context) override {
    viewport.LogHit(node, &context, 0, 0);
    return true;
  }
  void ClearSubObjectSelection(int) override { events.push_back("clear"); }
  // Reads the first hit without a check, so the list must not be empty. The selection counts as
  // whole only inside a hold and with the context that the hit node keeps for this very modifier.
  void SelectSubObjects(std::span<const HitRecord> hits, bool, bool) override {
    const bool whole = theHold.Holding() && hits[0].context == hits[0].node->ContextOf(*this);
    events.push_back(whole ? "select on " + hits[0].node->Name() : "bad hit");
  }

 private:
  int level_ = 0;
};

// Makes Tack known to the host under the name that "modify Tack" looks up. ClassIdent() has to
// agree with Tack::ClassID().
struct TackClass final : ClassDesc {
  bool Visible() const override { return true; }
  ReferenceTarget* NewInstance(bool) override { return new Tack; }
  std::string DisplayClassName() const override { return "Tack"; }
  SuperClassId SuperClass() const override { return SuperClassId::kModifier; }
  Class_ID ClassIdent() const override { return {0x7AC, 0}; }
} tackClass;

class EditSessionTest : public WindowTest {
 protected:
  // The log is global and outlives each fixture, so it is cleared after the scene is built, lest
  // an earlier teardown show up in the first expectation.
  EditSessionTest() : WindowTest({.linked = {&tackClass}}) {
    AddCube(scene, "Plain", {-100, 0, 0});
    AddCube(scene, "A", {}).SetController(*beads);
    AddCube(scene, "B", {}).SetController(*new Beads("b"));
    events.clear();
  }

  // Set before the constructor's body runs, which hands it to node A. The node then decides its
  // life: once A is gone, this pointer must not be used.
  Beads* beads = new Beads("a");
};

TEST_F(EditSessionTest, TheMotionTabFollowsTheSelectionAtOnce) {
  driver.Select({"A"});
  // Selecting alone opens nothing, since another tab is showing.
  EXPECT_THAT(TakeEvents(), IsEmpty());
  driver.Panel(PanelTab::kMotion);
  EXPECT_THAT(TakeEvents(), ElementsAre("a opens after nothing"));
  host.SelectNode(driver.NodeNamed("B"));
  EXPECT_THAT(TakeEvents(), ElementsAre("a yields to b", "b opens after a"));
  host.AddToSelection(driver.NodeNamed("Plain"));
  // B's controller is still the one shown, yet it is closed and opened again, because the
  // selection it is shown for has changed.
  EXPECT_THAT(TakeEvents(), ElementsAre("b yields to b", "b opens after b"));
  driver.Select({"Plain"});
  EXPECT_THAT(TakeEvents(), ElementsAre("b closes before Transform"));
  driver.Undo();
  EXPECT_THAT(TakeEvents(), ElementsAre("b opens after Transform"));
}

TEST_F(EditSessionTest, AControllerIsClosedBeforeItDies) {
  Play("select B\n panel motion");
  TakeEvents();
  scene.RemoveNode(driver.NodeNamed("B"));
  EXPECT_THAT(TakeEvents(), ElementsAre("b closes before nothing", "b dies"));
  // The scene is cleared while a sub-object level is on. The controller must be closed before its
  // destructor runs, and the level must fall back to 0.
  Play("select A\n level 1\n new");
  EXPECT_THAT(TakeEvents(),
              ElementsAre("a opens after nothing", "a closes before nothing", "a dies"));
  EXPECT_EQ(host.GetSubObjectLevel(), 0);
}

TEST_F(EditSessionTest, SubObjectsAreSelectedDraggedAndDeletedThroughTheirController) {
  Play("select A\n panel motion\n level 1\n tool move");
  TakeEvents();
  driver.Drag(View::kTop, {100, 100, 0}, {100, 160, 0});
  // Pressing an unselected bead first clears the others, and the whole drag ends in one commit,
  // however many mouse moves it had.
  EXPECT_THAT(TakeEvents(), ElementsAre("clear", "commit"));
  EXPECT_THAT(beads->places[0], IsNear(Point3{100, 160, 0}, 0.01f)) << "the steps do not add up";
  driver.Undo();

  // With Ctrl the second bead joins the first, which the undo left selected. No "clear" is logged,
  // as the first check in the loop confirms.
  driver.Press(View::kTop, {200, 100, 0}, {.ctrl = true});
  for (const CommandId tool : {CommandId::kMove, CommandId::kSelect}) {
    driver.Tool(tool);
    driver.Press(View::kTop, {200, 100, 0});
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "what is selected is not selected again";
  }
  // Both beads are selected, so the centre is (150, 100). The second bead lies 50 along x from it,
  // and a quarter turn makes that 50 along y: (150, 150).
  driver.Rotate(Axis::kZ, 90);
  EXPECT_THAT(beads->places[1], IsNear(Point3{150, 150, 0}, 0.01f));

  driver.Delete();
  // The commit belongs to the rotation above; the deletion itself goes to the callback and leaves
  // node A alone.
  EXPECT_THAT(TakeEvents(), ElementsAre("commit", "delete beads"));
  Play("select Plain\n delete");
  EXPECT_EQ(scene.FindNode("Plain"), nullptr) << "the callback went with the level";
}

TEST_F(EditSessionTest, AModifierStaysOpenWhileItsNodeIsSelectedAndRemembersItsLevel) {
  Play("select Plain A\n modify Tack\n select B Plain");
  // One Tack serves both nodes, so it opens once. It stays open when the selection becomes B and
  // Plain, because Plain still carries it.
  EXPECT_THAT(TakeEvents(), ElementsAre("open"));
  EXPECT_EQ(host.ModifiedNodes().size(), 2u);

  host.AllowSubObjectSelection(false);
  EXPECT_THROW(driver.Level(1), UserError);
  host.AllowSubObjectSelection(true);
  Play("level 1\n tool move\n press top 0 0 0");
  EXPECT_THAT(TakeEvents(), ElementsAre("level 1", "clear", "select on Plain"));
  EXPECT_EQ(host.GetCommandMode().ModeID(), CommandId::kSelect) << "it filled no slot for moving";

  // B has no Tack, so the level ends and the move tool that was in force before it returns.
  driver.Select({"B"});
  EXPECT_EQ(host.GetCommandMode().ModeID(), CommandId::kMove);
  // A carries the same Tack, which opens with its remembered level and is told of it again.
  driver.Select({"A"});
  EXPECT_THAT(TakeEvents(), ElementsAre("close", "open", "level 1"));
}

TEST_F(EditSessionTest, AModifierThatOneNodeRefusesIsPutOnNone) {
  scene.CreateNode(*new DummyObject, "Dummy");
  driver.Select({"Plain", "Dummy"});
  // Plain would accept a Tack, as the test above shows. Its empty modifier list therefore proves
  // that one refusal holds for the whole selection.
  EXPECT_THROW(driver.Modify("Tack"), UserError);
  EXPECT_THAT(driver.NodeNamed("Plain").Modifiers(), IsEmpty());
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
}  // namespace vantor::app
