// Joining a link's muscle to others along its chain, and parting them.

#include "skin/deform/links/link.h"

namespace vantor::carnelle {
namespace {

/// A split leaves each muscle's limit this far inside a link, so that it does not reach the next.
constexpr float kJustAfterStart = 0.001f;
constexpr float kJustBeforeEnd = 0.999f;

ChainDirection Opposite(ChainDirection direction) {
  return direction == ChainDirection::kUp ? ChainDirection::kDown : ChainDirection::kUp;
}

void Forget(Link& link, ChainDirection direction) {
  link.muscle.SetPartner(direction, std::nullopt, 0);
}

/// Whether `link`, which lies in `direction` from `owner`, has that link's muscle as its partner.
bool LooksBackAt(const Link& link, const Link& owner, ChainDirection direction) {
  return link.muscle.Partner(Opposite(direction)) == owner.tableIndex;
}

/// Whether the muscle's limit lies inside or beyond the link that is `distance` links away.
bool Reaches(const LinkMuscle& muscle, ChainDirection direction, int distance) {
  return direction == ChainDirection::kUp
             ? muscle.bendReach.lower < static_cast<float>(1 - distance)
             : muscle.bendReach.upper > static_cast<float>(distance);
}

void Connect(Link& owner, ChainDirection direction) {
  LinkMuscle& muscle = owner.muscle;
  Link* link = owner.Along(direction);
  bool met = false;
  for (int distance = 1; link && !met && Reaches(muscle, direction, distance); ++distance) {
    LinkMuscle& other = link->muscle;
    other.SetPartner(Opposite(direction), owner.tableIndex, distance);
    met = other.HasSections();
    if (met) {
      muscle.SetPartner(direction, link->tableIndex, distance);
    } else if (other.Partner(direction)) {  // Another muscle reaches this link from beyond.
      muscle.SetPartner(direction, other.Partner(direction), distance + other.Distance(direction));
    }
    link = link->Along(direction);
  }
  for (; link; link = link->Along(direction)) {
    if (LooksBackAt(*link, owner, direction)) Forget(*link, Opposite(direction));
  }
}

struct Neighbour {
  Link* link;
  int distance;
};

/// The nearest link along the chain that has muscle sections; null at the chain's end.
Neighbour NextWithSections(const Link& from, ChainDirection direction) {
  Neighbour next{from.Along(direction), 1};
  while (next.link && !next.link->muscle.HasSections()) {
    next = {next.link->Along(direction), next.distance + 1};
  }
  return next;
}

void Join(Link& owner, ChainDirection direction) {
  const auto [partner, distance] = NextWithSections(owner, direction);
  if (!partner) return;
  const std::vector<MuscleSection>& sections = partner->muscle.sections;
  owner.SetMuscleLimit(direction == ChainDirection::kUp
                           ? sections.back().position - static_cast<float>(distance)
                           : sections.front().position + static_cast<float>(distance),
                       direction);
}

/// The limit that gives a muscle its half of the links between it and one `distance` links away.
float HalfwayLimit(ChainDirection direction, int distance) {
  // Whole links: of an odd number between them, the middle one goes to neither.
  const int links = (distance - 1) / 2;
  const auto limit = static_cast<float>(links);
  return direction == ChainDirection::kUp ? kJustAfterStart - limit : kJustBeforeEnd + limit;
}

void Split(Link& owner, ChainDirection direction) {
  if (!owner.muscle.Partner(direction)) return;
  const auto [partner, distance] = NextWithSections(owner, direction);
  for (Link* link = owner.Along(direction); link != partner; link = link->Along(direction)) {
    Forget(*link, ChainDirection::kUp);
    Forget(*link, ChainDirection::kDown);
  }
  if (!partner) return;
  const ChainDirection back = Opposite(direction);
  Forget(*partner, back);
  Forget(owner, direction);
  partner->SetMuscleLimit(HalfwayLimit(back, distance), back);
  owner.SetMuscleLimit(HalfwayLimit(direction, distance), direction);
}

}  // namespace

void Link::SetMuscleLength(const LinkTable& links) {
  muscle.Rescale(Length(restBone), restBoneLength);
  muscle.ResyncTargets(links);
}

void Link::ConnectMuscle() {
  if (!muscle.HasSections()) return;
  Connect(*this, ChainDirection::kDown);
  Connect(*this, ChainDirection::kUp);
}

void Link::SetMuscleLimit(float value, ChainDirection direction) {
  for (MuscleReach* reach : {&muscle.twistReach, &muscle.bendReach, &muscle.stretchReach}) {
    (direction == ChainDirection::kUp ? reach->lower : reach->upper) = value;
  }
  ConnectMuscle();
}

void Link::AutoMuscleLimit(ChainDirection direction, bool join) {
  join ? Join(*this, direction) : Split(*this, direction);
}

void Link::DetachPartners() {
  for (const ChainDirection direction : {ChainDirection::kUp, ChainDirection::kDown}) {
    for (Link* link = Along(direction); link && LooksBackAt(*link, *this, direction);
         link = link->Along(direction)) {
      Forget(*link, Opposite(direction));
    }
  }
}

void Link::ClearMuscle() {
  DetachPartners();
  muscle.DeleteSections();
}

}  // namespace vantor::carnelle
