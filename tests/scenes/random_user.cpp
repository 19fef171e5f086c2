#include "tests/scenes/random_user.h"

#include <QAbstractButton>
#include <QAction>
#include <algorithm>
#include <array>
#include <cmath>

#include "host/app/dialogs/control_widgets.h"
#include "host/app/dialogs/drawn_area.h"
#include "host/app/dialogs/form_dialog.h"
#include "host/app/dialogs/qt_toolkit.h"
#include "host/app/dialogs/spinner_widget.h"
#include "host/app/trackview/track_view.h"
#include "host/app/window/main_window.h"
#include "host/scene/node.h"
#include "host/scene/scene.h"
#include "host/ui/interface.h"

namespace vantor::app {
namespace {

constexpr float kLastFrame = 120;
/// Half the side of the cube in which points are chosen; the figures stand inside it.
constexpr float kReach = 400;
constexpr std::array kScenes{"one.scene", "two.scene"};

struct Reachable {
  FormDialog* dialog;
  const FormControl* control;
};

/// Whether a person can do something with it.
bool CanBeWorked(QWidget& widget) {
  if (auto* combo = dynamic_cast<ComboWidget*>(&widget)) return combo->count() > 0;
  if (auto* list = dynamic_cast<ListWidget*>(&widget)) return list->count() > 0;
  return dynamic_cast<QAbstractButton*>(&widget) || dynamic_cast<SpinnerWidget*>(&widget) ||
         dynamic_cast<EditWidget*>(&widget) || dynamic_cast<DrawnArea*>(&widget);
}

/// The enabled controls that a person can see on `dialog`, or reach by rolling its page out.
void AddControls(FormDialog& dialog, std::vector<Reachable>& found) {
  if (!dialog.isVisible()) return;
  for (const FormControl& control : dialog.Controls()) {
    if (control.widget == nullptr || !control.widget->isEnabled()) continue;
    if (!CanBeWorked(*control.widget)) continue;
    if (!dialog.IsRolledUp() && !control.widget->isVisibleTo(&dialog)) continue;
    found.push_back({&dialog, &control});
  }
}

}  // namespace

RandomUser::RandomUser(Driver& driver, std::filesystem::path folder, std::filesystem::path start,
                       unsigned seed)
    : driver_(driver), folder_(std::move(folder)), start_(std::move(start)), random_(seed) {}

void RandomUser::Step() {
  last_.clear();
  AnswerLater();
  if (driver_.Host().GetScene().Nodes().empty() && !OneIn(4)) {
    last_ = "open the first scene";
    driver_.Open(start_);
    return;
  }
  switch (Below(20)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
      if (WorkControl(false)) break;
      [[fallthrough]];
    case 6:
    case 7:
    case 8:
      Mouse();
      break;
    case 9:
    case 10:
      Tracks();
      break;
    case 11:
    case 12:
      Nodes();
      break;
    case 13:
      last_ = "time";
      driver_.Time(std::round(Between(-10, kLastFrame)));
      break;
    case 14:
      last_ = "undo";
      driver_.Undo();
      break;
    case 15:
      last_ = "redo";
      driver_.Redo();
      break;
    case 16:
      Transform();
      break;
    case 17: {
      static constexpr std::array kPanels{PanelTab::kCreate, PanelTab::kModify, PanelTab::kMotion};
      last_ = "panel";
      driver_.Panel(kPanels[Below(kPanels.size())]);
      if (OneIn(2)) {
        last_ += ", level";
        driver_.Level(Below(3));
      }
      break;
    }
    case 18:
      if (OneIn(4)) {
        Files();
      } else {
        static constexpr std::array kKeys{"Escape", "Ctrl+Z", "Ctrl+Y", "Delete", "Space"};
        last_ = std::string("key ") + kKeys[Below(kKeys.size())];
        driver_.Key(last_.substr(4));
      }
      break;
    default:
      last_ = "right click";
      driver_.RightClick();
      break;
  }
}

bool RandomUser::WorkControl(bool inModal) {
  QtToolkit& toolkit = driver_.Window().Toolkit();
  const FormDialog* modal = toolkit.ActiveModal();
  std::vector<Reachable> found;
  for (FormDialog* dialog : toolkit.OpenDialogs()) {
    if (modal != nullptr && dialog->window() != modal) continue;
    if (inModal != (modal != nullptr)) continue;
    AddControls(*dialog, found);
  }
  if (found.empty()) return false;
  const auto [dialog, control] = found[Below(static_cast<int>(found.size()))];
  // Of two open dialogs of one form, the driver works the newest.
  const NumberOrName form =
      dialog->Name().isEmpty() ? NumberOrName(dialog->FormId()) : dialog->Name().toStdString();
  const NumberOrName id =
      control->name.isEmpty() ? NumberOrName(control->id) : control->name.toStdString();
  last_ += "dialog " + form.Text() + " control " + id.Text();
  QWidget* widget = control->widget;
  if (dynamic_cast<QAbstractButton*>(widget) != nullptr) {
    last_ += " click";
    driver_.Click(form, id);
  } else if (dynamic_cast<SpinnerWidget*>(widget) != nullptr) {
    if (OneIn(2)) {
      const int pixels = Below(81) - 40;
      last_ += " spin " + std::to_string(pixels);
      driver_.Spin(form, id, pixels, OneIn(6) ? DragEnd::kDrop : DragEnd::kRelease);
    } else {
      static constexpr std::array kValues{0.0, 1.0, -1.0, 0.5, 3.0, 10.0, 100.0, -250.0, 1e6};
      const double value = OneIn(3) ? kValues[Below(kValues.size())] : Between(-5, 50);
      last_ += " set " + std::to_string(value);
      driver_.Set(form, id, value);
    }
  } else if (auto* combo = dynamic_cast<ComboWidget*>(widget)) {
    last_ += " choose";
    driver_.Choose(form, id, {Below(combo->count())});
  } else if (auto* list = dynamic_cast<ListWidget*>(widget)) {
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row) {
      if (OneIn(2)) rows.push_back(row);
    }
    last_ += " choose " + std::to_string(rows.size());
    driver_.Choose(form, id, rows);
  } else if (dynamic_cast<EditWidget*>(widget) != nullptr) {
    static constexpr std::array kTexts{"a", "Left", "", "12", "name with spaces"};
    last_ += " type";
    driver_.Set(form, id, kTexts[Below(kTexts.size())]);
  } else {
    // In the area's own pixels.
    const int width = widget->width();
    const int height = widget->height();
    if (width <= 0 || height <= 0) return false;
    std::vector<IPoint2> path;
    for (int k = 1 + Below(5); k > 0; --k) path.push_back({Below(width), Below(height)});
    last_ += " stroke " + std::to_string(path.size());
    driver_.Stroke(form, path, SomeKeys(), OneIn(8) ? DragEnd::kDrop : DragEnd::kRelease);
  }
  return true;
}

void RandomUser::AnswerLater() {
  if (unanswered_ > 0) return;
  ++unanswered_;
  driver_.WhenWaiting([this] {
    --unanswered_;
    Answer();
  });
}

void RandomUser::Answer() {
  QtToolkit& toolkit = driver_.Window().Toolkit();
  if (const FileRequest* request = toolkit.OpenFileRequest()) {
    std::string name = kScenes[Below(kScenes.size())];
    if (!request->filters.empty()) {
      const std::string& pattern = request->filters[Below(request->filters.size())].pattern;
      const auto dot = pattern.find('.');
      name = "file" + std::to_string(Below(2)) +
             (dot == std::string::npos ? "" : pattern.substr(dot, pattern.find(';') - dot));
    }
    last_ += " / file " + name;
    driver_.File(folder_ / name);
    return;
  }
  if (toolkit.ActiveModal() == nullptr) return;  // Playback, which stops.
  last_ += " / in the dialog: ";
  for (int k = Below(4); k > 0; --k) {
    AnswerLater();  // Its own dialogs and files.
    try {
      if (!WorkControl(true)) break;
    } catch (const UserError&) {
    }
    last_ += "; ";
    if (toolkit.ActiveModal() == nullptr) return;
  }
  if (toolkit.ActiveModal() != nullptr) {
    AnswerLater();
    const bool ok = OneIn(2);
    last_ += ok ? "ok" : "cancel";
    try {
      driver_.Click(toolkit.ActiveModal()->FormId(), ok ? "ok" : "cancel");
    } catch (const UserError&) {
    }
  }
}

void RandomUser::Mouse() {
  const View view = SomeView();
  const Point3 from = SomePoint();
  const ModifierKeys keys = SomeKeys();
  switch (Below(4)) {
    case 0:
      last_ = "press";
      driver_.Press(view, from, keys);
      break;
    case 1: {
      last_ = "drag in pieces";
      driver_.MouseDown(view, from, keys);
      const Point3 to = from + Point3{Between(-50, 50), Between(-50, 50), Between(-50, 50)};
      driver_.MouseMove(view, (from + to) * 0.5f, keys);
      if (OneIn(4)) {
        last_ += ", right click";
        driver_.RightClick();
      }
      driver_.MouseUp(view, to, keys);
      break;
    }
    default:
      last_ = "drag";
      driver_.Drag(view, from, from + Point3{Between(-80, 80), Between(-80, 80), Between(-80, 80)},
                   keys);
      break;
  }
}

void RandomUser::Tracks() {
  const std::string track = SomeNode();
  if (track.empty()) return;
  switch (Below(5)) {
    case 0:
      last_ = "choose track " + track;
      driver_.ChooseTracks({track});
      break;
    case 1: {
      std::vector<std::string> names;
      for (const QAction* action : driver_.Window().ShowTrackView().findChildren<QAction*>()) {
        if (!action->objectName().isEmpty()) names.push_back(action->objectName().toStdString());
      }
      if (names.empty()) return;
      last_ = "track button " + names[Below(static_cast<int>(names.size()))];
      driver_.TrackButton(last_.substr(13));
      break;
    }
    case 2:
      last_ = "track box " + track;
      driver_.TrackBox(track, Between(-5, kLastFrame), Between(-5, kLastFrame), SomeKeys());
      break;
    case 3:
      last_ = "key time";
      driver_.KeyTime(std::round(Between(-5, kLastFrame)));
      break;
    default:
      last_ = "track drag " + track;
      driver_.TrackDrag(track, std::round(Between(-5, kLastFrame)),
                        std::round(Between(-5, kLastFrame)),
                        {.height = Between(0, 1),
                         .keys = SomeKeys(),
                         .end = OneIn(8) ? DragEnd::kDrop : DragEnd::kRelease});
      break;
  }
}

void RandomUser::Nodes() {
  switch (Below(16)) {
    case 0:
      last_ = "delete";
      driver_.Delete();
      break;
    case 1:
      last_ = "clone";
      driver_.Clone();
      break;
    case 2: {
      const std::string parent = SomeNode();
      last_ = "link to " + parent;
      if (OneIn(3)) {
        driver_.Unlink();
      } else if (!parent.empty()) {
        driver_.Link(parent);
      }
      break;
    }
    default: {
      std::vector<std::string> chosen;
      for (int k = Below(4); k > 0; --k) {
        if (std::string node = SomeNode(); !node.empty()) chosen.push_back(node);
      }
      last_ = "select " + std::to_string(chosen.size());
      driver_.Select(chosen);
      break;
    }
  }
}

void RandomUser::Files() {
  const std::filesystem::path file = folder_ / kScenes[Below(kScenes.size())];
  if (OneIn(2)) {
    last_ = "save " + file.filename().string();
    driver_.Save(file);
  } else if (std::filesystem::exists(file)) {
    last_ = "open " + file.filename().string();
    driver_.Open(file);
  }
}

void RandomUser::Transform() {
  switch (Below(5)) {
    case 0: {
      static constexpr std::array kTools{CommandId::kMove, CommandId::kRotate, CommandId::kScale,
                                         CommandId::kSelect, CommandId::kLink};
      last_ = "tool";
      driver_.Tool(kTools[Below(kTools.size())]);
      break;
    }
    case 1:
      last_ = "constrain";
      driver_.Constrain(static_cast<AxisConstraint>(Below(kAxisConstraintCount)));
      break;
    case 2:
      last_ = "move";
      driver_.Move({Between(-30, 30), Between(-30, 30), Between(-30, 30)});
      break;
    case 3:
      last_ = "rotate";
      driver_.Rotate(static_cast<Axis>(Below(3)), Between(-90, 90));
      break;
    default:
      last_ = "animate";
      driver_.Animate(OneIn(2));
      break;
  }
}

Point3 RandomUser::SomePoint() {
  const std::vector<Node*>& nodes = driver_.Host().GetScene().Nodes();
  if (!nodes.empty() && OneIn(2)) {
    Node& node = *nodes[Below(static_cast<int>(nodes.size()))];
    return node.GetNodeTM(driver_.Host().GetTime()).Translation() +
           Point3{Between(-3, 3), Between(-3, 3), Between(-3, 3)};
  }
  return {Between(-kReach, kReach), Between(-kReach, kReach), Between(-kReach / 4, kReach)};
}

std::string RandomUser::SomeNode() {
  const std::vector<Node*>& nodes = driver_.Host().GetScene().Nodes();
  if (nodes.empty()) return {};
  return nodes[Below(static_cast<int>(nodes.size()))]->Name();
}

ModifierKeys RandomUser::SomeKeys() {
  if (!OneIn(4)) return {};
  return {.shift = OneIn(2), .ctrl = OneIn(2), .alt = OneIn(3)};
}

}  // namespace vantor::app
