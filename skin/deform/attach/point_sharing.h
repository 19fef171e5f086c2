// Sharing the points of a frame among the machine's cores.
//
// Once each link's deformer is made, the points are independent of one another, so a large skin
// is cut into chunks that the library's threads take as they come free: a thread that drew cheap
// points (rigid ones, or bends without muscles) takes more chunks than one that drew dear ones.
// A small skin stays on the calling thread, where waking others would cost more than they save.
// Either way the caller returns only when every point is done, and gets the same points.

#pragma once

#include <cstddef>
#include <functional>

namespace vantor::carnelle {

/// About this many points keep a thread busy long enough to be worth waking it.
inline constexpr std::size_t kPointsPerChunk = 1024;

/// Whether a frame of `points` points is large enough to be shared.
inline bool WorthSharing(std::size_t points) { return points >= 4 * kPointsPerChunk; }

/// Calls `work(begin, end)` on ranges of at least about `grain` items that together cover
/// [0, `count`) once: on several threads when `shared`, otherwise as `work(0, count)` here.
void ForEachRange(std::size_t count, std::size_t grain, bool shared,
                  const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace vantor::carnelle
