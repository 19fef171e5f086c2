/*
 * Stores a leg's pivots as a count followed by each pivot's fields, and reads them back in the
 * same order, dropping the whole path if the stream can no longer be read at the end.
 */
#include "tav/motion/files/motion_stream.h"
#include "tav/motion/limbs/pivot_path.h"
#include "tav/motion/tracks/limb_key.h"

namespace vantor::tav {

void ReadPivotPath(PivotPath& path, MotionStream& stream) {
  // Frame, step, contact, four position components and link: 1 + 1 + 1 + 4 + 1.
  constexpr int kValuesPerPivot = 8;
  path.assign(stream.ReadCount(kValuesPerPivot), {});
  for (Pivot& pivot : path) {
    stream.ReadInt(pivot.frame);
    stream.ReadInt(pivot.step);
    stream.ReadIntWithin(pivot.contact, kSecondSoleCorner, kMaxDigits - 1);
    stream.ReadVec4(pivot.position);
    stream.ReadIntWithin(pivot.link, 0, kMaxDigitLinks - 1);
  }
  if (!stream.CanRead()) path.clear();
}

void WritePivotPath(const PivotPath& path, MotionStream& stream) {
  stream.WriteInt(static_cast<int>(path.size()));
  for (const Pivot& pivot : path) {
    stream.WriteInt(pivot.frame);
    stream.WriteInt(pivot.step);
    stream.WriteInt(pivot.contact);
    stream.WriteVec4(pivot.position);
    stream.WriteInt(pivot.link);
  }
}

}  // namespace vantor::tav
