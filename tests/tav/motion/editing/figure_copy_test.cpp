/*
 * Checks that copying a figure, or pasting parts of its posture, carries over what it should and
 * leaves the rest alone. Backup joins AniCopyFigure and AniCopyTracks into a full copy that serves
 * as clipboard or reference. Results are compared either as keys, through ExpectSameMotion, or as
 * the current posture. That posture lasts only until Pose evaluates the motion again, so edits to
 * it must be checked or keyed before the next Pose.
 */
#include "tav/motion/editing/figure_copy.h"

#include <gmock/gmock.h>

#include "tav/motion/editing/posture_paste.h"
#include "tests/tav/motion/editing/motion_checks.h"
#include "tests/tav/motion/figure/figure_links.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

using enum BodyPart;

// The twin is built from the same arguments and never edited, so it shows what the restored figure
// must equal. Deleting index 3 twice takes out the old footsteps 3 and 4, which leaves five of the
// seven.
TEST(FigureCopy, CopyingBackUndoesAnEditForGood) {
  const auto figure = AnimatedFigure(kWalk, 7, {.tailLinks = 2});
  const auto twin = AnimatedFigure(kWalk, 7, {.tailLinks = 2});
  const auto backup = Backup(*figure);
  FootDeleteStep(figure->steps, 3);
  FootDeleteStep(figure->steps, 3);
  figure->steps[3].dir = 3;
  figure->UpdateEditedSteps(2, 3);

  // Both calls are needed: AniCopyFigure alone leaves the keys and the footstep timing of the
  // destination as they are.
  AniCopyFigure(*figure, *backup);
  AniCopyTracks(*figure, *backup);
  ExpectSameMotion(*figure, *twin);

  // Keying reads the foot keys and the forward flags, which the edit has derived anew.
  const TimeValue time = twin->steps.Contact(5).time + 6 * kFrame;
  for (FigureRecord* each : {figure.get(), twin.get()}) {
    each->referenceStale = true;  // A reference depends slightly on the posture it is made from.
    for (const BodyPart track : {kRightLeg, kHorizontal}) {
      Pose(*each, time);
      each->SetKey(track, time, false);
    }
  }
  // The second comparison finds leftovers of the edit that show up only once new keys are made
  // from them.
  ExpectSameMotion(*figure, *twin);
}

TEST(FigureCopy, TakesShapeAndPostureButNoMotion) {
  const auto source = AnimatedFigure(kRun, 5, {.height = 500, .tailLinks = 3, .legLinks = 4});
  const auto figure = AnimatedFigure(kWalk, 5);
  const auto motion = Backup(*figure);
  Pose(*source, 30 * kFrame);
  AniCopyFigure(*figure, *source);
  ExpectSameMotion(*figure, *motion);
  // The pivots still match the figure's own earlier state, although the source has other leg
  // links.
  EXPECT_EQ(figure->leg[kLeft].end.pivots.size(), motion->leg[kLeft].end.pivots.size());

  // There is no Pose here, since evaluating the figure's own keys would replace the copied posture
  // before it is compared.
  figure->UpdateTransforms();
  const std::vector<FigureLink> links = LinksOf(*figure), expected = LinksOf(*source);
  ASSERT_EQ(links.size(), expected.size());
  for (std::size_t i = 0; i < links.size(); ++i) {
    // The footsteps belong to the motion, which was not copied, so their link need not match.
    if (links[i].part == kFootsteps) continue;
    EXPECT_EQ(links[i].matrix, expected[i].matrix);
  }
}

// Runs through every link number up to the limit, whatever the part, so the paste also has to cope
// with numbers that a shorter part does not use.
void PasteAllLinks(FigureRecord& dst, const FigureRecord& src, BodyPart part, bool opposite) {
  for (int link = 0; link < kMaxPartLinks; ++link)
    AniPastePosture(dst, src, part, link, opposite, 0);
}

TEST(PosturePaste, CarriesALimbToTheSameOrTheOppositeSide) {
  for (const int legLinks : {3, 4}) {
    const auto source = AnimatedFigure(kRun, 6, {.legLinks = legLinks});
    Pose(*source, 30 * kFrame);
    for (const BodyPart part : {kLeftArm, kRightLeg}) {
      LimbKey& posture = source->TrackLimb(part)->curpos;
      // A paste goes link by link and could not carry this joint, so a value left in it would fail
      // the comparison of whole poses below.
      for (DigitPose& digit : posture.pose.digits) digit.joints.back() = 0;  // It drives no link.
      posture.pose.digits[4] = {{0.3f, 0.4f}, {1, 0, 0, 0}};
      for (const bool opposite : {false, true}) {
        const auto figure = NewFigure({.legLinks = legLinks});
        const BodyPart target = opposite ? OppositePart(part) : part;
        // Taken before the paste, to show that the limb on the side not aimed at stays untouched.
        const LimbKey other = figure->TrackLimb(OppositePart(target))->curpos;
        PasteAllLinks(*figure, *source, part, opposite);
        // Fingers and toes are parts of their own, so pasting the limb alone would not bring the
        // digits along.
        PasteAllLinks(*figure, *source, part == kLeftArm ? kLeftFingers : kRightToes, opposite);
        EXPECT_THAT(figure->TrackLimb(target)->curpos.pos, IsNear(posture.pos, 1e-3f));
        EXPECT_EQ(figure->TrackLimb(target)->curpos.pose, posture.pose);
        EXPECT_EQ(figure->TrackLimb(OppositePart(target))->curpos, other);
      }
    }
  }
}

TEST(PosturePaste, TakesSizesInFigureModeOnly) {
  const auto giant = NewFigure({.height = 746});
  for (const bool mode : {false, true}) {
    const auto figure = NewFigure();
    figure->mode = mode;
    for (const BodyPart part : {kLeftLeg, kSpine, kPelvis, kLeftFingers})
      PasteAllLinks(*figure, *giant, part, true);
    const auto small = NewFigure();
    // Outside figure mode the sizes must stay those of an untouched figure; in figure mode they
    // become the giant's.
    const FigureRecord& expected = mode ? *giant : *small;
    EXPECT_NEAR(Vec4Length(figure->leg[kRight].curpos.pos),
                Vec4Length(expected.leg[kLeft].curpos.pos), 0.01);
    EXPECT_EQ(ChainTotalLength(figure->spine), ChainTotalLength(expected.spine));
    // The paste crosses from left to right, so a size that is taken over arrives with its z
    // mirrored.
    EXPECT_EQ(figure->arm[kRight].end.digits[1].baseFrame.Origin().z,
              mode ? -giant->arm[kLeft].end.digits[1].baseFrame.Origin().z
                   : small->arm[kRight].end.digits[1].baseFrame.Origin().z);
  }
}

// The first Pose wipes the 0.6 from the posture and the paste brings it back. The last Pose reads
// the tracks again, so the value can only survive if SetKey stored it, whether the neck or the
// head was named.
TEST(PosturePaste, ANeckFromTheClipboardSurvivesKeying) {
  for (const BodyPart part : {kNeck, kHead}) {
    const auto figure = AnimatedFigure(kWalk, 5);
    figure->neck.values[0] = figure->headKey.neck[0] = 0.6f;
    const auto clipboard = Backup(*figure);
    Pose(*figure, 20 * kFrame);
    AniPastePosture(*figure, *clipboard, part, 0, false, 20 * kFrame);
    figure->SetKey(part, 20 * kFrame, false);
    Pose(*figure, 20 * kFrame);
    EXPECT_FLOAT_EQ(figure->neck.values[0], 0.6f);
  }
}

}  // namespace
}  // namespace vantor::tav
