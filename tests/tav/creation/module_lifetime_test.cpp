// The figure plug-in as the program loads it. Whatever a figure leaves behind when it is deleted,
// undone or cleared away with the scene shows here as a node that stays, or, under the sanitizers,
// as a leak or a dangling pointer once the module is unloaded at the end of the test.

#include <gmock/gmock.h>

#include "host/scene/scene.h"
#include "tests/support/window_test.h"

namespace vantor::tav {
namespace {

class FigureModule : public app::WindowTest {
 protected:
  FigureModule() : WindowTest({.modules = {"tav"}}) {}

  void UndoAll() {
    while (!driver.UndoName().empty()) driver.Undo();
  }
  void RedoAll() {
    while (!driver.RedoName().empty()) driver.Redo();
  }
};

TEST_F(FigureModule, AFigureThatIsDeletedUndoneOrClearedAwayLeavesNothing) {
  Play(R"(
    create Tavel
    drag front 0 0 0  0 0 381
    set 203 1114 Hero
    panel motion
    click 137 2027
    click 150 2052
    set 204 1089 4
    click 204 ok
    click 148 1073
    time 30
    select "Hero Left Hand"
    move 0 -40 60
    create Tavel
    drag front 150 0 0  150 0 200
  )");
  const std::size_t twoFigures = scene.Nodes().size();
  ASSERT_GT(twoFigures, 2u);

  Play("select Hero\n delete");
  EXPECT_LT(scene.Nodes().size(), twoFigures);
  UndoAll();
  EXPECT_TRUE(scene.Nodes().empty());
  RedoAll();
  EXPECT_EQ(scene.Nodes().size(), twoFigures / 2);
  driver.New();
  EXPECT_TRUE(scene.Nodes().empty());
}

}  // namespace
}  // namespace vantor::tav
