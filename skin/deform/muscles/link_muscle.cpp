/*
 * Keeps a link's muscle sections in order of position, reports their settings and decides when the
 * skin has to be rebuilt. After a change of bone length, Rescale comes first and ResyncTargets
 * second, which also measures the rest pose. From then on Refresh measures the sections that moved
 * links affect. Partners are looked up through the table at each use, and no pointer to one is
 * stored.
 */
#include "skin/deform/muscles/link_muscle.h"

#include <algorithm>
#include <utility>

#include "skin/deform/links/link.h"
#include "skin/deform/links/link_table.h"

namespace vantor::carnelle {
namespace {

constexpr int kDefaultPointCount = 6;
constexpr int kDefaultSectionCount = 2;
constexpr int kDefaultSamples = 60;

/// The skin takes its values from the partner, and its slopes from as far as the partner's partner.
constexpr int kPartnersInReach = 2;

bool IsMoved(const MuscleSection& section, int ownLink, const BitArray& moved) {
  return moved[ownLink] || std::ranges::any_of(section.targets, [&](const MuscleTarget& target) {
           return moved[target.attach[1].linkIndex];
         });
}

bool IsPartnerMoved(const LinkMuscle& muscle, ChainDirection direction, const LinkTable& table,
                    const BitArray& moved) {
  const LinkMuscle* partner = &muscle;
  for (int step = 0; step < kPartnersInReach; ++step) {
    // Each step goes on from the partner just found, so the second one tested is the partner's own
    // partner in the same direction. A missing partner, or one without sections, ends the walk.
    partner = partner->PartnerWithSections(direction, table);
    if (!partner) return false;
    for (const MuscleSection& section : partner->sections) {
      if (IsMoved(section, partner->linkIndex, moved)) return true;
    }
  }
  return false;
}

}  // namespace

MuscleReach& LinkMuscle::Reach(MuscleEffect effect) {
  if (effect == MuscleEffect::kBend) return bendReach;
  return effect == MuscleEffect::kTwist ? twistReach : stretchReach;
}

void LinkMuscle::SetPartner(ChainDirection direction, std::optional<int> partner, int distance) {
  const bool up = direction == ChainDirection::kUp;
  (up ? upPartner : downPartner) = partner;
  (up ? upDistance : downDistance) = distance;
}

const LinkMuscle* LinkMuscle::PartnerWithSections(ChainDirection direction,
                                                  const LinkTable& table) const {
  const Link* link = table.Get(Partner(direction).value_or(kNoLink));
  return link && link->muscle.HasSections() ? &link->muscle : nullptr;
}

void LinkMuscle::Clear() {
  DeleteSections();
  upPartner = downPartner = std::nullopt;
}

void LinkMuscle::CopyFrom(const LinkMuscle& other) {
  // Saved because the assignment below replaces every field, the index included.
  const int own = linkIndex;
  *this = other;
  linkIndex = own;
}

int LinkMuscle::Insert(MuscleSection section) {
  // Finds the first section strictly beyond the new one, so a section at an equal position goes
  // after those already there: 0.5 put into 0.25, 0.5, 0.75 lands at index 2.
  const auto place = std::ranges::find_if(
      sections, [&](const MuscleSection& other) { return other.position > section.position; });
  const auto index = static_cast<int>(place - sections.begin());
  sections.insert(place, std::move(section));
  return index;
}

void LinkMuscle::Remove(int index) {
  if (index >= 0 && index < std::ssize(sections)) sections.erase(sections.begin() + index);
}

void LinkMuscle::MakeSections(int count, int points, int samples, int link, float scale) {
  linkIndex = link;
  // Dividing by count + 1 keeps the new sections off the joints: two of them stand at 1/3 and 2/3.
  // Sections already present stay, and the new ones are sorted in among them.
  for (int i = 1; i <= count; ++i) {
    MuscleSection section;
    section.Init(points, static_cast<float>(i) / static_cast<float>(count + 1), samples, link,
                 scale);
    Insert(std::move(section));
  }
}

int LinkMuscle::PointCount() const {
  if (!HasSections()) return kDefaultPointCount;
  const int count = sections.front().TargetCount();
  const auto agreeing = std::ranges::count(sections, count, &MuscleSection::TargetCount);
  return agreeing == std::ssize(sections) ? count : -1;
}

int LinkMuscle::SectionCount() const {
  return HasSections() ? static_cast<int>(sections.size()) : kDefaultSectionCount;
}

int LinkMuscle::SectionArc() const {
  return HasSections() ? sections.front().Samples() : kDefaultSamples;
}

void LinkMuscle::Rescale(float length, float& referenceLength) {
  // A bone that grows from 10 to 15 gives 1.5, so a distance of 2 becomes 3. Storing the new
  // length as the reference keeps a repeated call from scaling twice.
  const float factor = referenceLength > 0.0f ? length / referenceLength : 1.0f;
  referenceLength = length;
  for (MuscleSection& section : sections) {
    section.scale *= factor;
    for (MuscleTarget& target : section.targets) target.attach[0].distance *= factor;
  }
}

void LinkMuscle::ResyncTargets(const LinkTable& table) {
  for (MuscleSection& section : sections) section.ResyncTargets(table);
}

void LinkMuscle::MeasureRest(const LinkTable& table) {
  for (MuscleSection& section : sections) {
    for (MuscleTarget& target : section.targets) target.MeasureRest(table);
  }
}

bool LinkMuscle::Refresh(const LinkTable& table, const BitArray& moved) {
  bool measured = false;
  for (MuscleSection& section : sections) {
    // A skipped section keeps the rings of its last update.
    if (!IsMoved(section, linkIndex, moved)) continue;
    section.Update(table);
    measured = true;
  }
  // Partners' sections are only tested here, not measured, and only if no own section was
  // measured: one reason is enough for a rebuild.
  return measured || IsPartnerMoved(*this, ChainDirection::kUp, table, moved) ||
         IsPartnerMoved(*this, ChainDirection::kDown, table, moved);
}

}  // namespace vantor::carnelle
