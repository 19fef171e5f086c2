/*
 * Takes a further hold of an already loaded module and looks up its entry points by name; a symbol
 * not found stays null, which Complete() reports.
 */
#include "tests/support/module_exports.h"

#include <dlfcn.h>

#include "host/app/window/main_window.h"

namespace vantor::app {

ModuleExports LoadedModuleExports(const std::string& name) {
  ModuleExports exports;
  // RTLD_NOLOAD makes dlopen return null instead of loading the module, and unique_ptr skips
  // dlclose for null.
  exports.module = {dlopen((PluginFolder() / (name + ".so")).c_str(), RTLD_LAZY | RTLD_NOLOAD),
                    dlclose};
  if (!exports.module) return exports;
  const auto find = [&](const char* symbol) { return dlsym(exports.module.get(), symbol); };
  exports.describe = reinterpret_cast<decltype(LibDescription)*>(find("LibDescription"));
  exports.count = reinterpret_cast<decltype(LibNumberClasses)*>(find("LibNumberClasses"));
  exports.classAt = reinterpret_cast<decltype(LibClassDesc)*>(find("LibClassDesc"));
  exports.version = reinterpret_cast<decltype(LibVersion)*>(find("LibVersion"));
  return exports;
}

}  // namespace vantor::app
