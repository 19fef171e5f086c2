/*
 * Yields the constraint that a drag uses, if it is enabled.
 */
#include "host/app/tools/tool_settings.h"

#include "host/app/tools/constraint_axes.h"

namespace vantor::app {

std::optional<AxisConstraint> ToolSettings::UsableConstraint(CommandId tool) const {
  // A turn needs a single axis: XY becomes Z, and then Z is what must be enabled.
  const AxisConstraint usable =
      tool == CommandId::kRotate ? AlongAxis(AxisOf(constraint)) : constraint;
  if (!Allows(usable)) return {};
  return usable;
}

}  // namespace vantor::app
