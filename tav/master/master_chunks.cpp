// A master in the scene file: the counts from which its record is rebuilt, the ids of its nodes,
// and then the record's own chunks.

#include <algorithm>
#include <array>
#include <cstdint>

#include "tav/master/figure_master.h"
#include "tav/master/load_callback.h"
#include "tav/motion/figure/construction.h"
#include "tav/motion/files/consistency.h"
#include "tav/motion/files/file_version.h"
#include "tav/motion/files/scene_chunks.h"

namespace vantor::tav {
namespace {

// ReadChunk hands every other id to the record's own loader, so the record's chunks must not use
// these values.
enum MasterChunk : ChunkId {
  kStructureChunk = 0x100,
  kVersionChunk = 0x101,
  kNodesChunk = 0x110,
  kFollowChunk = 0x111,
};

constexpr IOResult OkIf(bool condition) { return condition ? IOResult::kOk : IOResult::kError; }

/// The structure chunk. It also fixes how many ids the nodes chunk has for each part.
struct StoredStructure {
  // Written in index order but read in the order of TrackParts, so the two orders must agree.
  std::array<std::int32_t, kTrackCount> links{};
  std::int32_t fingers = 0;
  std::int32_t toes = 0;
  float height = 0;

  int Links(BodyPart part) const { return links[PartIndex(part)]; }

  // The number of ids that the nodes chunk holds for a part. Digit tracks count links per digit: 3
  // links and 5 fingers make 15 ids. They are tested before the other tracks because they are
  // tracks themselves. Markers other than digit ends have one id.
  int IdCount(BodyPart part) const {
    if (IsDigitPart(part)) return Links(part) * (IsArmPart(part) ? fingers : toes);
    if (IsTrack(part)) return Links(part);
    if (part == BodyPart::kLeftFingerEnds || part == BodyPart::kRightFingerEnds) return fingers;
    return part == BodyPart::kLeftToeEnds || part == BodyPart::kRightToeEnds ? toes : 1;
  }

  // Checked before the counts size the record or drive the loops over ids, so a damaged file
  // cannot ask for negative or huge numbers. A height that is not a number fails as well, since it
  // is not greater than zero.
  bool IsPossible() const {
    const auto within = [](int count, int most) { return count >= 0 && count <= most; };
    const auto fits = [&](BodyPart part) { return within(Links(part), MostLinks(part)); };
    return std::ranges::all_of(TrackParts(), fits) && within(fingers, kMaxDigits) &&
           within(toes, kMaxDigits) && Links(BodyPart::kSpine) > 0 && height > 0;
  }

  // Digits are limb parts too, so the inner test picks their smaller group out. Tracks that are
  // neither limbs nor chains have at most one link.
  static int MostLinks(BodyPart part) {
    if (IsLimbPart(part)) return IsDigitPart(part) ? kMaxDigitLinks : kMaxLimbLinks;
    const bool isChain =
        part == BodyPart::kSpine || part == BodyPart::kTail || part == BodyPart::kNeck;
    return isChain ? kMaxChainValues / kValuesPerChainLink : 1;
  }
};

/// The file has one count of digits for both sides; ids of -1 pad out a side that has fewer.
StoredStructure StructureOf(const FigureRecord& figure) {
  StoredStructure structure{
      .fingers = std::max(figure.NumFingers(kRight), figure.NumFingers(kLeft)),
      .toes = std::max(figure.NumToes(kRight), figure.NumToes(kLeft)),
      .height = AniFigureHeight(figure)};
  // Each side keeps its own link counts; only the digit counts are shared.
  for (const BodyPart part : TrackParts()) structure.links[PartIndex(part)] = figure.NumLinks(part);
  return structure;
}

void WriteStructure(ISave& save, const StoredStructure& structure) {
  const ScopedChunk chunk(save, kStructureChunk);
  for (const std::int32_t count : structure.links) save.Write(count);
  save.Write(structure.fingers);
  save.Write(structure.toes);
  save.Write(structure.height);
}

void WriteNodes(ISave& save, const FigureMaster& master, const StoredStructure& structure) {
  const ScopedChunk chunk(save, kNodesChunk);
  // ReadNodes depends on this order of parts and on IdCount giving the same numbers when reading.
  for (const BodyPart part : AllParts()) {
    for (int link = 0; link < structure.IdCount(part); ++link) {
      save.Write(save.GetRefID(master.NodeOf(part, link)));
    }
  }
}

void WriteFollowNodes(ISave& save, const FigureMaster& master) {
  const ScopedChunk chunk(save, kFollowChunk);
  for (const Node* followed : master.followNodes) {
    // The flag tells the reader whether an id follows; an empty entry is the flag alone.
    save.Write(std::int32_t{followed != nullptr});
    if (followed) save.Write(save.GetRefID(followed));
  }
}

// Rebuilds the master chunk by chunk. The version decides how the structure is read, the structure
// creates the record, and the nodes chunk needs the counts kept from it. Results that matter after
// loading go to the callback object, which outlives the reader.
class MasterReader {
 public:
  MasterReader(FigureMaster& master, ILoad& load, FigureMasterLoadCallback& repair)
      : master_(master), load_(load), repair_(repair) {}

  IOResult ReadChunk(ChunkId id) {
    // Version and structure are refused once a record exists. This keeps the version ahead of the
    // structure that depends on it and stops a second structure from replacing the record.
    if (id == kVersionChunk) return OkIf(!master_.HasFigureRecord() && ReadVersion());
    if (id == kStructureChunk) return OkIf(!master_.HasFigureRecord() && ReadStructure());
    if (id == kFollowChunk) return OkIf(ReadFollowNodes());
    // From here on the chunks need the record or its counts, so a file that has them before the
    // structure fails.
    if (!master_.HasFigureRecord()) return IOResult::kError;
    if (id == kNodesChunk) return OkIf(ReadNodes());
    return LoadFigureSceneChunk(master_.Figure(), load_, id);
  }

 private:
  bool Read(auto&... values) { return load_.Read(values...) == IOResult::kOk; }
  bool HasNeckCount() const { return repair_.version != MasterChunkVersion::kWithoutNeck; }

  bool ReadVersion() {
    std::int32_t version = 0;
    if (!Read(version)) return false;
    // Stored before the range test; any integer may be held by the enum, and the test then rejects
    // values outside the known layouts.
    repair_.version = MasterChunkVersion{version};
    return repair_.version >= MasterChunkVersion::kWithoutNeck &&
           repair_.version <= MasterChunkVersion::kCurrent;
  }

  bool ReadStructure() {
    StoredStructure& s = structure_;
    for (const BodyPart part : TrackParts()) {
      // Files without a version have no neck count. Reading one would take the next part's count
      // for it and shift all that follow. The neck stays at zero instead, which also makes
      // ReadNodes expect no neck ids.
      if ((part != BodyPart::kNeck || HasNeckCount()) && !Read(s.links[PartIndex(part)]))
        return false;
    }
    if (!Read(s.fingers, s.toes, s.height) || !s.IsPossible()) return false;
    // An old figure gets a neck if the pages are there to make its node.
    const int neckLinks = HasNeckCount() ? s.Links(BodyPart::kNeck) : PanelsOpen() ? 1 : 0;
    FigureMaster::InitFirstUseDefaults();
    // Arms are passed only as present or not, and leg links are taken from the right side. The
    // left counts still set how many ids ReadNodes expects.
    master_.figureRecord = std::make_unique<FigureRecord>(
        0.f, 0.f, 0.f, s.height, 0.f, neckLinks, s.Links(BodyPart::kSpine),
        s.Links(BodyPart::kTail), s.Links(BodyPart::kRightArm) > 0, s.Links(BodyPart::kRightLeg),
        s.fingers, s.toes, true);
    return true;
  }

  bool ReadNode(Node*& slot) {
    RefId id = kNoRef;
    if (!Read(id)) return false;
    // The host fills the slot later, so the pointer cannot be tested here, and the slot has to
    // stay at its address until then. The ownership test waits for the callback.
    load_.RecordBackpatch(id, slot);
    return true;
  }

  bool ReadNodes() {
    for (const BodyPart part : PartsBetween(0, PartIndex(BodyPart::kTailEnd))) {
      for (int link = 0; link < structure_.IdCount(part); ++link) {
        if (!ReadNode(master_.nodes.Slot({part, link}))) return false;
      }
    }
    // In the oldest layout the marker's id stands just before that of the tail end. Skipping it
    // would put the marker into the tail end's slot.
    if (!HasNeckCount() && !ReadNode(repair_.ObsoleteGroupNode)) return false;
    if (!ReadNode(master_.nodes.Slot({BodyPart::kTailEnd}))) return false;
    // Only the current layout has a head end to read.
    return repair_.version != MasterChunkVersion::kCurrent ||
           ReadNode(master_.nodes.Slot({BodyPart::kHeadEnd}));
  }

  // The ids repeat references of the limbs' controllers, which enter the nodes as the host restores
  // them. A node that no controller references must not be kept: its deletion would go unheard.
  bool ReadFollowNodes() {
    return std::ranges::all_of(kFollowLimbs, [&](BodyPart) {
      std::int32_t present = 0;
      RefId id = kNoRef;
      // The id is read only to move past it; the value is dropped.
      return Read(present) && (present == 0 || Read(id));
    });
  }

  FigureMaster& master_;
  ILoad& load_;
  FigureMasterLoadCallback& repair_;
  StoredStructure structure_;
};

}  // namespace

IOResult FigureMaster::Save(ISave& save) {
  if (!figureRecord) return IOResult::kError;
  // The version follows from the nodes present: without a head end node the file is marked
  // kWithoutHeadEnd, and the reader then asks for no such id.
  const auto version = NodeOf(BodyPart::kHeadEnd) ? MasterChunkVersion::kCurrent
                                                  : MasterChunkVersion::kWithoutHeadEnd;
  const StoredStructure structure = StructureOf(Figure());
  save.WriteChunk(kVersionChunk, static_cast<std::int32_t>(version));
  WriteStructure(save, structure);
  WriteNodes(save, *this, structure);
  WriteFollowNodes(save, *this);
  // While nodes are pending, a finished copy supplies the record's chunks and the live figure is
  // left as it is.
  const IOResult result =
      nodesPending ? SaveFigureToScene(*FinishedCopy(), save) : SaveFigureToScene(Figure(), save);
  // The results of the single writes above are not looked at, so the stream is asked for its
  // overall result here.
  return result == IOResult::kOk ? save.Result() : result;
}

IOResult FigureMaster::Load(ILoad& load) {
  auto repair = std::make_unique<FigureMasterLoadCallback>(*this);
  MasterReader reader(*this, load, *repair);
  // Moving the pointer does not move the object, so the reader's reference to it stays valid while
  // the host owns it.
  load.RegisterPostLoadCallback(std::move(repair));
  const FileVersionScope fileVersion;
  const IOResult result = load.ForEachChunk([&](ChunkId id) { return reader.ReadChunk(id); });
  if (result != IOResult::kOk) return result;
  // A file without a structure chunk reads without error but leaves no record, so that is tested
  // before the motion is.
  return OkIf(figureRecord && MotionIsConsistent(Figure()));
}

}  // namespace vantor::tav
