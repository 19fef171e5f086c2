// A person who does whatever the window lets them, at random but from a seed, so that a run can be
// repeated step by step.
//
// It knows only what anyone sees: the open pages and dialogs with their enabled controls, the
// viewports, the track view, the nodes by name, time, selection, undo and files. Whatever waits for
// an answer, a modal dialog or a file dialog, gets one of the same kind.

#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "host/app/replay/driver.h"

namespace vantor::app {

class RandomUser {
 public:
  /// Saves and opens in `folder`; opens `start` again when everything has gone from the scene.
  RandomUser(Driver& driver, std::filesystem::path folder, std::filesystem::path start,
             unsigned seed);

  /// One action. An action that the program refuses, as it would refuse a person, is no fault.
  void Step();

  /// What the last step did, for a report.
  const std::string& LastAction() const { return last_; }

 private:
  int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  float Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }
  bool OneIn(int count) { return Below(count) == 0; }

  /// Something on a page or in a dialog; false when nothing there can be worked.
  bool WorkControl(bool inModal);
  void Answer();
  void AnswerLater();
  void Mouse();
  void Tracks();
  void Nodes();
  void Files();
  void Transform();

  Point3 SomePoint();
  std::string SomeNode();
  ModifierKeys SomeKeys();
  View SomeView() { return kViews[Below(kViews.size())]; }

  Driver& driver_;
  std::filesystem::path folder_;
  std::filesystem::path start_;
  std::mt19937 random_;
  std::string last_;
  int unanswered_ = 0;  ///< Answers queued for what has not waited yet.
};

}  // namespace vantor::app
