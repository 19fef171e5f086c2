// The load that no command of the figure offers: it stands for a motion file that is not read.

#include <filesystem>

#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

bool FigureRecord::LoadMotionStub(const std::filesystem::path& /*file*/, bool /*fit*/) {
  return true;
}

}  // namespace vantor::tav
