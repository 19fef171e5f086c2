/*
 * Records changes between Begin and its closing call, and turns them into steps that can be undone
 * and redone. Open records share one vector, with the start of each nested hold kept in begins_.
 * Accepted ones move to done_, and undoing and redoing pass whole steps between done_ and undone_.
 */
#include "host/scene/hold.h"

#include <iterator>
#include <span>

namespace vantor {
namespace {

constexpr std::size_t kMostSteps = 200;
constexpr std::size_t kMostBytes = std::size_t{256} << 20;

using RecordSpan = std::span<const std::unique_ptr<RestoreObj>>;

// Newest first: if a value went 1, 2, 3 under two records, restoring 2 and then 1 ends at the
// start, while the other order would end at 2.
void RestoreBackwards(RecordSpan records, bool isUndo) {
  for (auto record = records.rbegin(); record != records.rend(); ++record) {
    (*record)->Restore(isUndo);
  }
}

void EndHolds(RecordSpan records) {
  for (const auto& record : records) record->EndHold();
}

}  // namespace

Hold theHold;

void Hold::Begin() { begins_.push_back(open_.size()); }

void Hold::Put(std::unique_ptr<RestoreObj> record) {
  if (Holding()) open_.push_back(std::move(record));
}

void Hold::Accept(std::string name) {
  // An inner hold only drops its mark, so its records pass to the hold around it and its name is
  // unused.
  if (Depth() > 1) return begins_.pop_back();
  Records records = CloseInnermost();
  if (records.empty()) return;

  EndHolds(records);
  if (name.empty()) name = records.front()->Description();
  undone_.clear();
  done_.push_back({std::move(name), std::move(records), ++lastRevision_});
  TrimHistory();
}

void Hold::Cancel() {
  const Records records = CloseInnermost();
  WhileRestoring([&] {
    RestoreBackwards(records, false);
    EndHolds(records);
  });
}

void Hold::Restore() {
  if (begins_.empty()) return;
  WhileRestoring([&] { RestoreBackwards(RecordSpan(open_).subspan(begins_.back()), false); });
}

void Hold::End() { EndHolds(CloseInnermost()); }

void Hold::Undo() {
  if (!CanUndo() || Restoring()) return;
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  WhileRestoring([&] { RestoreBackwards(undone_.back().records, true); });
}

void Hold::Redo() {
  if (!CanRedo() || Restoring()) return;
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  WhileRestoring([&] {
    for (const auto& record : done_.back().records) record->Redo();
  });
}

void Hold::Clear() {
  while (Depth() > 0) End();
  undone_.clear();
  done_.clear();
  // A fresh number, so the cleared state matches no earlier revision.
  baseRevision_ = ++lastRevision_;
}

void Hold::WhenRestored(std::function<void()> action) {
  if (Restoring()) {
    waiting_.push_back(std::move(action));
  } else {
    action();
  }
}

Hold::Records Hold::CloseInnermost() {
  if (begins_.empty()) return {};
  const auto first = open_.begin() + static_cast<std::ptrdiff_t>(begins_.back());
  Records records(std::make_move_iterator(first), std::make_move_iterator(open_.end()));
  open_.erase(first, open_.end());
  begins_.pop_back();
  return records;
}

void Hold::WhileRestoring(const std::function<void()>& restore) {
  const bool outer = std::exchange(restoring_, true);
  restore();
  restoring_ = outer;
  if (outer) return;
  // Run after restoring_ is reset and from a list of their own, so an action may itself call
  // WhenRestored.
  for (const auto& action : std::exchange(waiting_, {})) action();
}

void Hold::TrimHistory() {
  std::size_t bytes = 0;
  std::size_t kept = 0;
  for (auto step = done_.rbegin(); step != done_.rend(); ++step, ++kept) {
    // Tested before a step is counted, so the newest is always kept, however large. With steps of
    // 100 MiB three stay, as the total passes 256 only with the third.
    if (kept == kMostSteps || bytes > kMostBytes) break;
    for (const auto& record : step->records) bytes += record->Size();
  }
  while (done_.size() > kept) {
    baseRevision_ = done_.front().revision;
    done_.pop_front();
  }
}

}  // namespace vantor
