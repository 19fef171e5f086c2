// One link in a scene file and in a settings file. Both hold its rest pose, so that a loaded link
// deforms as the saved one did without a new set-up.

#include <cmath>
#include <cstdint>
#include <string>

#include "skin/deform/links/link.h"
#include "skin/deform/storage/stored_values.h"

namespace vantor::carnelle {
namespace {

constexpr ChunkId kJointParamsChunk = 12805;
constexpr ChunkId kBaseChunk = 12806;
constexpr ChunkId kFirstListChunk = 12807;
constexpr ChunkId kSecondListChunk = 12808;
constexpr ChunkId kFalloffChunk = 12818;
constexpr ChunkId kMuscleChunk = 12821;
constexpr ChunkId kScaleParamsChunk = 12822;  // These two may be absent.
constexpr ChunkId kRestScaleChunk = 12823;

// Inside the base chunk.
constexpr ChunkId kPlaceChunk = 9472;
constexpr ChunkId kRestWorldChunk = 9473;
constexpr ChunkId kRestLocalChunk = 9474;
constexpr ChunkId kAxisFrameChunk = 9475;
constexpr ChunkId kRestBoneChunk = 9476;
constexpr ChunkId kRestLocalRotationChunk = 9477;
constexpr ChunkId kRestSwingChunk = 9478;
constexpr ChunkId kRestChainChunk = 9479;
constexpr ChunkId kAxisFrameInverseChunk = 9488;
constexpr ChunkId kNodeOffsetChunk = 9489;

/// The rest frames, and the turn from the link's frame to its node's.
bool HasRigidFrames(const LinkBase& link) {
  return IsRigidFrame(link.restWorld) && IsRigidFrame(link.restLocal) &&
         IsRigidFrame(Matrix44::FromMatrix3(link.nodeOffset));
}

/// Calls `visit(id, value)` for the rest frames and rotations, in the order of both files.
void ForEachRestValue(auto& link, const auto& visit) {
  visit(kRestWorldChunk, link.restWorld);
  visit(kRestLocalChunk, link.restLocal);
  visit(kAxisFrameChunk, link.axisFrame);
  visit(kRestBoneChunk, link.restBone);
  visit(kRestLocalRotationChunk, link.restLocalRotation);
  visit(kRestSwingChunk, link.restSwing);
  visit(kRestChainChunk, link.restChain);
  visit(kAxisFrameInverseChunk, link.axisFrameInverse);
}

void PutState(ISave& out, const LinkBase& link) {
  Put(out, StoredSwitch(link.continuous), static_cast<std::int16_t>(link.state));
}

bool GetState(ILoad& in, LinkBase& link) {
  std::int16_t state = 0;
  if (!GetSwitch(in, link.continuous) || !Get(in, state)) return false;
  link.state = static_cast<LinkState>(state);
  return link.state >= LinkState::kInactive && link.state <= LinkState::kActive;
}

void PutPlace(ISave& out, const LinkBase& link) {
  const auto& [parent, child, next, previous] = link.treeIndices;
  Put(out, parent, child, next, previous, link.restTwist, link.restTwistSum);
}

bool GetPlace(ILoad& in, LinkBase& link) {
  auto& [parent, child, next, previous] = link.treeIndices;
  return Get(in, parent, child, next, previous, link.restTwist, link.restTwistSum);
}

void PutJointParams(ISave& out, const Link& link) {
  Put(out, link.bendBias, link.twistBias, link.bendTension, link.twistTension, link.bulgeWeight);
}

bool GetJointParams(ILoad& in, Link& link) {
  return Get(in, link.bendBias, link.twistBias, link.bendTension, link.twistTension,
             link.bulgeWeight);
}

void PutScaleParams(ISave& out, const Link& link) {
  constexpr std::uint16_t kReserved = 0;
  Put(out, link.radialScale, link.blendBias, link.blendRange, link.effectiveScale,
      static_cast<std::uint16_t>(link.paramFlags.Bits()), kReserved);
}

bool GetScaleParams(ILoad& in, Link& link) {
  std::uint16_t flags = 0;
  std::uint16_t reserved = 0;
  if (!Get(in, link.radialScale, link.blendBias, link.blendRange, link.effectiveScale, flags,
           reserved)) {
    return false;
  }
  link.paramFlags = Flags<ParamFlag>::FromBits(flags);
  return true;
}

void PutFalloffs(ISave& out, const Link& link) {
  Put(out, StoredSwitch(link.startPlane.enabled), StoredSwitch(link.endPlane.enabled));
  for (const Falloff& f : link.falloff) Put(out, f.start, f.end, f.control1, f.control2);
}

bool GetFalloffs(ILoad& in, Link& link) {
  const auto get = [&](Falloff& f) { return Get(in, f.start, f.end, f.control1, f.control2); };
  return GetSwitch(in, link.startPlane.enabled) && GetSwitch(in, link.endPlane.enabled) &&
         get(link.falloff[kLinkStart]) && get(link.falloff[kLinkEnd]);
}

/// The count is only a divisor for the mean distance, and re-attaching by hand can leave it below
/// 0. It is kept far enough from the limits of an int for any number of points to be added.
bool SetAttachedCount(Link& link, double count) {
  constexpr double kMostPoints = 1 << 30;
  if (std::abs(count) > kMostPoints) return false;
  link.attachedCount = static_cast<int>(count);
  return true;
}

bool LoadJointParams(ILoad& load, Link& link) {
  float count = 0.0f;  // A float in scene files only.
  return GetJointParams(load, link) && Get(load, link.distanceSum, count) &&
         SetAttachedCount(link, count);
}

}  // namespace

IOResult LinkBase::Save(ISave& save) const {
  InChunk(save, kPlaceChunk, [&] {
    PutState(save, *this);
    PutPlace(save, *this);
  });
  ForEachRestValue(*this, [&](ChunkId id, const auto& value) {
    InChunk(save, id, [&] { SaveChunk(save, value); });
  });
  return save.WriteChunk(kNodeOffsetChunk, nodeOffset);
}

IOResult LinkBase::Load(ILoad& load) {
  const IOResult result = load.ForEachChunk([&](ChunkId id) {
    if (id == kPlaceChunk) return ResultOf(GetState(load, *this) && GetPlace(load, *this));
    if (id == kNodeOffsetChunk) return ResultOf(Get(load, nodeOffset));
    IOResult read = IOResult::kOk;
    ForEachRestValue(*this, [&](ChunkId own, auto& value) {
      if (id == own) read = LoadChunk(load, value);
    });
    return read;
  });
  return ResultOf(Succeeded(result) && HasRigidFrames(*this));
}

bool LinkBase::WriteCrn(ISave& file) const {
  PutPlace(file, *this);
  ForEachRestValue(*this, [&](ChunkId, const auto& value) { Put(file, value); });
  return Put(file, nodeOffset);
}

bool LinkBase::ReadCrn(ILoad& file) {
  bool read = GetPlace(file, *this);
  ForEachRestValue(*this, [&](ChunkId, auto& value) { read = read && Get(file, value); });
  return read && Get(file, nodeOffset) && HasRigidFrames(*this);
}

IOResult Link::Save(ISave& save) const {
  InChunk(save, kJointParamsChunk, [&] {
    PutJointParams(save, *this);
    Put(save, distanceSum, static_cast<float>(attachedCount));
  });
  InChunk(save, kFalloffChunk, [&] { PutFalloffs(save, *this); });
  InChunk(save, kBaseChunk, [&] { return LinkBase::Save(save); });
  InChunk(save, kFirstListChunk, [&] { return sections[kFirstList].Save(save); });
  InChunk(save, kSecondListChunk, [&] { return sections[kSecondList].Save(save); });
  InChunk(save, kMuscleChunk, [&] { return muscle.Save(save); });
  InChunk(save, kScaleParamsChunk, [&] { PutScaleParams(save, *this); });
  if (restNodeScale) save.WriteChunk(kRestScaleChunk, *restNodeScale);
  return save.Result();
}

IOResult Link::Load(ILoad& load) {
  node = nullptr;
  return load.ForEachChunk([&](ChunkId id) {
    switch (id) {
      case kJointParamsChunk:
        return ResultOf(LoadJointParams(load, *this));
      case kFalloffChunk:
        return ResultOf(GetFalloffs(load, *this));
      case kBaseChunk:
        return LinkBase::Load(load);
      case kFirstListChunk:
        return sections[kFirstList].Load(load);
      case kSecondListChunk:
        return sections[kSecondList].Load(load);
      case kMuscleChunk:
        return muscle.Load(load);
      case kScaleParamsChunk:
        return ResultOf(GetScaleParams(load, *this));
      case kRestScaleChunk:
        return ResultOf(Get(load, restNodeScale.emplace()));
      default:
        return IOResult::kOk;
    }
  });
}

bool Link::WriteCrn(ISave& file) const {
  Put(file, static_cast<std::int32_t>(name.size() + 1));
  PutText(file, name);
  PutState(file, *this);
  PutJointParams(file, *this);
  PutScaleParams(file, *this);
  Put(file, distanceSum, attachedCount);
  PutFalloffs(file, *this);
  return LinkBase::WriteCrn(file) && sections[kFirstList].WriteTagged(file) &&
         sections[kSecondList].WriteTagged(file) && muscle.WriteFile(file);
}

bool Link::ReadCrn(ILoad& file) {
  std::int32_t nameSize = 0;
  std::string text;
  if (!Get(file, nameSize) || nameSize > kMaxLinkNameLength + 1) return false;
  if (!GetText(file, nameSize, text)) return false;
  SetName(text);
  std::int32_t count = 0;
  return GetState(file, *this) && GetJointParams(file, *this) && GetScaleParams(file, *this) &&
         Get(file, distanceSum, count) && SetAttachedCount(*this, count) &&
         GetFalloffs(file, *this) && LinkBase::ReadCrn(file) &&
         sections[kFirstList].ReadTagged(file) && sections[kSecondList].ReadTagged(file) &&
         muscle.ReadFile(file);
}

}  // namespace vantor::carnelle
