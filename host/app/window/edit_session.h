// What the command panel is doing: creating a class, or editing a controller or a modifier at one
// of its sub-object levels. The widgets only show this.
//
// Every OpenEditPanels is followed by one CloseEditPanels on the same object, which is kept alive
// in between, whatever becomes of its node.

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/app/tools/create_object_mode.h"
#include "host/app/window/panel_tab.h"
#include "host/scene/node.h"
#include "host/scene/plugin.h"
#include "host/ui/interface.h"

namespace vantor::app {

class Workspace;

class EditSession {
 public:
  explicit EditSession(Workspace& workspace);

  PanelTab Tab() const { return tab_; }
  void SetTab(PanelTab tab);
  /// Edits whatever the tab and the selection now call for.
  void Follow();
  /// Runs `add`, which puts the modifier on nodes, and only then edits it: its pages should not
  /// open on some of them.
  void EditAfterAdding(Modifier& modifier, const std::function<void()>& add);
  /// Ends creating and editing, until the next Follow.
  void Close();

  ClassDesc* Creating() const { return creating_; }
  void BeginCreation(ClassDesc& descriptor);
  void EndCreation();
  /// Creation lasts for as long as its mode is in the stack.
  void ModeChanged();

  Modifier* EditedModifier() const { return dynamic_cast<Modifier*>(edited_.Get()); }
  /// The node whose controller is being edited, or null.
  Node* ControlledNode() const { return controlled_.Get(); }
  std::vector<ModifiedNode> ModifiedNodes() const;
  /// Those of the selected nodes, the last to work first.
  std::vector<Modifier*> ModifiersOfSelection() const;
  /// Goes to the modify tab, on one of them.
  void EditModifier(Modifier& modifier);

  int Level() const { return level_; }
  /// Of levels 1 and up.
  const std::vector<std::string>& LevelNames() const { return levelNames_; }
  bool LevelsAllowed() const { return levelsAllowed_; }
  void RegisterLevels(std::vector<std::string> names, int level);
  void AllowLevels(bool allow) { levelsAllowed_ = allow; }
  /// A level that has no name is ignored.
  void SetLevel(int level);

 private:
  ReferenceTarget* Wanted(const Modifier* preferred) const;
  void Follow(const Modifier* preferred);
  void SwitchTo(ReferenceTarget* next);
  void CloseEdited(ReferenceTarget* next);
  void TellLevel();

  Workspace& workspace_;
  PanelTab tab_ = PanelTab::kCreate;

  ClassDesc* creating_ = nullptr;
  const CommandMode* creationMode_ = nullptr;
  CreateObjectMode createObjectMode_;

  Pin<ReferenceTarget> edited_;
  Pin<Node> controlled_;
  std::vector<Node*> selectionSeen_;  // Only compared.
  bool switching_ = false;

  std::vector<std::string> levelNames_;
  int level_ = 0;
  bool levelIsTold_ = true;
  bool levelsAllowed_ = true;
};

}  // namespace vantor::app
