// What the figure files' fuzz entries share: whatever loaded is played as a person would play it.

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fuzz/fuzzed_file.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/transforms.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::fuzz {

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
