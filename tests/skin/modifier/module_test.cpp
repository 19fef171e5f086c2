// The skin plug-in as the program loads it: the one class that it offers, with the names that it
// finds in the resource library beside it.

#include "host/app/window/main_window.h"
#include "host/scene/plugin.h"
#include "tests/support/module_exports.h"
#include "tests/support/window_test.h"

namespace vantor::carnelle {
namespace {

class SkinModule : public app::WindowTest {
 protected:
  SkinModule() : WindowTest({.modules = {"carnelle"}}) {}
};

TEST_F(SkinModule, OffersTheModifierUnderItsNameAndCategory) {
  const app::ModuleExports exports = app::LoadedModuleExports("carnelle");
  ASSERT_TRUE(exports.Complete());
  const auto& [module, describe, count, classAt, version] = exports;
  EXPECT_STREQ(describe(), "Carnelle: a skin that bends, bulges and flexes");
  EXPECT_EQ(version(), kHostVersion);
  ASSERT_EQ(count(), 1);
  EXPECT_EQ(classAt(1), nullptr);
  const ClassDesc& offered = *classAt(0);
  EXPECT_TRUE(offered.Visible());
  EXPECT_EQ(offered.SuperClass(), SuperClassId::kModifier);
  EXPECT_EQ(offered.ClassIdent(), (Class_ID{0x100, 0}));
  EXPECT_EQ(offered.DisplayClassName(), "Carnelle");
  EXPECT_EQ(offered.CategoryName(), "Skin");
}

}  // namespace
}  // namespace vantor::carnelle
