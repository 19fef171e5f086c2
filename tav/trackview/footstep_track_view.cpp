#include "tav/controllers/footstep_controller.h"

namespace vantor::tav {

void FootstepTrackController::EditTrackParams() {}
int FootstepTrackController::KeyCount() const { return 0; }
TimeValue FootstepTrackController::KeyTime(int) const { return 0; }
std::optional<TimeValue> FootstepTrackController::NextKeyTime(TimeValue, KeyDirection) const {
  return {};
}
int FootstepTrackController::SelectedKeyCount() const { return 0; }
void FootstepTrackController::SetCurrentKey(int) {}
Interval FootstepTrackController::GetTimeRange(KeyScope) const { return kNever; }
void FootstepTrackController::SetTrackRange(Interval, RangeSource) {}
bool FootstepTrackController::PaintTrack(Canvas&, const Rect&, const Rect&, const TimeAxis&,
                                         Flags<TrackPaintFlag>) {
  return false;
}
void FootstepTrackController::HitTestTrack(TrackHits&, const Rect&, const Rect&, const TimeAxis&,
                                           Flags<TrackHitFlag>) {}
void FootstepTrackController::SelectKeys(std::span<const TrackHit>, Flags<KeySelectFlag>) {}
void FootstepTrackController::MapKeys(const TimeMap&, Flags<MapFlag>) {}
void FootstepTrackController::ScaleTimeSpan(Interval, float) {}
void FootstepTrackController::InsertTimeSpan(TimeValue, TimeValue) {}

}  // namespace vantor::tav
