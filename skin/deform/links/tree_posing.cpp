// Setting the tree up, and following the scene with it.
//
// Each stage is a whole pass over the links, because a link reads what the stage before left in its
// child, and what the same stage left in its parent.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>

#include "skin/deform/links/link_tree.h"

namespace vantor::carnelle {
namespace {

/// Best effort: a file that cannot be opened takes no text.
void Trace(const std::string& text) { std::ofstream("attdbg.txt", std::ios::app) << text; }

/// Runs `reblendAll` and returns the links in which it changed `blend` or its flags.
std::vector<Link*> LinksReblended(std::vector<Link>& links, Cubic<float> Link::*blend,
                                  const auto& reblendAll) {
  const auto stateOf = [&](const Link& link) { return std::pair(link.*blend, link.paramFlags); };
  std::vector<std::pair<Cubic<float>, Flags<ParamFlag>>> before(links.size());
  std::ranges::transform(links, before.begin(), stateOf);
  reblendAll();
  std::vector<Link*> reblended;
  for (Link& link : links) {
    if (link.parent && stateOf(link) != before[link.tableIndex]) reblended.push_back(&link);
  }
  return reblended;
}

}  // namespace

void musc::init(TimeValue t) {
  const auto identity = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(this));
  Trace("\nmusc::init begin " + std::to_string(identity) + "\n");
  Walk([](Link& link) { link.StoreRestBoneLength(); });
  Walk([&](Link& link) { link.Evaluate(t, rootTM); });
  Walk([](Link& link) { link.ComputeRestSwing(); });
  Walk([](Link& link) { link.muscle.linkIndex = link.tableIndex; });
  store_rest();
  refresh_muscles();  // Attaches targets to the curves, so those come first.
  changed.SetAll();
  RefreshMuscleRings();
  Trace("musc::init complete\n");
}

void musc::store_rest() {
  Walk([](Link& link) {
    link.world = link.restWorld;
    link.local = link.restLocal;
    link.UpdateDirection();
  });
  Walk([](Link& link) { link.UpdateOrientation(); });
  Walk([](Link& link) { link.BuildCurve(); });
  ReblendScales();
  invalidate_all();  // The rest pose is no time's.
}

// A link's curve leans towards its child, and its blends towards its grandchild.
bool musc::NeedsEvaluation(const Link& link, TimeValue t) const {
  const auto expired = [&](const Link* one) {
    return one && !validity[one->tableIndex].Contains(t);
  };
  const Link* child = link.firstChild;
  return expired(&link) || expired(child) || (child && expired(child->firstChild)) ||
         (link.parent && changed[link.parent->tableIndex]);
}

bool musc::update(TimeValue t, Interval& valid, bool force, DeformFlags flags) {
  bool anyChanged = false;
  for (Link* link : table) {
    Interval& holds = validity[link->tableIndex];
    const bool expired = NeedsEvaluation(*link, t);
    changed.Set(link->tableIndex, expired);
    anyChanged = anyChanged || expired;
    if (expired) holds = kForever;
    if (expired || force) link->UpdateFrames(t, expired ? &holds : nullptr);
    valid &= holds;
  }
  if (flags.Has(DeformStage::kLinks) && (anyChanged || force)) {
    UpdateShapes(force);
    if (flags.Has(DeformStage::kMuscles)) RefreshMuscleRings();
  }
  return anyChanged;
}

void musc::UpdateShapes(bool force) {
  Walk([&](Link& link) {
    if (force || changed[link.tableIndex]) link.UpdateOrientation();
  });
  Walk([&](Link& link) {
    if (force || changed[link.tableIndex]) link.BuildCurve();
  });
  // At a branch the last child decides the blend, which so can change on a link that has not moved.
  for (const Link* link : ReblendScales()) {
    changed.Set(link->tableIndex);
    for (const Link* child = link->firstChild; child; child = child->nextSibling) {
      changed.Set(child->tableIndex);
    }
  }
}

void musc::RefreshMuscleRings() {
  const BitArray moved = changed;
  Walk([&](Link& link) {
    if (link.muscle.Acts() && link.muscle.Refresh(table, moved)) changed.Set(link.tableIndex);
  });
}

std::vector<Link*> musc::ReblendScales() {
  return LinksReblended(links, &Link::scaleBlend,
                        [&] { Walk([](Link& link) { link.ReblendScale(); }); });
}

std::vector<Link*> musc::ReblendWeights() {
  return LinksReblended(links, &Link::weightBlend, [&] {
    for (Link* link : table) link->ReblendWeight();
  });
}

void musc::invalidate_link(int index) {
  if (table.Get(index)) validity[index] = kNever;
}

void musc::invalidate_all() { std::ranges::fill(validity, kNever); }

void musc::invalidate_node(const Node* node) {
  if (root && root->node == node) return invalidate_all();
  for (const Link* link : table) {
    if (link->node == node) invalidate_link(link->tableIndex);
  }
}

void musc::Invalidate(const std::vector<Link*>& stale) {
  for (const Link* link : stale) invalidate_link(link->tableIndex);
}

}  // namespace vantor::carnelle
