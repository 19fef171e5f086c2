/*
 * Fetches texts by number from one shared library and passes them to message boxes, undo steps and
 * prompts.
 */
#include "tav/resources/strings.h"

#include <memory>

#include "host/scene/hold.h"
#include "host/ui/interface.h"
#include "host/ui/toolkit.h"

namespace vantor::tav {

const ResourceLibrary* Resources() {
  static constexpr char kFileName[] = "tavrc.str";
  if (!GetToolkit()) return nullptr;
  // This comes after the toolkit check, so a call made before there is a toolkit does not settle
  // the result. The first attempt after that does: a failed opening is kept as null and not tried
  // again.
  static const std::unique_ptr<ResourceLibrary> library = OpenResourceLibrary(kFileName, kFileName);
  return library.get();
}

std::string LoadResString(StringId id) {
  const ResourceLibrary* library = Resources();
  return library ? library->String(static_cast<int>(id)) : std::string();
}

void ShowResMessage(StringId id, bool information) {
  if (Toolkit* toolkit = GetToolkit()) {
    toolkit->ShowMessage(information ? MessageIcon::kInformation : MessageIcon::kWarning,
                         LoadResString(StringId::kProductName), LoadResString(id));
  }
}

void AcceptUndoById(StringId id) { theHold.Accept(LoadResString(id)); }

void SetPromptById(StringId id, Interface* host, bool push) {
  if (!host) return;
  push ? host->PushPrompt(LoadResString(id)) : host->ReplacePrompt(LoadResString(id));
}

}  // namespace vantor::tav
