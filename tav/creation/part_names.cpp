// A node is named after its figure and its part: "Hero Left Foot", "Hero Spine2".

#include <string>
#include <utility>

#include "tav/master/figure_master.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

/// The part must have a track.
StringId NameOf(BodyPart part, bool lastLink) {
  // Being the last link matters for arms and legs, where it turns the limb's name into that of the
  // hand or foot. The body tracks fall to the default.
  switch (part) {
    using enum StringId;
    case BodyPart::kLeftArm:
      return lastLink ? kLeftHand : kLeftArm;
    case BodyPart::kRightArm:
      return lastLink ? kRightHand : kRightArm;
    case BodyPart::kLeftFingers:
      return kLeftFinger;
    case BodyPart::kRightFingers:
      return kRightFinger;
    case BodyPart::kLeftLeg:
      return lastLink ? kLeftFoot : kLeftLeg;
    case BodyPart::kRightLeg:
      return lastLink ? kRightFoot : kRightLeg;
    case BodyPart::kLeftToes:
      return kLeftToe;
    case BodyPart::kRightToes:
      return kRightToe;
    case BodyPart::kSpine:
      return kSpine;
    case BodyPart::kTail:
      return kTail;
    case BodyPart::kHead:
      return kHead;
    case BodyPart::kPelvis:
      return kPelvis;
    case BodyPart::kFootsteps:
      return kFootsteps;
    case BodyPart::kNeck:
      return kNeck;
    default:
      return kBody;
  }
}

/// The first link of a chain goes without its number.
std::string LinkNumber(int link) { return link > 0 ? std::to_string(link) : std::string(); }

}  // namespace

std::string FigureMaster::MakePartName(BodyPart part, int link) const {
  // End markers have no track, and so no name.
  if (!IsTrack(part)) return {};
  // The last link is found from the current count, so a foot keeps its name when its leg gains or
  // loses a link.
  const bool handOrFoot = IsWholeLimb(part) && link == NumLinks(part) - 1;
  const std::string name = LoadResString(NameOf(part, handOrFoot));
  if (IsDigitPart(part)) {
    // A digit's link number holds both digit and joint. Link kMaxDigitLinks + 1 is joint 1 of
    // digit 1 and ends in "11", while the first joint of that digit ends in just "1".
    return name + std::to_string(link / kMaxDigitLinks) + LinkNumber(link % kMaxDigitLinks);
  }
  return handOrFoot ? name : name + LinkNumber(link);
}

// The Body node is passed over because its own name is the figure's name, the prefix used here.
void FigureMaster::NameNode(Node& node, BodyPart part, int link) const {
  if (IsTrack(part) && !IsBodyTrack(part))
    node.SetName(FigureName() + " " + MakePartName(part, link));
}

// Gives each named part its standard name again, replacing whatever name the node had.
void FigureMaster::RenameNodes() const {
  for (const PartLink at : nodes.Filled()) NameNode(*nodes[at], at.part, at.link);
}

// Empty until there is a Body node.
std::string FigureMaster::FigureName() const {
  return BodyNode() ? BodyNode()->Name() : std::string();
}

// Changes the Body node alone. The other nodes take up the new prefix when RenameNodes runs.
void FigureMaster::SetFigureName(std::string name) {
  if (BodyNode()) BodyNode()->SetName(std::move(name));
}

}  // namespace vantor::tav
