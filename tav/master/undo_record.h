// Undo of a figure. A record exchanges whole states, so no edit needs an inverse.
#pragma once

#include <memory>
#include <vector>

#include "host/geom/bit_array.h"
#include "host/scene/hold.h"
#include "host/scene/reference.h"
#include "tav/master/figure_master.h"
#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

/// Which keys and footsteps are selected.
class KeySelectionSnapshot {
 public:
  explicit KeySelectionSnapshot(const FigureRecord& figure);
  void Apply(FigureRecord& figure) const;

 private:
  std::vector<BitArray> keys_;  ///< By `kKeyedParts`.
  BitArray stepStarts_;
  BitArray stepEnds_;
};

class FigureUndoRecord final : public RestoreObj {
 public:
  FigureUndoRecord(FigureMaster& master, UndoScope scope);
  ~FigureUndoRecord() override;

  void Restore(bool isUndo) override;
  void Redo() override;
  void EndHold() override;
  std::size_t Size() const override;

 private:
  struct State;

  std::unique_ptr<State> Capture() const;
  void Apply(const State& state);
  void RefreshPages() const;
  void ShowPlacingPrompt() const;
  void WithdrawUndoCopy();

  Pin<FigureMaster> master_;
  UndoScope scope_;
  bool pasting_;
  std::unique_ptr<State> before_;
  std::unique_ptr<State> after_;
};

/// `AniCopyFigure`, and also the head, neck and pelvis values that it leaves out.
void CopyPoseAndStructure(FigureRecord& to, const FigureRecord& from);

/// That and the motion. The reference copy of `to` becomes out of date.
void CopyWholeFigure(FigureRecord& to, const FigureRecord& from);

/// What the end of creation does to a figure: its posture becomes the pose of figure mode.
void FinishCreatedPose(FigureRecord& figure);

}  // namespace vantor::tav
