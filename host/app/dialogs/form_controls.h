// The elements of a form that are controls.
#pragma once

#include <QBoxLayout>
#include <vector>

#include "host/app/dialogs/control_widgets.h"
#include "host/app/dialogs/form.h"
#include "host/app/dialogs/form_element.h"
#include "host/app/dialogs/resource_file.h"

namespace vantor::app {

/// What a control's element takes from the form around it.
struct FormContext {
  const ResourceFile& resources;
  const EventSink& send;
  std::vector<FormControl>& controls;
  bool compact = false;  ///< Labels stand above their controls.
  int imageList = 0;     ///< The enclosing tool bar's.
};

/// Puts the control, with its label, at the end of `layout` and lists it in the context.
void AddControl(FormContext& context, FormElement& element, QBoxLayout& layout);

}  // namespace vantor::app
