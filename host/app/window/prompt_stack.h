// What the prompt line says.

#pragma once

#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vantor::app {

// A stack of prompts, and one timed message that hides them while its timer runs. The callback
// runs on each change and again when the timer ends, so that the owner can read Text anew.
class PromptStack {
 public:
  explicit PromptStack(std::function<void()> changed) : changed_(std::move(changed)) {
    timer_.setSingleShot(true);
    timer_.callOnTimeout(changed_);
  }

  /// Empty when nothing has been pushed.
  std::string Text() const {
    return timer_.isActive() ? timed_ : stack_.empty() ? "" : stack_.back();
  }

  void Push(std::string text) {
    // A timed message still running would hide the new prompt.
    timer_.stop();
    stack_.push_back(std::move(text));
    changed_();
  }
  void Pop() {
    // Popping an empty stack is allowed and only calls the callback.
    if (!stack_.empty()) stack_.pop_back();
    changed_();
  }
  void Clear() {
    stack_.clear();
    changed_();
  }
  void ShowFor(std::string text, std::chrono::milliseconds duration) {
    timed_ = std::move(text);
    timer_.start(duration);
    changed_();
  }

 private:
  std::function<void()> changed_;
  std::vector<std::string> stack_;
  std::string timed_;
  QTimer timer_;
};

}  // namespace vantor::app
