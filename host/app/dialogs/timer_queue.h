// Periodic timers on a clock that can be taken over.
//
// Timers only ever run on the user-interface thread. Each remembers when it is next due, so the
// ticks that a busy program misses are still counted, and none drifts.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/ui/toolkit.h"

namespace vantor::app {

class TimerQueue {
 public:
  enum class LateTicks { kMadeUp, kMerged };

  TimerQueue();

  /// `period` must be positive. The timer may be destroyed from its own tick, or after the queue.
  std::unique_ptr<Timer> Start(std::chrono::milliseconds period, LateTicks lateTicks,
                               std::function<void()> tick);
  void RunDue();

  /// From now on time passes only through `Advance`.
  void StopClock();
  /// Moves the clock on, stopping it first; every tick on the way comes at its own time.
  void Advance(std::chrono::milliseconds duration);

 private:
  struct Entry;
  class Handle;

  std::chrono::milliseconds Now() const;
  std::shared_ptr<Entry> Earliest();
  void ScheduleWakeUp();

  QElapsedTimer realClock_;
  std::optional<std::chrono::milliseconds> stoppedAt_;
  QTimer wakeUp_;
  std::vector<std::weak_ptr<Entry>> entries_;
};

}  // namespace vantor::app
