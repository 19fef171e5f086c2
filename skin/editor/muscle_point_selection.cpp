// The editor's point selection offered to the viewport drawing of a muscle section. Nothing calls
// it at present: the editor draws its own overlay in the viewports and reads the selection there.

#include "skin/editor/cross_section_editor.h"

namespace vantor::carnelle {

const BitArray* CrossSectionEditor::MusclePointSelection() const {
  return CurrentMuscleSection() ? &points : nullptr;
}

}  // namespace vantor::carnelle
