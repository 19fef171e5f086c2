// The skin's own shape around the edited link, fitted from where its points hang.
//
// The viewport overlay draws the sections on the skin as it is, not as the sections would make it,
// so the editor keeps a coarse picture of the real flesh: six rings along the link with a key every
// 60 degrees, each the mean distance of the points around it relative to the link's mean. The
// link's child gets a plain tube.

#pragma once

#include <array>

#include "skin/deform/attach/vertex_attachment.h"
#include "skin/deform/sections/cross_section_list.h"

namespace vantor::carnelle {

struct Link;

class WorkingPair {
 public:
  static constexpr int kRows = 6;
  static constexpr int kColumns = 6;

  WorkingPair() { Clear(); }

  /// Both lists back to plain tubes, for these links; `link` null for none.
  void Start(const Link* link, int linkIndex, int partnerIndex);

  /// Adds the flexible points of the current link.
  void Accumulate(const VertexAttachment& attachment);

  /// Turns the bins into keys of the first list.
  void Apply();

  /// The profile at the query's angle and u, times its distance. `second` reads the partner's list,
  /// its u counted from the end of the first.
  float RadiusAt(const VertexAttachment& query, bool second) const;

  int linkIndex = 0;
  int partnerIndex = -1;
  std::array<CrossSectionList, 2> lists;
  bool selector = false;  ///< Which list the overlay is drawing.

 private:
  void Clear();

  float divisor_ = 1.0f;
  std::array<std::array<float, kColumns>, kRows> sums_{};
  std::array<std::array<int, kColumns>, kRows> counts_{};
};

}  // namespace vantor::carnelle
