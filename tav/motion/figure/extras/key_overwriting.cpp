#include "tav/motion/figure/extras/key_overwriting.h"

namespace vantor::tav {
namespace {

bool HasKey(const auto& track, int index) { return index >= 0 && index < track.Count(); }

}  // namespace

// Storage past the last key holds nothing that a track reads, so an index there changes nothing.
void HeadPathSetKeyAt(HeadPath& path, const HeadPathKey& key, int index) {
  if (HasKey(path, index)) CopyHeadPathKey(path.keys[index], key);
}

void FloatPathSetKeyAt(FloatPath& path, float value, int index) {
  if (HasKey(path, index)) path.keys[index] = value;
}

void ChainPathSetKeyAt(ChainPath& path, const ChainKey& key, int index) {
  if (HasKey(path, index)) CopyChainKey(path.keys[index], key);
}

}  // namespace vantor::tav
