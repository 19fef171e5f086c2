// The figure plug-in as the program loads it: the classes that it offers, with the names that it
// finds in the resource library beside it, and what a figure leaves behind. Whatever a figure
// leaves when it is deleted, undone or cleared away with the scene shows here as a node that stays,
// or, under the sanitizers, as a leak or a dangling pointer once the module is unloaded at the end
// of the test.

#include <gmock/gmock.h>

#include "host/app/window/main_window.h"
#include "host/scene/plugin.h"
#include "host/scene/scene.h"
#include "tests/support/module_exports.h"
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

TEST_F(FigureModule, OffersItsFiveClassesUnderTheirNames) {
  const app::ModuleExports exports = app::LoadedModuleExports("tav");
  ASSERT_TRUE(exports.Complete());
  const auto& [module, describe, count, classAt, version] = exports;
  EXPECT_STREQ(describe(), "TAVEL: Tavel Controller");
  EXPECT_EQ(version(), kHostVersion);
  ASSERT_EQ(count(), 5);
  EXPECT_EQ(classAt(-1), nullptr);
  EXPECT_EQ(classAt(5), nullptr);

  struct Row {
    bool visible;
    SuperClassId superClass;
    Class_ID id;
    std::string name, category;
  };
  using enum SuperClassId;
  const Row rows[] = {{true, kSystem, {0x9155, 0}, "Tavel", "Basic"},
                      {false, kTransformControl, {0x9154, 0}, "Tavel Part Controller", ""},
                      {false, kGeometry, {0x9125, 0}, "Tavel Body Part", "Primitive"},
                      {false, kTransformControl, {0x3011, 0}, "Footsteps", ""},
                      {false, kTransformControl, {0x9156, 0}, "Vertical/Horizontal/Turn", ""}};
  for (int index = 0; index < count(); ++index) {
    SCOPED_TRACE(index);
    const ClassDesc& offered = *classAt(index);
    const Row& row = rows[index];
    EXPECT_EQ(offered.Visible(), row.visible);
    EXPECT_EQ(offered.SuperClass(), row.superClass);
    EXPECT_EQ(offered.ClassIdent(), row.id);
    EXPECT_EQ(offered.DisplayClassName(), row.name);
    EXPECT_EQ(offered.CategoryName(), row.category);
  }
}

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
