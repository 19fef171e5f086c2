// The cross-sections that shape a link for one of its two joints.
//
// A list is a grid. A group is a complete run of sections along the link for one pose of the joint;
// a row is the sections of all groups at one index along the link. The flesh takes the sum of the
// groups, each weighted by how near the joint is to the group's pose.

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/chunk_stream.h"
#include "skin/deform/math/quaternion.h"
#include "skin/deform/sections/bulge_angle.h"
#include "skin/deform/sections/cross_section.h"

namespace vantor::carnelle {

inline constexpr int kMaxGroupNameLength = 31;

struct SectionGroup {
  Quaternion orientation;  ///< The joint's rotation at which the group acts fully.
  BulgeAngle bulge;
  std::string name;                    ///< Use `SetName`.
  std::vector<CrossSection> sections;  ///< By position; as many in every group of a list.

  /// Stores as much of `text` as a name may hold.
  void SetName(std::string_view text) { name = text.substr(0, kMaxGroupNameLength); }

  /// Gives the group the default bulge angle and name.
  void MakeDefaultBulge();

  /// Takes the strength, exponent, angle and name of `other`.
  void CopyGroupBulge(const SectionGroup& other);
};

struct CrossSectionList {
  std::vector<SectionGroup> groups;

  bool Empty() const { return CountFirstGroup() == 0; }
  void Clear() { groups.clear(); }

  /// The number of rows.
  int CountFirstGroup() const {
    return groups.empty() ? 0 : static_cast<int>(groups.front().sections.size());
  }

  /// The first group's section of a row that exists.
  const CrossSection& Row(int row) const { return groups.front().sections[row]; }

  /// The first group's last section; null for an empty list. Spare: the profile reads rows by
  /// index (see spare_operations.cpp).
  const CrossSection* Last() const;

  /// Adds `section` by its position to the first group, or to the next where the place is taken.
  void Insert(CrossSection section);

  /// Removes a row from every group.
  void RemoveRow(int row);

  /// Makes the list one group of `sections` evenly spaced rings from u = 0 to 1, each of `points`
  /// radii of 1.0 of which `keys` are keys.
  void Rebuild(int sections, int keys, int points, const Quaternion& orientation, float minimum,
               float maximum);

  /// Takes the groups of `other`; the rows' places restart at their positions.
  void Copy(const CrossSectionList& other);

  /// Resamples every ring, unless the first already has that many points.
  void SetPointCount(int points);

  /// Weights every group for the joint rotation `pose` and returns the sum of the weights.
  float GroupWeights(const Quaternion& pose);

  /// Sets each row's place to the weighted sum of its positions, those in `other` included.
  void BlendPositions(CrossSectionList* other);

  /// The weighted sum of a row's radii at an angle; 0 for a row that the list does not have.
  float RowRadius(float degrees, int row) const;

  /// Adds `RowRadius` at every point to `ring`. False when a section has another number of points.
  [[nodiscard]] bool AddRowRadii(int row, std::span<float> ring) const;

  /// The form inside a settings file. False for a failed write and for short or damaged data.
  [[nodiscard]] bool WriteTagged(ISave& file) const;
  [[nodiscard]] bool ReadTagged(ILoad& file);

  /// The form inside a scene file.
  [[nodiscard]] IOResult Save(ISave& save) const;
  [[nodiscard]] IOResult Load(ILoad& load);
};

}  // namespace vantor::carnelle
