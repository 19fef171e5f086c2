// The two classifications of outcomes that the stream names but does not itself use.

#include "tav/motion/files/motion_stream.h"

namespace vantor::tav {

MotionStreamStatus MotionStream::ScanResultStatus(int scanned) {
  constexpr int kScanAtEnd = -1;
  if (scanned == kScanAtEnd) return MotionStreamStatus::StreamEnd;
  return scanned == 1 ? MotionStreamStatus::StreamOk : MotionStreamStatus::StreamError;
}

MotionStreamStatus MotionStream::ReadResultStatus(int itemsRead) const {
  if (itemsRead == 1) return MotionStreamStatus::StreamOk;
  const bool atEnd = load_ ? load_->Remaining() == 0 : position_ >= bytes_.size();
  return atEnd ? MotionStreamStatus::StreamEnd : MotionStreamStatus::StreamError;
}

}  // namespace vantor::tav
