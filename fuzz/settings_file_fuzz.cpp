// Reads any bytes as a skin settings file, carries the links it holds onto a small skin's links, as
// the matching dialog does when every link is paired, and deforms the skin in a pose.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "skin/modifier/link_matching.h"
#include "skin/modifier/settings_file.h"
#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

/// A bent chain of five nodes with a branch, a tube of skin and a muscle, posed once.
struct SmallSkin {
  SmallSkin() {
    rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 5, 60}, {5, 10, 85}, {5, 10, 110}});
    rig.Add(2, TranslationMatrix({25, 5, 65}));
    skin = std::make_unique<Skin>(rig);
    skin->SetMesh(rig.Tube(5.0f, 4, 8));
    skin->AddMuscle(2, 3);
    skin->Attach();
    skin->Deform(kRestTime, kDeformAll);
    rig.Pose(kPoseTime, {{}, RotateXMatrix(0.5f), RotateYMatrix(-0.8f), RotateZMatrix(0.7f)});
    skin->NodesMoved();
  }
  Rig rig;
  std::unique_ptr<Skin> skin;
};

}  // namespace
}  // namespace vantor::carnelle

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantor::carnelle;
  static SmallSkin small;
  musc fileTree;
  if (ReadSettingsTree({reinterpret_cast<const std::byte*>(data), size}, fileTree) !=
      SettingsFileProblem::kNone) {
    return 0;
  }
  musc current(*small.skin->tree);
  LinkMatchState match{fileTree, current};
  // The root is never listed.
  for (int link = 1; link < std::min(fileTree.table.Count(), current.table.Count()); ++link) {
    match.fileSelection.push_back(link);
    match.currentSelection.push_back(link);
  }
  match.Apply();

  current.invalidate_all();
  AttachmentSet set(small.skin->set);
  set.MarkAllLinksChanged();
  vantor::Interval valid = vantor::kForever;
  current.update(kPoseTime, valid, false, kDeformAll);
  set.Deform(nullptr, current, kPoseTime, kDeformAll);
  for (const vantor::Point3& point : set.points) {
    if (!std::isfinite(point.x + point.y + point.z)) std::abort();
  }
  return 0;
}
