// Which axes the host's move and rotate tools offer for the selected parts.
//
// Every selected node votes for the axes on which it can be transformed. An axis with a vote is
// offered; when the tool's present constraint is not, the one with the most votes takes its place.
#pragma once

#include <array>
#include <optional>

#include "host/ui/transform_settings.h"
#include "tav/master/part_links.h"
#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

enum class TransformKind { kNone = 0, kMove = 1, kRotate = 2, kScale = 3 };

/// The votes for one tool.
struct AxisVotes {
  int x = 0, y = 0, z = 0;
  bool ownAxes = false;    ///< Some node is transformed on its own axes.
  bool worldAxes = false;  ///< Some node is transformed on the world's.

  AxisVotes& operator+=(const AxisVotes& other);
  bool operator==(const AxisVotes&) const = default;
};

inline constexpr AxisVotes kAnyAxis{1, 1, 1, true, true};

struct AxisPermissions {
  AxisVotes move;
  AxisVotes rotate;

  bool operator==(const AxisPermissions&) const = default;
};

/// Those of an empty selection, and of a node that is no part of a figure.
inline constexpr AxisPermissions kUnrestricted{kAnyAxis, kAnyAxis};

/// The votes of one node of `figure`.
AxisPermissions PartAxisPermissions(const FigureRecord& figure, PartLink node);

/// Rotations are never held to a plane.
bool IsConstraintPermitted(AxisConstraint constraint, const AxisVotes& votes, TransformKind kind);

/// What must replace the `current` constraint, if anything.
std::optional<AxisConstraint> ReplacementConstraint(AxisConstraint current, const AxisVotes& votes);

}  // namespace vantor::tav
