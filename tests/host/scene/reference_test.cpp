/*
 * Checks how reference targets pass notifications on, when they are deleted and how loops are
 * refused, with a probe that counts what it hears. The tests wire probes together through
 * MakeRefByID, which lands in the probe's slots, then notify, drop references or try to close a
 * loop. A target is held either by a Pin or by the slots of other probes, and the deletion tests
 * turn on which of those goes last.
 */
#include "host/scene/reference.h"

#include <array>
#include <functional>

#include <gtest/gtest.h>

namespace vantor {
namespace {

class Probe final : public ReferenceTarget {
 public:
  explicit Probe(bool* deleted = nullptr) : deleted_(deleted) {}
  ~Probe() override {
    if (deleted_) *deleted_ = true;
  }

  ReferenceTarget* Clone(RemapDir&) override { return new Probe; }
  void SetReference(int slot, ReferenceTarget* target) override { slots.at(slot) = target; }
  void OnRefChanged(ReferenceTarget&, const Notification&) override {
    ++heard;
    if (onChange) onChange();
  }

  std::array<ReferenceTarget*, 2> slots{};
  int heard = 0;
  std::function<void()> onChange;

 private:
  bool* deleted_;
};

TEST(References, AChangeCrossesEachReferenceOnce) {
  const Pin source(new Probe), left(new Probe), right(new Probe), join(new Probe), top(new Probe);
  left->MakeRefByID(0, *source);
  left->MakeRefByID(1, *source);
  right->MakeRefByID(0, *source);
  join->MakeRefByID(0, *left);
  join->MakeRefByID(1, *right);
  top->MakeRefByID(0, *join);
  const auto heard = [&] { return std::array{left->heard, right->heard, join->heard, top->heard}; };

  source->NotifyDependents();
  // Left holds source in two slots yet hears once; join hears once through left and once through
  // right, and top once although join heard twice.
  EXPECT_EQ(heard(), (std::array{1, 1, 2, 1}));
  source->NotifyDependents({.propagate = false});
  // Without propagation the count rises for the direct dependents alone, left and right, from 1 to
  // 2.
  EXPECT_EQ(heard(), (std::array{2, 2, 2, 1}));
  source->NotifyDependents({.filter = SuperClassId::kModifier});
  EXPECT_EQ(heard(), (std::array{2, 2, 2, 1}));
}

TEST(References, ATargetGoesWithItsLastReference) {
  bool deleted = false;
  Probe first, second;
  auto* target = new Probe(&deleted);
  target->NotifyDependents();  // Nobody has it yet; that must not be taken for its end.
  first.MakeRefByID(0, *target);
  second.MakeRefByID(1, *target);

  first.DeleteAllRefsFromMe();
  EXPECT_EQ(first.slots[0], nullptr);
  EXPECT_FALSE(deleted);
  second.DeleteReference(1);
  EXPECT_TRUE(deleted);
}

TEST(References, AHandlerMayDropReferencesAndNotifyInTurn) {
  bool deleted = false;
  Probe first, second;
  auto* target = new Probe(&deleted);
  first.MakeRefByID(0, *target);
  second.MakeRefByID(0, *target);
  first.onChange = [&] {
    // Both references go while target is still inside its own NotifyDependents, so its deletion
    // has to wait until that call unwinds, or the next line would use a dead object.
    first.DeleteAllRefsFromMe();
    second.DeleteAllRefsFromMe();
    target->NotifyDependents({.message = RefMessage::kRenamed});
  };

  target->NotifyDependents();
  EXPECT_EQ(second.heard, 0);
  EXPECT_TRUE(deleted);
}

TEST(References, OneThatWouldCloseACycleIsRefused) {
  const Pin a(new Probe), b(new Probe), c(new Probe);
  ASSERT_TRUE(a->MakeRefByID(0, *b) && b->MakeRefByID(0, *c));
  EXPECT_FALSE(c->MakeRefByID(0, *a));
  EXPECT_FALSE(c->MakeRefByID(0, *c));
  EXPECT_EQ(c->slots[0], nullptr);
}

}  // namespace
}  // namespace vantor
