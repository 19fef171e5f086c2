// The classes that can be created or loaded: the host's own, and those of the plug-ins.

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/plugin.h"

namespace vantor {

/// It unloads its modules, so it must outlive the scene and whatever else they have made.
class ClassRegistry {
 public:
  ClassRegistry();

  /// Nothing if the module's classes were added; otherwise why it was skipped.
  [[nodiscard]] std::optional<std::string> LoadModule(const std::filesystem::path& path);
  /// Every `.so` of a folder, by name. Returns why some were skipped.
  [[nodiscard]] std::vector<std::string> LoadModules(const std::filesystem::path& folder);

  /// For a class that is linked in. False if its ids are taken.
  bool Register(ClassDesc& descriptor);

  const std::vector<ClassDesc*>& Classes() const { return classes_; }
  /// The `LibDescription` of each loaded module.
  const std::vector<std::string>& Descriptions() const { return descriptions_; }

  /// Null if there is no such class.
  ClassDesc* Find(SuperClassId superClass, Class_ID id) const;
  Pin<ReferenceTarget> Create(SuperClassId superClass, Class_ID id, bool loading = false) const;

  void ResetDefaults() const;

 private:
  using Module = std::unique_ptr<void, int (*)(void*)>;

  std::vector<Module> modules_;
  std::vector<ClassDesc*> classes_;
  std::vector<std::string> descriptions_;
};

}  // namespace vantor
