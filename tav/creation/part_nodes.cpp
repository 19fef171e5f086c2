// Making the nodes of a figure, hanging them in its hierarchy, and taking them out again.

#include <optional>
#include <utility>

#include "host/scene/dummy_object.h"
#include "host/scene/scene.h"
#include "tav/controllers/body_controller.h"
#include "tav/controllers/footstep_controller.h"
#include "tav/controllers/slave_controller.h"
#include "tav/creation/part_look.h"
#include "tav/geometry/skel_object.h"
#include "tav/master/figure_master.h"
#include "tav/master/node_display.h"

namespace vantor::tav {
namespace {

Object& NewObject(const FigureRecord& figure, PartLink at) {
  // The end markers of chains have no track and get a plain box 2 units wide.
  if (!IsTrack(at.part)) return *new DummyObject({{-1, -1, -1}, {1, 1, 1}});
  auto* object = new SkelObject(ShapeOf(figure, at));
  object->SetRenderable(!IsMarkerShape(object->PartType()));
  return *object;
}

// The Body node gets one controller holding three slaves, for the vertical, horizontal and turning
// tracks. Footsteps have a controller of their own, and each other node has a single slave.
Control& NewController(FigureMaster& master, PartLink at) {
  const auto slave = [&](BodyPart part) -> SlaveTrackController& {
    // Uses the current link count, so the record must have its new count before a hand or foot is
    // made.
    const bool endsLimb = IsWholeLimb(part) && at.link == master.NumLinks(part) - 1;
    return *new SlaveTrackController(master, part, at.link, endsLimb);
  };
  if (at.part == BodyPart::kFootsteps) return *new FootstepTrackController(master);
  if (!IsBodyTrack(at.part)) return slave(at.part);
  return *new BodyTrackController(master, slave(BodyPart::kVertical), slave(BodyPart::kHorizontal),
                                  slave(BodyPart::kTurning));
}

/// The hierarchy of a figure. The Body node is its root.
std::optional<PartLink> ParentOf(const FigureRecord& figure, PartLink child) {
  using enum BodyPart;
  const auto [part, link] = child;
  const auto lastOf = [&](BodyPart chain) { return PartLink{chain, figure.NumLinks(chain) - 1}; };
  const bool hasNeck = figure.NumLinks(kNeck) > 0;
  for (const BodyPart limb : kFollowLimbs) {
    // A marker's link is the number of its digit, and its parent is the last joint of that digit:
    // marker 0 hangs from link kMaxDigitLinks - 1. This must come before the general rule below,
    // which would hang marker 1 from marker 0.
    if (part == DigitEndsOf(limb)) return PartLink{DigitsOf(limb), (link + 1) * kMaxDigitLinks - 1};
    // The first joint of each digit hangs from the hand or foot. Later joints fall to the general
    // rule.
    if (part == DigitsOf(limb) && link % kMaxDigitLinks == 0) return lastOf(limb);
  }
  if (link > 0) return PartLink{part, link - 1};
  switch (part) {
    case kFootsteps:
    case kPelvis:
      return PartLink{kBodyNodePart};
    case kLeftLeg:
    case kRightLeg:
    case kSpine:
    case kTail:
      return PartLink{kPelvis};
    case kNeck:
      return lastOf(kSpine);
    case kLeftArm:
    case kRightArm:
      // Arms hang from the first neck link but the head from the last. With a neck of two links,
      // those are links 0 and 1. Without a neck, both hang from the top of the spine.
      return hasNeck ? PartLink{kNeck} : lastOf(kSpine);
    case kHead:
      return lastOf(hasNeck ? kNeck : kSpine);
    case kTailEnd:
      return lastOf(kTail);
    case kHeadEnd:
      return PartLink{kHead};
    default:
      return std::nullopt;
  }
}

/// Whether a node hangs from one of its own part.
bool ContinuesChain(const FigureRecord& figure, PartLink at) {
  const std::optional<PartLink> parent = ParentOf(figure, at);
  return parent && parent->part == at.part;
}

}  // namespace

// Makes and dresses the node, but neither stores it in nodes nor attaches it, which is left to the
// caller. Without a host, the panels' one is used, and if that is missing too the result is null.
Node* FigureMaster::CreatePartNode(BodyPart part, int link, Interface* host) {
  if (!host) host = thePanelState.PanelInterface;
  if (!host) return nullptr;
  const PartLink at{part, link};
  Node& node = host->GetScene().CreateNode(NewObject(Figure(), at));
  node.SetController(NewController(*this, at));
  if (const std::optional<Color> color = WireColorOf(at)) node.SetWireColor(*color);
  NameNode(node, part, link);
  node.SetDisplaySwitch(true);
  DisplayOf(Figure(), at).ApplyTo(node);
  return &node;
}

void FigureMaster::CreatePartNodes(BodyPart part, int count, Interface* host) {
  for (int link = 0; link < count; ++link) {
    // The slot is filled before AttachNode, which finds both nodes there. Going up from link 0
    // means that the parent link has already been made.
    nodes.Slot({part, link}) = CreatePartNode(part, link, host);
    // A link that hangs from another part waits for AttachPart, as that part may have no nodes
    // yet.
    if (ContinuesChain(Figure(), {part, link})) AttachNode({part, link});
  }
  // The one Body node also stands for the vertical and turning tracks, so looking up either part
  // finds it.
  if (part == kBodyNodePart)
    nodes.Slot({BodyPart::kVertical}) = nodes.Slot({BodyPart::kTurning}) = BodyNode();
}

// It becomes its parent's last child, also if it was a child already.
void FigureMaster::AttachNode(PartLink child) {
  const std::optional<PartLink> parent = ParentOf(Figure(), child);
  // Does nothing if either node is missing, so callers need not check whether a part is there.
  if (!parent || !nodes[*parent] || !nodes[child]) return;
  nodes[child]->Detach();
  nodes[*parent]->AttachChild(*nodes[child]);
}

// Moves the links that hang from another part. The rest of each chain comes along as their
// descendants.
void FigureMaster::AttachPart(BodyPart part) {
  for (const PartLink at : nodes.Filled(part)) {
    if (!ContinuesChain(Figure(), at)) AttachNode(at);
  }
}

void FigureMaster::DeleteNode(PartLink doomed, BodyPart selectInstead) {
  Node* node = nodes[doomed];
  if (!node) return;
  // If the node is selected, the selection moves to the part asked for, or to the Body node if
  // that part has no node.
  Node* heir = NodeOf(selectInstead) ? NodeOf(selectInstead) : BodyNode();
  if (heir && node->Selected()) {
    Host().UnlockSelection();
    // Both are set just for the SelectNode call and cleared straight after, so that they do not
    // touch later selections.
    thePanelState.PendingOpenKind = thePanelState.PendingCloseKind = PageKind::kBodyParts;
    Host().SelectNode(*heir);
    thePanelState.PendingOpenKind = thePanelState.PendingCloseKind = std::nullopt;
  }
  // The slot is emptied first, so that nothing run by the removal can find the dying node through
  // nodes.
  nodes.Slot(doomed) = nullptr;
  node->GetScene().RemoveNode(*node, Host().GetTime());
}

}  // namespace vantor::tav
