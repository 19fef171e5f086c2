// Playing every figure of the scene at its real speed, as a quick wire drawing.
//
// Each frame evaluates the figures from their own records and draws them as lines, one for each
// link, with a head and the ground, without the host's full redraw. In the host's real-time mode a
// periodic timer counts quarter frames while a loop draws whatever time that count has reached;
// otherwise the motion page's timer steps one frame for each of its ticks. Stopping leaves the host
// at the last time shown.
//
// The picture is either drawn through the active viewport's graphics window, or into a picture of
// the viewport's size, with the playback's own projection and clipping, that replaces the view in
// one step.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "host/geom/interval.h"
#include "host/ui/canvas.h"
#include "host/ui/toolkit.h"
#include "tav/motion/math/mat4.h"

namespace vantor {
class GraphicsWindow;
class Interface;
class Node;
class Viewport;
}  // namespace vantor

namespace vantor::tav {

class FigureMaster;
struct PictureLines;

enum class PlaybackDrawing {
  kPicture = 0,   ///< The playback's own projection, into a picture of the viewport's size.
  kViewport = 1,  ///< Through the viewport's graphics window.
};

/// The picture of the second way, kept from one playback to the next.
struct OffscreenBuffer {
  std::unique_ptr<Surface> surface;
  int width = 0;
  int height = 0;
};

class FigurePlayback {
 public:
  FigurePlayback() = default;
  ~FigurePlayback();
  FigurePlayback(const FigurePlayback&) = delete;
  FigurePlayback& operator=(const FigurePlayback&) = delete;

  /// Starts playing, from the motion page's play command. In the host's real-time mode this
  /// returns only when the playback has stopped.
  void Start(FigureMaster& master, PlaybackDrawing drawing);
  /// Harmless when nothing plays.
  void Stop(FigureMaster& master);
  bool Playing() const { return playing_; }
  bool TimerRunning() const { return timer_ != nullptr; }

  /// One frame on, wrapping round at the range's end: the motion page's timer.
  TimeValue Step();
  void DrawFrame(Interface& host, TimeValue t);

  /// The real-time clock. False, with nothing started, when the host has no timer to give.
  [[nodiscard]] bool StartTimer(TimeValue start, Interval range, TimeValue ticksPerFrame);
  /// Returns the time reached.
  TimeValue StopTimer();
  TimeValue CurrentTime() const;
  /// All that the timer does.
  void TimerProc() { tickCount_.fetch_add(1, std::memory_order_relaxed); }

  /// The Body nodes' figures below `node`, in order; a figure's own hierarchy is not searched.
  void CollectMasters(const std::vector<Node*>& nodes);
  void AddMaster(FigureMaster& master);
  /// A figure that is going away is no longer played.
  void ForgetMaster(const FigureMaster& master);
  const std::vector<FigureMaster*>& Masters() const { return masters_; }

  /// How the next playback is drawn.
  PlaybackDrawing drawingChoice = PlaybackDrawing::kPicture;

  /// The last picture of the second way of drawing; null before the first.
  const Surface* Picture() const { return buffer_.surface.get(); }

 private:
  void BeginDrawing();
  void EndDrawing();
  void BeginWindowDrawing();
  void DrawWindowFrame(Interface& host, TimeValue t);
  void EndWindowDrawing();
  void BeginGdiDrawing();
  void DrawGdiFrame(Interface& host, TimeValue t);
  void EndGdiDrawing();
  static void DrawWindowGrid(GraphicsWindow& window);
  void DrawGdiGrid(const PictureLines& lines, const Mat4& view) const;
  void PlayInRealTime(Interface& host);
  /// Stops whichever clock runs, and tells `master` and every played figure.
  void Finish(FigureMaster* master);
  /// Whether the figure is to be drawn at `t`, evaluated there.
  bool PoseForDrawing(FigureMaster& master, TimeValue t);

  std::unique_ptr<Timer> timer_;
  std::chrono::milliseconds period_{1};
  std::atomic<std::int64_t> tickCount_{0};
  Interval range_;
  TimeValue currentTime_ = 0;
  TimeValue startTime_ = 0;
  PlaybackDrawing drawing_ = PlaybackDrawing::kPicture;
  bool playing_ = false;
  bool timerPlayback_ = false;  ///< Stepped by the motion page's timer.

  OffscreenBuffer buffer_;
  std::optional<Pen> gridPen_;
  std::optional<Brush> background_;

  std::vector<FigureMaster*> masters_;
};

FigurePlayback& ThePlayback();

}  // namespace vantor::tav
