#include "skin/modifier/editor_observer.h"

namespace vantor::carnelle {

// The editor has no window yet.
void CreateEditorWindow(SkinMod&) {}

}  // namespace vantor::carnelle
