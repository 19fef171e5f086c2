// The four functions through which the host finds the plug-in's classes.

#include "host/scene/plugin.h"
#include "tav/master/class_descriptors.h"

const char* LibDescription() { return "TAVEL: Tavel Controller"; }

int LibNumberClasses() { return static_cast<int>(vantor::tav::ClassDescriptors().size()); }

vantor::ClassDesc* LibClassDesc(int index) {
  return index >= 0 && index < LibNumberClasses() ? vantor::tav::ClassDescriptors()[index]
                                                  : nullptr;
}

int LibVersion() { return vantor::kHostVersion; }
