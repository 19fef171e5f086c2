// The choices that the pages make for a skin modifier as a whole.

#pragma once

#include <array>

#include "host/geom/flags.h"
#include "skin/deform/links/deform_flags.h"

namespace vantor::carnelle {

enum class SkinLevel { kObject = 0, kLinks = 1, kPoints = 2 };

enum class ModeBit {
  // The points that can be selected; in transform mode, the kind that the selected ones become.
  kFlexiblePoints = 1,
  kRigidPoints = 2,
  kRootPoints = 4,

  // What a click does at the point level.
  kPointMode = 8,
  kLinkMode = 0x10,       ///< Selects the points of a link.
  kTransformMode = 0x20,  ///< Gives the selected points to a link.
};

inline constexpr std::array kPointKinds{ModeBit::kFlexiblePoints, ModeBit::kRigidPoints,
                                        ModeBit::kRootPoints};

/// The steps by which an object is attached again after the tree's stamp has changed.
enum class AttachOption {
  kInitLinks = 1,  ///< The present pose becomes the rest pose.
  kResetLinkParams = 2,
  kRebuildSections = 4,
  kInitExtra = 8,
  kAttachPoints = 0x10,    ///< Every point looks for its link anew.
  kReattachPoints = 0x20,  ///< The points keep their links, and are measured anew.
};

enum class DisplayFlag { kReserved = 1, kLinks = 2 };

/// The `deformFlags` of a skin whose points follow their joints rigidly.
inline constexpr DeformFlags kDeformNone = DeformFlags::FromBits(0x10);

inline constexpr int kMaxSectionIntervals = 100;
inline constexpr int kMaxKeyPoints = 100;
inline constexpr int kMaxSectionPoints = 360;

/// All of it goes to a clone.
struct SkinSettings {
  // Kept in the scene file.
  int sectionIntervals = 1;  ///< A new section list has one more section than this.
  int keyPoints = 4;         ///< Keys of a new section.
  int sectionPoints = 36;    ///< Radii of a section: a multiple of `keyPoints`.
  DeformFlags deformFlags = kDeformAll;
  Flags<DisplayFlag> displayFlags{DisplayFlag::kReserved, DisplayFlag::kLinks};
  bool linkObjectsToRoot = true;  ///< Attaching makes the objects children of the root node.

  Flags<AttachOption> attachOptions{AttachOption::kAttachPoints, AttachOption::kReattachPoints};
  SkinLevel subObjectLevel = SkinLevel::kObject;
  SkinLevel hitLevel = SkinLevel::kObject;  ///< What a click picks.
  Flags<ModeBit> modeBits;
  bool vertexLevelOpen = false;  ///< The points are drawn.

  /// Link data has changed: the next evaluation brings the editor and the pages up to date.
  bool refreshPending = false;
};

}  // namespace vantor::carnelle
