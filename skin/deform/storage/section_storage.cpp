// Cross-section lists in files. Both forms give a radius range, then each group followed by its
// sections: a settings file as tagged records, a scene file as chunks.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "skin/deform/sections/cross_section_list.h"
#include "skin/deform/storage/stored_values.h"

namespace vantor::carnelle {
namespace {

constexpr std::int16_t kRangeTag = 1001;
constexpr std::int16_t kEndTag = 1002;
constexpr std::int16_t kGroupTag = 1003;
constexpr std::int16_t kSectionTag = 1004;

constexpr ChunkId kRangeChunk = 8192;
constexpr ChunkId kBulgeChunk = 8193;
constexpr ChunkId kGroupChunk = 8194;
constexpr ChunkId kSectionChunk = 8195;
constexpr ChunkId kUncountedRingChunk = 8196;  // Older; has as many points as the range chunk says.
constexpr ChunkId kNameChunk = 8197;
constexpr ChunkId kRingChunk = 8198;

/// How far the squared length of a group's pose may be from one, after rounding.
constexpr float kUnitTolerance = 1e-3f;

/// Two sections at different places lie at least this far apart along the link. Beyond the last
/// section a profile goes on along its last span, so a span far narrower than that sends the
/// radius to infinity. Sections are made by rows and by clicks, far coarser than this.
constexpr float kLeastSectionGap = 1e-6f;

bool AreSpaced(const CrossSection& before, const CrossSection& after) {
  return after.position == before.position || after.position - before.position >= kLeastSectionGap;
}

std::int16_t StoredCount(const CrossSection& section) {
  return static_cast<std::int16_t>(section.PointCount());
}

bool PutName(ISave& out, const SectionGroup& group) {
  return Put(out, static_cast<std::int32_t>(group.name.size())) && PutText(out, group.name);
}

/// Fills a list from the records of either form, and refuses what would not make a grid.
class ListReader {
 public:
  ListReader(ILoad& in, CrossSectionList& list) : in_(in), groups_(list.groups) { list.Clear(); }

  bool Range() { return Get(in_, minimum_, maximum_) && minimum_ <= maximum_; }
  bool PointCount() { return Get(in_, points_); }

  Quaternion& NewGroup() { return groups_.emplace_back().orientation; }

  /// A group's weight is its nearness to its pose, from 0 to 1, raised to the exponent: at most
  /// its strength while the exponent is not negative, as the pages keep it. A negative exponent
  /// sends the weight to infinity at the edge of the group's angle.
  bool Bulge() {
    BulgeAngle bulge;
    if (groups_.empty() || !Get(in_, bulge.strength, bulge.exponent, bulge.angle) ||
        bulge.exponent < 0.0f) {
      return false;
    }
    bulge.SetAngle(bulge.angle);
    groups_.back().bulge = bulge;
    return true;
  }

  bool Name() {
    std::int32_t length = 0;
    std::string name;
    if (groups_.empty() || !Get(in_, length) || !GetText(in_, length + 1LL, name)) return false;
    groups_.back().SetName(name);
    return true;
  }

  bool TaggedSection() {
    CrossSection section = NewSection();
    std::int16_t points = 0;
    return Get(in_, section.position, points) && Radii(section, points) && Add(std::move(section));
  }

  bool SectionChunks() {
    CrossSection section = NewSection();
    const IOResult result = in_.ForEachChunk([&](ChunkId id) {
      if (id != kRingChunk && id != kUncountedRingChunk) return IOResult::kOk;
      std::int16_t points = points_;
      if (id == kRingChunk && !Get(in_, points)) return IOResult::kError;
      return ResultOf(Get(in_, section.position) && Radii(section, points));
    });
    return Succeeded(result) && Add(std::move(section));
  }

  /// Each group has as many sections as the first, and they lie in order along the link, spaced.
  /// The radius profile's slopes are bounded only while the places ascend, and a group's weight
  /// only while its pose is a rotation.
  bool IsGrid() const {
    return std::ranges::all_of(groups_, [&](const SectionGroup& group) {
      const auto& sections = group.sections;
      return !sections.empty() && sections.size() == groups_.front().sections.size() &&
             std::abs(Dot(group.orientation, group.orientation) - 1.0f) <= kUnitTolerance &&
             sections.front().position >= 0.0f && sections.back().position <= 1.0f &&
             std::ranges::is_sorted(sections, {}, &CrossSection::position) &&
             std::ranges::adjacent_find(sections, std::not_fn(AreSpaced)) == sections.end();
    });
  }

 private:
  CrossSection NewSection() const {
    CrossSection section;
    section.SetRadiusRange(minimum_, maximum_);
    return section;
  }

  bool Radii(CrossSection& section, int points) {
    if (!CanHold(in_, points, sizeof(std::int16_t))) return false;
    section.radii.resize(points);
    return Get(in_, section.radii);
  }

  bool Add(CrossSection section) {
    if (groups_.empty() || section.radii.empty()) return false;
    section.blendedPosition = section.position;
    groups_.back().sections.push_back(std::move(section));
    return true;
  }

  ILoad& in_;
  std::vector<SectionGroup>& groups_;
  float minimum_ = kMinimumRadius;
  float maximum_ = kMaximumRadius;
  std::int16_t points_ = 0;
};

void SaveGroup(ISave& save, const SectionGroup& group) {
  InChunk(save, kGroupChunk, [&] { SaveChunk(save, group.orientation); });
  PutChunk(save, kBulgeChunk, group.bulge.strength, group.bulge.exponent, group.bulge.angle);
  InChunk(save, kNameChunk, [&] { PutName(save, group); });
  for (const CrossSection& section : group.sections) {
    const ScopedChunk chunk(save, kSectionChunk);
    PutChunk(save, kRingChunk, StoredCount(section), section.position, section.radii);
  }
}

}  // namespace

bool CrossSectionList::WriteTagged(ISave& file) const {
  if (!Empty()) Put(file, kRangeTag, Row(0).minimum, Row(0).maximum);
  for (const SectionGroup& group : groups) {
    const BulgeAngle& bulge = group.bulge;
    Put(file, kGroupTag, group.orientation, bulge.strength, bulge.exponent, bulge.angle);
    PutName(file, group);
    for (const CrossSection& section : group.sections) {
      Put(file, kSectionTag, section.position, StoredCount(section), section.radii);
    }
  }
  return Put(file, kEndTag);
}

bool CrossSectionList::ReadTagged(ILoad& file) {
  ListReader read(file, *this);
  for (std::int16_t tag = 0; Get(file, tag);) {
    if (tag == kEndTag) return read.IsGrid();
    if (tag == kRangeTag && !read.Range()) break;
    if (tag == kGroupTag && !(Get(file, read.NewGroup()) && read.Bulge() && read.Name())) break;
    if (tag == kSectionTag && !read.TaggedSection()) break;
  }
  return false;
}

IOResult CrossSectionList::Save(ISave& save) const {
  const CrossSection none{.minimum = kMinimumRadius, .maximum = kMaximumRadius};
  const CrossSection& first = Empty() ? none : Row(0);
  PutChunk(save, kRangeChunk, StoredCount(first), first.minimum, first.maximum);
  for (const SectionGroup& group : groups) SaveGroup(save, group);
  return save.Result();
}

IOResult CrossSectionList::Load(ILoad& load) {
  ListReader read(load, *this);
  const IOResult result = load.ForEachChunk([&](ChunkId id) {
    switch (id) {
      case kRangeChunk:
        return ResultOf(read.PointCount() && read.Range());
      case kGroupChunk:
        return LoadChunk(load, read.NewGroup());
      case kBulgeChunk:
        return ResultOf(read.Bulge());
      case kNameChunk:
        return ResultOf(read.Name());
      case kSectionChunk:
        return ResultOf(read.SectionChunks());
      default:
        return IOResult::kOk;
    }
  });
  return ResultOf(Succeeded(result) && read.IsGrid());
}

}  // namespace vantor::carnelle
