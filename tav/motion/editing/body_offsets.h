// How the animator's body keys survive a change of footsteps.
//
// Every figure has a reference motion: the route and turning that its footsteps alone would give.
// Each Body Horizontal and Body Turning key remembers its offset from that motion. When footsteps
// move, the reference is generated anew and the offsets are applied to it.
#pragma once

#include "host/geom/interval.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/body_rot_path.h"
#include "tav/motion/tracks/horizontal_path.h"

namespace vantor::tav {

struct FigureRecord;

/// The offset is the rotation that, followed by `reference`, gives the key's.
void BodyRotKeyStoreOffset(BodyRotKey& key, const Vec4& reference);
void BodyRotKeyApplyOffset(BodyRotKey& key, const Vec4& reference);

/// The offset is polar: an angle from the reference's direction of travel, and a distance in leg
/// lengths. Applying it also gives the key the reference's height.
void HorizontalKeyStoreOffset(HorizontalKey& key, const HorizontalKey& reference, float legLength);
void HorizontalKeyApplyOffset(HorizontalKey& key, const HorizontalKey& reference, float legLength);

// These do nothing when the reference has no keys.

/// Stores the offset of key `index` from the reference motion at `frame`.
void BodyRotKeyStoreOffsetAt(BodyRotPath& path, const BodyRotPath& reference, int index,
                             TimeValue frame);
void HorizontalKeyStoreOffsetAt(HorizontalPath& path, const HorizontalPath& reference, int index,
                                TimeValue frame, float legLength);

/// Stores the offset of every key.
void BodyRotPathStoreOffsets(BodyRotPath& path, const BodyRotPath& reference);
void HorizontalPathStoreOffsets(HorizontalPath& path, const HorizontalPath& reference,
                                float legLength);

/// Applies the offset of every key, but for those that KeepFreeformKeys holds in `figure`.
void BodyRotPathApplyOffsets(const FigureRecord& figure, BodyRotPath& path,
                             const BodyRotPath& reference);
void HorizontalPathApplyOffsets(const FigureRecord& figure, HorizontalPath& path,
                                const HorizontalPath& reference, float legLength);

}  // namespace vantor::tav
