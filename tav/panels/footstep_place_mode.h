// Putting footsteps down one by one with the mouse.
//
// Each press puts a footstep under the pointer, on the foot whose turn it is, and a drag before
// the release moves it. The feet take turns. One click is one undo step. The mode either appends
// after the last footstep, or starts at the current frame and goes on from there.
#pragma once

#include "host/ui/command_mode.h"

namespace vantor {
class Interface;
}

namespace vantor::tav {

class FigureMaster;

enum class PlaceVariant { kAppend = 0, kFromCurrentTime = 1 };

class FootstepPlaceMouseProc final : public MouseCallBack {
 public:
  void SetMaster(FigureMaster* master, Interface* host) {
    master_ = master;
    host_ = host;
  }
  bool proc(const ViewportMouse& mouse) override;
  /// From a press until its release or abort.
  bool Placing() const { return dragging_; }

 private:
  FigureMaster* master_ = nullptr;
  Interface* host_ = nullptr;
  bool dragging_ = false;
};

class FootstepPlaceMode final : public CommandMode {
 public:
  void SetMaster(FigureMaster* master, Interface* host);
  void Start(PlaceVariant variant) {
    variant_ = variant;
    justStarted_ = true;
  }
  bool Placing() const { return proc_.Placing(); }

  CommandClass ModeClass() const override { return CommandClass::kCreate; }
  CommandId ModeID() const override { return CommandId{0x102FB}; }
  MouseHandling MouseHandler() override { return {proc_, kPointsOfAClick}; }
  void Activate() override;
  void Deactivate() override;

 private:
  static constexpr int kPointsOfAClick = 2;  ///< The press and the release.

  FootstepPlaceMouseProc proc_;
  FigureMaster* master_ = nullptr;
  PlaceVariant variant_ = PlaceVariant::kAppend;
  bool justStarted_ = false;  ///< The first prompt takes the place of the one shown.
};

/// The one mode of the plug-in, pointed at a master before each use.
FootstepPlaceMode& TheFootstepPlaceMode();

/// Whether a click is putting a footstep down at this moment.
bool PlacingClickInProgress();

/// Starts the mode for the master of the footstep creation page.
void StartPlacingFootsteps(FigureMaster& master, PlaceVariant variant);

}  // namespace vantor::tav
