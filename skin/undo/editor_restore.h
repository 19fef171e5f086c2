// The undo records of the cross-section editor.
//
// They name what they restore by link and place, never by pointer, since the lists and muscles
// they were made for may since have been rebuilt; what is gone by then is skipped. The editor's own
// selections come back only while it shows the same links.

#pragma once

#include <array>
#include <optional>

#include "host/geom/bit_array.h"
#include "skin/deform/muscles/link_muscle.h"
#include "skin/deform/sections/cross_section_list.h"
#include "skin/undo/skin_restore.h"

namespace vantor::carnelle {

class CrossSectionEditor;
enum class EditorMode;

/// The places of the lists in `EditorSnapshot::lists`, and of the muscles in its `muscles`.
enum SnapshotList { kLinkFirstList, kLinkSecondList, kPartnerSecondList, kPartnerFirstList };
enum SnapshotMuscle { kLinkMuscle, kPartnerMuscle };

/// The edited lists or muscles of a link pair, and the editor's view of them.
struct EditorSnapshot {
  EditorMode mode{};
  int link = 0;
  int partner = kNoLink;
  BitArray linkSections;
  BitArray partnerSections;
  BitArray groups;
  BitArray points;
  int currentIndex = -1;
  int currentGroup = -1;
  std::array<CrossSectionList, kPartnerFirstList + 1> lists;          ///< By `SnapshotList`.
  std::array<std::optional<LinkMuscle>, kPartnerMuscle + 1> muscles;  ///< By `SnapshotMuscle`.

  /// What the editor shows and edits now.
  static EditorSnapshot FromEditor(const CrossSectionEditor& editor);
  /// The present contents of the links that `saved` was made for.
  static EditorSnapshot CopyWithSelection(const EditorSnapshot& saved, const SkinMod& skin);
};

/// Whole lists, or whole muscles, of the link and its child.
class SectionListRestore final : public SkinRestore<EditorSnapshot> {
 public:
  explicit SectionListRestore(CrossSectionEditor& editor);
  std::size_t Size() const override { return kSectionListsBytes; }

 private:
  EditorSnapshot Capture() const override;
  void Apply(const EditorSnapshot& snapshot) override;
};

/// Where a section or muscle section lies in the tree.
struct SectionAddress {
  int link = 0;
  int list = 0;   ///< For a cross-section.
  int group = 0;  ///< For a cross-section.
  int row = 0;
};

template <typename Section>
struct PointState {
  std::optional<SectionAddress> address;
  std::optional<Section> section;
  BitArray points;
};

/// The editor's current cross-section.
class SectionPointRestore final : public SkinRestore<PointState<CrossSection>> {
 public:
  explicit SectionPointRestore(CrossSectionEditor& editor);
  std::size_t Size() const override { return kSectionPointsBytes; }

 private:
  PointState<CrossSection> Capture() const override;
  void Apply(const PointState<CrossSection>& state) override;

  std::optional<SectionAddress> address_;
};

/// The editor's current muscle section.
class MusclePointRestore final : public SkinRestore<PointState<MuscleSection>> {
 public:
  explicit MusclePointRestore(CrossSectionEditor& editor);
  std::size_t Size() const override { return kSectionPointsBytes; }

 private:
  PointState<MuscleSection> Capture() const override;
  void Apply(const PointState<MuscleSection>& state) override;

  std::optional<SectionAddress> address_;
};

}  // namespace vantor::carnelle
