// The tool bar's settings for moving, rotating and scaling.

#pragma once

namespace vantor {

/// The plane or the axis that a drag is held to. A rotation held to a plane is about its normal.
enum class AxisConstraint { kYZ = 0, kXZ = 1, kXY = 2, kX = 3, kY = 4, kZ = 5 };
inline constexpr int kAxisConstraintCount = 6;

/// Where the axes of a transform stand.
enum class TransformCenter {
  kSelection = 2,  ///< The world's axes, through the middle of all that is selected.
  kPivot = 4,      ///< Each node's or sub-object's own axes.
};

/// Whether all that is selected shares one set of axes. It follows from the transform centre.
enum class ReferenceCoordinates { kShared = 0, kPerSubObject = 1 };

}  // namespace vantor
