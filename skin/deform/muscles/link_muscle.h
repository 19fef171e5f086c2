// The muscle of a link: rings of targets that pull its skin towards other links.
//
// A muscle can reach past its link's joints. The links that it reaches have it as their partner,
// and where it meets another muscle the two run into each other as one. Partners are table indices,
// so a copy of a muscle stays good in a copy of its tree.

#pragma once

#include <optional>
#include <vector>

#include "host/geom/bit_array.h"
#include "host/scene/chunk_stream.h"
#include "skin/deform/muscles/muscle_reach.h"
#include "skin/deform/muscles/muscle_section.h"

namespace vantor::carnelle {

class LinkTable;

enum class MuscleEffect { kBend, kTwist, kStretch };

struct LinkMuscle {
  int linkIndex = 0;                    ///< Table index of the own link.
  std::vector<MuscleSection> sections;  ///< By position.

  std::optional<int> upPartner;  ///< Table index of an ancestor, `upDistance` links away.
  int upDistance = 0;
  std::optional<int> downPartner;  ///< The same for a descendant.
  int downDistance = 0;

  MuscleReach twistReach;
  MuscleReach bendReach;  ///< Its limits decide the partners.
  MuscleReach stretchReach;

  MuscleReach& Reach(MuscleEffect effect);

  bool HasSections() const { return !sections.empty(); }

  /// Whether the link's skin can be moved by a muscle, its own or a partner's.
  bool Acts() const { return HasSections() || upPartner || downPartner; }

  /// The partner in one direction and the number of links to it.
  std::optional<int> Partner(ChainDirection direction) const {
    return direction == ChainDirection::kUp ? upPartner : downPartner;
  }
  int Distance(ChainDirection direction) const {
    return direction == ChainDirection::kUp ? upDistance : downDistance;
  }
  void SetPartner(ChainDirection direction, std::optional<int> partner, int distance);

  /// The partner's muscle; null without a partner or when that has no sections.
  const LinkMuscle* PartnerWithSections(ChainDirection direction, const LinkTable& table) const;

  /// Deletes the sections and forgets the partners.
  void Clear();
  void DeleteSections() { sections.clear(); }

  /// Takes everything from `other` but the own link's index.
  void CopyFrom(const LinkMuscle& other);

  /// Adds a section at the end, or in its place by position (and returns that place). Nothing
  /// appends at present (see spare_operations.cpp).
  void Append(MuscleSection section);
  int Insert(MuscleSection section);

  /// Deletes a section; nothing for an index that the list does not have.
  void Remove(int index);

  /// Adds `count` sections evenly spaced between the joints.
  void MakeSections(int count, int points, int samples, int link, float scale);

  /// What the muscle page shows: its defaults for a muscle without sections. `PointCount` is -1
  /// when the sections differ.
  int PointCount() const;
  int SectionCount() const;
  int SectionArc() const;

  /// Scales the distances from a bone of `referenceLength` to one of `length`, which becomes the
  /// reference. A reference of 0 scales nothing.
  void Rescale(float length, float& referenceLength);

  void ResyncTargets(const LinkTable& table);

  /// Takes the present pose, which has to be the rest pose, as the one that the targets measure
  /// from.
  void MeasureRest(const LinkTable& table);

  /// Measures the sections that the `moved` links affect. True when the own link's skin has to be
  /// rebuilt, for these sections or for a partner's.
  [[nodiscard]] bool Refresh(const LinkTable& table, const BitArray& moved);

  /// The stored forms. Reading leaves no partners and reverses the order of each ring's targets.
  [[nodiscard]] bool WriteFile(ISave& file) const;
  [[nodiscard]] bool ReadFile(ILoad& file);
  [[nodiscard]] IOResult Save(ISave& save) const;
  [[nodiscard]] IOResult Load(ILoad& load);
};

}  // namespace vantor::carnelle
