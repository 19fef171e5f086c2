// An undo step that its maker left unnamed is named after its first record.

#include "skin/undo/link_restore.h"
#include "skin/undo/tree_restore.h"
#include "tests/skin/skin_fixture.h"

namespace vantor::carnelle {
namespace {

class RestoreLabels : public SkinTest {};

TEST_F(RestoreLabels, NameAnUnnamedStepAfterWhatItTakesBack) {
  chain = MakeChain();
  ImportTube();
  SkinMod& skin = ApplySkin();
  const auto unnamedStep = [&](std::unique_ptr<RestoreObj> first) {
    theHold.Begin();
    theHold.Put(std::move(first));
    theHold.Put(std::make_unique<TreeRestore>(skin));
    theHold.Accept("");
    return theHold.UndoName();
  };
  EXPECT_EQ(unnamedStep(std::make_unique<TreeRestore>(skin)), "Carnelle");
  EXPECT_EQ(unnamedStep(std::make_unique<FalloffRestore>(skin)), "Joint Creases");
}

}  // namespace
}  // namespace vantor::carnelle
