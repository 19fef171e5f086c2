// The pointer's shapes over the editor's views.

#pragma once

#include "host/ui/dialog.h"
#include "skin/editor/cross_section_editor.h"
#include "skin/resources/strings.h"

namespace vantor::carnelle {

// Picks the pointer's shape for a tool and sets it on a view. CursorOfTool maps a tool id to a
// shape, and SetEditorCursor passes the shape's number on as the id of a cursor resource, except
// for the arrow, which becomes a default Cursor. Without a view or resources the pointer is left
// as it is.
enum class EditorCursor {
  kArrow = 0,
  kAddKey = 138,
  kRotate = 139,
  kMove = 140,
  kRadialMove = 141,
  kSectionMove = 143,
  kSelect = 144,
  kViewHandle = 156,
  kSectionInsert = 159,
};

/// What a drag with the tool shows.
inline EditorCursor CursorOfTool(int tool) {
  switch (tool) {
    case kRadialMoveTool:
      return EditorCursor::kRadialMove;
    case kRotateTool:
      return EditorCursor::kRotate;
    case kMoveTool:
      return EditorCursor::kMove;
    case kAddKeyTool:
    case kInsertKeyTool:
      return EditorCursor::kAddKey;
    case kSectionInsertTool:
      return EditorCursor::kSectionInsert;
    // Ids without a case, such as kDiameterTool, end here.
    default:
      return EditorCursor::kSelect;
  }
}

inline void SetEditorCursor(Dialog* view, EditorCursor cursor) {
  if (!view || !Resources()) return;
  view->SetCursor(
      cursor == EditorCursor::kArrow ? Cursor{} : Resources()->GetCursor(static_cast<int>(cursor)));
}

}  // namespace vantor::carnelle
