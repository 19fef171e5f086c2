// The footstep and keyframing pages find in the resource library all that they ask for.

#include "tav/resources/strings.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using PageResources = FigureTest;

TEST_F(PageResources, EveryTextFormImageCursorAndShortcutIsThere) {
  const ResourceLibrary& library = *Resources();
  const auto texts = {45, 46, 47, 48, 49, 50,  51,  52,  53,  54,  55,  77,  78,  79,  80,  81, 82,
                      83, 84, 85, 86, 87, 110, 111, 112, 114, 116, 118, 119, 147, 148, 149, 150};
  for (const int id : texts) EXPECT_FALSE(library.String(id).empty()) << "string " << id;
  const std::pair<ResourceKind, std::vector<int>> others[] = {
      {ResourceKind::kForm, {138, 148, 150, 204}},
      {ResourceKind::kImageList, {140, 162, 168}},
      {ResourceKind::kCursor, {171, 172, 209, 210}},
      {ResourceKind::kShortcuts, {165, 170}},
  };
  for (const auto& [kind, ids] : others) {
    for (const int id : ids)
      EXPECT_TRUE(library.Has(kind, id)) << static_cast<int>(kind) << " " << id;
  }
}

}  // namespace
}  // namespace vantor::tav
