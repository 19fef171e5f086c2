/*
 * Turns the figure's display flags into a mode and a hidden state for each node. DisplayOf reads
 * the flags from the record, so the setters store a flag first and then apply the result to the
 * nodes it affects. Footsteps have a switch of their own.
 */
#include "tav/master/node_display.h"

#include "tav/master/figure_master.h"

namespace vantor::tav {
namespace {

constexpr NodeDisplay kHidden{DisplayMode::kObject, true};

bool ShowsDigitsOf(const FigureRecord& figure, BodyPart limb) {
  return AniTestFigureFlag(figure, IsArmPart(limb) ? FIGF_FINGERS : FIGF_TOES);
}

/// A link without a visible child has no bone to show, and keeps its shape.
bool EndsItsBones(const FigureRecord& figure, PartLink node) {
  // The head counts as such an end whatever the digit flags say. For an arm of 4 links it is link
  // 3, and only while the fingers are hidden.
  if (node.part == BodyPart::kHead) return true;
  return IsWholeLimb(node.part) && node.link == figure.NumLinks(node.part) - 1 &&
         !ShowsDigitsOf(figure, node.part);
}

void ApplyDisplay(FigureMaster& master, PartLink at) {
  // Slots without a node are passed over.
  if (Node* node = master.nodes[at]) DisplayOf(master.Figure(), at).ApplyTo(*node);
}

}  // namespace

void NodeDisplay::ApplyTo(Node& node) const {
  node.Hide(hidden);
  node.SetDisplayMode(mode);
}

NodeDisplay PartDisplayMode(bool bones, bool shapes) {
  // With neither bones nor shapes the node is hidden; the mode then only fills the field.
  if (!bones) return {DisplayMode::kObject, !shapes};
  return {shapes ? DisplayMode::kObjectAndBone : DisplayMode::kBone};
}

NodeDisplay DigitBaseDisplayMode(bool bones) { return PartDisplayMode(bones, false); }

NodeDisplay DisplayOf(const FigureRecord& figure, PartLink node) {
  const bool bones = AniTestFigureFlag(figure, FIGF_DISPLAY1);
  const bool shapes = AniTestFigureFlag(figure, FIGF_DISPLAY2);
  // Markers have no shape worth showing, so they appear with the bones alone.
  if (!IsTrack(node.part)) return DigitBaseDisplayMode(bones);
  if (IsDigitPart(node.part) && !ShowsDigitsOf(figure, node.part)) return kHidden;
  // With bones on, shapes off and fingers hidden, the last arm link comes out as object and bone,
  // the other arm links as bone only.
  return PartDisplayMode(bones, shapes || (bones && EndsItsBones(figure, node)));
}

void FigureMaster::ApplyPartDisplay() {
  for (const PartLink at : nodes.Filled()) {
    // The footsteps node is left out because SetShowFootsteps decides whether it is hidden.
    if (at.part != BodyPart::kFootsteps) ApplyDisplay(*this, at);
  }
  // Comes after the loop, which may have given the body node a bone mode. Only the mode is
  // replaced; the hidden state from the loop stays.
  if (BodyNode()) BodyNode()->SetDisplayMode(DisplayMode::kObject);
  NotifyDependents();
}

void FigureMaster::SetDisplayFlag1(bool bones) {
  if (!figureRecord) return;
  AniSetFigureFlag(Figure(), FIGF_DISPLAY1, bones);
  ApplyPartDisplay();
}

void FigureMaster::SetDisplayFlag2(bool shapes) {
  if (!figureRecord) return;
  AniSetFigureFlag(Figure(), FIGF_DISPLAY2, shapes);
  ApplyPartDisplay();
}

void FigureMaster::SetFingerDisplay(bool on) { SetDigitDisplay(true, on); }
void FigureMaster::SetToeDisplay(bool on) { SetDigitDisplay(false, on); }

void FigureMaster::SetDigitDisplay(bool fingers, bool on) {
  if (!figureRecord) return;
  AniSetFigureFlag(Figure(), fingers ? FIGF_FINGERS : FIGF_TOES, on);
  for (const int side : kSides) {
    const BodyPart limb = fingers ? ArmPart(side) : LegPart(side);
    for (const PartLink at : nodes.Filled(DigitsOf(limb))) ApplyDisplay(*this, at);
    for (const PartLink at : nodes.Filled(DigitEndsOf(limb))) {
      (on ? DisplayOf(Figure(), at) : kHidden).ApplyTo(*nodes[at]);
    }
    // The last limb link changes with the digits although it is not one: once they are hidden it
    // ends the bones and has to show its shape.
    ApplyDisplay(*this, {limb, NumLinks(limb) - 1});
    NotifyNode(limb, NumLinks(limb) - 1);
  }
}

void FigureMaster::SetShowFootsteps(bool on) {
  // Remembered even without a record. With one, the flag is set as well, since loading restores
  // the member from it.
  showFootsteps = on;
  if (figureRecord) AniSetFigureFlag(Figure(), FIGF_FOOTSTEPS, on);
  if (FootstepsNode()) FootstepsNode()->Hide(!on);
  NotifyNode(BodyPart::kFootsteps);
}

// Touches only the master and the display, so it needs no record.
void FigureMaster::SetFootstepOption(bool numbered) {
  footstepDisplay = numbered;
  NotifyNode(BodyPart::kFootsteps);
}

}  // namespace vantor::tav
