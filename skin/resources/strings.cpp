/*
 * Opens the string library on first use and looks texts up in it by id, giving an empty string as
 * long as there is no library.
 */
#include "skin/resources/strings.h"

#include <memory>

#include "host/ui/toolkit.h"

namespace vantor::carnelle {

const ResourceLibrary* Resources() {
  static constexpr char kFileName[] = "carnelrc.str";
  // Tested ahead of the static, so that a call made without a toolkit does not fix the result as
  // null for later calls.
  if (!GetToolkit()) return nullptr;
  static const std::unique_ptr<ResourceLibrary> library = OpenResourceLibrary(kFileName, kFileName);
  return library.get();
}

std::string LoadResString(StringId id) {
  const ResourceLibrary* library = Resources();
  return library ? library->String(static_cast<int>(id)) : std::string();
}

}  // namespace vantor::carnelle
