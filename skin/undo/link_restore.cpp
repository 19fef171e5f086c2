/*
 * Records link parameters, falloffs and single muscles, and writes them back into the tree. The
 * two records of link values share `ValuesOf` for capturing and `PutBack` for applying, and differ
 * in the members they copy back, although whole parameter sets are stored. The muscle record works
 * on one link by number and connects the muscles anew. All of them mark a refresh as pending
 * before they notify.
 */
#include "skin/undo/link_restore.h"

namespace vantor::carnelle {
namespace {

/// What a record counts for each selected link.
constexpr std::size_t kLinkParamBytesPerLink = 9;
constexpr std::size_t kFalloffBytesPerLink = 49;

LinkValues ValuesOf(const SkinMod& skin, bool withParams) {
  if (!skin.linkTree) return {};
  LinkValues values{skin.linkTree->selected, {}};
  // Link 0 is never recorded as selected, so applying the record leaves it unselected.
  values.selection.Clear(0);
  // Keeps only the `LinkParams` part of each link. `PutBack` reads the entries by table index, so
  // the links must be stored in that order.
  if (withParams) values.params.assign(skin.linkTree->links.begin(), skin.linkTree->links.end());
  return values;
}

/// `copy(link, saved)` puts back what the record is for. It runs on every link, because a setter
/// also writes to the neighbours of those that are selected.
void PutBack(SkinMod& skin, const LinkValues& values, const auto& copy) {
  musc* tree = skin.linkTree.get();
  // A tree with another number of links no longer fits the record, whose values are found by
  // index, so nothing is put back, not even the selection.
  if (!tree || tree->table.Count() != values.selection.Size()) return;
  tree->selected = values.selection;
  if (!values.params.empty()) {
    for (Link* link : tree->table) copy(*link, values.params[link->tableIndex]);
    // A second pass, so that all links have their restored values before the first weight is
    // blended again.
    for (Link* link : tree->table) link->ReblendWeight();
    tree->invalidate_all();
  }
  skin.refreshPending = true;
  skin.NotifyChanged(kPartSelection);
}

void CopyParam(LinkParam param, LinkParams& to, const LinkParams& from) {
  const auto copy = [&](auto field) { to.*field = from.*field; };
  switch (param) {
    case LinkParam::kNone:
      return;
    case LinkParam::kBendTension:
      return copy(&LinkParams::bendTension);
    case LinkParam::kBendBias:
      return copy(&LinkParams::bendBias);
    case LinkParam::kTwistTension:
      return copy(&LinkParams::twistTension);
    case LinkParam::kTwistBias:
      return copy(&LinkParams::twistBias);
    case LinkParam::kBulgeWeight:
      return copy(&LinkParams::bulgeWeight);
    case LinkParam::kRadialScale:
      return copy(&LinkParams::radialScale);
    case LinkParam::kBlendRange:
      return copy(&LinkParams::blendRange);
    case LinkParam::kBlendBias:
      return copy(&LinkParams::blendBias);
  }
}

}  // namespace

LinkParamRestore::LinkParamRestore(SkinMod& skin, LinkParam param)
    : SkinRestore(skin, StringId::kLinkPageTitle), param_(param) {
  Remember();
}

std::size_t LinkParamRestore::Size() const {
  // Counts all links that the selection has a bit for: with 20 links, 9 * 20 + 48 = 228 bytes.
  return kLinkParamBytesPerLink * Saved().selection.Size() + kRecordOverhead;
}

LinkValues LinkParamRestore::Capture() const {
  return ValuesOf(Skin(), param_ != LinkParam::kNone);
}

void LinkParamRestore::Apply(const LinkValues& values) {
  PutBack(Skin(), values, [&](Link& link, const LinkParams& saved) {
    CopyParam(param_, link, saved);
    // The effective scale is worked out again from the parameter just copied.
    link.UpdateEffectiveScale();
  });
}

FalloffRestore::FalloffRestore(SkinMod& skin) : SkinRestore(skin, StringId::kFalloffPageTitle) {
  Remember();
}

std::size_t FalloffRestore::Size() const {
  return kFalloffBytesPerLink * Saved().selection.Size() + kRecordOverhead;
}

LinkValues FalloffRestore::Capture() const { return ValuesOf(Skin(), true); }

void FalloffRestore::Apply(const LinkValues& values) {
  PutBack(Skin(), values,
          [](Link& link, const LinkParams& saved) { link.falloff = saved.falloff; });
}

MuscleRestore::MuscleRestore(SkinMod& skin, int link)
    : SkinRestore(skin, StringId::kMuscleEdit), link_(link) {
  Remember();
}

LinkMuscle MuscleRestore::Capture() const {
  const Link* link = Skin().LinkAt(link_);
  return link ? link->muscle : LinkMuscle{};
}

void MuscleRestore::Apply(const LinkMuscle& muscle) {
  SkinMod& skin = Skin();
  Link* link = link_ > 0 ? skin.LinkAt(link_) : nullptr;
  if (!link) return;
  link->DetachPartners();
  link->muscle.CopyFrom(muscle);
  skin.linkTree->index_muscles();  // A neighbour may reach past a muscle that is gone.
  skin.linkTree->invalidate_all();
  skin.RechooseEditorLink();
  skin.refreshPending = true;
  skin.NotifyChanged(kPartSelection);
}

}  // namespace vantor::carnelle
