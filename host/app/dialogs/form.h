// Turns a form's XML into widgets.
//
// A form lists controls and says how they are grouped; sizes, spacing and alignment are decided
// here, so that all pages of all plug-ins look alike. docs/resources.md describes the elements.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "host/app/dialogs/control_widgets.h"
#include "host/app/dialogs/resource_file.h"

namespace vantor::app {

struct FormControl {
  int id = 0;
  QString name;
  QWidget* widget = nullptr;
};

struct Form {
  QString name;
  QString title;
  QSize size;  ///< As a window; not valid when that is left to the controls.
  QSize minimumSize;
  bool resizable = false;
  std::unique_ptr<QWidget> body;
  std::vector<FormControl> controls;  ///< They belong to `body`.
};

/// Nothing when there is no such form, or it has a mistake, which is then reported with its line.
std::optional<Form> BuildForm(const ResourceFile& resources, int id, const EventSink& send);

}  // namespace vantor::app
