// The base of everything that a scene is made of: it has a class, may show pages in the command
// panel, and may store itself in the scene file.

#pragma once

#include <cstdint>
#include <string>

#include "host/geom/flags.h"
#include "host/scene/chunk_stream.h"
#include "host/scene/class_id.h"

namespace vantor {

class Interface;

enum class ObjectFlag : std::uint32_t {
  kBeingEdited = 0x40,      ///< Its pages are in the command panel.
  kHeld = 0x1000,           ///< It has put its record into the open undo hold.
  kClosingEdit = 0x400000,  ///< It is telling its dependents that editing ends.
};

enum class OpenReason { kEdit = 0, kCreate = 1 };

enum class ClosePages {
  kKeep = 0,  ///< The next object is of the same class, and takes the pages over.
  kDelete = 1,
};

enum class InterfaceId : std::uint32_t { kControl = 0x1001, kMaster = 0x1010 };

class Animatable {
 public:
  Animatable() = default;
  Animatable(const Animatable&) = delete;
  Animatable& operator=(const Animatable&) = delete;
  virtual ~Animatable() = default;

  virtual std::string ClassNameText() const { return {}; }
  virtual Class_ID ClassID() const = 0;
  virtual SuperClassId SuperClassID() const = 0;

  /// How the host disposes of it.
  virtual void DeleteThis() { delete this; }

  /// The object that plays the given role for this one, if any.
  virtual Animatable* GetInterface(InterfaceId) { return nullptr; }

  /// `previous` and `next` are what the command panel edited before and will edit after, or null.
  virtual void OpenEditPanels(Interface&, OpenReason, Animatable* /*previous*/) {}
  virtual void CloseEditPanels(Interface&, ClosePages, Animatable* /*next*/) {}

  /// Its own chunks. The host stores its class and its references.
  [[nodiscard]] virtual IOResult Save(ISave&) { return IOResult::kOk; }
  [[nodiscard]] virtual IOResult Load(ILoad&) { return IOResult::kOk; }

  Flags<ObjectFlag> objectFlags;
};

}  // namespace vantor
