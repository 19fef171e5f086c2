// Outcomes of the C library's scans and reads, told as a stream status, for code that reads a file
// with the C library itself. The stream's own reads do not go this way.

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
