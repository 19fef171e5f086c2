// What the skin's undo records share.
//
// A record holds whole copies, never differences: the state before the edit, and the state that it
// found when it was last undone.

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "host/scene/hold.h"
#include "skin/modifier/skin_mod.h"
#include "skin/resources/strings.h"

namespace vantor::carnelle {

/// What a record counts against the history's budget besides what it holds.
inline constexpr std::size_t kRecordOverhead = 48;

/// What the records of a fixed size count against the budget, whatever they hold.
inline constexpr std::size_t kTreeCopyBytes = 308152;
inline constexpr std::size_t kMuscleBytes = 340300;
inline constexpr std::size_t kSectionListsBytes = 6224;
inline constexpr std::size_t kSectionPointsBytes = 424;
inline constexpr std::size_t kAttachmentSetBytes = 960640;

template <typename State>
class SkinRestore : public RestoreObj {
 public:
  void Restore(bool isUndo) final {
    if (isUndo) redo_.emplace(Capture());
    Apply(*undo_);
  }
  void Redo() final {
    if (redo_) Apply(*redo_);
  }
  void EndHold() override { skin_->objectFlags.Clear(ObjectFlag::kHeld); }
  std::string Description() const final { return LoadResString(label_); }

 protected:
  /// The derived constructor ends with `Remember`.
  SkinRestore(SkinMod& skin, StringId label) : skin_(&skin), label_(label) {}
  void Remember() { undo_.emplace(Capture()); }

  virtual State Capture() const = 0;
  /// Skips whatever is gone by now, and notifies.
  virtual void Apply(const State& state) = 0;

  SkinMod& Skin() const { return *skin_; }
  const State& Saved() const { return *undo_; }
  /// False while `Remember` is still capturing.
  bool HasSaved() const { return undo_.has_value(); }

 private:
  Pin<SkinMod> skin_;
  StringId label_;
  std::optional<State> undo_;
  std::optional<State> redo_;
};

/// Makes a record and puts it into the hold, if records are wanted.
template <typename Record, typename... Arguments>
void PutRecord(Arguments&&... arguments) {
  if (theHold.Holding())
    theHold.Put(std::make_unique<Record>(std::forward<Arguments>(arguments)...));
}

}  // namespace vantor::carnelle
