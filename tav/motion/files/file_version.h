// The version of the data being read, by which readers convert older layouts.
//
// It is global because a scene hands a figure its chunks one call at a time.
#pragma once

namespace vantor::tav {

/// What every writer writes.
inline constexpr int kCurrentFileVersion = 12;

/// The first version that has...
inline constexpr int kVersionWithEndLock = 1;       ///< clavicles, end lock and weight in limb keys
inline constexpr int kVersionWithSpineTriples = 2;  ///< the spine as three values a link
inline constexpr int kVersionWithStepHeight = 3;    ///< the footsteps' reference height
inline constexpr int kVersionWithDynamics = 4;      ///< dynamics in the vertical keys
inline constexpr int kVersionWithKeyOffsets = 5;    ///< keys' offsets from the generated motion
inline constexpr int kVersionWithChainCounts = 7;   ///< counted chain values, and neck keys
inline constexpr int kVersionWithTicks = 8;         ///< times in ticks, not frames
inline constexpr int kVersionWithStepSnapshot = 10;   ///< the step snapshot and step fractions
inline constexpr int kVersionWithDynamicsBlend = 11;  ///< the vertical keys' last value
inline constexpr int kVersionWithPlacements = 12;     ///< the footsteps' placement matrices

/// During a load, 0 until the version chunk has been read; otherwise `kCurrentFileVersion`.
inline int MotionFileVersion = kCurrentFileVersion;

inline void ResetMotionFileVersion() { MotionFileVersion = 0; }
inline void SetCurrentMotionFileVersion() { MotionFileVersion = kCurrentFileVersion; }

/// Brackets a load, so that every way out of it restores the version.
class FileVersionScope {
 public:
  FileVersionScope() { ResetMotionFileVersion(); }
  ~FileVersionScope() { SetCurrentMotionFileVersion(); }
  FileVersionScope(const FileVersionScope&) = delete;
  FileVersionScope& operator=(const FileVersionScope&) = delete;
};

}  // namespace vantor::tav
