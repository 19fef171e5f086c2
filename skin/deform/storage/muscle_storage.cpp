// Muscles in files. Only the targets are stored: rings are measured again, and partners found again
// from the limits.

#include <cstdint>
#include <utility>

#include "skin/deform/muscles/link_muscle.h"
#include "skin/deform/storage/stored_values.h"

namespace vantor::carnelle {
namespace {

constexpr ChunkId kRingChunk = 13920;
constexpr ChunkId kTargetChunk = 13921;
constexpr ChunkId kReachChunk = 13922;
constexpr ChunkId kSectionChunk = 13923;

constexpr std::int32_t kSectionFollows = 1;
constexpr std::int32_t kNoMoreSections = 0;

void PutReaches(ISave& out, const LinkMuscle& muscle) {
  constexpr float kReserved = 0.0f;
  Put(out, muscle.linkIndex, muscle.upPartner ? muscle.upDistance : 0,
      muscle.downPartner ? muscle.downDistance : 0);
  for (const MuscleReach* reach : {&muscle.twistReach, &muscle.bendReach, &muscle.stretchReach}) {
    Put(out, reach->fall, kReserved, reach->rise, kReserved, reach->lower, reach->peak,
        reach->upper);
  }
}

bool GetReach(ILoad& in, MuscleReach& reach) {
  std::uint32_t reserved = 0;  // Need not hold a number.
  return Get(in, reach.fall, reserved, reach.rise, reserved, reach.lower, reach.peak, reach.upper);
}

bool GetReaches(ILoad& in, LinkMuscle& muscle) {
  return Get(in, muscle.linkIndex, muscle.upDistance, muscle.downDistance) &&
         GetReach(in, muscle.twistReach) && GetReach(in, muscle.bendReach) &&
         GetReach(in, muscle.stretchReach);
}

void PutRing(ISave& out, const MuscleSection& section) {
  Put(out, section.position, section.scale, static_cast<std::int16_t>(section.Samples()));
}

bool GetRing(ILoad& in, MuscleSection& section) {
  std::int16_t samples = 0;
  if (!Get(in, section.position, section.scale, samples) || samples < 1) return false;
  section.SetSize(section.position, samples);
  return true;
}

void PutTarget(ISave& out, const MuscleTarget& target) {
  const auto& [own, second] = target.attach;
  Put(out, own.linkIndex, second.linkIndex, own.LocalPoint(), second.LocalPoint(), target.bendGain,
      target.twistGain, target.stretchGain);
}

bool GetTarget(ILoad& in, MuscleSection& section) {
  MuscleTarget target;
  auto& [own, second] = target.attach;
  if (!Get(in, own.linkIndex, second.linkIndex, own.distance, own.angle, own.u, second.distance,
           second.angle, second.u, target.bendGain, target.twistGain, target.stretchGain) ||
      !own.IsAlongItsCurve() || !second.IsAlongItsCurve()) {
    return false;
  }
  section.AddTargetNode(target);
  return true;
}

bool GetSection(ILoad& in, MuscleSection& section) {
  std::int16_t targets = 0;
  if (!GetRing(in, section) || !Get(in, targets) || targets < 0) return false;
  while (section.TargetCount() < targets) {
    if (!GetTarget(in, section)) return false;
  }
  return true;
}

void SaveSection(ISave& save, const MuscleSection& section) {
  const ScopedChunk container(save, kSectionChunk);
  InChunk(save, kRingChunk, [&] { PutRing(save, section); });
  for (const MuscleTarget& target : section.targets) {
    const ScopedChunk chunk(save, kTargetChunk);
    PutTarget(save, target);
  }
}

IOResult LoadSection(ILoad& load, MuscleSection& section) {
  const IOResult result = load.ForEachChunk([&](ChunkId id) {
    if (id == kRingChunk) return ResultOf(GetRing(load, section));
    return ResultOf(id != kTargetChunk || GetTarget(load, section));
  });
  return ResultOf(Succeeded(result) && section.Samples() > 0);
}

}  // namespace

bool LinkMuscle::WriteFile(ISave& file) const {
  PutReaches(file, *this);
  for (const MuscleSection& section : sections) {
    Put(file, kSectionFollows);
    PutRing(file, section);
    Put(file, static_cast<std::int16_t>(section.TargetCount()));
    for (const MuscleTarget& target : section.targets) PutTarget(file, target);
  }
  return Put(file, kNoMoreSections);
}

bool LinkMuscle::ReadFile(ILoad& file) {
  Clear();
  if (!GetReaches(file, *this)) return false;
  for (std::int32_t next = 0; Get(file, next);) {
    if (next == kNoMoreSections) return true;
    MuscleSection section;
    if (!GetSection(file, section)) break;
    Insert(std::move(section));
  }
  return false;
}

IOResult LinkMuscle::Save(ISave& save) const {
  InChunk(save, kReachChunk, [&] { PutReaches(save, *this); });
  for (const MuscleSection& section : sections) SaveSection(save, section);
  return save.Result();
}

IOResult LinkMuscle::Load(ILoad& load) {
  Clear();
  return load.ForEachChunk([&](ChunkId id) {
    if (id == kReachChunk) return ResultOf(GetReaches(load, *this));
    if (id != kSectionChunk) return IOResult::kOk;
    MuscleSection section;
    const IOResult result = LoadSection(load, section);
    if (Succeeded(result)) Insert(std::move(section));
    return result;
  });
}

}  // namespace vantor::carnelle
