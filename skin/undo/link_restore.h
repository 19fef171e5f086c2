// The undo records of the link, falloff and muscle pages.
//
// Each brings back only what its page's spinners set, since the check boxes leave no step. Values
// are kept as they are stored, not as they are shown, so that they come back to the last bit.

#pragma once

#include <cstddef>
#include <vector>

#include "host/geom/bit_array.h"
#include "skin/deform/links/link_params.h"
#include "skin/deform/muscles/link_muscle.h"
#include "skin/undo/skin_restore.h"

namespace vantor::carnelle {

/// The values are the ids of the link page's spinners.
enum class LinkParam {
  kNone = 0,
  kBendTension = 1009,
  kBendBias = 1010,
  kTwistTension = 1011,
  kTwistBias = 1013,
  kBulgeWeight = 1015,
  kRadialScale = 1017,
  kBlendRange = 1018,
  kBlendBias = 1020,
};

struct LinkValues {
  BitArray selection;
  std::vector<LinkParams> params;  ///< By link; empty when only the selection is kept.
};

/// The link selection, and one parameter of the links.
class LinkParamRestore final : public SkinRestore<LinkValues> {
 public:
  explicit LinkParamRestore(SkinMod& skin, LinkParam param = LinkParam::kNone);
  std::size_t Size() const override;

 private:
  LinkValues Capture() const override;
  void Apply(const LinkValues& values) override;

  LinkParam param_;
};

/// The link selection, and both falloffs of the links.
class FalloffRestore final : public SkinRestore<LinkValues> {
 public:
  explicit FalloffRestore(SkinMod& skin);
  std::size_t Size() const override;

 private:
  LinkValues Capture() const override;
  void Apply(const LinkValues& values) override;
};

/// The muscle of one link.
class MuscleRestore final : public SkinRestore<LinkMuscle> {
 public:
  MuscleRestore(SkinMod& skin, int link);
  std::size_t Size() const override { return kMuscleBytes; }

 private:
  LinkMuscle Capture() const override;
  void Apply(const LinkMuscle& muscle) override;

  int link_;
};

}  // namespace vantor::carnelle
