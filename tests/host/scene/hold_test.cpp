/*
 * Tests the global undo history against a rope scene: edits made between Begin and Accept form one
 * step, Cancel and Restore take edits back, and Undo and Redo walk the steps. One test compares
 * whole scene states over a long random run; the others follow the position of a single node.
 */
#include "host/scene/hold.h"

#include <random>

#include "tests/host/scene/rope_scene.h"

namespace vantor {
namespace {

class Undo : public RopeScene {
 protected:
  /// Everything that the user could tell apart.
  std::pair<std::vector<std::byte>, std::vector<Node*>> State() {
    // The selection is compared by address, so undoing a deletion has to bring back the same node
    // object and not an equal one.
    return {Saved(), scene.Selection()};
  }

  // Draws each choice from the given generator, so a seed repeats the whole run. Two draws may
  // name the same node, which puts duplicates and a node attached to itself among the inputs.
  void RandomEdit(std::mt19937& random) {
    // The remainder taken in any() needs at least one node.
    if (scene.Nodes().empty()) Dummy();
    const auto any = [&] { return scene.Nodes()[random() % scene.Nodes().size()]; };
    const std::function<void()> edits[] = {
        [&] { Dummy(); },
        [&] { Rope("Rope", 3); },
        [&] { Lift(Triangle("Mesh"), scene.Nodes()[0]); },
        [&] { scene.DeleteNodes(std::array{any()}); },
        [&] {
          scene.DeleteNodes(std::array{any(), any()});
        },
        [&] {
          scene.CloneNodes(std::array{any(), any()});
        },
        [&] { any()->AttachChild(*any()); },
        [&] { any()->Detach(); },
        [&] { any()->Hide(random() % 2); },
        [&] {
          Move(*any(), {1, 2, 3});
        },
        [&] {
          scene.SetSelection(std::array{any(), any()});
        },
    };
    edits[random() % std::size(edits)]();
  }
};

TEST_F(Undo, RandomEditsGoBackAndForthThroughTheSameStates) {
  std::mt19937 random(7);
  std::vector states{State()};
  while (states.size() < 150) {
    // An edit may change nothing, such as detaching a node that has no parent. The revision then
    // stays, and no state is stored for a step that does not exist.
    const auto revision = theHold.Revision();
    theHold.Begin();
    RandomEdit(random);
    if (random() % 5 == 0) {
      theHold.Cancel();
      ASSERT_EQ(State(), states.back());
    }
    // After a cancel no hold is open, and this call does nothing.
    theHold.Accept("Edit");
    if (theHold.Revision() != revision) states.push_back(State());
  }

  // Each state is compared before the step is taken, so the last Undo runs with no step left and
  // must do no harm. The same goes for Redo below.
  for (auto state = states.rbegin(); state != states.rend(); ++state, theHold.Undo()) {
    ASSERT_EQ(State(), *state);
  }
  for (auto state = states.begin(); state != states.end(); ++state, theHold.Redo()) {
    ASSERT_EQ(State(), *state);
  }
}

TEST_F(Undo, NestedHoldsMakeOneStepAndAnInnerCancelTakesBackOnlyItsOwn) {
  Node& node = Dummy();
  // Closing a hold that was never opened does nothing at all.
  theHold.Cancel();
  theHold.Accept("None");
  theHold.End();
  EXPECT_EQ(theHold.Depth(), 0);
  EXPECT_FALSE(theHold.CanUndo());
  {
    const ScopedHold outer("Outer");
    Move(node, {1, 0, 0});
    // The first inner hold is kept and adds 1 to y. The second is cancelled; without that, y would
    // end at 2.
    for (const bool keep : {true, false}) {
      ScopedHold inner("Inner");
      Move(node, {0, 1, 0});
      if (!keep) inner.Cancel();
    }
  }
  EXPECT_EQ(Position(node), (Point3{1, 1, 0}));
  EXPECT_EQ(theHold.UndoName(), "Outer");
  theHold.Undo();
  EXPECT_EQ(Position(node), Point3{});
  // One undo emptied the history, so the inner holds left no steps of their own.
  EXPECT_FALSE(theHold.CanUndo());
}

TEST_F(Undo, ADragThatRestoresBeforeEachStepKeepsOnlyTheLast) {
  Node& node = Dummy();
  theHold.Begin();
  for (const float x : {1.0f, 5.0f, 3.0f}) {
    // Takes back the previous move while the hold stays open. Without it the moves would add up to
    // 1 + 5 + 3 = 9 instead of 3.
    theHold.Restore();
    Move(node, {x, 0, 0});
  }
  theHold.Accept("Move");
  theHold.Undo();
  EXPECT_EQ(Position(node).x, 0);
  theHold.Redo();
  EXPECT_EQ(Position(node).x, 3);
}

}  // namespace
}  // namespace vantor
