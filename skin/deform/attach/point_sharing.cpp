#include "skin/deform/attach/point_sharing.h"

#include <new>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>

namespace vantor::carnelle {
namespace {

// The threads belong to the shared library, which may serve other parts of the process too. When
// this module is unloaded, it waits for them to finish, so that no thread is left behind in a
// library that the module's going may unload as well.
class ThreadsJoinedOnUnload {
 public:
  ~ThreadsJoinedOnUnload() {
    if (handle_) (void)oneapi::tbb::finalize(handle_, std::nothrow);
  }

  /// Takes a hold on the threads, before the first chunk is handed out.
  void Hold() {
    if (!handle_) handle_ = oneapi::tbb::task_scheduler_handle(oneapi::tbb::attach{});
  }

 private:
  oneapi::tbb::task_scheduler_handle handle_;
};

ThreadsJoinedOnUnload threads;

}  // namespace

void ForEachRange(std::size_t count, std::size_t grain, bool shared,
                  const std::function<void(std::size_t, std::size_t)>& work) {
  if (!shared || count <= grain) {
    work(0, count);
    return;
  }
  threads.Hold();
  oneapi::tbb::parallel_for(oneapi::tbb::blocked_range<std::size_t>(0, count, grain),
                            [&](const oneapi::tbb::blocked_range<std::size_t>& chunk) {
                              work(chunk.begin(), chunk.end());
                            });
}

}  // namespace vantor::carnelle
