// Overwriting one key of a head, float or chain track in place.
//
// Key setting inserts or replaces keys by their time; these go by index instead, and leave the
// key's time and the track's graph alone.
#pragma once

#include "tav/motion/tracks/chain_path.h"
#include "tav/motion/tracks/float_path.h"
#include "tav/motion/tracks/head_path.h"

namespace vantor::tav {

/// Overwrite an existing key and keep its time. An index without a key changes nothing.
void HeadPathSetKeyAt(HeadPath& path, const HeadPathKey& key, int index);
void FloatPathSetKeyAt(FloatPath& path, float value, int index);
void ChainPathSetKeyAt(ChainPath& path, const ChainKey& key, int index);

}  // namespace vantor::tav
