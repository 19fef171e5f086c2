// The `.crn` file, which carries the settings of links from one skin to another.
//
// It is a 16-bit mark, the number of links, and the tree's own records, which start with that
// number again. It is read into a tree of its own, so a damaged file changes nothing.

#pragma once

#include <cstddef>
#include <span>

#include "host/scene/chunk_stream.h"
#include "skin/deform/links/link_tree.h"

namespace vantor::carnelle {

enum class SettingsFileProblem { kNone, kNotASettingsFile, kDamaged };

/// The whole file of a tree.
[[nodiscard]] bool WriteSettingsTree(musc& tree, ISave& file);

/// Reads a whole settings file into `tree`, which is made as long as the file says.
[[nodiscard]] SettingsFileProblem ReadSettingsTree(std::span<const std::byte> bytes, musc& tree);

}  // namespace vantor::carnelle
