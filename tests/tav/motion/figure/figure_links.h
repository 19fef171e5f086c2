// Every link of a figure, for tests that hold for all of them.

#pragma once

#include <vector>

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/transforms.h"

namespace vantor::tav {

struct FigureLink {
  BodyPart part;
  int link;
  Mat4 matrix;  ///< As last updated, in host axes.
};

inline std::vector<FigureLink> LinksOf(const FigureRecord& figure) {
  std::vector<FigureLink> links;
  for (int code = 0; code < kTrackCount; ++code) {
    const auto part = static_cast<BodyPart>(code);
    const int count = figure.NumLinks(part) * (IsDigitPart(part) ? figure.NumDigits(part) : 1);
    for (int link = 0; link < count; ++link) {
      AniPartMatrix(figure, part, link, links.emplace_back(part, link).matrix);
    }
  }
  return links;
}

}  // namespace vantor::tav
