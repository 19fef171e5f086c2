#include "host/scene/keyed_transform.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "host/geom/affine_parts.h"
#include "host/geom/scene_number.h"
#include "host/scene/hold.h"
#include "host/scene/time_settings.h"

namespace vantor {
namespace {

constexpr ChunkId kToParentChunk = 1;
constexpr ChunkId kKeyChunk = 2;

Matrix3 Interpolate(const Matrix3& from, const Matrix3& to, float t) {
  const AffineParts a = decomp_affine(from);
  const AffineParts b = decomp_affine(to);
  return AffineParts{Lerp(a.translation, b.translation, t), Slerp(a.rotation, b.rotation, t),
                     Lerp(a.scale, b.scale, t)}
      .MakeMatrix();
}

}  // namespace

Matrix3 KeyedTransform::KeyedValue(TimeValue t, Interval& valid) const {
  const auto& keys = state_.keys;
  if (!IsAnimated()) return keys.begin()->second;

  const auto after = keys.upper_bound(t);
  if (after == keys.begin()) {
    valid &= {kEarliestTime, after->first};
    return after->second;
  }
  const auto before = std::prev(after);
  if (after == keys.end()) {
    valid &= {before->first, kLatestTime};
    return before->second;
  }
  valid &= Instant(t);
  if (t == before->first) return before->second;
  const double fraction = (double(t) - before->first) / (double(after->first) - before->first);
  return Interpolate(before->second, after->second, static_cast<float>(fraction));
}

void KeyedTransform::ComputeValue(TimeValue t, Matrix3& tm, Interval& valid, ValueMethod method) {
  const Matrix3 local = KeyedValue(t, valid) * state_.toParent;
  tm = method == ValueMethod::kWorld ? local * tm : local;
}

void KeyedTransform::ApplyValue(TimeValue t, const TransformEdit& edit) {
  Matrix3 world = edit.parentMatrix;
  Interval valid = kForever;
  ComputeValue(t, world, valid, ValueMethod::kWorld);
  SetValue(t, world * edit.InWorld(world.Translation()), edit.parentMatrix);
}

void KeyedTransform::SetValue(TimeValue t, const Matrix3& world, const Matrix3& parent) {
  const Matrix3 value = world * Inverse(state_.toParent * parent);
  State state = state_;
  if (Animating()) {
    state.keys[t] = value;
  } else if (!IsAnimated()) {
    state.keys.begin()->second = value;
  } else {
    Interval valid = kForever;
    const Matrix3 change = Inverse(KeyedValue(t, valid)) * value;
    for (auto& [time, key] : state.keys) key = key * change;
  }
  Change(std::move(state));
}

void KeyedTransform::ParentChanged(const Matrix3& oldParent, const Matrix3& newParent) {
  if (oldParent == newParent) return;
  Change({state_.keys, state_.toParent * oldParent * Inverse(newParent)});
}

bool KeyedTransform::State::IsHeld() const {
  // Even a short hierarchy of transforms with larger numbers leaves the floats, and what follows a
  // node goes back through its inverse, so no edit makes such a transform and no file brings one
  // in.
  const auto held = [](const auto& key) { return IsInvertibleInScene(key.second); };
  return IsInvertibleInScene(toParent) && std::ranges::all_of(keys, held);
}

void KeyedTransform::Change(State state) {
  if (!state.IsHeld()) return;

  const auto exchange = [self = Pin(this)](const State& next) {
    State previous = std::exchange(self->state_, next);
    self->NotifyDependents({.parts = kPartTransform});
    return previous;
  };
  HoldValue(exchange(state), exchange);
}

std::optional<TimeValue> KeyedTransform::NextKeyTime(TimeValue t, KeyDirection direction) const {
  const auto& keys = state_.keys;
  if (!IsAnimated()) return std::nullopt;
  if (direction == KeyDirection::kNext) {
    const auto after = keys.upper_bound(t);
    return after == keys.end() ? std::nullopt : std::optional(after->first);
  }
  const auto notBefore = keys.lower_bound(t);
  return notBefore == keys.begin() ? std::nullopt : std::optional(std::prev(notBefore)->first);
}

int KeyedTransform::CollectKeyTimes(std::vector<TimeValue>& times, Interval span) const {
  if (!IsAnimated()) return 0;
  int before = 0;
  for (const auto& [time, key] : state_.keys) {
    if (span.Contains(time)) times.push_back(time);
    if (time < span.start) ++before;
  }
  return before;
}

void KeyedTransform::DeleteKeyAt(TimeValue t) {
  if (!IsKeyAt(t)) return;
  State state = state_;
  state.keys.erase(t);
  Change(std::move(state));
}

ReferenceTarget* KeyedTransform::Clone(RemapDir&) {
  auto* clone = new KeyedTransform;
  clone->state_ = state_;
  return clone;
}

IOResult KeyedTransform::Save(ISave& save) {
  save.WriteChunk(kToParentChunk, state_.toParent);
  for (const auto& [time, key] : state_.keys) save.WriteChunk(kKeyChunk, time, key);
  return save.Result();
}

IOResult KeyedTransform::Load(ILoad& load) {
  State state{.keys = {}};
  const IOResult result = load.ForEachChunk([&](ChunkId id) {
    if (id == kToParentChunk) return load.Read(state.toParent);
    if (id != kKeyChunk) return IOResult::kOk;
    TimeValue time = 0;
    return load.Read(time) == IOResult::kOk ? load.Read(state.keys[time]) : IOResult::kError;
  });
  if (result != IOResult::kOk || state.keys.empty() || !state.IsHeld()) return IOResult::kError;
  state_ = std::move(state);
  return IOResult::kOk;
}

}  // namespace vantor
