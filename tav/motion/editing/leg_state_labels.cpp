/*
 * Puts together each leg's label from string resources and the foot state of the current posture.
 */
#include "tav/motion/editing/leg_state_labels.h"

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

constexpr int kLeftLegString = 160;
constexpr int kRightLegString = 161;
constexpr int kTouchString = 162;  // Plant, lift and trans follow.

// A state outside the four gives an empty string, so the label is then just the name, a space and
// any mark.
std::string StateName(FootState state) {
  if (state < FootState::kTouch || state > FootState::kTrans) return {};
  // The state is used as a distance from the first string, so the strings must lie in the
  // enumerators' order.
  return LoadResString(kTouchString + static_cast<int>(state));
}

std::string Label(int nameString, const LimbRecord& leg, bool marked) {
  return LoadResString(nameString) + " " + StateName(leg.curpos.state) + (marked ? " *" : "");
}

}  // namespace

void AniLegStateLabels(const FigureRecord& figure, std::string& left, std::string& right,
                       bool leftMarked, bool rightMarked) {
  left = Label(kLeftLegString, figure.leg[kLeft], leftMarked);
  right = Label(kRightLegString, figure.leg[kRight], rightMarked);
}

}  // namespace vantor::tav
