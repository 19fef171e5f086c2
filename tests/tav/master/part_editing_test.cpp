/*
 * Drives the host's tools on figure parts and checks where the nodes end up, which keys change and
 * what undo restores. A test builds a figure with or without motion, selects nodes by name, moves,
 * turns or scales them, and compares transforms or copied motion from before and after. Time,
 * animate and figure mode are set ahead of the drag because they decide what it does. Turns are
 * checked through quaternions, whose vector part holds the sine of half the angle.
 */
#include <utility>

#include "host/geom/affine_parts.h"
#include "host/geom/angle.h"
#include "tav/master/part_move.h"
#include "tav/motion/figure/construction.h"
#include "tav/panels/motion_page.h"
#include "tav/resources/strings.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using app::Axis;
constexpr int kMotionPage = 149;
using enum BodyPart;
using testing::ElementsAre;
using testing::HasSubstr;

class PartEditing : public FigureTest {
 protected:
  /// The turn that a node made since it had the transform `before`, in its own axes.
  Quat TurnSince(const Matrix3& before, const std::string& node) {
    // The decomposition leaves out translation and scale, so a stretched link still yields a pure
    // rotation.
    const auto axes = [](const Matrix3& tm) { return decomp_affine(tm).rotation.MakeMatrix(); };
    // With row vectors, the new axes times the inverse of the old ones give the turn in the node's
    // own frame. Swapping the factors would give it in world axes.
    return Quat::FromMatrix(axes(TransformOf(node)) * Inverse(axes(before)));
  }
};

TEST_F(PartEditing, AHandOrFootLandsWhereItIsMovedWithItsLimbUnstretched) {
  MakeFigure();
  for (const std::string limb : {"Left Hand", "Right Hand", "Left Foot", "Right Foot"}) {
    const std::string end = "Hero " + limb;
    // The parent of a hand or foot is the link whose far end carries it, so the distance between
    // the two is that link's length and must survive the move.
    const std::string lower = driver.NodeNamed(end).Parent()->Name();
    const float length = Distance(PlaceOf(lower), PlaceOf(end));
    const Point3 target = PlaceOf(end) + Point3{10, -40, 50};
    driver.Select({end});
    driver.Move({10, -40, 50});
    EXPECT_THAT(PlaceOf(end), IsNear(target, kNodeTolerance)) << limb;
    EXPECT_NEAR(Distance(PlaceOf(lower), PlaceOf(end)), length, 1e-3) << limb;
  }
}

// Moving a thigh or an upper arm swings the limb, bent as it is, to point the knee or elbow at the
// place it was moved to.
TEST_F(PartEditing, AMovedUpperLinkAimsTheMiddleJointWithTheLimbAsItWas) {
  MakeFigure();
  const Point3 move{20, -30, 10};
  for (const std::string limb : {"Left Leg", "Right Leg", "Left Arm1", "Right Arm1"}) {
    const std::string upper = "Hero " + limb;
    const Node& middle = *driver.NodeNamed(upper).Children().at(0);
    const Node& end = *middle.Children().at(0);
    const Point3 root = PlaceOf(upper);
    const Point3 joint = PlaceOf(middle.Name());
    const float upperLength = Distance(root, joint);
    // The straight distance from root to limb end depends on the bend of the middle joint, so
    // keeping it shows that the limb swung without bending.
    const float reach = Distance(root, PlaceOf(end.Name()));
    driver.Select({upper});
    driver.Move(move);
    EXPECT_THAT(PlaceOf(upper), IsNear(root, kNodeTolerance)) << limb;
    // The joint lands on the line towards the wanted place but only as far out as the link is
    // long. A pull that lengthens that line turns the link and does not stretch it.
    EXPECT_THAT(PlaceOf(middle.Name()),
                IsNear(root + Normalize(joint + move - root) * upperLength, kNodeTolerance))
        << limb;
    EXPECT_NEAR(Distance(root, PlaceOf(end.Name())), reach, kNodeTolerance) << limb;
  }
}

TEST_F(PartEditing, EachJointTurnsAboutTheAxisOfItsNodeThatIsChosen) {
  MakeFigure();
  // The numbers are the node axes tried, 0 to 2 for x to z. Hinges such as the forearm or the
  // lower leg list one, and the empty name stands for the body node itself.
  const std::pair<std::string, std::vector<int>> joints[] = {{"", {0, 1, 2}},
                                                             {" Pelvis", {1}},
                                                             {" Spine1", {0, 1, 2}},
                                                             {" Neck", {0, 1, 2}},
                                                             {" Head", {0, 1, 2}},
                                                             {" Left Arm", {1}},
                                                             {" Right Arm1", {0, 1, 2}},
                                                             {" Left Arm2", {2}},
                                                             {" Left Hand", {0, 1, 2}},
                                                             {" Right Hand", {0, 1, 2}},
                                                             {" Left Finger1", {0, 1, 2}},
                                                             {" Right Toe12", {2}},
                                                             {" Left Leg", {0, 1, 2}},
                                                             {" Right Leg1", {2}},
                                                             {" Left Foot", {0, 1, 2}}};
  for (const auto& [part, axes] : joints) {
    driver.Select({"Hero" + part});
    for (const int axis : axes) {
      const Matrix3 before = TransformOf("Hero" + part);
      driver.Rotate(Axis(axis), 20);
      const Quat turn = TurnSince(before, "Hero" + part);
      // A turn of 20 degrees gives a component of sin 10, about 0.174. The sign is dropped because
      // a quaternion and its negative mean the same turn.
      EXPECT_NEAR(std::abs(Point3{turn.x, turn.y, turn.z}[axis]), std::sin(Radians(10)), 2e-3)
          << part << axis;
      // Undoing after each axis lets the next one start from the untouched pose. Otherwise the
      // turns would add up and the axes of the node would already be tilted.
      driver.Undo();
    }
  }
}

TEST_F(PartEditing, APlantedFootStaysOnItsFootstepWhenItOrTheBodyIsEdited) {
  FigureMaster& master = MakeWalker();
  const FootstepInterval contact = master.Figure().steps.Contact(2);
  // The middle of the contact is cut to a whole frame: a contact that starts at frame 30 and lasts
  // 15 frames gives frame 37.
  const TimeValue midContactFrame = (contact.time + contact.dur / 2) / kFrame;
  driver.Time(static_cast<float>(midContactFrame));
  const Matrix3 foot = TransformOf("Hero Left Foot");
  const Point3 body = PlaceOf("Hero");
  driver.Select({"Hero"});
  driver.Move({5, 0, -20});
  EXPECT_THAT(PlaceOf("Hero"), IsNear(body + Point3{5, 0, -20}, kNodeTolerance));
  // The whole transform is compared, so the foot may neither slide nor tilt while the leg takes up
  // the body's move.
  EXPECT_THAT(TransformOf("Hero Left Foot"), IsNear(foot, kNodeTolerance));

  // It pitches about its own hinge, by half the angle, and does not swivel.
  driver.Select({"Hero Left Foot"});
  driver.Rotate(Axis::kZ, -20);
  // Half of the 20 degrees is a turn of 10, which shows as sin 5, about 0.087.
  EXPECT_NEAR(std::abs(TurnSince(foot, "Hero Left Foot").z), std::sin(Radians(5)), 2e-3);
}

TEST_F(PartEditing, AnAnchoredHandStaysWhereItWasPutWhileTheSpineBends) {
  FigureMaster& master = MakeWalker();
  for (const int side : kSides) {
    const std::string hand = master.LastNodeOf(ArmPart(side))->Name();
    LimbRecord& arm = master.Figure().arm[side];
    arm.ikTarget = true;
    // The anchor is taken from the figure's present state, once the arm is marked as a target and
    // before the hand is moved.
    AnchorLimbEnd(master.Figure(), arm);
    driver.Select({hand});
    driver.Move({30, 0, 50});
    // The reference is read after the move, because moving the hand itself carries the anchor
    // along. Only the turn of the spine has to leave the hand alone.
    const Matrix3 anchored = TransformOf(hand);
    driver.Select({"Hero Spine"});
    driver.Rotate(Axis::kZ, 8);
    EXPECT_THAT(TransformOf(hand), IsNear(anchored, kNodeTolerance)) << hand;
  }
}

TEST_F(PartEditing, InFigureModeAScaleStretchesOnePartAlongItsOwnAxes) {
  FigureMaster& master = MakeFigure();
  const Point3 factors{1.5f, 1.2f, 0.8f};
  PutInFigureMode(master);
  for (const std::string part :
       {"Left Arm", "Left Arm1", "Right Arm2", "Right Finger11", "Left Leg1", "Right Foot",
        "Left Toe0", "Spine2", "Neck", "Pelvis"}) {
    const Matrix3 before = TransformOf("Hero " + part);
    driver.Select({"Hero " + part});
    driver.Scale(factors);
    for (int axis = 0; axis < 3; ++axis) {
      // The rows of the transform are the node's axes, so the ratio of their lengths is the scale
      // along each: an x factor of 1.5 makes row 0 half as long again.
      EXPECT_NEAR(Length(TransformOf("Hero " + part)[axis]) / Length(before[axis]), factors[axis],
                  1e-3)
          << part;
    }
    const bool affectsStance =
        part.find("Arm") == std::string::npos && part.find("Finger") == std::string::npos;
    // Legs, feet, toes, spine, neck and pelvis bear on how the figure stands, so scaling them
    // leaves a refit or a regeneration pending. Arms and fingers do not, and must not cause that
    // work.
    EXPECT_EQ(master.refitPending || master.regeneratePending, affectsStance) << part;
    driver.Undo();
  }
}

TEST_F(PartEditing, InFigureModeRootsMoveAndTheMoveOptionStretches) {
  FigureMaster& master = MakeFigure();
  PutInFigureMode(master);
  const Point3 offset{0, -6, 4};
  // Takes the node to drag, one that must shift by the full offset and one that must stay. The
  // dragged node need not be the one that shifts.
  const auto expectMoves = [&](const std::string& dragged, const std::string& moves,
                               const std::string& stays) {
    const Point3 from = PlaceOf(moves), still = PlaceOf(stays);
    driver.Select({dragged});
    driver.Move(offset);
    EXPECT_THAT(PlaceOf(moves), IsNear(from + offset, kNodeTolerance)) << dragged;
    EXPECT_THAT(PlaceOf(stays), IsNear(still, kNodeTolerance)) << dragged;
  };
  expectMoves("Hero Left Finger2", "Hero Left Finger2", "Hero Left Hand");
  expectMoves("Hero Left Arm", "Hero Left Arm1", "Hero Right Arm1");
  expectMoves("Hero Spine", "Hero Head", "Hero Pelvis");
  // With the option on, the far end of the dragged link moves: dragging the right forearm shifts
  // the hand while the forearm's own origin stays.
  theEditOptions.MoveOption = true;
  expectMoves("Hero Right Leg", "Hero Right Leg1", "Hero Right Foot");
  expectMoves("Hero Right Arm2", "Hero Right Hand", "Hero Right Arm2");
  expectMoves("Hero", "Hero", "Hero Pelvis");
}

TEST_F(PartEditing, HeightAndAnkleChangeTheProportions) {
  FigureMaster& master = MakeFigure();
  // The span from a fingertip to a toe of the other side runs through arm, trunk and leg, so its
  // halving shows that the parts shrink together and not only the legs.
  const float reach = Distance(PlaceOf("Hero Left Finger22"), PlaceOf("Hero Right Toe01"));
  master.ScaleToHeight(kHeight / 2);
  EXPECT_NEAR(AniFigureHeight(master.Figure()), kHeight / 2, 1e-2);
  EXPECT_NEAR(Distance(PlaceOf("Hero Left Finger22"), PlaceOf("Hero Right Toe01")), reach / 2,
              kNodeTolerance);

  master.SetFootLengthRatio(0.5f, kLeft);
  Node& foot = *master.LastNodeOf(kLeftLeg);
  // The box is taken in world space through the foot's transform. A ratio of 0.5 must put the
  // ankle over the middle of the wedge.
  const Box3 wedge = foot.GetObject().GetDeformBBox(0, foot.GetNodeTM(0));
  EXPECT_NEAR(wedge.Center().y, PlaceOf("Hero Left Foot").y, kNodeTolerance);
  // The toes have to follow the front of the wedge, which is its lowest y.
  EXPECT_NEAR(wedge.min.y, PlaceOf("Hero Left Toe2").y, kNodeTolerance);
}

TEST_F(PartEditing, WhileAnimatingADragSetsAKeyThatUndoTakesBackAtAnyTime) {
  FigureMaster& master = MakeWalker();
  driver.Time(22);
  driver.Animate(true);
  driver.Select({"Hero Right Hand"});
  const auto before = CopyOfFigure(master);
  const Point3 target = PlaceOf("Hero Right Hand") + Point3{20, 0, 60};
  driver.Move({20, 0, 60});
  const auto after = CopyOfFigure(master);
  EXPECT_TRUE(master.SelectionHasKeyAt(22 * kFrame));

  // Time is moved away from the key before undoing, so the record must restore the edit without
  // relying on the current time.
  driver.Time(50);
  const NodePoses later = PosesOf(master, 50 * kFrame);
  driver.Undo();
  ExpectSameMotion(master.Figure(), *before);
  // Undo takes back the motion but does not return to frame 22: the body still stands where it was
  // at frame 50.
  EXPECT_THAT(PlaceOf("Hero"),
              IsNear(later.at({PartIndex(kBodyNodePart), 0}).Translation(), 1e-3f));
  driver.Redo();
  ExpectSameMotion(master.Figure(), *after);
  driver.Time(22);
  EXPECT_THAT(PlaceOf("Hero Right Hand"), IsNear(target, kNodeTolerance));
}

TEST_F(PartEditing, TheBodyIsKeyedOnTheTracksOfItsTool) {
  FigureMaster& master = MakeWalker();
  const auto keyed = [&] {
    std::vector<BodyPart> tracks;
    for (const BodyPart track : {kVertical, kHorizontal, kTurning}) {
      if (GraphHasFrame(*master.Figure().TrackGraph(track), host.GetTime()))
        tracks.push_back(track);
    }
    return tracks;
  };
  driver.Time(26);
  // Frame 26 must start without keys on these tracks, or the keys found later would prove nothing
  // about the tools.
  ASSERT_THAT(keyed(), ElementsAre());
  driver.Animate(true);
  driver.Move({0, 0, -10});
  // A move straight down touches the vertical track alone. The turn that follows adds its own
  // track, and the horizontal one stays without a key.
  EXPECT_THAT(keyed(), ElementsAre(kVertical));
  driver.Rotate(Axis::kZ, 10);
  EXPECT_THAT(keyed(), ElementsAre(kVertical, kTurning));
}

TEST_F(PartEditing, ARefusedKeyIsExplained) {
  FigureMaster& master = MakeFigure();
  // Taking the messages also empties the list, so each expectation sees just the one explanation
  // of its own refusal.
  const auto refusal = [&](TimeValue t) {
    EXPECT_FALSE(master.CanKeyAt(t, true));
    return driver.TakeMessages();
  };
  EXPECT_THAT(refusal(0), ElementsAre(HasSubstr("needs footsteps")));
  GiveMotion(master);
  EXPECT_TRUE(master.CanKeyAt(0, true));
  EXPECT_THAT(refusal(-1), ElementsAre(HasSubstr("before the first")));
  EXPECT_THAT(refusal(master.Figure().endFrame + 1), ElementsAre(HasSubstr("after the last")));
  master.Figure().steps.keyed.Clear(5);
  EXPECT_THAT(refusal(0), ElementsAre(HasSubstr("no motion")));
  PutInFigureMode(master);
  // The footstep key cleared above is still missing, yet the message names figure mode, so that
  // reason comes before the lack of motion.
  EXPECT_THAT(refusal(0), ElementsAre(HasSubstr("figure mode")));
}

TEST_F(PartEditing, APostureCopiedAndPastedByTheShortcutsIsKeyedOnTheOppositeSide) {
  FigureMaster& master = MakeWalker();
  driver.Time(22);
  driver.Select({"Hero Left Arm2"});
  driver.Rotate(Axis::kZ, 70);
  const float bend = master.Figure().arm[kLeft].curpos.jnt[0];
  driver.Key("Alt+C");

  driver.Time(41);
  const auto before = CopyOfFigure(master);
  driver.Animate(true);
  driver.Key("Alt+B");  // Onto the other side.
  EXPECT_EQ(driver.UndoName(), "Paste Posture");
  // Pasting onto the opposite side must leave the copied arm's keys as they were.
  EXPECT_TRUE(SameKeys(master.Figure(), *before, kLeftArm));
  // The current posture holds whatever time was evaluated last, so the figure is evaluated at the
  // pasted frame before the joint is read.
  master.EvaluateAt(41 * kFrame);
  EXPECT_NEAR(master.Figure().arm[kRight].curpos.jnt[0], bend, 1e-4);
}

TEST_F(PartEditing, TheLastDragIsRepeatedOnTheSelectedKeysOfBothSides) {
  FigureMaster& master = MakeWalker();
  driver.Select({"Hero Left Toe11"});
  driver.Rotate(Axis::kZ, 30);
  master.SelectKeysByState({.leftLeg = true, .rightLeg = true, .trans = true}, true);
  // The copy is made after the drag, so the differences below measure only the repetition on the
  // selected keys.
  const auto before = CopyOfFigure(master);
  master.ApplyEditToSelectedKeys();
  for (const int side : kSides) {
    const LimbPath& path = master.Figure().leg[side].path;
    // Without a key in this state on the leg, the loop would pass while checking only that nothing
    // changed.
    ASSERT_THAT(path.keys, testing::Contains(testing::Field(&LimbKey::state, FootState::kTrans)));
    for (int i = 0; i < path.Count(); ++i) {
      const float added = path.keys[i].pose.digits[1].joints[0] -
                          before->leg[side].path.keys[i].pose.digits[1].joints[0];
      // The angle is added to what the key already holds, not set: a toe at 0.1 goes to about
      // 0.624. Keys in other states stay as they were.
      EXPECT_NEAR(added, path.keys[i].state == FootState::kTrans ? Radians(30) : 0, 1e-4) << i;
    }
  }
  driver.Undo();
  ExpectSameMotion(master.Figure(), *before);

  PutInFigureMode(master);
  const NodePoses pose = PosesOf(master, 0);
  master.ApplyEditToSelectedKeys();
  ExpectSamePoses(PosesOf(master, 0), pose, 0);
  // Figure mode has no keys to edit, so the call changes no pose and explains itself once.
  EXPECT_EQ(driver.TakeMessages().size(), 1u);
}

// A move means the same at every key only for the hand or foot, which it puts by so much in the
// world; a thigh is aimed from where it stands, so its move is not repeated.
TEST_F(PartEditing, AMovedFootIsMovedAsFarAtTheSelectedKeysAndAMovedThighNot) {
  FigureMaster& master = MakeWalker();
  const Point3 move{0, -15, 10};
  driver.Time(30);
  master.SelectKeysByState({.leftLeg = true, .rightLeg = true, .trans = true}, true);

  driver.Select({"Hero Left Leg"});
  driver.Move(move);
  const std::string undo = driver.UndoName();
  auto before = CopyOfFigure(master);
  master.ApplyEditToSelectedKeys();
  // An unchanged undo name shows that a refused repetition leaves no empty entry on the undo list.
  EXPECT_EQ(driver.UndoName(), undo);
  ExpectSameMotion(master.Figure(), *before);

  // Where each foot is at its selected keys.
  const auto feetAtKeys = [&] {
    std::vector<std::pair<TimeValue, Point3>> feet;
    for (const int side : kSides) {
      const LimbPath& path = master.Figure().leg[side].path;
      for (int i = 0; i < path.Count(); ++i) {
        if (!path.graph.Marks(i).selected) continue;
        const TimeValue t = path.Frame(i);
        // The node is asked at the key's own time, which leaves the time slider where it is.
        feet.emplace_back(t, driver.NodeNamed(side == kLeft ? "Hero Left Foot" : "Hero Right Foot")
                                 .GetNodeTM(t)
                                 .Translation());
      }
    }
    return feet;
  };
  // As the repetition added no entry, this one undo takes back the thigh's move and gives a clean
  // start for the foot.
  driver.Undo();
  // Read before the foot is dragged, so the comparison below expects the move exactly once at the
  // selected keys, also where the drag itself may have had an effect.
  const auto feet = feetAtKeys();
  ASSERT_FALSE(feet.empty());
  driver.Select({"Hero Left Foot"});
  driver.Move(move);
  master.ApplyEditToSelectedKeys();
  EXPECT_EQ(driver.UndoName(), LoadResString(StringId::kUndoEditSelectedKeys));
  const auto moved = feetAtKeys();
  // The two lists are compared pair by pair, which makes sense only if no selected key was added
  // or lost.
  ASSERT_EQ(moved.size(), feet.size());
  for (std::size_t k = 0; k < feet.size(); ++k) {
    EXPECT_EQ(moved[k].first, feet[k].first);
    EXPECT_THAT(moved[k].second, IsNear(feet[k].second + move, kNodeTolerance)) << moved[k].first;
  }
}

TEST_F(PartEditing, InFigureModeAnUpperArmMovedWithTheMoveOptionKeepsTheHandAsItWas) {
  FigureMaster& master = MakeFigure();
  PutInFigureMode(master);
  theEditOptions.MoveOption = true;
  const Point3 offset{4, -8, 6};
  const Matrix3 hand = TransformOf("Hero Left Hand");
  const Point3 elbow = PlaceOf("Hero Left Arm2");
  driver.Select({"Hero Left Arm1"});
  driver.Move(offset);
  // The option is global and would otherwise reach into later edits.
  theEditOptions.MoveOption = false;
  EXPECT_THAT(PlaceOf("Hero Left Arm2"), IsNear(elbow + offset, kNodeTolerance));
  const auto axes = [](const Matrix3& tm) { return decomp_affine(tm).rotation.MakeMatrix(); };
  EXPECT_THAT(PlaceOf("Hero Left Hand"), IsNear(hand.Translation(), kNodeTolerance));
  // Keeping elbow and hand apart by a new distance may change scale along the arm, so only the
  // rotation of the hand is compared.
  EXPECT_THAT(axes(TransformOf("Hero Left Hand")), IsNear(axes(hand), 1e-3f));
}

TEST_F(PartEditing, AFingerTurnedAtItsBaseInFigureModeStaysTurnedAtEveryTime) {
  FigureMaster& master = MakeWalker();
  const auto onHand = [&] {
    // Dividing out the hand's transform removes the swing of the arm, leaving just the finger's
    // own posture to compare between times.
    return TransformOf("Hero Left Finger0") * Inverse(TransformOf("Hero Left Hand"));
  };
  // The state is read at frame 40 and the edit made at frame 10, so a turn kept only at the edited
  // time would fail.
  driver.Time(40);
  const Matrix3 before = onHand();
  driver.Time(10);
  driver.Click(kMotionPage, kFigureModeButton);
  ASSERT_TRUE(master.InFigureMode());
  driver.Select({"Hero Left Finger0"});
  driver.Rotate(Axis::kX, 16);
  driver.Click(kMotionPage, kFigureModeButton);
  driver.Time(40);
  const Quat turn = Quat::FromMatrix(decomp_affine(onHand()).rotation.MakeMatrix() *
                                     Inverse(decomp_affine(before).rotation.MakeMatrix()));
  // The w component is the cosine of half the angle, cos 8 or about 0.990, whichever axis the turn
  // is about.
  EXPECT_NEAR(std::abs(turn.w), std::cos(Radians(8)), 1e-3);
}

// Members are initialised in the order they are declared: the setting is saved and changed to 4
// before MakeWalker reads it. Moving master above savedLegLinks would build legs with the earlier
// link count. The destructor puts the setting back for later tests.
class FourLinkLegs : public PartEditing {
 protected:
  ~FourLinkLegs() override { theCreationSettings.legLinks = savedLegLinks; }

  /// The second joint value of a leg's posture.
  static constexpr int kExtraLinkAngle = 1;
  int savedLegLinks = std::exchange(theCreationSettings.legLinks, 4);
  FigureMaster& master = MakeWalker();
};

TEST_F(FourLinkLegs, TheExtraLinkTurnsByTheAngleInTheAirAndOverAPlantedFootKeepsIt) {
  const FootstepSequence& steps = master.Figure().steps;
  const auto extraAngle = [&] { return master.Figure().leg[kLeft].curpos.jnt[kExtraLinkAngle]; };
  const auto before = CopyOfFigure(master);
  // Halfway through the gap between the two contacts: if the first ends at frame 30 and the other
  // starts at 44, this is frame 37.
  const TimeValue swing =
      (steps.Contact(0).time + steps.Contact(0).dur + steps.Contact(2).time) / 2;
  driver.Time(static_cast<float>(swing / kFrame));
  const float extra = extraAngle();
  driver.Select({"Hero Left Leg2"});
  driver.Rotate(Axis::kZ, 15);
  EXPECT_NEAR(std::abs(extraAngle() - extra), Radians(15), 1e-4);

  const FootstepInterval contact = steps.Contact(2);
  driver.Time(static_cast<float>((contact.time + contact.dur / 2) / kFrame));
  const Point3 foot = PlaceOf("Hero Left Foot");
  const Matrix3 link = TransformOf("Hero Left Leg2");
  driver.Rotate(Axis::kZ, 15);
  EXPECT_THAT(PlaceOf("Hero Left Foot"), IsNear(foot, kNodeTolerance));
  // Over a planted foot the leg must also reach the foot, so no exact angle is asked for, only a
  // turn that clearly shows: 0.01 here is a little over one degree.
  EXPECT_GT(std::abs(TurnSince(link, "Hero Left Leg2").z), 1e-2f);

  // The pelvis turns about its own y over the same foot.
  const Matrix3 pelvis = TransformOf("Hero Pelvis");
  driver.Select({"Hero Pelvis"});
  driver.Rotate(Axis::kY, 10);
  EXPECT_NEAR(std::abs(TurnSince(pelvis, "Hero Pelvis").y), std::sin(Radians(5)), 2e-3);
  EXPECT_THAT(PlaceOf("Hero Left Foot"), IsNear(foot, kNodeTolerance));
  // Three turns were made, two of the extra link and one of the pelvis, and each is its own undo
  // step.
  for (int step = 0; step < 3; ++step) driver.Undo();
  ExpectSameMotion(master.Figure(), *before);
}

}  // namespace
}  // namespace vantor::tav
