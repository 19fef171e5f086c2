// Operations on the body's route that motion synthesis does not use.
#pragma once

#include "tav/motion/tracks/horizontal_path.h"

namespace vantor::tav {

/// The tangents alone, in x and z, from the keys' positions. Nothing with fewer than two keys.
void ComputeHorizontalTangents(HorizontalPath& path);

/// Sets the pace at each key from the graph's distances: at rest at both ends, slowed at kinks.
/// Locks the inner keys that bound a flight and unlocks the others.
void ComputeHorizontalGraphHandles(HorizontalPath& path);

/// Slides each take-off that follows a landing along the route, to where an even pace between its
/// neighbours would put it, and rebuilds the path.
void RespaceHorizontalLiftKeys(HorizontalPath& path);

/// The same for keys first..last, and also for walking keys that follow a key with both feet down.
/// After a walking key the new place falls short of the even one.
void RespaceHorizontalKeysInRange(HorizontalPath& path, int first, int last);

/// One over the radius at curve parameter `u`: negative in a left turn, 0 where the curve rests.
float HorizontalCurvatureAt(const HorizontalPath& path, float u);

}  // namespace vantor::tav
