// The cross-section editor as the modifier and its pages see it.

#pragma once

#include "host/geom/interval.h"

namespace vantor {
class GraphicsWindow;
}

namespace vantor::carnelle {

class AttachmentSet;
class LinkDrawCallback;
class SkinMod;

class EditorObserver {
 public:
  /// The link that it shows; 0 for none.
  virtual int CurrentLinkIndex() const = 0;

  /// The user has chosen this link. Called during an evaluation.
  virtual void SetCurrentLink(int index) = 0;

  /// The tree is another or is gone, or its sections or muscles were made anew: the editor drops
  /// what it remembers of them and shows `SkinMod::CurrentLink`. It changes nothing in the tree,
  /// for this may come in the middle of an undo.
  virtual void RechooseLink() = 0;

  /// The tree was brought to time `t`; its `changed` says which links moved. Called during an
  /// evaluation.
  virtual void RefreshAtTime(TimeValue t) = 0;

  /// One object's share of `SkinMod::EditorUpdateAll`.
  virtual void FitFromAttachments(const AttachmentSet& set) = 0;

  /// The window's transform is already that of the links.
  virtual void DrawViewportOverlay(GraphicsWindow& window, LinkDrawCallback& drawer) = 0;

  virtual void EnterMuscleMode() = 0;

  /// Closes the window and destroys the editor, which leaves `ActiveEditor` null.
  virtual void CloseWindow() = 0;

 protected:
  ~EditorObserver() = default;
};

/// The open editor, which enters and removes itself. It belongs to the modifier being edited.
inline EditorObserver* ActiveEditor = nullptr;

/// Opens the editor on a modifier that is being edited.
void CreateEditorWindow(SkinMod& skin);

}  // namespace vantor::carnelle
