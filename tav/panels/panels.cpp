#include "tav/panels/panels.h"

#include "tav/master/figure_master.h"
#include "tav/motion/files/figure_pose.h"

namespace vantor::tav {
namespace {

bool creating = false;

}  // namespace

void EnablePanelControl(PanelControl, bool) {}
bool CreationPageShown() { return creating; }
bool MotionPageShown() { return false; }
bool PlacingFootsteps() { return false; }
void ShowCreationHeight(float) {}
void ShowFigureName(const FigureMaster&) {}
void ShowGravity(const FigureMaster&) {}
void RefillPages(FigureMaster&) {}
void ForgetMaster(const FigureMaster&) {}

void FigureMaster::OpenEditPanels(Interface& host, OpenReason reason, Animatable*) {
  thePanelState.PanelInterface = &host;
  creating = reason == OpenReason::kCreate;
}

void FigureMaster::CloseEditPanels(Interface&, ClosePages pages, Animatable*) {
  bool bodyMoved = false;
  if (creating && figureRecord) StoreFigurePose(Figure(), bodyMoved);
  if (pages == ClosePages::kDelete) creating = false;
  thePanelState.PanelInterface = nullptr;
}

void FigureMaster::TimeChanged(TimeValue) {}
void FigureMaster::UpdateModeControls() {}
void FigureMaster::DeleteSelectedFootsteps() {}
void FigureMaster::DropPastedFootsteps() {}
void FigureMaster::EndFootstepPaste() {}

}  // namespace vantor::tav
