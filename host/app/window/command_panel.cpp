/*
 * Shows the state of the edit session and passes clicks back to it. A click changes the session or
 * the scene, and ShowState then reads the result back into the widgets. Filling the widgets must
 * therefore not pass for a click: the tab bar's signals are blocked meanwhile, and the other
 * controls are connected by activated and clicked, which code that sets their state does not emit.
 */
#include "host/app/window/command_panel.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "host/app/dialogs/qt_values.h"
#include "host/app/window/main_window.h"
#include "host/app/window/scene_commands.h"

namespace vantor::app {
namespace {

constexpr int kButtonsInARow = 3;

bool IsModifier(const ClassDesc& descriptor) {
  return descriptor.SuperClass() == SuperClassId::kModifier;
}

/// `wide` is the one among them that takes the spare width.
QWidget* Row(std::initializer_list<QWidget*> widgets, QWidget* wide) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins({});
  for (QWidget* widget : widgets) {
    widget->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(widget, widget == wide ? 1 : 0);
  }
  return row;
}

// Leaves the list alone if it already reads the same, so a refresh does not rebuild it. The index
// is set in either case, since clear() loses it and the edited item may have changed.
void ShowChoices(QComboBox& box, const QStringList& choices, int current) {
  QStringList shown;
  for (int i = 0; i < box.count(); ++i) shown.push_back(box.itemText(i));
  if (shown != choices) {
    box.clear();
    box.addItems(choices);
  }
  box.setCurrentIndex(current);
}

}  // namespace

CommandPanel::CommandPanel(MainWindow& window) : window_(window) {
  // The order must match PanelTab, whose values are cast to and from tab indices.
  for (const char* name : {"Create", "Modify", "Motion"}) tabs_->addTab(name);
  tabs_->setFocusPolicy(Qt::NoFocus);
  tabs_->setDrawBase(false);
  // A node's name is shown as it is, even if it looks like markup.
  heading_->setTextFormat(Qt::PlainText);
  heading_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  stack_->setToolTip("The modifier to edit");
  levels_->setToolTip("What the viewports select");
  stackRow_ = Row({stack_, remove_}, stack_);
  levelRow_ = Row({new QLabel("Level"), levels_}, levels_);
  for (QWidget* buttons : {creators_, modifiers_})
    (new QGridLayout(buttons))->setContentsMargins({});

  auto* own = new QVBoxLayout;
  own->setContentsMargins(8, 8, 8, 8);
  for (QWidget* part :
       {static_cast<QWidget*>(heading_), creators_, modifiers_, stackRow_, levelRow_}) {
    own->addWidget(part);
  }
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins({});
  column->setSpacing(0);
  own->setSpacing(6);
  column->addWidget(tabs_);
  column->addLayout(own);
  column->addWidget(&window.Toolkit().Rollups(), 1);
  setFixedWidth(window.Toolkit().Rollups().minimumWidth());
  // Connected last: adding the first tab already emits currentChanged, which must not reach the
  // session.
  Connect();
}

void CommandPanel::Connect() {
  EditSession& edit = window_.Work().Edit();
  connect(tabs_, &QTabBar::currentChanged,
          [&edit](int tab) { edit.SetTab(static_cast<PanelTab>(tab)); });
  connect(levels_, &QComboBox::activated, [&edit](int level) { edit.SetLevel(level); });
  connect(stack_, &QComboBox::activated, [&edit](int index) {
    // The box holds just names, so the modifier is found by its position in the same list that
    // filled the box. That list may have become shorter since.
    const std::vector<Modifier*> modifiers = edit.ModifiersOfSelection();
    if (index < std::ssize(modifiers)) edit.EditModifier(*modifiers[index]);
  });
  connect(remove_, &QPushButton::clicked,
          [this] { window_.Attempt([this] { RemoveEditedModifier(window_.Work()); }); });
}

QPushButton* CommandPanel::ButtonOf(const ClassDesc& descriptor) const {
  for (const ClassButton& entry : classButtons_) {
    if (entry.descriptor == &descriptor) return entry.button;
  }
  return nullptr;
}

void CommandPanel::AddClassButton(ClassDesc& descriptor) {
  const QString name = ToQt(descriptor.DisplayClassName());
  const bool modifier = IsModifier(descriptor);
  auto* button = new QPushButton(modifier ? "Add " + name : name);
  button->setCheckable(!modifier);
  button->setFocusPolicy(Qt::NoFocus);
  button->setMinimumWidth(40);
  auto* grid = static_cast<QGridLayout*>((modifier ? modifiers_ : creators_)->layout());
  // Counts the buttons already there: with four of them, the fifth goes to row 1, column 1.
  grid->addWidget(button, grid->count() / kButtonsInARow, grid->count() % kButtonsInARow);
  classButtons_.push_back({&descriptor, button});
  connect(button, &QPushButton::clicked, [this, &descriptor](bool down) {
    window_.Attempt([&] {
      Workspace& workspace = window_.Work();
      // A modifier is applied once per click. A creator's button stays down while it creates, and
      // a second click brings down as false and ends the creation.
      if (IsModifier(descriptor)) return ApplyModifier(workspace, descriptor);
      down ? workspace.Edit().BeginCreation(descriptor) : workspace.Edit().EndCreation();
    });
  });
}

void CommandPanel::ShowState() {
  // setCurrentIndex emits currentChanged, which would call SetTab from within a mere refresh.
  const QSignalBlocker quiet(tabs_);
  tabs_->setCurrentIndex(static_cast<int>(window_.Work().Edit().Tab()));
  heading_->setText(Heading());
  ShowClasses();
  ShowModifiers();
  ShowLevels();
}

QString CommandPanel::Heading() const {
  const std::vector<Node*> selection = window_.Work().SelectedNodes();
  if (window_.Work().Edit().Tab() == PanelTab::kCreate) return "Choose what to create";
  if (selection.empty()) return "Nothing is selected";
  if (selection.size() == 1) return ToQt(selection.front()->Name());
  return QString("%1 and %2 more").arg(ToQt(selection.front()->Name())).arg(selection.size() - 1);
}

void CommandPanel::ShowClasses() {
  // Looks for classes without a button on every refresh, so one registered later gets its button
  // too.
  for (ClassDesc* descriptor : window_.Classes().Classes()) {
    if (descriptor->Visible() && !ButtonOf(*descriptor)) AddClassButton(*descriptor);
  }
  const EditSession& edit = window_.Work().Edit();
  // Modifier buttons are not checkable, so setChecked leaves them as they are.
  for (const auto& [descriptor, button] : classButtons_)
    button->setChecked(edit.Creating() == descriptor);
  creators_->setVisible(edit.Tab() == PanelTab::kCreate);
  modifiers_->setVisible(edit.Tab() == PanelTab::kModify);
  modifiers_->setEnabled(!window_.Work().SelectedNodes().empty());
}

void CommandPanel::ShowModifiers() {
  const EditSession& edit = window_.Work().Edit();
  QStringList names;
  int current = 0;
  for (const Modifier* modifier : edit.ModifiersOfSelection()) {
    // Compared by address, as two modifiers may bear the same name.
    if (modifier == edit.EditedModifier()) current = names.size();
    names.push_back(ToQt(modifier->DisplayName()));
  }
  ShowChoices(*stack_, names, current);
  stackRow_->setVisible(edit.EditedModifier() != nullptr);
}

void CommandPanel::ShowLevels() {
  const EditSession& edit = window_.Work().Edit();
  // "Object" stands at index 0, so a position in the box is the level itself: the first named
  // level is 1.
  QStringList names{"Object"};
  for (const std::string& name : edit.LevelNames()) names.push_back(ToQt(name));
  ShowChoices(*levels_, names, edit.Level());
  levelRow_->setVisible(names.size() > 1);
  levelRow_->setEnabled(edit.LevelsAllowed());
}

}  // namespace vantor::app
