// References: who depends on whom, who hears of a change, and who keeps whom alive.
//
// A maker has numbered slots, each holding a target or nothing. The maker stores the pointers, but
// changes them only through the operations here, which keep the host's own record of every
// reference. That record has no cycles. A target is made with `new`, and deleted when the last
// reference or `Pin` to it goes.
//
// A change travels from a target to its dependents and on to theirs before `NotifyDependents`
// returns. It crosses each reference once. A handler may notify in turn, and make or drop
// references.

#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "host/geom/interval.h"
#include "host/scene/animatable.h"

namespace vantor {

class ReferenceTarget;
class RemapDir;

enum class RefMessage {
  kTargetDeleted = 0x20,  ///< A node leaves the scene. Afterwards the host empties the slot.
  kChanged = 0x50,
  kForegroundChanged = 112,
  kSelectionChanged = 128,
  kEditBegins = 144,
  kEditEnds = 160,
  kModifierShown = 242,
  kModifierHidden = 243,
  kRenamed = 247,
};

/// Which aspects of the target a message is about: a set of the bits below.
using PartMask = std::uint32_t;
inline constexpr PartMask kPartNone = 0;
inline constexpr PartMask kPartTopology = 0x1;
inline constexpr PartMask kPartPoints = 0x2;
inline constexpr PartMask kPartSelection = 0x10;
inline constexpr PartMask kPartTransform = 0x800;
inline constexpr PartMask kPartAll = 0x9FF;

/// By default: everything changed, for all time, and everyone is to hear of it.
struct Notification {
  Interval interval = kForever;
  PartMask parts = kPartAll;
  RefMessage message = RefMessage::kChanged;
  std::optional<SuperClassId> filter = {};  ///< Only dependents of this kind hear it.
  bool propagate = true;
  std::uint64_t wave = 0;  ///< Set by the host: the same in all copies of one notification.
};

class ReferenceMaker : public Animatable {
 public:
  ~ReferenceMaker() override;

  /// For a maker that is never saved, such as a command mode.
  Class_ID ClassID() const override { return {}; }
  SuperClassId SuperClassID() const override { return {}; }

  virtual int NumRefs() const { return 0; }
  virtual ReferenceTarget* GetReference(int /*slot*/) const { return nullptr; }
  /// Called by the host alone. A damaged file may offer a target of any class: store null for a
  /// wrong one, and the file is refused.
  virtual void SetReference(int /*slot*/, ReferenceTarget*) {}

  virtual void OnRefChanged(ReferenceTarget&, const Notification&) {}

  /// Puts `target` in the slot, in place of what was there. The slot may lie beyond `NumRefs`.
  /// False, with nothing changed, if the target already depends on this maker.
  bool MakeRefByID(int slot, ReferenceTarget& target) { return ReplaceReference(slot, &target); }
  bool ReplaceReference(int slot, ReferenceTarget* target);
  void DeleteReference(int slot) { ReplaceReference(slot, nullptr); }
  void DeleteAllRefsFromMe();

  /// Whether a chain of references leads from this to `target`.
  bool References(const ReferenceTarget& target) const;

 private:
  friend class ReferenceTarget;

  std::vector<ReferenceTarget*> targets_;  ///< By slot.
};

class ReferenceTarget : public ReferenceMaker {
 public:
  /// One reference to this target.
  struct Dependent {
    ReferenceMaker* maker;
    int slot;

    friend bool operator==(const Dependent&, const Dependent&) = default;
  };

  ~ReferenceTarget() override;

  /// A new object equal to this one. What it references is cloned through `remap`.
  virtual ReferenceTarget* Clone(RemapDir& remap) = 0;

  void NotifyDependents(Notification notification = {});

  const std::vector<Dependent>& Dependents() const { return dependents_; }

 protected:
  /// Tells the dependents, unless this notification has been here already.
  void Broadcast(const Notification& notification);
  static std::uint64_t NewWave();

 private:
  friend class ReferenceMaker;
  template <typename>
  friend class Pin;

  void Deliver(ReferenceMaker& maker, const Notification& notification);
  void DeleteIfUnused();

  std::vector<Dependent> dependents_;
  int pins_ = 0;
  std::uint64_t lastWave_ = 0;
  std::optional<RefMessage> broadcasting_;
};

/// Keeps a target alive without depending on it, as an undo record must for what it restores.
template <typename Target>
class Pin {
 public:
  Pin() = default;
  explicit Pin(Target* target) : target_(target) {
    if (target_) ++Base()->pins_;
  }
  Pin(const Pin& other) : Pin(other.target_) {}
  Pin(Pin&& other) noexcept : target_(std::exchange(other.target_, nullptr)) {}
  Pin& operator=(Pin other) noexcept {
    std::swap(target_, other.target_);
    return *this;
  }
  ~Pin() {
    if (target_ && --Base()->pins_ == 0) Base()->DeleteIfUnused();
  }

  Target* Get() const { return target_; }
  Target* operator->() const { return target_; }
  Target& operator*() const { return *target_; }
  explicit operator bool() const { return target_ != nullptr; }

 private:
  ReferenceTarget* Base() const { return target_; }

  Target* target_ = nullptr;
};

}  // namespace vantor
