// A plug-in's forms, strings, images, cursors and shortcuts, each under its number.
//
// The build packs a `resources/` folder into one file beside the module; docs/resources.md says
// what goes into the folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/ui/canvas.h"

namespace vantor {

class ResourceLibrary;

enum class StockCursor { kArrow, kWait, kCross, kForbidden };

/// A shape for the mouse pointer. A drawing that is missing shows as `stock`.
struct Cursor {
  StockCursor stock = StockCursor::kArrow;
  const ResourceLibrary* library = nullptr;
  int id = 0;

  friend bool operator==(const Cursor&, const Cursor&) = default;
};

enum class ResourceKind { kForm, kString, kImageList, kBitmap, kCursor, kShortcuts };

class ResourceLibrary {
 public:
  virtual ~ResourceLibrary() = default;

  virtual bool Has(ResourceKind kind, int id) const = 0;
  /// UTF-8; empty when there is none.
  virtual std::string String(int id) const = 0;
  /// A picture for a pattern brush; null when there is none.
  virtual std::unique_ptr<Surface> LoadBitmap(int id) const = 0;

  Cursor GetCursor(int id) const { return {StockCursor::kArrow, this, id}; }
};

/// Opens `fileName` beside the module that holds `addressInModule` (any constant of the plug-in's
/// own), or in the program's `plugins` folder when the plug-in is linked into the program.
/// Null when the file is missing or damaged, or the program has no toolkit. The library may outlive
/// the toolkit.
std::unique_ptr<ResourceLibrary> OpenResourceLibrary(std::string_view fileName,
                                                     const void* addressInModule);

}  // namespace vantor
