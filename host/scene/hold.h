// Undo. An edit opens the hold, puts a record of each thing before changing it, and then accepts
// the hold as one named step or cancels it.
//
// Holds nest: an inner one joins the step of the outermost. A hold may stay open across events, as
// it does during a drag. Closing a hold when none is open does nothing.

#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vantor {

/// What one edit is about to change. It should keep what it restores alive with a `Pin`.
class RestoreObj {
 public:
  virtual ~RestoreObj() = default;

  /// Puts the recorded state back, perhaps many times. With `isUndo` a `Redo` may follow, so the
  /// present state must be kept first.
  virtual void Restore(bool isUndo) = 0;
  virtual void Redo() = 0;

  /// The hold was accepted, cancelled or ended.
  virtual void EndHold() {}
  /// About how many bytes it holds; the history is cut to a budget.
  virtual std::size_t Size() const { return 1; }
  /// Names a step that was accepted without a name.
  virtual std::string Description() const { return {}; }
};

class Hold {
 public:
  void Begin();
  /// Whether records are wanted: a hold is open, and nothing is being restored.
  bool Holding() const { return !begins_.empty() && !Restoring() && suspensions_ == 0; }
  bool Restoring() const { return restoring_; }
  /// The number of open holds.
  int Depth() const { return static_cast<int>(begins_.size()); }

  /// Drops the record unless `Holding`.
  void Put(std::unique_ptr<RestoreObj> record);

  /// Keeps the changes. A hold without records leaves no step.
  void Accept(std::string name);
  /// Takes the changes of the innermost hold back, and closes it.
  void Cancel();
  /// Takes them back but stays open with its records, as before each step of a drag.
  void Restore();
  /// Keeps the changes of the innermost hold, and closes it without a step.
  void End();

  /// Not while a hold is open.
  bool CanUndo() const { return begins_.empty() && !done_.empty(); }
  bool CanRedo() const { return begins_.empty() && !undone_.empty(); }
  std::string UndoName() const { return done_.empty() ? "" : done_.back().name; }
  std::string RedoName() const { return undone_.empty() ? "" : undone_.back().name; }
  void Undo();
  void Redo();

  /// Forgets the history and any open hold.
  void Clear();

  /// Names the present place in the history; undoing back to a place gives its number again.
  std::uint64_t Revision() const { return done_.empty() ? baseRevision_ : done_.back().revision; }

  /// Runs `action` at once, or when the restoring under way has left everything consistent again.
  void WhenRestored(std::function<void()> action);

 private:
  friend class SuspendedHold;
  using Records = std::vector<std::unique_ptr<RestoreObj>>;

  struct Step {
    std::string name;
    Records records;
    std::uint64_t revision;
  };

  Records CloseInnermost();
  void WhileRestoring(const std::function<void()>& restore);
  void TrimHistory();

  Records open_;
  std::vector<std::size_t> begins_;  ///< For each open hold, its first record.
  std::deque<Step> done_;
  std::vector<Step> undone_;
  std::vector<std::function<void()>> waiting_;
  std::uint64_t baseRevision_ = 0;
  std::uint64_t lastRevision_ = 0;
  int suspensions_ = 0;
  bool restoring_ = false;
};

extern Hold theHold;

/// A hold that is accepted under its name at the end of the scope, unless it was cancelled.
class ScopedHold {
 public:
  explicit ScopedHold(std::string name) : name_(std::move(name)) { theHold.Begin(); }
  ~ScopedHold() {
    if (open_) theHold.Accept(std::move(name_));
  }
  ScopedHold(const ScopedHold&) = delete;
  ScopedHold& operator=(const ScopedHold&) = delete;

  void Cancel() {
    if (std::exchange(open_, false)) theHold.Cancel();
  }

 private:
  std::string name_;
  bool open_ = true;
};

/// Nothing is recorded during the scope.
class SuspendedHold {
 public:
  SuspendedHold() { ++theHold.suspensions_; }
  ~SuspendedHold() { --theHold.suspensions_; }
  SuspendedHold(const SuspendedHold&) = delete;
  SuspendedHold& operator=(const SuspendedHold&) = delete;
};

/// Records a state that is a plain value, if records are wanted. `exchange(value)` must put `value`
/// in place and return what was there.
template <typename Value, typename Exchange>
void HoldValue(Value before, Exchange exchange) {
  struct Record final : RestoreObj {
    Record(Value value, Exchange swap) : before(std::move(value)), exchange(std::move(swap)) {}
    void Restore(bool) override { after = exchange(before); }
    void Redo() override { exchange(after); }

    Value before;
    Value after = before;
    Exchange exchange;
  };
  if (theHold.Holding())
    theHold.Put(std::make_unique<Record>(std::move(before), std::move(exchange)));
}

}  // namespace vantor
