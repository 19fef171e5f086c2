// The axis constraint and the transform centre, and which of them the user may choose.

#pragma once

#include <array>
#include <optional>

#include "host/ui/command_mode.h"
#include "host/ui/transform_settings.h"

namespace vantor::app {

struct ToolSettings {
  AxisConstraint constraint = AxisConstraint::kXY;
  std::array<bool, kAxisConstraintCount> constraintEnabled{true, true, true, true, true, true};
  TransformCenter center = TransformCenter::kSelection;
  TransformCenter usersCenter = center;  ///< What comes back when a plug-in lets go of the setting.
  bool centerEnabled = true;
  bool snapping = false;

  bool Allows(AxisConstraint which) const { return constraintEnabled[static_cast<int>(which)]; }

  /// What a drag of the tool is held to; none if that is disabled.
  std::optional<AxisConstraint> UsableConstraint(CommandId tool) const;
};

}  // namespace vantor::app
