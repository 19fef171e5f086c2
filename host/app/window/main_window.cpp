/*
 * Builds the main window around the workspace and keeps what it shows in step with the scene. The
 * constructor sets up actions, menus and tool bar, and LayOut then makes the widgets. The
 * workspace is given ShowState as its callback, which copies the current state into the actions,
 * the widgets, the prompt and the title. Commands run through Attempt, which turns a UserError
 * into a report and asks the workspace for a refresh.
 */
#include "host/app/window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QSplitter>
#include <QStatusBar>

#include "host/app/dialogs/qt_values.h"
#include "host/app/trackview/track_view.h"
#include "host/app/window/command_panel.h"
#include "host/app/window/file_commands.h"
#include "host/app/window/icons.h"
#include "host/app/window/node_list.h"
#include "host/app/window/time_bar.h"
#include "host/app/window/window_actions.h"
#include "host/scene/hold.h"

namespace vantor::app {
namespace {

constexpr QSize kFirstSize{1440, 900};
constexpr int kNodeListWidth = 290;  // Holds a figure's deepest names whole.

// What ShowState falls back on when the workspace has no prompt of its own.
QString StandingPrompt(CommandId tool) {
  switch (tool) {
    case CommandId::kMove:
      return "Drag to move";
    case CommandId::kRotate:
      return "Drag up or down to rotate";
    case CommandId::kScale:
    case CommandId::kUniformScale:
    case CommandId::kSquash:
      return "Drag up or down to scale";
    case CommandId::kLink:
      return "Drag from a child to its parent";
    case CommandId::kSelect:
    case CommandId::kSelectSubObjects:
      return "Click or drag a rectangle to select";
    default:
      return "Right-click to finish";
  }
}

// Ampersands in the step's name are doubled because a menu takes a single one as a shortcut mark:
// the step Move A&B gives &Undo Move A&&B. Without a step, trimming takes off the space left at
// the end.
QString MenuText(const char* verb, const std::string& step) {
  return (verb + (" " + ToQt(step).replace("&", "&&"))).trimmed();
}

}  // namespace

std::filesystem::path PluginFolder() {
  return QDir(QCoreApplication::applicationDirPath()).filesystemPath() / "plugins";
}

// The widget pointers that LayOut sets hold nothing valid until it has run, so AddWindowActions,
// BuildMenus and BuildToolBar must not use them, and ShowState must not run earlier. The dock of
// the track view is there from the start.
MainWindow::MainWindow()
    : toolkit_(*this),
      workspace_([this] { ShowState(); }),
      document_(workspace_, classes_),
      player_(workspace_, toolkit_.Timers()),
      actions_(*this, [this](const auto& command) { Attempt(command); }),
      trackDock_(new QDockWidget("Track View", this)) {
  AddWindowActions(*this);
  BuildMenus(*this);
  BuildToolBar(*this);
  LayOut();
  setWindowIcon(IconNamed("program"));
  resize(kFirstSize);
  ShowState();
}

MainWindow::~MainWindow() {
  // The plug-ins close their pages while everything that those work on is still there.
  workspace_.Mouse().Abort();
  workspace_.Edit().Close();
  toolkit_.CloseAllDialogs();
  // Qt would delete these after the members that they refer to.
  delete trackDock_;
  delete nodes_;
  delete timeBar_;
}

void MainWindow::LayOut() {
  tracks_ = new TrackView(workspace_);
  panel_ = new CommandPanel(*this);
  nodes_ = new NodeList(workspace_);
  timeBar_ = new TimeBar(workspace_, actions_);
  prompt_ = new QLabel;
  // Keeps an angle bracket in a prompt from being read as markup.
  prompt_->setTextFormat(Qt::PlainText);
  prompt_->setIndent(6);
  statusBar()->addWidget(prompt_, 1);

  auto* split = new QSplitter;
  split->addWidget(nodes_);
  split->addWidget(&workspace_.Views());
  split->setStretchFactor(1, 1);
  split->setCollapsible(1, false);
  split->setSizes({kNodeListWidth, kFirstSize.width() - kNodeListWidth - panel_->width()});

  setCentralWidget(new QWidget);
  auto* column = new QVBoxLayout(centralWidget());
  column->setContentsMargins({});
  column->setSpacing(2);
  column->addWidget(split, 1);
  column->addWidget(timeBar_);

  // The command panel keeps the window's whole height, for the pages are long.
  auto* panelDock = new QDockWidget(this);
  // An empty widget in place of the title bar hides it.
  panelDock->setTitleBarWidget(new QWidget);
  panelDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  panelDock->setWidget(panel_);
  addDockWidget(Qt::RightDockWidgetArea, panelDock);
  // Gives the corner to the command panel, so that the track view's dock ends at the panel's left
  // edge.
  setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

  trackDock_->setWidget(tracks_);
  trackDock_->setAllowedAreas(Qt::BottomDockWidgetArea);
  addDockWidget(Qt::BottomDockWidgetArea, trackDock_);
  trackDock_->hide();
  connect(trackDock_, &QDockWidget::visibilityChanged, [this] { workspace_.RequestRefresh(); });
  // QMainWindow would otherwise open its own menu of docks and tool bars on a right-click.
  setContextMenuPolicy(Qt::NoContextMenu);
}

TrackView& MainWindow::ShowTrackView() {
  trackDock_->show();
  return *tracks_;
}

void MainWindow::ShowState() {
  actions_.ShowState();
  actions_.Named("undo").setText(MenuText("&Undo", theHold.UndoName()));
  actions_.Named("redo").setText(MenuText("&Redo", theHold.RedoName()));
  panel_->ShowState();
  nodes_->ShowState();
  timeBar_->ShowState();
  tracks_->SceneChanged();

  const std::string prompt = workspace_.Prompt();
  prompt_->setText(prompt.empty() ? StandingPrompt(workspace_.GetCommandMode().ModeID())
                                  : ToQt(prompt));
  const std::string name = document_.Path().filename().string();
  // Qt shows the [*] as a mark while the window counts as modified and leaves it out otherwise.
  setWindowTitle((name.empty() ? "Untitled" : ToQt(name)) + "[*] - Vantor");
  setWindowModified(document_.IsModified());
}

// Only a UserError is caught. Anything else passes through to the caller, and the refresh is then
// not asked for.
void MainWindow::Attempt(const std::function<void()>& command) {
  try {
    command();
  } catch (const UserError& error) {
    QString sentence = error.what();
    if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
    onError ? onError(error)
            : toolkit_.ShowMessage(MessageIcon::kWarning, "Vantor", sentence.toStdString());
  }
  workspace_.RequestRefresh();
}

// Refusing the event keeps the window open and lets playback go on; it is stopped only once the
// window may close.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->setAccepted(MayDiscardScene(*this));
  if (event->isAccepted()) player_.SetPlaying(false);
}

}  // namespace vantor::app
