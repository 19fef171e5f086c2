// What a plug-in shows the host: four functions, and through them a descriptor for each class.

#pragma once

#include <string>

#include "host/scene/reference.h"

namespace vantor {

/// What `LibVersion` must answer.
inline constexpr int kHostVersion = 100;

class ClassDesc {
 public:
  virtual ~ClassDesc() = default;

  /// Whether the user may create it.
  virtual bool Visible() const = 0;
  /// With `loading`, the scene file will supply its references.
  virtual ReferenceTarget* NewInstance(bool loading) = 0;

  /// A class that is created by a command mode of its own starts and ends it here, and answers
  /// true.
  virtual bool BeginCreation(Interface&) { return false; }
  virtual bool EndCreation(Interface&) { return false; }

  virtual std::string DisplayClassName() const = 0;
  virtual SuperClassId SuperClass() const = 0;
  virtual Class_ID ClassIdent() const = 0;
  virtual std::string CategoryName() const { return {}; }

  /// Called when the class is registered, and for each new scene.
  virtual void ResetDefaults() {}
};

}  // namespace vantor

// A plug-in defines these, and exports nothing else.
extern "C" {
[[gnu::visibility("default")]] const char* LibDescription();
[[gnu::visibility("default")]] int LibNumberClasses();
[[gnu::visibility("default")]] vantor::ClassDesc* LibClassDesc(int index);
[[gnu::visibility("default")]] int LibVersion();
}
