// A person who does whatever the window lets them, at random but from a seed, so that a run can be
// repeated step by step.
//
// It knows only what anyone sees: the open pages and dialogs with their enabled controls, the
// viewports, the track view, the nodes by name and the modifiers on them, time, selection, undo and
// files. Whatever waits for an answer, a modal dialog or a file dialog, gets one of the same kind.
//
// Each step falls in one area, drawn with fixed shares. A step may first go where that area is
// reached, as a person would: select the skin and open its link level to reach the cross-section
// editor, or select a figure and enter its footsteps to reach their pages.

#pragma once

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "host/app/replay/driver.h"

namespace vantor {
class Node;
}

namespace vantor::app {

class FormDialog;

/// Where a step acts.
enum class Area { kPages, kViewports, kTracks, kEditor, kFiles, kUndo, kTimeAndSelection };
inline constexpr int kAreaCount = 7;
std::string_view AreaName(Area area);

class RandomUser {
 public:
  /// Saves and opens in `folder`; opens `start` again when everything has gone from the scene.
  RandomUser(Driver& driver, std::filesystem::path folder, std::filesystem::path start,
             unsigned seed);

  /// One action. An action that the program refuses, as it would refuse a person, is no fault.
  void Step();

  /// What the last step did, for a report.
  const std::string& LastAction() const { return last_; }
  /// How many steps have acted in each area, refused ones included.
  const std::array<int, kAreaCount>& StepsIn() const { return stepsIn_; }

 private:
  /// Which dialogs a control is chosen from.
  enum class Among { kModal, kPages, kEditor };

  int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  float Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }
  bool OneIn(int count) { return Below(count) == 0; }

  /// Something on a page or in a dialog; false when nothing there can be worked.
  bool WorkControl(Among among);
  /// A drag in a drawn area, which mostly begins on something drawn there.
  void Stroke(FormDialog& dialog, QWidget& area);
  IPoint2 SomePixel(QWidget& area);
  void Answer();
  void AnswerLater();

  void Pages();
  void GoToPages();
  void Editor();
  void OpenEditor();
  void CloseEditor();
  void Viewports();
  void Mouse();
  /// At the skin's link level this chooses a link.
  void PressOnALink();
  void Tracks();
  void TimeAndSelection();
  void Nodes();
  void Undo();
  void Files();
  void Transform();

  /// The floating window of the cross-section editor; null when it is not open.
  FormDialog* EditorWindow() const;
  /// A node with a modifier on it, which in this scene is the skin.
  Node* SkinnedNode() const;
  /// A node of a figure's hierarchy; null when there is none.
  Node* SomeFigureNode();
  Point3 SomePoint();
  std::string SomeNode();
  ModifierKeys SomeKeys();
  View SomeView() { return kViews[Below(kViews.size())]; }

  Driver& driver_;
  std::filesystem::path folder_;
  std::filesystem::path start_;
  std::mt19937 random_;
  std::string last_;
  Area area_ = Area::kTimeAndSelection;
  std::array<int, kAreaCount> stepsIn_{};
  int unanswered_ = 0;  ///< Answers queued for what has not waited yet.
};

}  // namespace vantor::app
