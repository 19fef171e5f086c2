/*
 * Runs the playback from start to stop on one of two clocks, and keeps the list of figures being
 * played. Starting collects the masters by walking down from the scene's root nodes, then either
 * loops here, drawing whatever time the periodic timer's count gives, or leaves the stepping to
 * the motion page's timer. Both ways end in `Finish`, which reads the last time from the clock
 * that ran, releases the drawing resources, and has the figures evaluated afresh at the host's
 * time.
 */
#include "tav/playback/figure_playback.h"

#include <algorithm>
#include <utility>

#include "host/scene/scene.h"
#include "host/scene/time_settings.h"
#include "host/ui/interface.h"
#include "tav/controllers/body_controller.h"
#include "tav/master/figure_master.h"
#include "tav/panels/motion_page.h"
#include "tav/panels/page_table.h"
#include "tav/playback/playback_clock.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

// Each tick moves one frame on, so this way plays about 30 frames a second whatever the scene's
// frame rate.
constexpr std::chrono::milliseconds kStepPeriod{33};

Dialog* MotionPage() { return FindPage(PageId::kMotion); }

void ShowPlayButton(bool pressed) { CheckButton(PageId::kMotion, kPlayButton, pressed); }

}  // namespace

FigurePlayback& ThePlayback() {
  static FigurePlayback playback;
  return playback;
}

// `timer_` is declared before the count, so left to itself it would be destroyed after it, while
// its callback could still be counting.
FigurePlayback::~FigurePlayback() { timer_.reset(); }

void FigurePlayback::Start(FigureMaster& master, PlaybackDrawing drawing) {
  if (playing_ || TimerRunning() || master.InFigureMode()) return;
  Interface& host = Host();
  // Held for the whole playback, so that a new `drawingChoice` made meanwhile cannot pair the end
  // of one way with the beginning of the other.
  drawing_ = drawing;
  BeginDrawing();
  ShowPlayButton(true);
  if (host.RealTimePlayback()) {
    if (!StartTimer(host.GetTime(), host.GetAnimRange(), GetTicksPerFrame())) {
      ShowResWarning(StringId::kPlaybackTimerFailed);
      playing_ = true;  // So that the stop below undoes all that was begun.
      return Stop(master);
    }
    // Set before the loop, because the call below returns only after `Finish` has cleared it
    // again.
    playing_ = true;
    PlayInRealTime(host);
  } else if (Dialog* page = MotionPage()) {
    playing_ = timerPlayback_ = true;
    range_ = host.GetAnimRange();
    currentTime_ = host.GetTime();
    page->StartTimer(kPlaybackTimer, kStepPeriod);
  }
}

void FigurePlayback::PlayInRealTime(Interface& host) {
  Toolkit* toolkit = GetToolkit();
  while (TimerRunning()) {
    DrawFrame(host, CurrentTime());
    // A stop command that this handles ends the loop through `TimerRunning`.
    if (!toolkit || !toolkit->HandlePendingInput()) break;
  }
  // After a stop command the timer is already gone and `Finish` has run; a timer still running
  // here means that the loop was broken off.
  if (TimerRunning()) Finish(nullptr);  // The program is closing.
}

void FigurePlayback::Stop(FigureMaster& master) { Finish(&master); }

// The playback may have run in either way; whichever it is, its own clock says where it ended.
void FigurePlayback::Finish(FigureMaster* master) {
  TimeValue last = 0;
  if (TimerRunning()) {
    last = StopTimer();
  } else if (timerPlayback_) {
    if (Dialog* page = MotionPage()) page->StopTimer(kPlaybackTimer);
    last = currentTime_;
  } else if (!playing_) {
    return;
  } else {
    // Playing without a clock means that the timer could not be started, so the host keeps its own
    // time.
    last = Host().GetTime();
  }
  playing_ = timerPlayback_ = false;
  ShowPlayButton(false);
  EndDrawing();
  // The figures were posed at other times than the host's.
  if (master) AddMaster(*master);
  // The list is emptied before anyone is notified, so a change to `masters_` during the
  // notifications cannot upset this loop.
  for (FigureMaster* played : std::exchange(masters_, {})) {
    played->InvalidateEvalCache();
    played->NotifyDependents();
  }
  Host().SetTime(last);
  Host().RedrawViews();
}

TimeValue FigurePlayback::Step() {
  currentTime_ += GetTicksPerFrame();
  // The end frame itself is shown: with 160 ticks a frame and a range of 0 to 16000, 16000 is
  // followed by 16160, which becomes 0.
  if (currentTime_ > range_.end) currentTime_ = range_.start;
  return currentTime_;
}

bool FigurePlayback::StartTimer(TimeValue start, Interval range, TimeValue ticksPerFrame) {
  Toolkit* toolkit = GetToolkit();
  if (!toolkit) return false;
  // The count, range, start and period are all set before the timer exists, since its callback may
  // come at once and `CurrentTime` reads them all.
  tickCount_ = 0;
  range_ = range;
  startTime_ = start;
  period_ = PlaybackPeriod(ticksPerFrame);
  timer_ = toolkit->StartPeriodicTimer(period_, [this] { TimerProc(); });
  return timer_ != nullptr;
}

TimeValue FigurePlayback::StopTimer() {
  timer_.reset();
  // The count outlives the timer, so the time reached can still be worked out.
  return CurrentTime();
}

TimeValue FigurePlayback::CurrentTime() const {
  return PlaybackTimeAt(tickCount_.load(std::memory_order_relaxed), period_, startTime_, range_);
}

void FigurePlayback::CollectMasters(const std::vector<Node*>& nodes) {
  for (Node* node : nodes) {
    const auto* body = dynamic_cast<const BodyTrackController*>(&node->GetController());
    if (body && body->GetMaster()) {
      AddMaster(*body->GetMaster());
    } else {
      CollectMasters(node->Children());
    }
  }
}

void FigurePlayback::AddMaster(FigureMaster& master) {
  if (std::ranges::find(masters_, &master) == masters_.end()) masters_.push_back(&master);
}

void FigurePlayback::ForgetMaster(const FigureMaster& master) { std::erase(masters_, &master); }

void FigurePlayback::BeginDrawing() {
  masters_.clear();
  std::vector<Node*> roots;
  for (Node* node : Host().GetScene().Nodes()) {
    // Only the roots are passed on, because `CollectMasters` goes down to the children itself.
    if (!node->Parent()) roots.push_back(node);
  }
  drawing_ == PlaybackDrawing::kViewport ? BeginWindowDrawing() : BeginGdiDrawing();
  CollectMasters(roots);
}

void FigurePlayback::EndDrawing() {
  drawing_ == PlaybackDrawing::kViewport ? EndWindowDrawing() : EndGdiDrawing();
}

void FigurePlayback::DrawFrame(Interface& host, TimeValue t) {
  drawing_ == PlaybackDrawing::kViewport ? DrawWindowFrame(host, t) : DrawGdiFrame(host, t);
  host.ShowDrawnTime(t);  // The scene stays where it was; the slider says which frame is drawn.
}

}  // namespace vantor::tav
