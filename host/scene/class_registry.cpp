/*
 * Keeps one list of class descriptors, searched by super class and id together. The host's own
 * descriptors are entered by the constructor; those of a plug-in come from a shared library, whose
 * exports are looked up, checked and then called. Nothing of a module is registered until the last
 * check has passed, and a refused module is closed on return.
 */
#include "host/scene/class_registry.h"

#include <algorithm>

#include <dlfcn.h>

#include "host/scene/camera_object.h"
#include "host/scene/dummy_object.h"
#include "host/scene/keyed_transform.h"
#include "host/scene/tri_object.h"

namespace vantor {
namespace {

/// Describes one of the host's own classes by asking an instance.
template <typename Class>
class HostClassDesc final : public ClassDesc {
 public:
  explicit HostClassDesc(bool visible) : visible_(visible) {}

  bool Visible() const override { return visible_; }
  ReferenceTarget* NewInstance(bool) override { return new Class; }
  std::string DisplayClassName() const override { return sample_.ClassNameText(); }
  SuperClassId SuperClass() const override { return sample_.SuperClassID(); }
  Class_ID ClassIdent() const override { return sample_.ClassID(); }

 private:
  bool visible_;
  Class sample_;
};

template <typename Function>
Function* FindExport(void* module, const char* name) {
  return reinterpret_cast<Function*>(dlsym(module, name));
}

}  // namespace

ClassRegistry::ClassRegistry() {
  // Static, as classes_ holds plain pointers and owns none of what they point to.
  static HostClassDesc<DummyObject> dummy(true);
  static HostClassDesc<CameraObject> camera(true);
  static HostClassDesc<TriObject> mesh(false);
  static HostClassDesc<KeyedTransform> transform(false);
  classes_ = {&dummy, &camera, &mesh, &transform};
}

std::optional<std::string> ClassRegistry::LoadModule(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  // dlopen searches the library paths for a name without a slash, so the path is made absolute.
  // RTLD_LOCAL keeps the exports of one module, which have the same names in each, from serving
  // another's lookups.
  Module module(dlopen(std::filesystem::absolute(path).c_str(), RTLD_LAZY | RTLD_LOCAL), dlclose);
  if (!module) return name + " cannot be loaded: " + dlerror();

  const auto version = FindExport<decltype(LibVersion)>(module.get(), "LibVersion");
  const auto count = FindExport<decltype(LibNumberClasses)>(module.get(), "LibNumberClasses");
  const auto description = FindExport<decltype(LibDescription)>(module.get(), "LibDescription");
  const auto descriptor = FindExport<decltype(LibClassDesc)>(module.get(), "LibClassDesc");
  if (!version || !count || !description || !descriptor) return name + " is not a plug-in.";
  // Compared before any other export is called, as a module built for another version may lay out
  // its classes differently.
  if (version() != kHostVersion) {
    return name + " was built for version " + std::to_string(version()) + " of the host, not " +
           std::to_string(kHostVersion) + ".";
  }

  std::vector<ClassDesc*> found;
  for (int i = 0; i < count(); ++i) {
    ClassDesc* next = descriptor(i);
    if (!next) return name + " lacks one of the classes that it counts.";
    // Returning here closes the module, so found may hold pointers into it but classes_ must not
    // yet.
    if (Find(next->SuperClass(), next->ClassIdent())) {
      return name + " has a class that is already loaded.";
    }
    found.push_back(next);
  }
  for (ClassDesc* next : found) Register(*next);
  descriptions_.emplace_back(description());
  // From here the module stays open as long as the registry, since the code of its descriptors
  // lies in it.
  modules_.push_back(std::move(module));
  return std::nullopt;
}

std::vector<std::string> ClassRegistry::LoadModules(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".so") paths.push_back(entry.path());
  }
  if (error) return {"The plug-in folder " + folder.string() + " cannot be read."};

  // Directory order is unspecified. Sorting makes the outcome repeatable: of two modules with the
  // same class, the first by name is kept and the other reported.
  std::ranges::sort(paths);
  std::vector<std::string> problems;
  for (const auto& path : paths) {
    if (auto problem = LoadModule(path)) problems.push_back(*std::move(problem));
  }
  return problems;
}

bool ClassRegistry::Register(ClassDesc& descriptor) {
  if (Find(descriptor.SuperClass(), descriptor.ClassIdent())) return false;
  classes_.push_back(&descriptor);
  descriptor.ResetDefaults();
  return true;
}

ClassDesc* ClassRegistry::Find(SuperClassId superClass, Class_ID id) const {
  const auto found = std::ranges::find_if(classes_, [&](const ClassDesc* descriptor) {
    return descriptor->SuperClass() == superClass && descriptor->ClassIdent() == id;
  });
  return found == classes_.end() ? nullptr : *found;
}

Pin<ReferenceTarget> ClassRegistry::Create(SuperClassId superClass, Class_ID id,
                                           bool loading) const {
  ClassDesc* descriptor = Find(superClass, id);
  // With no descriptor the Pin is empty, so a caller must test it.
  return Pin(descriptor ? descriptor->NewInstance(loading) : nullptr);
}

void ClassRegistry::ResetDefaults() const {
  for (ClassDesc* descriptor : classes_) descriptor->ResetDefaults();
}

}  // namespace vantor
