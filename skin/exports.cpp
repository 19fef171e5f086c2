// The four functions through which the host finds the plug-in's class.

#include <string>

#include "host/scene/plugin.h"
#include "skin/modifier/skin_mod.h"
#include "skin/resources/strings.h"

using namespace vantor::carnelle;

const char* LibDescription() {
  static std::string description;
  description =
      Resources() ? LoadResString(StringId::kLibraryDescription) : "CARNELLE: Carnelle Modifier";
  return description.c_str();
}

int LibNumberClasses() { return 1; }

vantor::ClassDesc* LibClassDesc(int index) { return index == 0 ? &SkinModDesc() : nullptr; }

int LibVersion() { return vantor::kHostVersion; }
