// The figure's pages and their dialogs find in the resource library all that they ask for.

#include "tav/resources/strings.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using PageResources = FigureTest;

TEST_F(PageResources, EveryTextFormImageCursorAndShortcutIsThere) {
  const ResourceLibrary& library = *Resources();
  // Titles, tips, labels, prompts, undo names and messages of the pages and their dialogs.
  const std::pair<int, int> texts[] = {{1, 7},     {12, 20},   {24, 32},   {34, 55},   {77, 87},
                                       {97, 108},  {110, 112}, {114, 114}, {116, 116}, {118, 122},
                                       {127, 145}, {147, 150}, {157, 157}, {160, 165}};
  for (const auto& [first, last] : texts) {
    for (int id = first; id <= last; ++id)
      EXPECT_FALSE(library.String(id).empty()) << "string " << id;
  }
  const std::pair<ResourceKind, std::vector<int>> others[] = {
      {ResourceKind::kForm, {126, 137, 138, 148, 149, 150, 167, 183, 203, 204, 213, 214}},
      {ResourceKind::kImageList, {121, 139, 140, 162, 168, 175}},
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
