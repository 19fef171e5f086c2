/*
 * Keeps the program's one toolkit pointer, which it does not own; without a toolkit, WaitCursor
 * does nothing.
 */
#include "host/ui/toolkit.h"

namespace vantor {
namespace {

Toolkit* theToolkit = nullptr;

}  // namespace

Toolkit* GetToolkit() { return theToolkit; }
void SetToolkit(Toolkit* toolkit) { theToolkit = toolkit; }

WaitCursor::WaitCursor() {
  if (theToolkit != nullptr) theToolkit->BeginWaiting();
}

WaitCursor::~WaitCursor() {
  if (theToolkit != nullptr) theToolkit->EndWaiting();
}

}  // namespace vantor
