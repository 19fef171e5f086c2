// The tabs of the command panel.

#pragma once

namespace vantor::app {

enum class PanelTab {
  kCreate,  ///< The classes that can be created, and the pages of the one being created.
  kModify,  ///< Edits a modifier of the selection.
  kMotion,  ///< Edits the transform controller of the node that was selected first.
};

}  // namespace vantor::app
