// Carrying the settings of links from one skin to another through a settings file.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "host/scene/hold.h"
#include "tests/skin/skin_fixture.h"

namespace vantor::carnelle {
namespace {

constexpr int kLinkPage = static_cast<int>(Page::kLink);
constexpr int kFalloffPage = static_cast<int>(Page::kFalloff);
constexpr int kMatchDialog = 185;
constexpr Point3 kTwinOffset{0, 100, 0};

class SettingsFile : public SkinTest {
 protected:
  /// Two chains, each with its own skinned tube; the twin lies beside the first.
  SettingsFile() {
    chain = MakeChain();
    twinChain = MakeChain("Twin");
    for (Node* joint : twinChain) {
      if (!joint->Parent())
        joint->SetNodeTM(0, joint->GetNodeTM(0) * TranslationMatrix(kTwinOffset));
    }
    ImportTube();
    skin = &ApplySkin();
    PickRoot(*chain[0]);
    ImportTube("TwinTube", TubeObj(kTwinOffset, kTwinOffset + Point3{kTubeLength, 0, 0}));
    twin = &ApplySkin();
    PickRoot(*twinChain[0]);
  }

  /// Gives links of the first skin other settings, through its pages.
  void EditFirstSkin() {
    driver.Select({"Tube"});
    driver.Panel(app::PanelTab::kModify);
    SelectLinkAt(75);
    driver.Set(kLinkPage, "1017", 1.6);
    driver.Set(kLinkPage, "1015", 1.4);
    driver.Set(kFalloffPage, "1059", 0.3);
    SelectLinkAt(45);
    driver.Set(kLinkPage, "1018", 1.2);
    driver.Set(kLinkPage, "1009", 0.4);
    driver.Level(0);
  }

  void Edit(const std::string& tube) {
    driver.Select({tube});
    driver.Panel(app::PanelTab::kModify);
    driver.Level(0);
  }

  void WriteFrom(const std::string& tube, const std::filesystem::path& file) {
    Edit(tube);
    driver.WhenWaiting([=, this] { driver.File(file); });
    driver.Click(static_cast<int>(Page::kMain), "5041");
  }

  /// Reads onto the twin, and in the matching dialog does `match`.
  void ReadOntoTwin(const std::filesystem::path& file, std::function<void()> match) {
    Edit("TwinTube");
    Read(file, std::move(match));
  }
  void Read(const std::filesystem::path& file, std::function<void()> match) {
    driver.WhenWaiting([=, this] { driver.File(file); });
    driver.WhenWaiting(std::move(match));
    driver.Click(static_cast<int>(Page::kMain), "5040");
  }

  std::vector<Point3> TwinPointsShifted(float frame) {
    std::vector<Point3> points = PointsOf("TwinTube", frame);
    for (Point3& point : points) point -= kTwinOffset;
    return points;
  }

  std::vector<Node*> twinChain;
  SkinMod* skin = nullptr;
  SkinMod* twin = nullptr;
};

TEST_F(SettingsFile, ATwinSkinTakesEveryLinkAndBendsAlike) {
  EditFirstSkin();
  KeyTurn("Bone2", 10, 50);
  KeyTurn("Twin2", 10, 50);
  ASSERT_GT(FarthestApart(PointsOf("Tube", 10), TwinPointsShifted(10)), 0.1f);
  WriteFrom("Tube", TempPath("first.crn"));
  const auto namesOf = [](const musc& tree) {
    std::vector<std::string> names;
    names.reserve(tree.links.size());
    for (const Link& link : tree.links) names.push_back(link.name);
    return names;
  };
  const std::vector<std::string> names = namesOf(*twin->linkTree);

  ReadOntoTwin(TempPath("first.crn"), [&] {
    EXPECT_TRUE(driver.DialogNamed(kMatchDialog).Button(1137).IsEnabled());
    driver.Click(kMatchDialog, "1137");
    driver.Click(kMatchDialog, "ok");
  });
  for (const float frame : {0.0f, 10.0f}) {
    EXPECT_LE(FarthestApart(PointsOf("Tube", frame), TwinPointsShifted(frame)), 1e-4f) << frame;
  }
  // One step, which takes all of it back.
  driver.Undo();
  EXPECT_NE(twin->LinkAt(3)->radialScale, skin->LinkAt(3)->radialScale);
  EXPECT_GT(FarthestApart(PointsOf("Tube", 10), TwinPointsShifted(10)), 0.1f);
  // The dialog lists the links by their nodes' names, which the undo takes back as well.
  EXPECT_EQ(namesOf(*twin->linkTree), names);
}

TEST_F(SettingsFile, ALinksSwitchesAndTheRootStayTheSkinsOwn) {
  driver.Select({"Tube"});
  SelectLinkAt(45);
  driver.Click(kLinkPage, "1026");  // Not smooth.
  driver.Click(kLinkPage, "1025");  // Not active.
  ASSERT_FALSE(skin->LinkAt(2)->continuous);
  skin->LinkAt(0)->radialScale = 2.5f;  // No page reaches the root's link.
  WriteFrom("Tube", TempPath("switches.crn"));
  ReadOntoTwin(TempPath("switches.crn"), [&] {
    // The root has no parent, and is not listed.
    EXPECT_EQ(driver.DialogNamed(kMatchDialog).List(1135).Count(), 3);
    driver.Click(kMatchDialog, "1137");
    driver.Click(kMatchDialog, "ok");
  });
  EXPECT_TRUE(twin->LinkAt(2)->continuous);
  EXPECT_EQ(twin->LinkAt(2)->state, LinkState::kActive);
  EXPECT_EQ(twin->LinkAt(0)->radialScale, 1.0f);
}

TEST_F(SettingsFile, LinksArePairedInTheOrderOfTheTablesNotOfTheClicks) {
  SkinMod& first = *skin;
  driver.Select({"Tube"});
  SelectLinkAt(75);
  driver.Set(kLinkPage, "1017", 1.6);
  WriteFrom("Tube", TempPath("pairs.crn"));
  // File links 3 and 1 onto skin links 2 and 1, chosen in the other order: 1 takes 1, 2 takes 3.
  ReadOntoTwin(TempPath("pairs.crn"), [&] {
    driver.Choose(kMatchDialog, "1135", {2, 0});
    driver.Choose(kMatchDialog, "1136", {1, 0});
    driver.Click(kMatchDialog, "ok");
  });
  EXPECT_EQ(twin->LinkAt(2)->radialScale, first.LinkAt(3)->radialScale);
  EXPECT_EQ(twin->LinkAt(1)->radialScale, first.LinkAt(1)->radialScale);
  EXPECT_EQ(twin->LinkAt(3)->radialScale, 1.0f);
}

TEST_F(SettingsFile, AMusclesTargetsMoveToTheLinksThatTookTheirLinks) {
  // A muscle on link 2 whose targets hang on link 3 and on link 1 too.
  driver.Select({"Tube"});
  SelectLinkAt(45);
  driver.Click(static_cast<int>(Page::kMuscle), "1070");
  std::vector<MuscleTarget*> targets;
  for (MuscleSection& section : skin->LinkAt(2)->muscle.sections) {
    for (MuscleTarget& target : section.targets) targets.push_back(&target);
  }
  ASSERT_GE(targets.size(), 2u);
  targets[0]->attach[1].linkIndex = 3;
  targets[1]->attach[1].linkIndex = 1;
  WriteFrom("Tube", TempPath("muscle.crn"));

  // File links 2 and 3 onto the twin's 1 and 2; the file's link 1 goes nowhere.
  ReadOntoTwin(TempPath("muscle.crn"), [&] {
    driver.Choose(kMatchDialog, "1135", {1, 2});
    driver.Choose(kMatchDialog, "1136", {0, 1});
    driver.Click(kMatchDialog, "ok");
  });
  const LinkMuscle& copied = twin->LinkAt(1)->muscle;
  ASSERT_TRUE(copied.HasSections());
  // The file's 3 is the twin's 2; the file's 1 was not taken, and its target comes to its own link.
  std::vector<int> seconds;
  for (const MuscleSection& section : copied.sections) {
    for (const MuscleTarget& target : section.targets) {
      EXPECT_EQ(target.attach[0].linkIndex, 1);
      seconds.push_back(target.attach[1].linkIndex);
    }
  }
  EXPECT_EQ(std::ranges::count(seconds, 2), 1);
  EXPECT_EQ(std::ranges::count(seconds, 1), std::ssize(seconds) - 1);
}

TEST_F(SettingsFile, UnequalSelectionsAreRefusedUntilTheyMatch) {
  // From a skeleton of one bone more, which cannot be matched all at once.
  const std::vector<Node*> longer = MakeChain("Long", {-10, 30, 60, 100, 140});
  for (Node* joint : longer) {
    if (!joint->Parent()) joint->SetNodeTM(0, TranslationMatrix({-10, -100, 0}));
  }
  ImportTube("LongTube", TubeObj({0, -100, 0}, {kTubeLength, -100, 0}));
  ApplySkin();
  PickRoot(*longer[0]);
  WriteFrom("LongTube", TempPath("unequal.crn"));
  ReadOntoTwin(TempPath("unequal.crn"), [&] {
    EXPECT_FALSE(driver.DialogNamed(kMatchDialog).Button(1137).IsEnabled());
    EXPECT_EQ(driver.DialogNamed(kMatchDialog).List(1135).Count(), 4);
    driver.Choose(kMatchDialog, "1135", {0, 1});
    driver.Choose(kMatchDialog, "1136", {0});
    driver.Click(kMatchDialog, "ok");
    EXPECT_NE(driver.FindDialog(kMatchDialog), nullptr);
    EXPECT_THAT(driver.TakeMessages(), testing::ElementsAre(testing::HasSubstr("as many links")));
    driver.Click(kMatchDialog, "cancel");
  });
  EXPECT_EQ(driver.FindDialog(kMatchDialog), nullptr);
}

/// A section's record up to its place.
std::string SectionAt(float place) {
  constexpr std::int16_t kSectionTag = 1004;
  std::string record(sizeof kSectionTag + sizeof place, '\0');
  std::memcpy(record.data(), &kSectionTag, sizeof kSectionTag);
  std::memcpy(record.data() + sizeof kSectionTag, &place, sizeof place);
  return record;
}

/// `whole` with the first `what` in it made `with`.
std::string Replaced(std::string whole, const std::string& what, const std::string& with) {
  const std::size_t at = whole.find(what);
  EXPECT_NE(at, std::string::npos);
  return at == std::string::npos ? whole : whole.replace(at, what.size(), with);
}

TEST_F(SettingsFile, ADamagedFileIsReportedAndChangesNothing) {
  EditFirstSkin();
  WriteFrom("Tube", TempPath("good.crn"));
  std::ifstream in(TempPath("good.crn"), std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(in), {}};
  // A link whose rest frame has an axis too short to invert in floats.
  Link& link = *skin->LinkAt(2);
  const Matrix44 rest = link.restWorld;
  link.restWorld.m[1] = {0.0f, 3.6e-43f, 0.0f, 0.0f};
  WriteFrom("Tube", TempPath("flat.crn"));
  link.restWorld = rest;
  std::ifstream flatIn(TempPath("flat.crn"), std::ios::binary);
  const std::string flat{std::istreambuf_iterator<char>(flatIn), {}};
  // A link whose node offset is no turn: a child's twist became NaN.
  Point3& offsetAxis = skin->LinkAt(2)->nodeOffset[0];
  const Point3 unitAxis = std::exchange(offsetAxis, {1.17549e-38f, 2.26e-41f, 0.0f});
  WriteFrom("Tube", TempPath("offset.crn"));
  offsetAxis = unitAxis;
  std::ifstream offsetIn(TempPath("offset.crn"), std::ios::binary);
  const std::string squashed{std::istreambuf_iterator<char>(offsetIn), {}};
  // A group of cross-sections whose pose is no rotation: its weight grew without bound.
  Quaternion& pose = skin->LinkAt(2)->sections[kSecondList].groups.at(0).orientation;
  const Quaternion rotation = std::exchange(pose, {0.0f, 0.0f, 0.0f, -65536.0f});
  WriteFrom("Tube", TempPath("pose.crn"));
  pose = rotation;
  std::ifstream poseIn(TempPath("pose.crn"), std::ios::binary);
  const std::string stretched{std::istreambuf_iterator<char>(poseIn), {}};
  // A group whose weight is raised to a negative power: it reached infinity at its angle's edge.
  float& exponent = skin->LinkAt(2)->sections[kSecondList].groups.at(0).bulge.exponent;
  const float power = std::exchange(exponent, -28672.0f);
  WriteFrom("Tube", TempPath("power.crn"));
  exponent = power;
  std::ifstream powerIn(TempPath("power.crn"), std::ios::binary);
  const std::string inverted{std::istreambuf_iterator<char>(powerIn), {}};
  // A muscle whose target lies far beyond the end of its link's curve.
  driver.Select({"Tube"});
  SelectLinkAt(45);
  driver.Click(static_cast<int>(Page::kMuscle), "1070");
  ASSERT_TRUE(skin->LinkAt(2)->muscle.HasSections());
  VertexAttachment& target = skin->LinkAt(2)->muscle.sections[0].targets.at(0).attach[0];
  ASSERT_TRUE(target.IsFlexible());
  const float place = std::exchange(target.u, 699051.0f);
  WriteFrom("Tube", TempPath("far.crn"));
  target.u = place;
  std::ifstream farIn(TempPath("far.crn"), std::ios::binary);
  const std::string far{std::istreambuf_iterator<char>(farIn), {}};
  const std::vector<Point3> before = PointsOf("TwinTube");
  Edit("TwinTube");
  const std::string undoName = theHold.UndoName();
  const std::vector<std::pair<std::string, std::string>> damages = {
      {"", "not a skin settings file"},
      {std::string("\x01\x02", 2) + whole.substr(2), "not a skin settings file"},
      {whole.substr(0, 6), "damaged"},
      // A header that claims one link more than the records hold.
      {whole.substr(0, 2) + std::string(1, static_cast<char>(whole[2] + 1)) + whole.substr(3),
       "damaged"},
      {whole.substr(0, whole.size() / 2), "damaged"},
      {whole.substr(0, whole.size() - 1), "damaged"},
      // Sections out of order, or beyond the link: the radius profile's slope between two of them
      // has no bound, and the skin went to infinity.
      {Replaced(whole, SectionAt(1.0f), SectionAt(-9e-39f)), "damaged"},
      {Replaced(whole, SectionAt(1.0f), SectionAt(1.5f)), "damaged"},
      {Replaced(whole, SectionAt(0.0f), SectionAt(-0.5f)), "damaged"},
      // Two sections 1.3e-41 apart: beyond them the profile went on along a span that narrow.
      {Replaced(whole, SectionAt(1.0f), SectionAt(1.29144e-41f)), "damaged"},
      {flat, "damaged"},
      {squashed, "damaged"},
      {far, "damaged"},
      {stretched, "damaged"},
      {inverted, "damaged"},
  };
  for (const auto& [bytes, message] : damages) {
    std::ofstream(TempPath("bad.crn"), std::ios::binary) << bytes;
    Read(TempPath("bad.crn"), [] {});
    EXPECT_THAT(driver.TakeMessages(), testing::ElementsAre(testing::HasSubstr(message)))
        << bytes.size() << " bytes";
    EXPECT_EQ(PointsOf("TwinTube"), before);
    EXPECT_EQ(theHold.UndoName(), undoName);
  }
  // The file dialog offers only files that exist.
  twin->SetSettingsPath(TempPath("absent.crn"));
  EXPECT_FALSE(twin->ReadCrnFile());
  EXPECT_THAT(driver.TakeMessages(), testing::ElementsAre(testing::HasSubstr("absent.crn")));
}

TEST_F(SettingsFile, AFileThatCannotBeWrittenIsReported) {
  Edit("Tube");
  skin->SetSettingsPath(TempPath("no such folder") / "skin.crn");
  EXPECT_FALSE(skin->WriteCrnFile());
  EXPECT_THAT(driver.TakeMessages(), testing::ElementsAre(testing::HasSubstr("skin.crn")));
}

TEST_F(SettingsFile, CancellingTheMatchChangesNoLink) {
  EditFirstSkin();
  WriteFrom("Tube", TempPath("cancel.crn"));
  const std::vector<Point3> before = PointsOf("TwinTube");
  ReadOntoTwin(TempPath("cancel.crn"), [&] {
    driver.Click(kMatchDialog, "1137");
    driver.Click(kMatchDialog, "cancel");
  });
  EXPECT_EQ(PointsOf("TwinTube"), before);
  EXPECT_EQ(twin->LinkAt(3)->radialScale, 1.0f);
}

}  // namespace
}  // namespace vantor::carnelle
