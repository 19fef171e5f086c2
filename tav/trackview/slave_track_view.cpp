#include "tav/controllers/slave_controller.h"
#include "tav/master/figure_master.h"

namespace vantor::tav {

void FigureMaster::EnableChainKeySpinners() {}

void SlaveTrackController::EditTrackParams() {}
bool SlaveTrackController::PaintTrack(Canvas&, const Rect&, const Rect&, const TimeAxis&,
                                      Flags<TrackPaintFlag>) {
  return false;
}
void SlaveTrackController::HitTestTrack(TrackHits&, const Rect&, const Rect&, const TimeAxis&,
                                        Flags<TrackHitFlag>) {}
void SlaveTrackController::SelectKeys(std::span<const TrackHit>, Flags<KeySelectFlag>) {}
CommonKeyTime SlaveTrackController::SelectedKeysTime() const { return {}; }
void SlaveTrackController::MapKeys(const TimeMap&, Flags<MapFlag>) {}
void SlaveTrackController::MoveSelectedKeys(TimeValue) {}
void SlaveTrackController::PaintFCurves(Canvas&, const Rect&, const TimeAxis&, const ValueAxis&,
                                        Flags<CurvePaintFlag>) {}
CurveHit SlaveTrackController::HitTestFCurves(TrackHits&, const Rect&, const Rect&, const TimeAxis&,
                                              const ValueAxis&, Flags<TrackHitFlag>) {
  return CurveHit::kNothing;
}
void SlaveTrackController::DragFCurveKey(TrackHit, const ValueAxis&, int) {}
std::unique_ptr<TrackClipBase> SlaveTrackController::CopyTrack(Interval) { return nullptr; }
bool SlaveTrackController::CanPasteTrack(const TrackClipBase&, Interval) const { return false; }
void SlaveTrackController::PasteTrack(const TrackClipBase&, Interval, Flags<PasteFlag>) {}

}  // namespace vantor::tav
