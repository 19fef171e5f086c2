// The play button: steps the time a frame at a time, round and round the animation range. In real
// time, the frames that drawing was too slow for are stepped through unseen.

#pragma once

#include <algorithm>
#include <chrono>
#include <memory>

#include "host/app/dialogs/timer_queue.h"
#include "host/app/window/scene_commands.h"
#include "host/app/window/workspace.h"

namespace vantor::app {

class Player {
 public:
  Player(Workspace& workspace, TimerQueue& timers) : workspace_(workspace), timers_(timers) {}

  bool IsPlaying() const { return timer_ != nullptr; }

  void SetPlaying(bool playing) {
    using enum TimerQueue::LateTicks;
    timer_.reset();
    if (!playing) return;
    const std::chrono::milliseconds frame{std::max(1, GetTicksPerFrame() * 1000 / kTicksPerSecond)};
    timer_ = timers_.Start(frame, workspace_.RealTimePlayback() ? kMadeUp : kMerged, [this] {
      if (!workspace_.Mouse().IsUnderWay()) StepTime(workspace_, 1);
    });
  }

 private:
  Workspace& workspace_;
  TimerQueue& timers_;
  std::unique_ptr<Timer> timer_;
};

}  // namespace vantor::app
