// Changing how many links, digits and arms a figure has.
//
// The record changes first. The nodes then follow it from the counts that it had before, and those
// that can stay do, with their names, colours and whatever is linked to them.

#include <algorithm>
#include <utility>

#include "host/scene/hold.h"
#include "tav/controllers/slave_controller.h"
#include "tav/master/figure_master.h"

namespace vantor::tav {
namespace {

constexpr int kExtraLegLink = 2;  ///< Of a four-link leg: between the calf and the foot.

/// A hand that leaves the scene follows nothing, until an undo brings it back.
void StopFollowing(SlaveTrackController& hand) {
  // Swaps what the hand follows and returns what it followed before. The hand is pinned, so it
  // outlives its node for as long as the undo step keeps this function.
  const auto exchange = [hand = Pin(&hand)](const Pin<ReferenceTarget>& followed) {
    Pin previous(hand->GetReference(SlaveTrackController::kFollowSlot));
    hand->ReplaceReference(SlaveTrackController::kFollowSlot, followed.Get());
    return previous;
  };
  // The swap with nothing happens now, and its result is handed over as the value to swap back in.
  HoldValue(exchange({}), exchange);
}

}  // namespace

// Must run before the record changes, since the old counts are read from here afterwards.
void FigureMaster::SaveStructureCounts() {
  for (const BodyPart part : TrackParts()) {
    PreviousStructureCounts.links[PartIndex(part)] = NumLinks(part);
    PreviousStructureCounts.digits[PartIndex(part)] = NumDigits(part);
  }
}

// Fits the nodes of a chain to a new count and hangs its end from the new last link. Going from 4
// to 2 deletes links 3 and 2, and going from 2 to 4 makes links 2 and 3. The numbers are relative
// to first.link, which is above 0 for later digits.
void FigureMaster::ResizeNodeChain(PartLink first, PartLink end, int oldCount, int newCount) {
  if (oldCount == newCount) return;
  const bool endIsMarker = !IsTrack(end.part);
  if (endIsMarker && newCount == 0) DeleteNode(end, kBodyNodePart);
  for (int i = oldCount - 1; i >= newCount; --i) {
    // While links remain, the selection falls back to the chain's part, and with the last of them
    // it goes to the Body node.
    DeleteNode({first.part, first.link + i}, i > 0 ? first.part : kBodyNodePart);
  }
  for (int i = oldCount; i < newCount; ++i) {
    const PartLink at{first.part, first.link + i};
    nodes.Slot(at) = CreatePartNode(at.part, at.link, &Host());
    AttachNode(at);
  }
  // A marker is made when the chain had no links before. An end with a track, such as the neck or
  // head, is a part of its own and is never made here.
  if (endIsMarker && newCount > 0 && !nodes[end])
    nodes.Slot(end) = CreatePartNode(end.part, end.link, &Host());
  AttachNode(end);
}

// Keeps the foot's node and moves it between slots. Going from 3 to 4 links, it moves from slot 2
// to slot 3 and a new link 2 is made. Going from 4 to 3, link 2 is deleted and the foot moves from
// slot 3 into its place.
void FigureMaster::ResizeLeg(BodyPart leg, int oldCount) {
  const PartLink foot{leg, NumLinks(leg) - 1};
  const PartLink extra{leg, kExtraLegLink};
  const bool grows = foot.link >= oldCount;
  // This has to come before the foot moves in, or the foot itself would be deleted from that slot.
  if (!grows) DeleteNode(extra, leg);
  nodes.Slot(foot) = std::exchange(nodes.Slot({leg, oldCount - 1}), nullptr);
  // The controller keeps its own link number, which must match the new slot.
  if (SlaveTrackController* controller = SlaveOf(nodes[foot])) controller->SetLink(foot.link);
  if (grows) {
    nodes.Slot(extra) = CreatePartNode(leg, extra.link, &Host());
    AttachNode(extra);
  }
  // Last, because the foot's parent is the link that has just been made, or the calf once the
  // extra link is gone.
  AttachNode(foot);
}

// With changeRecord false, the record and the saved counts are taken as they stand, and the nodes
// alone are brought into line.
void FigureMaster::SetLinkCount(BodyPart part, int count, bool changeRecord) {
  if (!figureRecord) return;
  if (changeRecord) SaveStructureCounts();
  const int oldCount = PreviousStructureCounts.Links(part);
  const bool isLeg = IsWholeLimb(part) && IsLegPart(part);
  if (isLeg ? count == oldCount : !ChainOfPart(Figure(), part)) return;
  if (changeRecord) Figure().SetNumLinks(part, count);
  // The record has the last word on the count, so the nodes follow what it now holds and not what
  // was asked for.
  count = NumLinks(part);

  if (isLeg && count != oldCount) ResizeLeg(part, oldCount);
  if (part == BodyPart::kTail) ResizeNodeChain({part}, {BodyPart::kTailEnd}, oldCount, count);
  if (part == BodyPart::kSpine) {
    ResizeNodeChain({part}, {BodyPart::kNeck}, oldCount, count);
    RefreshSpineShapes();
  }
  if (part == BodyPart::kNeck && count != oldCount) {
    ResizeNodeChain({part}, {BodyPart::kHead}, oldCount, count);
    AttachPart(BodyPart::kLeftArm);  // The arms stay behind the neck's own next link.
    AttachPart(BodyPart::kRightArm);
  }
  StructureChanged();
}

void FigureMaster::SetDigitCounts(BodyPart part, int digits, int links, bool changeRecord) {
  if (!figureRecord || !IsDigitPart(part)) return;
  if (changeRecord) {
    SaveStructureCounts();
    IsArmPart(part) ? Figure().SetNumFingers(PartSide(part), digits, links)
                    : Figure().SetNumToes(PartSide(part), digits, links);
  }
  const int oldDigits = PreviousStructureCounts.Digits(part);
  // Each digit has kMaxDigitLinks nodes whatever the links argument says, so changing links alone
  // changes no nodes.
  const int newDigits = NumLinks(part) > 0 ? NumDigits(part) : 0;  // No fingers without arms.
  // Visits just the digits that one count has and the other lacks. From 5 to 3, digits 3 and 4
  // shrink to nothing, and from 3 to 5 the same two are made in full.
  for (int digit = std::min(oldDigits, newDigits); digit < std::max(oldDigits, newDigits);
       ++digit) {
    ResizeNodeChain({part, digit * kMaxDigitLinks}, {DigitEndsOf(part), digit},
                    digit < oldDigits ? kMaxDigitLinks : 0, digit < newDigits ? kMaxDigitLinks : 0);
  }
  StructureChanged();
}

void FigureMaster::SetArms(bool on, bool changeRecord) {
  if (!figureRecord) return;
  if (changeRecord) SaveStructureCounts();
  // The count of the right arm stands for both arms, here and in the two methods below.
  if (on == (PreviousStructureCounts.Links(BodyPart::kRightArm) > 0)) return;
  on ? AddArms(changeRecord) : RemoveArms(changeRecord);
  StructureChanged();
}

void FigureMaster::RemoveArms(bool changeRecord) {
  // Fingers go before the hands that they hang from.
  for (const int side : kSides) SetDigitCounts(FingersPart(side), 0, kMaxDigitLinks, changeRecord);
  if (changeRecord) Figure().SetNumLinks(BodyPart::kRightArm, 0);
  for (const int side : kSides) {
    // Runs from the hand inwards, so that children go before their parents. Links without a node
    // are passed over by DeleteNode.
    for (int link = kMaxLimbLinks - 1; link >= 0; --link) {
      SlaveTrackController* controller = SlaveOf(NodeOf(ArmPart(side), link));
      if (controller && controller->GetReference(SlaveTrackController::kFollowSlot))
        StopFollowing(*controller);
      DeleteNode({ArmPart(side), link}, kBodyNodePart);
    }
  }
}

void FigureMaster::AddArms(bool changeRecord) {
  if (changeRecord) {
    Figure().SetNumLinks(BodyPart::kRightArm, kMaxLimbLinks);
    // The number of fingers comes from the creation settings, not from what the figure had before
    // its arms were removed.
    for (const int side : kSides)
      Figure().SetNumFingers(side, theCreationSettings.fingers, kMaxDigitLinks);
  }
  using enum BodyPart;
  // Each part comes after the one it hangs from: arms, then fingers, then their end markers.
  // AttachPart would otherwise find no parent and leave the node loose.
  for (const BodyPart part :
       {kLeftArm, kRightArm, kLeftFingers, kRightFingers, kRightFingerEnds, kLeftFingerEnds}) {
    CreatePartNodes(part, NodeCount(Figure(), part), &Host());
    AttachPart(part);
  }
}

// The transforms and the cache are brought up to date before the news goes out, so that dependents
// who ask back see the new structure.
void FigureMaster::StructureChanged() {
  Figure().UpdateTransforms();
  InvalidateEvalCache();
  NotifyDependents();
}

}  // namespace vantor::tav
