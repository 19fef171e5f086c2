// What every file reader's fuzz entry shares: the bytes go to a file of this process's own, since
// the readers take a path, and whatever loaded is then used as a person would use it.

#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include <unistd.h>

#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/transforms.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::fuzz {

/// A file that holds the fuzzer's bytes, named by the extension that its reader expects.
inline std::filesystem::path FileOf(std::span<const std::uint8_t> bytes, const char* extension) {
  static const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                            ("tavel-fuzz-" + std::to_string(getpid()) + extension);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

/// A figure as the program makes one by default.
inline tav::FigureRecord DefaultFigure() {
  return tav::FigureRecord(
      0, 0, 0, /*height=*/373, /*heading=*/0, /*neckLinks=*/1, /*spineLinks=*/4,
      /*tailLinks=*/0, /*arms=*/true, /*legLinks=*/3, /*fingers=*/5, /*toes=*/5,
      /*withReference=*/true);
}

/// Plays the loaded figure over its motion and a little beyond, and stops at the first transform
/// that is not a number, which a load must never let through.
inline void Play(tav::FigureRecord& figure) {
  const TimeValue frame = tav::TicksPerFrame();
  const TimeValue end = std::min<TimeValue>(figure.endFrame, 400 * frame);
  for (TimeValue time = -frame; time <= end + frame; time += 7 * frame + 13) {
    tav::AniEvaluateFigure(figure, time, tav::Placement::kStoredPivots);
    figure.UpdateTransforms();
    for (int part = 0; part < tav::kBodyPartCount; ++part) {
      for (int link = 0; link < tav::kMaxPartLinks; ++link) {
        tav::Mat4 matrix;
        tav::AniPartMatrix(figure, static_cast<tav::BodyPart>(part), link, matrix);
        for (const tav::Vec4& row : matrix.rows) {
          if (!std::isfinite(row.x + row.y + row.z + row.w)) std::abort();
        }
      }
    }
  }
}

}  // namespace vantor::fuzz
