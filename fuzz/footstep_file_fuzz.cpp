// Reads any bytes as a .stp file into the default figure, and plays what loaded.

#include "fuzz/fuzzed_figure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vantor::tav::FigureRecord figure = vantor::fuzz::DefaultFigure();
  if (figure.LoadFootstepFile(vantor::fuzz::FileOf({data, size}, ".stp"), /*fit=*/true)) {
    vantor::fuzz::Play(figure);
  }
  return 0;
}
