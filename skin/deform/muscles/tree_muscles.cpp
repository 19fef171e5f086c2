// The edits of the muscle page.
//
// An edit that can make or break a join moves skin anywhere up and down the chain, also on links
// that afterwards have no muscle left to say so. Those edits have the whole tree evaluated again.

#include "skin/deform/links/link_tree.h"

namespace vantor::carnelle {

void musc::index_muscles() {
  for (Link* link : table) link->muscle.linkIndex = link->tableIndex;
  for (Link* link : table) link->ConnectMuscle();
}

void musc::refresh_muscles() {
  Walk([&](Link& link) { link.SetMuscleLength(table); });
}

void musc::make_muscle_sections(EditMode mode, int current, int count, int points, int samples) {
  for (Link* link : BeginEdit(mode, current)) {
    link->muscle.MakeSections(count, points, samples, link->tableIndex, link->MeanDistance());
    reconnect_muscle(link->tableIndex);
  }
}

void musc::clear_muscle(EditMode mode, int current) {
  for (Link* link : BeginEdit(mode, current)) link->ClearMuscle();
  index_muscles();
  invalidate_all();
}

void musc::set_muscle_limit(float value, EditMode mode, int current, ChainDirection direction) {
  for (Link* link : BeginEdit(mode, current)) link->SetMuscleLimit(value, direction);
  invalidate_all();
}

void musc::reconnect_muscle(int index) {
  Link* link = table.Get(index);
  if (!link) return;
  link->ConnectMuscle();
  invalidate_all();
}

void musc::set_muscle_bias(float value, EditMode mode, int current, MuscleEffect effect,
                           ChainDirection side) {
  for (Link* link : BeginEdit(mode, current)) {
    MuscleReach& reach = link->muscle.Reach(effect);
    side == ChainDirection::kUp ? reach.SetRiseBias(value) : reach.SetFallBias(value);
  }
}

float musc::muscle_bias(int index, MuscleEffect effect, ChainDirection side) const {
  Link* link = table.Get(index);
  if (!link) return 0.0f;
  const MuscleReach& reach = link->muscle.Reach(effect);
  return side == ChainDirection::kUp ? reach.RiseBias() : reach.FallBias();
}

void musc::set_muscle_section_count(int, EditMode mode, int current) { BeginEdit(mode, current); }
void musc::set_muscle_point_count(int, EditMode mode, int current) { BeginEdit(mode, current); }
void musc::set_muscle_arc(int, EditMode mode, int current) { BeginEdit(mode, current); }

bool musc::chain_has_sections(int index, ChainDirection direction) const {
  const Link* link = table.Get(index);
  while (link && (link = link->Along(direction))) {
    if (link->muscle.HasSections()) return true;
  }
  return false;
}

}  // namespace vantor::carnelle
