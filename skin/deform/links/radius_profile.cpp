#include "skin/deform/links/radius_profile.h"

#include <algorithm>
#include <deque>
#include <span>
#include <utility>

#include "skin/deform/links/link.h"

namespace vantor::carnelle {
namespace {

constexpr int kLastRow = -1;
constexpr int kLastRowButOne = -2;

int RowCount(const Link& link) { return link.sections[kFirstList].CountFirstGroup(); }

int RowIn(const CrossSectionList& list, int row) {
  return row < 0 ? list.CountFirstGroup() + row : row;
}

std::vector<float> PlacesOf(const SectionGroup& group, float CrossSection::*place) {
  std::vector<float> places(group.sections.size());
  std::ranges::transform(group.sections, places.begin(), place);
  return places;
}

/// How far a handle of length `reach` climbs on the slope between two knots.
float Climb(float rise, float run, float reach) { return run == 0.0f ? 0.0f : rise * reach / run; }

/// `ProfileKnot::RowValue` at every point of a ring. False when the rings have another size.
bool RowValues(const ProfileKnot& knot, std::span<float> values, std::span<float> scratch) {
  const auto& [first, second] = knot.link->sections;
  std::ranges::fill(scratch, 0.0f);
  if (!first.AddRowRadii(RowIn(first, knot.row), values)) return false;
  if (!second.AddRowRadii(RowIn(second, knot.row), scratch)) return false;
  std::ranges::transform(values, scratch, values.begin(), std::plus());
  return true;
}

/// One group of a list, seen with the group that describes the same pose across its own joint.
struct GroupView {
  const Link& link;
  SectionListIndex list;
  int group;

  const SectionGroup* Find(const Link& owner, SectionListIndex index) const {
    const std::vector<SectionGroup>& groups = owner.sections[index].groups;
    return group >= 0 && group < std::ssize(groups) ? &groups[group] : nullptr;
  }

  /// The link across the joint that the group belongs to, and its list for that joint.
  const Link* Mate() const { return list == kFirstList ? link.firstChild : link.parent; }
  SectionListIndex MateList() const { return list == kFirstList ? kSecondList : kFirstList; }

  /// `neighbour`, unless it is the mate and lacks the group.
  const Link* IfUsable(const Link* neighbour) const {
    if (!neighbour || neighbour != Mate()) return neighbour;
    const SectionGroup* mate = Find(*neighbour, MateList());
    return mate && std::ssize(mate->sections) >= 2 ? neighbour : nullptr;
  }

  /// The group's own radius where it or its mate has the row; elsewhere that of all groups.
  float ValueOf(const ProfileKnot& knot, float degrees) const {
    if (knot.link != &link && knot.link != Mate()) return knot.RowValue(degrees);
    const auto& rows = Find(*knot.link, knot.link == &link ? list : MateList())->sections;
    return rows[knot.row < 0 ? std::ssize(rows) + knot.row : knot.row].RadiusAtAngle(degrees);
  }
};

}  // namespace

float ProfileKnot::RowValue(float degrees) const {
  const auto& [first, second] = link->sections;
  return first.RowRadius(degrees, RowIn(first, row)) +
         second.RowRadius(degrees, RowIn(second, row));
}

Cubic<float> ProfileSpan::Controls(const std::array<float, 4>& values) const {
  const auto& [before, start, end, after] = knots;
  const float reach = (end.place - start.place) * (1.0f / 3.0f);
  return {values[1], values[1] + Climb(values[2] - values[0], end.place - before.place, reach),
          values[2] - Climb(values[3] - values[1], after.place - start.place, reach), values[2]};
}

float ProfileSpan::ValueAt(const std::array<float, 4>& values, float u) const {
  return BezierFloat(Controls(values), InverseLerp(knots[1].place, knots[2].place, u));
}

RadiusProfile::RadiusProfile(const Link& link)
    : RadiusProfile(
          link, PlacesOf(link.sections[kFirstList].groups.front(), &CrossSection::blendedPosition),
          ParentOf(link), ChildOf(link)) {}

RadiusProfile::RadiusProfile(const Link& link, std::vector<float> places, const Link* parent,
                             const Link* child)
    : link_(&link),
      parent_(parent),
      child_(child),
      places_(std::move(places)),
      firstSpan_(link.continuous && link.parent ? 1 : 0),
      lastSpan_(link.ContinuousChild() ? Rows() - 1 : Rows()) {}

const Link* RadiusProfile::ParentOf(const Link& link) {
  const Link* parent = link.continuous ? link.parent : nullptr;
  return parent && parent->parent && RowCount(*parent) > 0 ? parent : nullptr;
}

const Link* RadiusProfile::ChildOf(const Link& link) {
  const Link* child = link.ContinuousChild();
  return child && RowCount(*child) >= 2 ? child : nullptr;
}

ProfileSpan RadiusProfile::Span(int index) const {
  if (index == 0 || index == Rows()) {
    const ProfileKnot level = Own(std::min(index, Rows() - 1));
    return {{level, level, level, level}};
  }
  ProfileKnot start = KnotAt(index - 1);
  if (index > 1) return {{KnotAt(index - 2), start, Own(index), KnotAfter(index)}};
  start.place = 0.0f;
  return {{parent_ ? KnotBeforeJoint() : start, start, Own(index), KnotAfter(index)}};
}

ProfileKnot RadiusProfile::KnotAt(int row) const {
  return row == 0 && parent_ ? ProfileKnot{parent_, kLastRow, 0.0f} : Own(row);
}

ProfileKnot RadiusProfile::KnotBeforeJoint() const {
  const int row = RowCount(*parent_) + kLastRowButOne;
  if (row < 0) return KnotAt(0);
  const Link* grandparent = ParentOf(*parent_);
  if (row == 0 && grandparent) return {grandparent, kLastRow, -1.0f};
  return {parent_, kLastRowButOne, parent_->sections[kFirstList].Row(row).blendedPosition - 1.0f};
}

ProfileKnot RadiusProfile::KnotAfter(int row) const {
  if (row + 1 < Rows()) return Own(row + 1);
  // The child's row is taken to lie at the joint itself, which steepens the profile there.
  return child_ ? ProfileKnot{child_, 1, 1.0f} : ProfileKnot{link_, row, 1.0f};
}

/// The value of each knot at every point of its ring, worked out once for all the spans that
/// share the knot.
class RadiusTable::KnotRings {
 public:
  explicit KnotRings(int points) : points_(points) {}

  /// Null when the rings of the knot's row have another size.
  const std::vector<float>* Of(const ProfileKnot& knot) {
    const auto same = [&](const Ring& ring) {
      return ring.link == knot.link && ring.row == knot.row;
    };
    auto found = std::ranges::find_if(rings_, same);
    if (found == rings_.end()) {
      Ring& ring = rings_.emplace_back(knot.link, knot.row, std::vector<float>(points_));
      std::vector<float> scratch(points_);
      ring.usable = RowValues(knot, ring.values, scratch);
      found = rings_.end() - 1;
    }
    return found->usable ? &found->values : nullptr;
  }

 private:
  struct Ring {
    Ring(const Link* link, int row, std::vector<float> values)
        : link(link), row(row), values(std::move(values)) {}
    const Link* link;
    int row;
    std::vector<float> values;
    bool usable = false;
  };

  int points_;
  std::deque<Ring> rings_;  ///< Added to at the end only, so that what `Of` gave stays put.
};

RadiusTable::RadiusTable(const Link& link)
    : profile_(link), points_(link.sections[kFirstList].Row(0).PointCount()) {}

std::optional<RadiusTable> RadiusTable::Of(const Link& link) {
  if (RowCount(link) == 0) return std::nullopt;
  RadiusTable table(link);
  if (table.points_ == 0) return std::nullopt;
  table.controls_.reserve((RowCount(link) + 1) * table.points_);
  KnotRings rings(table.points_);
  for (int index = 0; index <= RowCount(link); ++index) {
    if (!table.AddSpan(table.profile_.Span(index), rings)) return std::nullopt;
  }
  return table;
}

bool RadiusTable::AddSpan(const ProfileSpan& span, KnotRings& rings) {
  std::array<const std::vector<float>*, 4> knots;
  for (int knot = 0; knot < 4; ++knot) {
    knots[knot] = rings.Of(span.knots[knot]);
    if (!knots[knot]) return false;
  }
  const auto& [before, start, end, after] = knots;
  for (int i = 0; i < points_; ++i) {
    controls_.push_back(span.Controls({(*before)[i], (*start)[i], (*end)[i], (*after)[i]}));
  }
  ranges_.push_back({span.knots[1].place, span.knots[2].place});
  return true;
}

float Link::RadiusAt(const VertexAttachment& attachment) const {
  if (RowCount(*this) == 0) return attachment.distance;
  const RadiusProfile profile(*this);
  const ProfileSpan span = profile.Span(profile.SpanIndexAt(attachment.u));
  std::array<float, 4> values;
  std::ranges::transform(span.knots, values.begin(),
                         [&](const ProfileKnot& knot) { return knot.RowValue(attachment.angle); });
  return attachment.distance * span.ValueAt(values, attachment.u);
}

float Link::GroupRadiusAt(const VertexAttachment& attachment, SectionListIndex list,
                          int group) const {
  const GroupView view{*this, list, group};
  const SectionGroup* own = view.Find(*this, list);
  if (!own || own->sections.empty()) return 1.0f;
  const Link* child = view.IfUsable(RadiusProfile::ChildOf(*this));
  const RadiusProfile profile(*this, PlacesOf(*own, &CrossSection::position),
                              view.IfUsable(RadiusProfile::ParentOf(*this)), child);
  ProfileSpan span = profile.Span(profile.SpanIndexAt(attachment.u));
  std::array<float, 4> values;
  std::ranges::transform(span.knots, values.begin(), [&](const ProfileKnot& knot) {
    return view.ValueOf(knot, attachment.angle);
  });
  if (ProfileKnot& after = span.knots[3]; after.link == child) {
    after.place = child->sections[kFirstList].Row(1).blendedPosition + 1.0f;
    // A group of the start joint has no say at the end joint, where it meets the sum of all groups.
    if (list == kSecondList)
      values[2] = ProfileKnot{this, kLastRow, 1.0f}.RowValue(attachment.angle);
  }
  return span.ValueAt(values, attachment.u);
}

}  // namespace vantor::carnelle
