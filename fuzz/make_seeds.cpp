// Writes a small file of each kind below the given folder, for the fuzzers to start from: a walking
// figure's .fig, .stp and .tav files into corpus/fig, corpus/stp and corpus/tav, a skin's settings
// into corpus/crn and the editor's settings into corpus/ini.

#include <cstdio>
#include <filesystem>

#include "host/scene/whole_file.h"
#include "skin/editor/editor_settings.h"
#include "skin/modifier/settings_file.h"
#include "tests/skin/deform/skin_rig.h"
#include "tests/tav/motion/gaits.h"

namespace {

/// A branching chain with a tube of skin and a muscle.
bool WriteSkinSettings(const std::filesystem::path& file) {
  using namespace vantor::carnelle;
  Rig rig;
  rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 5, 60}, {5, 10, 85}, {5, 10, 110}});
  rig.Add(2, vantor::TranslationMatrix({25, 5, 65}));
  Skin skin(rig);
  skin.SetMesh(rig.Tube(5.0f, 4, 8));
  skin.tree->set_radial_scale(1.3f, EditMode::kCurrent, 3);
  skin.tree->table.Get(2)->sections[kFirstList].groups[0].sections[1].SetKeyAtAngle(90.0f, 1.6f);
  skin.AddMuscle(2, 3);
  vantor::ISave save;
  return WriteSettingsTree(*skin.tree, save) && vantor::WriteWholeFile(file, save.Bytes());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vantor::tav;
  if (argc != 2) {
    std::fprintf(stderr, "Usage: make_seeds FOLDER\n");
    return 2;
  }
  const std::filesystem::path corpus = std::filesystem::path(argv[1]) / "corpus";
  for (const char* kind : {"fig", "stp", "tav", "crn", "ini"}) {
    std::filesystem::create_directories(corpus / kind);
  }

  const auto walker = AnimatedFigure(kTurn, 6);
  const auto runner = AnimatedFigure(kRun, 5, {.tailLinks = 3, .legLinks = 4, .arms = false});
  const auto words = vantor::carnelle::SettingsWords::Cut("[CrossSectionEditor]", "Position",
                                                          "Size", "ViewingAngle");
  const bool written = walker->SaveFigureFile(corpus / "fig" / "walker.fig") &&
                       runner->SaveFigureFile(corpus / "fig" / "runner.fig") &&
                       walker->SaveFootstepFile(corpus / "stp" / "walker.stp") &&
                       runner->SaveFootstepFile(corpus / "stp" / "runner.stp") &&
                       walker->SaveMotionFile(corpus / "tav" / "walker.tav") &&
                       runner->SaveMotionTextFile(corpus / "tav" / "runner.tav") &&
                       WriteSkinSettings(corpus / "crn" / "branch.crn") &&
                       vantor::carnelle::EditorSettings{true, 120, -40, 500, 300, 33.25f}.Write(
                           corpus / "ini" / "CARNELLE.INI", words);
  if (!written) std::fprintf(stderr, "Cannot write the seeds below %s\n", corpus.c_str());
  return written ? 0 : 1;
}
