/*
 * Finds the folder a plug-in's resource file lies in and has the toolkit load the file from there.
 */
#include "host/ui/resource_library.h"

#include <filesystem>
#include <system_error>

#include <dlfcn.h>

#include "host/ui/toolkit.h"

namespace vantor {
namespace {

std::filesystem::path ResourceFolder(const void* addressInModule) {
  if (Dl_info module; dladdr(addressInModule, &module) != 0) {
    const std::filesystem::path file = module.dli_fname;
    // A plug-in linked into the program yields the program's own path, which has no `.so` ending,
    // and so falls through to `plugins`.
    if (file.extension() == ".so") return file.parent_path();
  }
  // With an error code, a failed read gives an empty path instead of throwing.
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "plugins";
}

}  // namespace

std::unique_ptr<ResourceLibrary> OpenResourceLibrary(std::string_view fileName,
                                                     const void* addressInModule) {
  if (GetToolkit() == nullptr) return nullptr;
  return GetToolkit()->LoadResources(ResourceFolder(addressInModule) / fileName);
}

}  // namespace vantor
