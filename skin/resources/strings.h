// The plug-in's resource library, and the texts in it.

#pragma once

#include <string>

#include "host/ui/resource_library.h"
#include "skin/resources/string_ids.h"

namespace vantor::carnelle {

/// `carnelrc.str` from beside the module, opened once and kept until the module is unloaded. Null
/// when it is missing, and in a program without a window; never while a page or the editor is open.
const ResourceLibrary* Resources();

/// Empty without the library.
std::string LoadResString(StringId id);

}  // namespace vantor::carnelle
