// The scene node of every link of a figure. The scene owns them; these are plain pointers.
#pragma once

#include <array>
#include <vector>

#include "tav/master/part_links.h"

namespace vantor {
class Node;
}

namespace vantor::tav {

struct NodeTables {
  using Row = std::array<Node*, kMaxPartLinks>;

  /// The Body node stands under all three of its tracks.
  std::array<Row, kTrackCount> partNodes{};
  /// The markers at the ends of digits, tail and head.
  std::array<Row, kBodyPartCount - kTrackCount> extraNodes{};

  /// `at` must lie in the tables.
  Node*& Slot(PartLink at);
  /// Null outside the tables.
  Node* operator[](PartLink at) const;

  /// The entries of a part that hold a node.
  std::vector<PartLink> Filled(BodyPart part) const;
  /// Those of all parts, with the Body node once.
  std::vector<PartLink> Filled() const;

  bool operator==(const NodeTables&) const = default;
};

/// The counts of a figure before its record was last changed, which its nodes still have.
struct StructureCounts {
  std::array<int, kTrackCount> links{};
  std::array<int, kTrackCount> digits{};

  int Links(BodyPart part) const { return links[PartIndex(part)]; }
  int Digits(BodyPart part) const { return digits[PartIndex(part)]; }
};

inline StructureCounts PreviousStructureCounts;

}  // namespace vantor::tav
