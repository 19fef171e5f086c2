/*
 * Runs periodic ticks from one single-shot timer, set again for the earliest due entry after a
 * start and after a run. The queue holds its entries weakly and the handles own them, so
 * destroying a handle ends its timer. Once there is a stopped time, it replaces the real clock and
 * the wake-up is not set again.
 */
#include "host/app/dialogs/timer_queue.h"

#include <algorithm>
#include <utility>

namespace vantor::app {

using std::chrono::milliseconds;

struct TimerQueue::Entry {
  milliseconds period;
  milliseconds due;
  LateTicks lateTicks;
  std::function<void()> tick;
  bool stopped = false;  // Its own tick may still hold it after the handle has gone.
};

class TimerQueue::Handle final : public Timer {
 public:
  explicit Handle(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}
  ~Handle() override { entry_->stopped = true; }

 private:
  std::shared_ptr<Entry> entry_;
};

TimerQueue::TimerQueue() {
  realClock_.start();
  wakeUp_.setSingleShot(true);
  wakeUp_.setTimerType(Qt::PreciseTimer);
  wakeUp_.callOnTimeout([this] { RunDue(); });
}

std::unique_ptr<Timer> TimerQueue::Start(milliseconds period, LateTicks lateTicks,
                                         std::function<void()> tick) {
  auto entry = std::make_shared<Entry>(Entry{period, Now() + period, lateTicks, std::move(tick)});
  entries_.push_back(entry);
  ScheduleWakeUp();
  return std::make_unique<Handle>(std::move(entry));
}

void TimerQueue::RunDue() {
  const milliseconds now = Now();  // Read once, or a tick slower than its period would never end.
  // The local pointer keeps the entry, and the function being run, alive if a tick destroys its
  // own handle.
  for (auto entry = Earliest(); entry && entry->due <= now; entry = Earliest()) {
    // With period 10, due 20 and now 47, missed is 2: merged ticks once and is next due at 50,
    // otherwise it ticks for 20, 30 and 40.
    const auto missed = (now - entry->due) / entry->period;
    entry->due += entry->period * (entry->lateTicks == LateTicks::kMerged ? missed + 1 : 1);
    entry->tick();
  }
  ScheduleWakeUp();
}

void TimerQueue::StopClock() {
  stoppedAt_ = Now();
  wakeUp_.stop();
}

void TimerQueue::Advance(milliseconds duration) {
  StopClock();
  const milliseconds end = Now() + duration;
  for (auto entry = Earliest(); entry && entry->due <= end; entry = Earliest()) {
    // A tick that is already late must not turn the clock back.
    stoppedAt_ = std::max(Now(), entry->due);
    RunDue();
  }
  stoppedAt_ = std::max(Now(), end);
}

milliseconds TimerQueue::Now() const {
  return stoppedAt_.value_or(milliseconds(realClock_.elapsed()));
}

std::shared_ptr<TimerQueue::Entry> TimerQueue::Earliest() {
  std::erase_if(entries_, [](const auto& weak) { return weak.expired() || weak.lock()->stopped; });
  if (entries_.empty()) return nullptr;
  return std::ranges::min(entries_, {}, [](const auto& weak) { return weak.lock()->due; }).lock();
}

void TimerQueue::ScheduleWakeUp() {
  const auto next = Earliest();
  // An overdue entry gives a negative wait, raised to 0.
  if (next && !stoppedAt_) wakeUp_.start(std::max(next->due - Now(), milliseconds(0)));
}

}  // namespace vantor::app
