#include "tav/motion/tracks/limb_key.h"

namespace vantor::tav {
namespace {

// Assigns a record that holds digits, and puts back the joint values that no copy carries.
template <class Record>
void AssignKeepingLastJoints(Record& dst, const Record& src, LimbPose& dstPose) {
  std::array<float, kMaxDigits> kept;
  for (int d = 0; d < kMaxDigits; ++d) kept[d] = dstPose.digits[d].joints.back();
  dst = src;
  for (int d = 0; d < kMaxDigits; ++d) dstPose.digits[d].joints.back() = kept[d];
}

}  // namespace

void CopyDigitPose(DigitPose& dst, const DigitPose& src) {
  dst = {{src.joints[0], src.joints[1], dst.joints.back()}, src.quat};
}

void CopyLimbPose(LimbPose& dst, const LimbPose& src) { AssignKeepingLastJoints(dst, src, dst); }

void CopyLimbKey(LimbKey& dst, const LimbKey& src) { AssignKeepingLastJoints(dst, src, dst.pose); }

}  // namespace vantor::tav
