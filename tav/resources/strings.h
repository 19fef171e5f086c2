// The plug-in's resource library, and the texts in it.
//
// Without the library, or without a text under a number, every service here goes on with an empty
// text.
#pragma once

#include <string>

#include "host/ui/resource_library.h"
#include "tav/resources/string_ids.h"

namespace vantor {
class Interface;
}

namespace vantor::tav {

/// `tavrc.str` from beside the module, opened once and kept until the module is unloaded. Null when
/// it is missing, and in a program without a window.
const ResourceLibrary* Resources();

std::string LoadResString(StringId id);

/// A message box under the product's name, which informs or else warns.
void ShowResMessage(StringId id, bool information);
inline void ShowResWarning(StringId id) { ShowResMessage(id, false); }
inline void ShowResInformation(StringId id) { ShowResMessage(id, true); }

/// Closes the innermost undo hold as a step of this name.
void AcceptUndoById(StringId id);

/// Shows a new prompt, or replaces the present one. Nothing without a `host`.
void SetPromptById(StringId id, Interface* host, bool push);

}  // namespace vantor::tav
