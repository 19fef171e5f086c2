// The keys of a swinging leg.
//
// A trans key lies between a lift key and the next touch key, its bracket. It keeps its shape
// relative to them: how far along and how far beside the line between the two the foot is, how
// high, and how its orientation differs from their blend. When the footsteps move, the swing is
// rebuilt from that shape and kept clear of the ground.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/tracks/limb_path.h"

namespace vantor::tav {

struct FigureRecord;

/// Keys the middle of each swing whose middle lies in [a, b], and a long walking swing once more,
/// three frames before it lands.
void AutoInsertTransKeys(FigureRecord& figure, TimeValue a, TimeValue b);

/// The lift key before trans key `k` and the touch key after it, or the path's ends.
void AutoTransBracket(const LimbPath& path, int k, int& lift, int& touch);

/// Stores in trans key `k` its shape relative to the keys `lift` and `touch`.
void AutoMeasureTransKey(FigureRecord& figure, int leg, int k, int lift, int touch);

/// Rebuilds the foot's position and orientation in trans key `k` from its shape. Nothing unless the
/// three keys are trans, lift and touch.
void AutoPlaceTransKey(FigureRecord& figure, int leg, int k, int lift, int touch);

/// Gives key `k` the shape of a leg hanging straight down, halfway.
void AutoDefaultTransKey(FigureRecord& figure, int leg, int k);

/// Measures key `k` if it is a trans key; without a bracket it gets the default shape.
void AutoSetTransKey(FigureRecord& figure, int leg, int k);

/// `AutoSetTransKey` for all keys of both legs but their last.
void AutoSetTransKeys(FigureRecord& figure);

/// Poses every trans key afresh from its bracket, and measures it.
void AutoBuildTransKeys(FigureRecord& figure);

/// Rebuilds the trans keys of [a, b] from their shapes, except in freeform spans and for a leg
/// whose keys are to be kept.
void AutoRefitTransKeys(FigureRecord& figure, TimeValue a, TimeValue b);

}  // namespace vantor::tav
