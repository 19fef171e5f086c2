/*
 * Carries link settings between the modifier and a file on disk. Writing gathers all the bytes in
 * memory before the file is touched. Reading fills a separate tree, lets the user pair its links
 * with the current ones in a dialog, and applies the pairs as one undo step. A file that cannot be
 * read or written is reported to the user in a message.
 */
#include "skin/modifier/settings_file.h"

#include <cstdint>
#include <optional>
#include <string>

#include "host/scene/hold.h"
#include "host/scene/whole_file.h"
#include "host/ui/toolkit.h"
#include "skin/deform/storage/stored_values.h"
#include "skin/modifier/link_matching.h"
#include "skin/modifier/skin_mod.h"
#include "skin/panels/panels.h"
#include "skin/resources/strings.h"

namespace vantor::carnelle {
namespace {

constexpr std::int16_t kSettingsMark = 743;

/// Tells the user, and is false.
bool Fail(StringId problem, const std::filesystem::path& path = {}) {
  const std::string text = LoadResString(problem) + (path.empty() ? "" : " " + path.string());
  GetToolkit()->ShowMessage(MessageIcon::kError, LoadResString(StringId::kSettingsErrorCaption),
                            text);
  return false;
}

bool ReadTree(const std::filesystem::path& path, musc& tree) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return Fail(StringId::kCannotOpen, path);
  switch (ReadSettingsTree(*bytes, tree)) {
    case SettingsFileProblem::kNone:
      return true;
    case SettingsFileProblem::kNotASettingsFile:
      return Fail(StringId::kNotASettingsFile);
    case SettingsFileProblem::kDamaged:
      break;
  }
  return Fail(StringId::kDamagedSettingsFile);
}

}  // namespace

bool WriteSettingsTree(musc& tree, ISave& file) {
  return Put(file, kSettingsMark, tree.table.Count()) && tree.write_crn(file);
}

SettingsFileProblem ReadSettingsTree(std::span<const std::byte> bytes, musc& tree) {
  ILoad file(bytes);
  std::int16_t mark = 0;
  std::int32_t count = 0;
  if (!Get(file, mark, count) || mark != kSettingsMark)
    return SettingsFileProblem::kNotASettingsFile;
  // The order matters: the count comes from the file, so it is checked against the bytes there
  // before it sizes the tree. After a failure `tree` may be partly filled, and the caller should
  // discard it.
  const bool read =
      CanHold(file, count, sizeof(Matrix44)) && tree.alloc(count) && tree.read_crn(file);
  return read ? SettingsFileProblem::kNone : SettingsFileProblem::kDamaged;
}

bool SkinMod::WriteCrnFile() {
  if (!EditInterface || !linkTree) return false;
  ISave file;
  // `Fail` runs when either step before it fails, and its false becomes the result.
  return (WriteSettingsTree(*linkTree, file) && WriteWholeFile(settingsPath, file.Bytes())) ||
         Fail(StringId::kCannotWrite, settingsPath);
}

bool SkinMod::ReadCrnFile() {
  musc fileTree;
  // The file is read before the undo step opens, so an unreadable one leaves neither a step nor a
  // change.
  if (!EditInterface || !linkTree || !ReadTree(settingsPath, fileTree)) return false;
  // The step opens before the links take their nodes' names for the dialog, so that its undo gives
  // the old names back too. A cancelled match keeps the names, and leaves no step.
  theHold.Begin();
  HoldTreeAndAttachments();
  linkTree->copy_node_names();
  LinkMatchState match{fileTree, *linkTree};
  if (RunLinkMatchDialog(match) == DialogResult::kOk) {
    match.Apply();
    // The copy may have replaced sections and muscles that the editor remembers.
    RechooseEditorLink();
    theHold.Accept(DisplayName());
  } else {
    theHold.End();
  }
  // Set before the redraw, because the next `DeformObject` takes this flag and brings the pages
  // and the editor up to date.
  refreshPending = true;
  NotifyAndRedraw();
  // True after a cancelled dialog as well: the result says that the file was read, not that
  // anything was applied.
  return true;
}

}  // namespace vantor::carnelle
