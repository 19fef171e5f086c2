#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "tav/motion/editing/key_anchors.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/figure/transforms.h"
#include "tav/motion/files/chunk_families.h"
#include "tav/motion/files/consistency.h"
#include "tav/motion/files/figure_pose.h"
#include "tav/motion/files/scene_chunks.h"
#include "tav/motion/synthesis/leg_passes.h"
#include "tav/motion/synthesis/motion_synthesis.h"
#include "tests/tav/motion/figure/figure_links.h"
#include "tests/tav/motion/files/scratch_file.h"
#include "tests/tav/motion/gaits.h"
#include "tests/tav/motion/math/near.h"
#include "tests/tav/motion/stances.h"

namespace vantor::tav {
namespace {

using Loader = bool (FigureRecord::*)(const std::filesystem::path&, bool);

constexpr Build kBeast{.height = 250, .tailLinks = 3, .legLinks = 4};
constexpr Build kArmless{.arms = false};

// Three footsteps in frames, from before there were placements.
const std::string kOldFootsteps =
    "400 7 STEPS 3  0 0 -20 1 0  0 0 20 1 0  150 0 -20 1 0.25 "
    "SCORE RLEG 1 step0 0 30 1 LLEG 2 step0 0 10 0 step1 22 14 2 "
    "SCALE 373 200 20 2.3 KEYFF 0 1 0 1 0 1 0 END";

/// The farthest that a link of one figure lies from its twin, as last evaluated.
float PostureGap(FigureRecord& a, FigureRecord& b) {
  a.UpdateTransforms();
  b.UpdateTransforms();
  const std::vector<FigureLink> ours = LinksOf(a), theirs = LinksOf(b);
  if (ours.size() != theirs.size()) return INFINITY;
  float gap = 0;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    const float distance = Distance(ours[i].matrix, theirs[i].matrix);
    if (ours[i].part != BodyPart::kFootsteps && (std::isnan(distance) || distance > gap))
      gap = distance;
  }
  return gap;
}

/// A thousandth of the leg's length, at every frame.
void ExpectSameMotion(FigureRecord& a, FigureRecord& b) {
  ASSERT_EQ(a.endFrame, b.endFrame);
  EXPECT_EQ(a.steps.score, b.steps.score);
  for (TimeValue time = 0; time < a.endFrame; time += TicksPerFrame()) {
    ASSERT_TRUE(AniEvaluateFigure(a, time, Placement::kStoredPivots));
    ASSERT_TRUE(AniEvaluateFigure(b, time, Placement::kStoredPivots));
    ASSERT_LE(PostureGap(a, b), a.MinLegLength() / 1000) << "at " << time;
  }
}

/// Does to a figure what reading does to its keys: handles and swivels are not taken from the file
/// but derived again, and the legs start with a touch.
void RefreshAsLoaded(FigureRecord& figure) {
  for (int track = 0; track < kTrackCount; ++track) {
    if (TimingGraph* graph = figure.TrackGraph(static_cast<BodyPart>(track))) RenumberGraph(*graph);
  }
  RebuildHorizontalPath(figure.path);
  for (LimbRecord& leg : figure.leg) leg.path.keys[0].state = FootState::kTouch;
  AutoStoreSwivelAngles(figure);
}

std::vector<std::byte> SceneOf(FigureRecord& figure) {
  ISave scene;
  EXPECT_EQ(SaveFigureToScene(figure, scene), IOResult::kOk);
  return scene.Bytes();
}

bool LoadScene(FigureRecord& figure, std::span<const std::byte> bytes) {
  const FileVersionScope version;
  ILoad scene(bytes);
  const auto read = [&](ChunkId id) { return LoadFigureSceneChunk(figure, scene, id); };
  return scene.ForEachChunk(read) == IOResult::kOk && MotionIsConsistent(figure);
}

std::string AsText(FigureRecord& figure, std::initializer_list<FamilyWriter> families) {
  const ScratchFile file;
  MotionStream stream;
  EXPECT_TRUE(stream.OpenWrite(MotionStreamMode::StreamText, file.Path()));
  WriteVersionChunk(stream);
  for (const FamilyWriter write : families) write(stream, figure);
  EXPECT_TRUE(stream.CloseWrite());
  return file.Contents();
}

std::string FigureText(FigureRecord& figure) {
  return AsText(figure, {WriteStructureChunks, WriteDimensionChunks, WritePoseChunks});
}

std::string MotionText(FigureRecord& figure) {
  return AsText(figure, {WriteFootstepChunks, WriteMotionChunks});
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

bool Load(FigureRecord& figure, Loader load, const std::string& contents, bool fit = true) {
  const bool loaded = (figure.*load)(ScratchFile(contents).Path(), fit);
  EXPECT_EQ(MotionFileVersion, kCurrentFileVersion);
  EXPECT_TRUE(MotionIsConsistent(figure));
  return loaded;
}

/// In figure mode, with a bent back that has not been stored.
std::unique_ptr<FigureRecord> StoopingBeast() {
  auto figure = NewFigure(kBeast);
  figure->mode = true;
  ApplyFigurePose(*figure);
  figure->spine.values[3] = 0.4f;
  figure->tail.values[4] = -0.3f;
  figure->arm[kLeft].curpos.clavicleAngles[1] = 0.2f;
  return figure;
}

TEST(FigurePose, StoringAndApplyingKeepThePostureAndItsBalance) {
  const auto figure = StoopingBeast();
  const ChainKey posture = figure->spine.values;
  const Vec4 pelvisOffset = figure->pelvisOffset;
  bool moved = false;
  StoreFigurePose(*figure, moved);
  EXPECT_TRUE(moved);
  EXPECT_EQ(figure->spine.values, ChainKey{});
  ApplyFigurePose(*figure);
  EXPECT_EQ(figure->spine.values, posture);
  EXPECT_THAT(figure->pelvisOffset, IsNear(pelvisOffset, 1e-4));
}

TEST(FigureFile, MakesAnyFigureIntoTheSavedOneWhichKeepsItsPosture) {
  const auto saved = StoopingBeast(), loaded = NewFigure(kArmless);
  const ScratchFile file;
  ASSERT_TRUE(saved->SaveFigureFile(file.Path()));
  EXPECT_EQ(saved->spine.values[3], 0.4f);
  loaded->mode = true;
  ASSERT_TRUE(loaded->LoadFigureFile(file.Path(), false));
  EXPECT_LE(PostureGap(*saved, *loaded), 1e-3);
}

TEST(FootstepFile, GeneratesTheSameMotionAgain) {
  // Twins, because generation starts from the posture that a figure happens to be in.
  const auto saved = AnimatedFigure(kTurn, 6), loaded = AnimatedFigure(kTurn, 6);
  saved->RebuildFromFootsteps();
  FootDropLast(loaded->steps);
  loaded->steps[2].loc.x += 50;
  const ScratchFile file;
  ASSERT_TRUE(saved->SaveFootstepFile(file.Path()));
  ASSERT_TRUE(loaded->LoadFootstepFile(file.Path(), true));
  ExpectSameMotion(*saved, *loaded);
}

// Generation reads every footstep at the ground's height; the keys are then laid onto the
// footsteps as they stand.
TEST(FootstepFile, SetsTheFeetOnItsFootstepsAtTheirHeights) {
  constexpr Gait kDownhillTurn{GaitType::kWalk, Footfall::kAlternating, 18, 3, 0.6f, -0.12f, 0.3f};
  for (const Gait& gait : {kStairs, kDownhillTurn}) {
    SCOPED_TRACE(gait.rise);
    const std::string text = AsText(*AnimatedFigure(gait, 10), {WriteFootstepChunks});
    const auto loaded = NewFigure(), made = NewFigure();
    ASSERT_TRUE(Load(*loaded, &FigureRecord::LoadFootstepFile, text));
    FootCopy(made->steps, loaded->steps);
    Animate(*made);
    EXPECT_TRUE(FeetStandOnTheirFootsteps(*loaded));
    EXPECT_LE(MidStanceGap(*loaded, *made), 1);
  }
}

TEST(FootstepFile, OfALevelWalkMovesAsGenerationAloneMadeIt) {
  const std::string walk = AsText(*AnimatedFigure(kWalk, 10), {WriteFootstepChunks});
  const auto loaded = NewFigure(), generated = NewFigure();
  ASSERT_TRUE(Load(*loaded, &FigureRecord::LoadFootstepFile, walk));
  ASSERT_TRUE(Load(*generated, &FigureRecord::LoadFootstepFile, walk));
  AniClearTracks(*generated);
  AniRecomputeFromFootsteps(*generated);
  AniAnchorKeys(*generated);
  EXPECT_LE(MidStanceGap(*loaded, *generated), 0.3f);
}

TEST(FootstepFile, IsFittedFromItsOwnFootstepsAndOnlyWhenAsked) {
  const std::string walk = AsText(*AnimatedFigure(kWalk, 6), {WriteFootstepChunks});
  for (const bool fit : {false, true}) {
    const auto giant = AnimatedFigure(kTurn, 6, {.height = 2 * 373});
    ASSERT_TRUE(Load(*giant, &FigureRecord::LoadFootstepFile, walk, fit));
    EXPECT_NEAR(giant->steps[4].loc.x - giant->steps[2].loc.x, fit ? 600 : 300, 6);
    EXPECT_TRUE(FeetStandOnTheirFootsteps(*giant));
  }
}

// Fitting divides by the lengths of the figure that the footsteps were made for: a leg of 6.6e-39
// scaled them to infinity. So small a length counts as unknown, and the footsteps keep their size;
// a small figure's footsteps are fitted as ever.
TEST(FootstepFile, IsNotFittedByARatioBeyondAScenesNumbers) {
  const auto loaded = [](const std::string& legLength) {
    const auto figure = NewFigure();
    EXPECT_TRUE(Load(*figure, &FigureRecord::LoadFootstepFile,
                     Replaced(kOldFootsteps, "SCALE 373 200", "SCALE 373 " + legLength)));
    return figure->steps[2].placement.Translation();
  };
  const Point3 asStored = loaded("200");
  const Point3 fromTiny = loaded("6.6e-39");
  EXPECT_TRUE(IsFinite(fromTiny));
  EXPECT_EQ(fromTiny, asStored);
  EXPECT_NE(loaded("2"), asStored);

  // A motion file measures its swings in the legs that it was made for, which it divided by.
  const auto walker = AnimatedFigure(kWalk, 3);
  std::string motion = MotionText(*walker);
  const std::size_t scale = motion.find("SCALE");
  ASSERT_NE(scale, std::string::npos);
  std::istringstream words(motion.substr(scale));
  std::string word, height, leg;
  words >> word >> height >> leg;
  motion.replace(motion.find(leg, scale + word.size() + height.size()), leg.size(), "6.6e-39");
  const auto figure = NewFigure();
  ASSERT_TRUE(Load(*figure, &FigureRecord::LoadMotionFile, motion));
  for (TimeValue time = 0; time <= figure->endFrame; time += 7 * TicksPerFrame()) {
    AniEvaluateFigure(*figure, time, Placement::kStoredPivots);
    figure->UpdateTransforms();
    Mat4 foot;
    AniPartMatrix(*figure, BodyPart::kLeftLeg, 2, foot);
    ASSERT_TRUE(std::ranges::all_of(foot.rows, [](const Vec4& row) {
      return std::isfinite(row.x) && std::isfinite(row.y) && std::isfinite(row.z);
    })) << time;
  }
}

TEST(FootstepFile, OfAnOldVersionIsConverted) {
  const auto figure = NewFigure();
  ASSERT_TRUE(Load(*figure, &FigureRecord::LoadFootstepFile, kOldFootsteps));
  EXPECT_EQ(figure->steps.Contact(2), (FootstepInterval{22 * 160, 14 * 160, 2}));
  EXPECT_THAT(figure->steps[2].placement,
              IsNear(RotateZMatrix(0.25f) * TranslationMatrix({150, 20, 0}), 1e-4));
  EXPECT_TRUE(Load(*figure, &FigureRecord::LoadFootstepFile,
                   Replaced(Replaced(kOldFootsteps, "400 7", "400 2"), "373", "")));
}

TEST(MotionFile, PlaysAsItWasSavedFromBinaryAndFromText) {
  for (const auto& [gait, build] : {std::pair{kTurn, Build{}}, {kRun, kBeast}}) {
    const auto saved = AnimatedFigure(gait, 6, build);
    saved->headPath.keys[1].neck[0] = 0.5f;  // Something that footsteps alone would not give.
    const ScratchFile binary;
    ASSERT_TRUE(saved->SaveMotionFile(binary.Path()));
    const std::string text = MotionText(*saved);
    RefreshAsLoaded(*saved);
    saved->RegenerateSteps(-1, -1, true);
    for (const std::string& contents : {binary.Contents(), text}) {
      const auto loaded = AnimatedFigure(kJump, 4, build);
      ASSERT_TRUE(Load(*loaded, &FigureRecord::LoadMotionFile, contents));
      ExpectSameMotion(*saved, *loaded);
    }
  }
}

TEST(MotionFile, TheStubReadsNothingAndSucceeds) {
  const auto figure = AnimatedFigure(kWalk, 4);
  const std::string before = MotionText(*figure);
  EXPECT_TRUE(figure->LoadMotionStub(ScratchFile("no motion at all").Path(), true));
  EXPECT_EQ(MotionText(*figure), before);
}

TEST(MotionFile, DropsTracksOfAbsentPartsAndSwingsATailThatItLacks) {
  const auto armless = NewFigure(kArmless), beast = AnimatedFigure(kWalk, 4, kBeast);
  ASSERT_TRUE(Load(*armless, &FigureRecord::LoadMotionFile, MotionText(*beast)));
  EXPECT_TRUE(armless->arm[kLeft].path.Empty() && armless->tail.path.Empty());

  beast->tail.path.keys[0][0] = 9;
  ASSERT_TRUE(Load(*beast, &FigureRecord::LoadMotionFile, MotionText(*armless)));
  ASSERT_FALSE(beast->tail.path.Empty());
  EXPECT_NE(beast->tail.path.keys[0][0], 9);
}

TEST(MotionFile, BringsTheSpansOfItsOwnFreeformFlights) {
  const auto saved = AnimatedFigure(kRun, 6), loaded = AnimatedFigure(kJump, 3);
  saved->steps.freeform.Set(3);
  ASSERT_TRUE(Load(*loaded, &FigureRecord::LoadMotionFile, MotionText(*saved)));
  EXPECT_EQ(loaded->steps.freeform, saved->steps.freeform);
  EXPECT_EQ(loaded->steps[3].spanStart, saved->steps.Contact(3).End());
}

TEST(MotionFile, FromBeforeKeyOffsetsGetsItsBodyPathAnew) {
  const auto saved = AnimatedFigure(kWalk, 6);
  for (HorizontalKey& key : saved->path.keys) {
    key.position.z += 500;
    key.offsetRatio = 2.5f;
  }
  // A version chunk counts from where it stands: this one only chooses how the motion is rebuilt.
  const std::string old = Replaced(MotionText(*saved), "\n321\n", "\n400 4 321");
  const auto loaded = NewFigure();
  ASSERT_TRUE(Load(*loaded, &FigureRecord::LoadMotionFile, old));
  ASSERT_FALSE(loaded->path.Empty());
  for (const HorizontalKey& key : loaded->path.keys) {
    EXPECT_LE(std::abs(key.position.z), loaded->pelvisSize[kHipHalfWidth]);
    EXPECT_LT(key.offsetRatio, 0.1);
  }
}

TEST(MotionFile, KeysAloneGoThroughTheTextForm) {
  const auto figure = AnimatedFigure(kWalk, 4);
  const ScratchFile file;
  figure->spine.path.keys[1][0] = 0.5f;
  ASSERT_TRUE(figure->SaveMotionTextFile(file.Path()));
  figure->RebuildFromFootsteps();
  ASSERT_TRUE(figure->LoadMotionTextFile(file.Path(), false));
  EXPECT_EQ(figure->spine.path.keys[1][0], 0.5f);
  EXPECT_FALSE(figure->LoadMotionTextFile(file.Path().string() + "-absent", false));
}

TEST(SceneChunks, HoldTheFigureAndItsMotionExactly) {
  const auto saved = AnimatedFigure(kRun, 6, kBeast), loaded = NewFigure(), again = NewFigure();
  ASSERT_TRUE(LoadScene(*loaded, SceneOf(*saved)));
  RefreshAsLoaded(*saved);
  ExpectSameMotion(*saved, *loaded);

  // A load refreshes what is derived, so it is from the second save on that bytes must repeat.
  ApplyFigurePose(*loaded);
  const std::vector<std::byte> bytes = SceneOf(*loaded);
  ASSERT_TRUE(LoadScene(*again, bytes));
  EXPECT_TRUE(SceneOf(*again) == bytes);
}

TEST(SceneChunks, KeepAFigureWithoutMotionAndOneThatWalksBackward) {
  const auto loaded = NewFigure();
  EXPECT_TRUE(LoadScene(*loaded, SceneOf(*NewFigure(kArmless))));
  EXPECT_EQ(loaded->numArms, 0);

  Gait backward = kWalk;
  backward.stride = -0.4f;
  ASSERT_TRUE(LoadScene(*loaded, SceneOf(*AnimatedFigure(backward, 6))));
  EXPECT_FALSE(loaded->path.keys[loaded->path.Count() / 2].forward);
}

TEST(BadFiles, CutAnywhereAreRefused) {
  const auto small = AnimatedFigure(kWalk, 2, kArmless), figure = NewFigure(kArmless);
  const ScratchFile motion;
  ASSERT_TRUE(small->SaveMotionFile(motion.Path()));
  const std::string binary = motion.Contents();
  for (std::size_t size = 0; size < binary.size(); ++size) {
    ASSERT_FALSE(Load(*figure, &FigureRecord::LoadMotionFile, binary.substr(0, size))) << size;
  }
  for (const auto& [load, text] : {std::pair{&FigureRecord::LoadFigureFile, FigureText(*small)},
                                   {&FigureRecord::LoadFootstepFile, kOldFootsteps}}) {
    for (std::size_t size = 0; size < text.size() - 1; size = text.find_first_of(" \n", size + 1)) {
      ASSERT_FALSE(Load(*figure, load, text.substr(0, size))) << size;
    }
  }
  EXPECT_TRUE(Load(*figure, &FigureRecord::LoadMotionFile, binary));
}

/// A one-joint key of the left arm's track, with its timing graph, whose rotations are all the
/// identity but for the `which`th, which is `quat`: 0 the upper link's, 1 to 3 the hand's relative,
/// offset and end rotations, and from `kLimbRotations` on the digits'.
std::string ArmKeyChunks(int which = -1, const std::string& quat = "") {
  constexpr int kLimbRotations = 4;
  std::string rotations[kLimbRotations + kMaxDigits];
  for (std::string& rotation : rotations) rotation = "0 0 0 1";
  if (which >= 0) rotations[which] = quat;
  std::string key = " 0 " + rotations[0] + " 0 0 0 0  0 0 0 1  0 0 0 1  0 0 1 0  0 0 ";
  for (int i = 1; i < kLimbRotations; ++i) key += rotations[i] + " ";
  key += "0 0 0 ";
  for (int digit = 0; digit < kMaxDigits; ++digit) {
    key += rotations[kLimbRotations + digit] + " 0 0 ";
  }
  return "310 1 1" + key + "311 1 0 0 0 0 0 0 0 0";
}

/// One vertical key, whose left foot is in `state`, with its timing graph.
std::string VerticalKeyChunks(const std::string& state) {
  return "304 1  0 0 0 0 0 0 0  0 1  1 0.5 1   1  0 0 0 0 0 0 0  0 " + state +
         "  1 0.5 1  305 1 0 0 0 0 0 0 0 0";
}

TEST(BadFiles, ForeignOrInconsistentAreRefused) {
  const auto source = AnimatedFigure(kWalk, 3);
  const std::string shape = FigureText(*source), motion = MotionText(*source);
  // A chunk that is read last overrides its twin.
  const auto withChunk = [&](const std::string& chunk) {
    return Replaced(motion, "\n321\n", "\n" + chunk + " 321");
  };
  const auto withPart = [&](const std::string& chunk) {
    return Replaced(shape, "\n17\n", "\n" + chunk + " 17 ");
  };
  ASSERT_TRUE(Load(*NewFigure(), &FigureRecord::LoadMotionFile,
                   withChunk("306 1 0.5 307 1 0 0 0 0 0 0 0 0")));
  ASSERT_TRUE(Load(*NewFigure(), &FigureRecord::LoadMotionFile, withChunk(ArmKeyChunks())));
  ASSERT_TRUE(Load(*NewFigure(), &FigureRecord::LoadMotionFile,
                   withChunk("320 1  268435456 0 0  0 0 0 1  0  0")));
  ASSERT_TRUE(Load(*NewFigure(), &FigureRecord::LoadMotionFile, withChunk(VerticalKeyChunks("3"))));
  ASSERT_TRUE(Load(*NewFigure(), &FigureRecord::LoadFigureFile, withPart("13 3 12")));

  const std::pair<Loader, std::vector<std::string>> cases[] = {
      {&FigureRecord::LoadFigureFile,
       {motion, withPart("10 0 1"), withPart("13 16 1 1 1 1 1"), withPart("13 -1"),
        withPart("102 0"), withPart("12 inf"), Replaced(shape, "\n5\n", "\n6\n")}},
      {&FigureRecord::LoadFootstepFile,
       {shape, motion, Replaced(kOldFootsteps, "STEPS 3", "STEPS 2000000000"),
        Replaced(kOldFootsteps, "14 2", "14 3"), Replaced(kOldFootsteps, "14 2", "14 1"),
        Replaced(kOldFootsteps, "22 14", "20000000 14"),
        // Made for legs of 1e-6 and hips of 1e12: each ratio is a scene's number, but fitted to
        // this figure the footsteps went to 2e20 and the legs to NaN.
        Replaced(kOldFootsteps, "SCALE 373 200 20", "SCALE 373 1e-6 1e12")}},
      {&FigureRecord::LoadMotionFile,
       {shape, "Dear sir", withChunk("306 0"), withChunk("307 0"), withChunk("324 0"),
        withChunk("312 0 5"), withChunk("304 0 1 0 0 0 0 0 0 0 0 0 0 0 0"),
        withChunk("306 1 0 307 1 2000000000 0 0 0 0 0 0 0"),
        withChunk("318 1 0 0 0 0 0 319 1 0 0 0 0 0 0 0 0"),
        withChunk("320 1  268435457 0 0  0 0 0 1  0  0"),
        // A foot's state indexes tables, in a limb key and in a vertical one.
        withChunk(Replaced(ArmKeyChunks(), "0 0 1 0  0 0 ", "0 0 1 0  4 0 ")),
        withChunk(VerticalKeyChunks("-1")),
        // Rotations that cannot be made unit: one whose square overflows, which a test for a
        // zero length let through, and zero or vanishing ones where nothing was tested.
        withChunk(ArmKeyChunks(0, "1e20 0 0 1")), withChunk(ArmKeyChunks(1, "0 0 0 0")),
        withChunk(ArmKeyChunks(2, "1e-25 0 0 0")), withChunk(ArmKeyChunks(3, "0 3e19 0 3e19")),
        withChunk(ArmKeyChunks(6, "0 0 0 0")),
        // Numbers that are finite, but whose products are not: in a key, and in the placement of
        // a footstep, which reached the key as a rotation beyond the unit.
        withChunk(Replaced(ArmKeyChunks(), "1 0 0 311", "1 -2.8e38 0 311")),
        Replaced(motion, "-20.000000 1.000000\n0.000000\n1.000000\n",
                 "-20.000000 1.000000\n0.000000\n-5.7e17\n"),
        Replaced(motion, "\nEND\n", "\nSCALE 373 1e-6 1e12 2.3\nEND\n")}}};
  for (int kind = 0; const auto& [load, files] : cases) {
    for (int i = 0; const std::string& contents : files) {
      EXPECT_FALSE(Load(*NewFigure(), load, contents)) << "kind " << kind << ", file " << i;
      ++i;
    }
    ++kind;
  }
}

/// Three footsteps of the current version, the first two placed flat and the third by `rows`: the
/// first three rows of its placement, which is moved to where the footstep is.
std::string PlacedFootsteps(const std::string& rows) {
  const std::string flat = " 1 0 0  0 1 0  0 0 1 ";
  return "400 12 STEPS 3  0 0 -20 1 0" + flat + "0 20 0  0 0 20 1 0" + flat +
         "0 -20 0  150 0 -20 1 0 " + rows +
         " 150 20 0 SCORE RLEG 1 step0 0 30 1 LLEG 2 step0 0 10 0 step1 22 14 2 "
         "SCALE 373 200 20 2.3 KEYFF 0 1 0 1 0 1 0 END";
}

// The foot is tilted by its footstep's placement as by a rotation. A placement with a number of
// 2.5e10 in it put the legs, once fitted, at 3e10 and then at NaN; a scale, a mirror or a zero
// placement is no rotation either, and the animator makes none of them.
TEST(FootstepFile, WhosePlacementIsNoRotationIsRefused) {
  for (const std::string rows : {"1 0 0  0 1 0  0 0 1", "0.96 0 -0.28  0 1 0  0.28 0 0.96"}) {
    EXPECT_TRUE(Load(*NewFigure(), &FigureRecord::LoadFootstepFile, PlacedFootsteps(rows)));
  }
  std::string hostile = "400 100 STEPS 6";
  for (int value = 0; value < 6 * 17; ++value) {
    hostile += value == 4 * 17 + 1 ? " 1" : value == 4 * 17 + 5 + 2 * 3 + 1 ? " 24668065623" : " 0";
  }
  hostile +=
      " SCORE 0 3 0 0 0 1 0 0 0 3 0 0 0 5 0 3 0 0 0 0 0 0 0 2 0 100 2880 4 SCALE 0 1 "
      "207000000 0 END\n";
  ASSERT_EQ(hostile.size(), 323);
  for (const std::string& file :
       {hostile, PlacedFootsteps("1 0 0  0 1 0  0 24668065623 1"),
        PlacedFootsteps("0 0 0  0 0 0  0 0 0"), PlacedFootsteps("2 0 0  0 2 0  0 0 2"),
        PlacedFootsteps("1 0 0  0 1 0  0 0 -1"), PlacedFootsteps("1 0 0  0.5 1 0  0 0 1")}) {
    const auto figure = NewFigure();
    EXPECT_FALSE(Load(*figure, &FigureRecord::LoadFootstepFile, file)) << file;
  }
}

TEST(BadFiles, ThatAreForeignOrMissingCostNoMotion) {
  const auto figure = AnimatedFigure(kWalk, 4);
  EXPECT_FALSE(Load(*figure, &FigureRecord::LoadMotionFile, "Dear sir"));
  EXPECT_FALSE(figure->LoadMotionFile(ScratchFile().Path() / "missing", true));
  ExpectSameMotion(*figure, *AnimatedFigure(kWalk, 4));
}

TEST(BadFiles, SceneWhoseKeysLackTheirTimesIsRefused) {
  ISave scene;
  scene.WriteChunk(static_cast<ChunkId>(MotionChunkId::MF_PELVIS_KEYS), 1, 0.5f);
  EXPECT_FALSE(LoadScene(*NewFigure(), scene.Bytes()));
}

TEST(FailedSaves, AreReported) {
  const auto figure = AnimatedFigure(kWalk, 3);
  ISave small(1000);
  EXPECT_EQ(SaveFigureToScene(*figure, small), IOResult::kError);
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "This system has no full device";
  EXPECT_FALSE(figure->SaveFigureFile("/dev/full"));
  EXPECT_FALSE(figure->SaveFootstepFile("/dev/full"));
  EXPECT_FALSE(figure->SaveMotionFile("/dev/full"));
}

TEST(FailedSaves, OfWhatNoLoadWouldTakeSpareTheOldFile) {
  const auto spoil = std::initializer_list<void (*)(FigureRecord&)>{
      [](FigureRecord& figure) {
        figure.rotPath.keys[1].quat = {0, 0, 0, 0};
      },
      [](FigureRecord& figure) {
        figure.leg[kLeft].path.keys[0].pose.digits[2].quat = {1e-25f, 0, 0, 0};
      },
      [](FigureRecord& figure) { figure.pelvisPath.graph.EditPoints().back().frame = 1 << 29; },
  };
  for (int i = 0; const auto& change : spoil) {
    const auto figure = AnimatedFigure(kWalk, 3);
    const ScratchFile file("old");
    change(*figure);
    EXPECT_FALSE(figure->SaveMotionFile(file.Path())) << i;
    EXPECT_EQ(file.Contents(), "old") << i++;
  }
}

}  // namespace
}  // namespace vantor::tav
