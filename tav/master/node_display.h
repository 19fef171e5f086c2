// How the nodes of a figure are shown: as shapes, as bones, as both or not at all.
#pragma once

#include "host/scene/node.h"
#include "tav/master/part_links.h"
#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

struct NodeDisplay {
  DisplayMode mode = DisplayMode::kObject;
  bool hidden = false;

  void ApplyTo(Node& node) const;
};

/// For the node of a link.
NodeDisplay PartDisplayMode(bool bones, bool shapes);

/// For a marker, which only gives the last bone something to point at.
NodeDisplay DigitBaseDisplayMode(bool bones);

/// For any node, from the figure's display flags.
NodeDisplay DisplayOf(const FigureRecord& figure, PartLink node);

}  // namespace vantor::tav
