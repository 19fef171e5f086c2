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
struct LimbRecord;

/// The lift key before trans key `k` and the touch key after it, or the path's ends.
void AutoTransBracket(const LimbPath& path, int k, int& lift, int& touch);

/// `AutoTransBracket`, and whether it found both keys.
[[nodiscard]] bool FindWholeSwing(const LimbPath& path, int k, int& lift, int& touch);

/// How far trans key `k` lies from key `lift` to key `touch`, in time.
float SwingFraction(const LimbPath& path, int k, int lift, int touch);

/// The same, but a late key of a walking swing counts as lying 160 ticks before the touch.
float RefitSwingFraction(const LimbPath& path, int k, int lift, int touch);

/// Poses the legs at `t` and leaves this one's ankle in its figure-space end. Returns how high
/// above the ground that ankle would be with the foot, turned as it is, just touching.
float EvaluateSwingingFoot(FigureRecord& figure, int side, TimeValue t);

/// Solves the leg for its figure-space end, and makes that key `k` and the height of its shape.
void StoreRaisedSwing(LimbRecord& leg, int k);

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
