// The footsteps as a whole: the time that they span, and the motion that is made from them.

#include <algorithm>
#include <optional>

#include "host/geom/assertion.h"
#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/master/footstep_selection.h"

namespace vantor::tav {
namespace {

bool AnyKeySelected(const TimingGraph& graph) {
  return std::ranges::any_of(std::views::iota(0, graph.Count()),
                             [&](int i) { return graph.Marks(i).selected; });
}

// The cursor lives until the function returns, so it covers the evaluation and redraw too.
// Evaluation has to follow `remake`, or the redraw would show a pose from the old motion.
void RemakeMotion(FigureMaster& master, bool waitCursor, const auto& remake) {
  std::optional<WaitCursor> waiting;
  if (waitCursor) waiting.emplace();
  remake(master.Figure());
  master.EvaluateAt(Host().GetTime());
  master.NotifyAndRedraw();
}

}  // namespace

// Leaves `range` untouched without a record or when footstepRangeOverridden is set.
void FigureMaster::GetFootstepRange(Interval& range) const {
  if (!assert1(HasFigureRecord()) || footstepRangeOverridden) return;
  const FootstepSequence& steps = Figure().steps;
  // The ends are those of the first and last contact in sequence order; no search is made for the
  // latest end.
  range = steps.Empty() ? kNever
                        : Interval{steps.Contact(0).time, steps.Contact(steps.Count() - 1).End()};
}

// Only ever widens: with 0 to 100 shown and footsteps from 20 to 130, the range becomes 0 to 130.
void FigureMaster::ExtendAnimRange() const {
  TimeValue first = 0, end = 0;
  if (!FootTimeRange(Figure().steps, first, end)) return;
  const Interval shown = Host().GetAnimRange();
  const Interval needed{std::min(shown.start, first), std::max(shown.end, end)};
  if (needed != shown) Host().SetAnimRange(needed);
}

// False only when a footstep is selected and one of kKeyedParts has a selected key as well.
bool FigureMaster::NoKeysWithFootsteps() const {
  return !SelectedSteps(Figure().steps) || std::ranges::none_of(kKeyedParts, [&](BodyPart part) {
    return AnyKeySelected(*Figure().TrackGraph(part));
  });
}

void FigureMaster::RegenerateSelectedFootsteps(bool waitCursor) {
  RemakeMotion(*this, waitCursor, [](FigureRecord& figure) {
    // Unselected footsteps in between are included: selecting 2 and 5 regenerates 2 to 5. With
    // none selected, kAllSteps is passed for both ends.
    const auto [first, last] =
        SelectedSteps(figure.steps).value_or(StepRange{kAllSteps, kAllSteps});
    figure.RegenerateSteps(first, last, true);
  });
}

}  // namespace vantor::tav
