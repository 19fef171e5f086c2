// The skin plug-in as the program loads it: the one class that it offers, with the names that it
// finds in the resource library beside it.

#include <memory>

#include <dlfcn.h>

#include "host/app/window/main_window.h"
#include "host/scene/plugin.h"
#include "tests/support/window_test.h"

namespace vantor::carnelle {
namespace {

class SkinModule : public app::WindowTest {
 protected:
  SkinModule() : WindowTest({.modules = {"carnelle"}}) {}
};

TEST_F(SkinModule, OffersTheModifierUnderItsNameAndCategory) {
  // The module is loaded already; this only takes another hold of it.
  const std::unique_ptr<void, int (*)(void*)> module(
      dlopen((app::PluginFolder() / "carnelle.so").c_str(), RTLD_LAZY | RTLD_NOLOAD), dlclose);
  ASSERT_TRUE(module);
  const auto find = [&](const char* name) { return dlsym(module.get(), name); };
  const auto describe = reinterpret_cast<decltype(LibDescription)*>(find("LibDescription"));
  const auto count = reinterpret_cast<decltype(LibNumberClasses)*>(find("LibNumberClasses"));
  const auto classAt = reinterpret_cast<decltype(LibClassDesc)*>(find("LibClassDesc"));
  const auto version = reinterpret_cast<decltype(LibVersion)*>(find("LibVersion"));
  ASSERT_TRUE(describe && count && classAt && version);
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
