// The four entry points of a plug-in module that the program has loaded, found as the host finds
// them, so that a test can ask the module itself what it offers.

#pragma once

#include <memory>
#include <string>

#include "host/scene/plugin.h"

namespace vantor::app {

struct ModuleExports {
  /// Another hold of the module, given back when the exports go; null when it was not loaded.
  std::unique_ptr<void, int (*)(void*)> module{nullptr, nullptr};
  decltype(LibDescription)* describe = nullptr;
  decltype(LibNumberClasses)* count = nullptr;
  decltype(LibClassDesc)* classAt = nullptr;
  decltype(LibVersion)* version = nullptr;

  /// Whether the module is held and exports all four.
  bool Complete() const { return module && describe && count && classAt && version; }
};

/// The exports of `name`.so from the plug-in folder; the module must be loaded already, since this
/// only takes another hold of it.
ModuleExports LoadedModuleExports(const std::string& name);

}  // namespace vantor::app
