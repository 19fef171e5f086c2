// The five classes that the plug-in offers the host.
#pragma once

#include <string>
#include <vector>

#include "host/scene/plugin.h"

namespace vantor::tav {

/// The one class that the user creates: a whole figure.
class FigureMasterClassDesc final : public ClassDesc {
 public:
  bool Visible() const override { return true; }
  ReferenceTarget* NewInstance(bool loading) override;
  bool BeginCreation(Interface& host) override;
  bool EndCreation(Interface& host) override;
  std::string DisplayClassName() const override { return "Tavel"; }
  SuperClassId SuperClass() const override { return SuperClassId::kSystem; }
  Class_ID ClassIdent() const override;
  std::string CategoryName() const override { return "Basic"; }

  /// Every setting of the pages goes back to its default, and the clipboards count as empty.
  void ResetDefaults() override;
};

/// The master, the slave controller, the body-part object, the footsteps controller and the Body
/// controller. Asking for them is what starts the plug-in.
const std::vector<ClassDesc*>& ClassDescriptors();

}  // namespace vantor::tav
