// Writes a walking figure's .fig, .stp and .tav files into corpus/fig, corpus/stp and corpus/tav
// below the given folder, for the fuzzers to start from.

#include <cstdio>
#include <filesystem>

#include "tests/tav/motion/gaits.h"

int main(int argc, char** argv) {
  using namespace vantor::tav;
  if (argc != 2) {
    std::fprintf(stderr, "Usage: make_seeds FOLDER\n");
    return 2;
  }
  const std::filesystem::path corpus = std::filesystem::path(argv[1]) / "corpus";
  for (const char* kind : {"fig", "stp", "tav"}) std::filesystem::create_directories(corpus / kind);

  const auto walker = AnimatedFigure(kTurn, 6);
  const auto runner = AnimatedFigure(kRun, 5, {.tailLinks = 3, .legLinks = 4, .arms = false});
  const bool written = walker->SaveFigureFile(corpus / "fig" / "walker.fig") &&
                       runner->SaveFigureFile(corpus / "fig" / "runner.fig") &&
                       walker->SaveFootstepFile(corpus / "stp" / "walker.stp") &&
                       runner->SaveFootstepFile(corpus / "stp" / "runner.stp") &&
                       walker->SaveMotionFile(corpus / "tav" / "walker.tav") &&
                       runner->SaveMotionTextFile(corpus / "tav" / "runner.tav");
  if (!written) std::fprintf(stderr, "Cannot write the seeds below %s\n", corpus.c_str());
  return written ? 0 : 1;
}
