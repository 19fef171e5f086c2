// The points of a frame, to the bit: against those stored from an earlier build (sines, cosines and
// arc cosines are the platform's, Debian 12's), and those of the frame shared among threads
// against the frame on one thread.
//
// The skin bends, twists, bulges in two groups of rings, scales and stretches, and has muscles, one
// of which reaches down the chain to the next; some points are rigid. Its attachments are given
// outright, so that only the deformation is pinned, not how points find their links.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <span>
#include <vector>

#include <gmock/gmock.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_scheduler_observer.h>

#include "skin/deform/attach/point_sharing.h"
#include "skin/deform/math/quaternion.h"
#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

constexpr std::array<TimeValue, 4> kFrames = {100, 200, 300, 400};

/// A number in [0, 1) that wanders with `k`, the same on every machine.
float Wander(int k) {
  const float x = static_cast<float>(k) * 0.618034f;
  return x - std::floor(x);
}

/// A crooked chain of six bones.
void Crooked(Rig& rig) {
  rig.Chain(
      {{0, 0, 0}, {0, 0, 30}, {4, 0, 58}, {6, 3, 86}, {6, 8, 112}, {4, 12, 136}, {0, 15, 160}});
}

/// Each node bent and twisted, differently in each frame, the root too, so that the skin must
/// take the root's motion out; the last frame folds the joints far enough to meet their planes.
void PoseFrames(Rig& rig) {
  for (std::size_t frame = 0; frame < kFrames.size(); ++frame) {
    std::vector<Matrix3> turns;
    for (std::size_t node = 0; node < rig.nodes.size(); ++node) {
      const int k = static_cast<int>(frame * 17 + node * 5);
      const float fold = frame + 1 == kFrames.size() ? 1.6f : 0.5f;
      turns.push_back(RotateXMatrix(fold * (Wander(k) - 0.3f)) *
                      RotateYMatrix(0.6f * (Wander(k + 1) - 0.5f)) *
                      RotateZMatrix(0.9f * (Wander(k + 2) - 0.5f)));
    }
    rig.Pose(kFrames[frame], turns);
  }
}

/// Keys of wandering radius on every ring, and a second group in each first list that acts at a
/// pose 35 degrees away from the first.
void ShapeFlesh(musc& tree) {
  int k = 0;
  for (Link& link : tree.links) {
    if (!link.parent) continue;
    SectionGroup second = link.sections[kFirstList].groups.front();
    second.orientation = Quaternion::FromAxisDegrees({1, 0, 0}, 35.0f) *
                         link.sections[kFirstList].groups[0].orientation;
    link.sections[kFirstList].groups.push_back(second);
    for (CrossSectionList& list : link.sections) {
      for (SectionGroup& group : list.groups) {
        for (CrossSection& section : group.sections) {
          for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
            section.SetKeyAtAngle(degrees + 10.0f * Wander(k), 0.7f + 0.9f * Wander(k + 1));
            k += 2;
          }
        }
      }
    }
  }
  tree.set_radial_scale(1.3f, EditMode::kCurrent, 3);
  tree.table.Get(4)->SetPreserveVolume(true);
  tree.set_bend_bias(0.8f, EditMode::kCurrent, 2);
  tree.set_twist_tension(0.6f, EditMode::kCurrent, 4);
  tree.invalidate_all();
}

/// `rings` rings of 12 points on every bone, from just before its start to just past its end, and
/// a few points rigid on the root and on a bone.
std::vector<VertexAttachment> Attachments(const musc& tree, int rings) {
  std::vector<VertexAttachment> attachments;
  int k = 0;
  for (int index = 1; index < tree.table.Count(); ++index) {
    for (int ring = 0; ring < rings; ++ring) {
      const float u = ring == 0 ? 0.0f : static_cast<float>(ring) / static_cast<float>(rings - 1);
      for (int point = 0; point < 12; ++point, ++k) {
        attachments.push_back(
            {.weight = 1.0f,
             .distance = 3.0f + 2.0f * Wander(k),
             .angle = 30.0f * static_cast<float>(point) + 29.0f * Wander(k + 7),
             .u = u + 0.004f * (Wander(k + 3) - 0.5f) * (ring > 0 && ring < rings - 1),
             .linkIndex = index});
      }
    }
  }
  for (const int link : {0, 0, 3}) {
    attachments.push_back(
        {.distance = 2.0f + Wander(++k), .angle = -3.0f, .u = 4.0f, .linkIndex = -link});
  }
  return attachments;
}

/// The skin of the pinned frames, its attachments given outright.
struct PinnedSkin {
  explicit PinnedSkin(int rings) {
    Crooked(rig);
    skin.emplace(rig, 4, 4, 36);
    ShapeFlesh(*skin->tree);
    skin->AddMuscle(2, 3);
    skin->AddMuscle(4, 5, 3, 8);
    skin->tree->set_muscle_limit(2.5f, EditMode::kCurrent, 2, ChainDirection::kDown);
    skin->tree->store_rest();
    const Matrix3 objectTM = ScaleMatrix({1.5f, 1.5f, 1.5f}) * RotateZMatrix(0.3f) *
                             TranslationMatrix({5.0f, -2.0f, 1.0f});
    set.emplace(objectTM, Attachments(*skin->tree, rings), skin->tree->stamp,
                skin->tree->table.Count());
    PoseFrames(rig);
  }

  /// Every point of every frame, as the modifier deforms them.
  std::vector<Point3> Frames() { return FramesOf(std::span(&*set, 1)); }

  /// The same points cut into sets too small to be shared, each deformed whole on this thread:
  /// the frame that no cutting into chunks has touched.
  std::vector<Point3> UnsharedFrames() {
    constexpr std::size_t kSlice = 1000;
    const std::vector<VertexAttachment>& all = set->attachments;
    std::vector<AttachmentSet> slices;
    for (std::size_t begin = 0; begin < all.size(); begin += kSlice) {
      const std::size_t end = std::min(all.size(), begin + kSlice);
      slices.emplace_back(set->objectTM, std::vector(all.begin() + begin, all.begin() + end),
                          skin->tree->stamp, skin->tree->table.Count());
    }
    return FramesOf(slices);
  }

  std::vector<Point3> FramesOf(std::span<AttachmentSet> sets) {
    std::vector<Point3> all;
    for (const TimeValue t : kFrames) {
      skin->NodesMoved();
      Interval valid = kForever;
      skin->tree->update(t, valid, false, kDeformAll);
      for (AttachmentSet& each : sets) {
        each.MarkChangedLinks(*skin->tree);
        each.DeformWithRoot(nullptr, *skin->tree, t, kDeformAll);
        all.insert(all.end(), each.points.begin(), each.points.end());
      }
    }
    return all;
  }

  Rig rig;
  std::optional<Skin> skin;
  std::optional<AttachmentSet> set;
};

std::vector<std::uint32_t> Bits(const std::vector<Point3>& points) {
  std::vector<std::uint32_t> bits(3 * points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::array<float, 3> xyz = {points[i].x, points[i].y, points[i].z};
    std::memcpy(&bits[3 * i], xyz.data(), sizeof xyz);
  }
  return bits;
}

/// The stored bits: a little-endian count of floats, then the floats.
std::vector<std::uint32_t> Stored() {
  std::ifstream file(TAVEL_FRAME_BITS, std::ios::binary);
  const auto next = [&] {
    std::array<unsigned char, 4> bytes{};
    file.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
  };
  std::vector<std::uint32_t> bits(next());
  for (std::uint32_t& value : bits) value = next();
  return file ? bits : std::vector<std::uint32_t>{};
}

/// The points whose bits differ, and how many units in the last place the farthest is off.
std::string Differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int points = 0;
  std::int64_t farthest = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); i += 3) {
    bool differs = false;
    for (std::size_t axis = i; axis < i + 3; ++axis) {
      differs |= a[axis] != b[axis];
      farthest = std::max(farthest, std::abs(std::int64_t{a[axis]} - std::int64_t{b[axis]}));
    }
    points += differs;
  }
  return std::to_string(points) + " points differ, by up to " + std::to_string(farthest) + " ulp";
}

TEST(FrameBits, PointsOfABentTwistedBulgingMuscledSkinAreTheStoredOnes) {
  PinnedSkin pinned(5);
  const std::vector<std::uint32_t> stored = Stored();
  const std::vector<std::uint32_t> bits = Bits(pinned.Frames());
  ASSERT_EQ(bits.size(), stored.size()) << "the stored frames are missing or of another skin";
  EXPECT_TRUE(bits == stored) << Differences(bits, stored);
}

// A frame sends a link's points through the bend four at a time, side by side, and fills the last
// four of a link in each chunk up with copies. Every point must come out as it does alone, through
// the link's own deformation, with every choice of stages; so links here hold numbers of points
// that four does not divide.
TEST(FrameBits, PointsDeformedFourAtATimeAreThoseDeformedAlone) {
  using enum DeformStage;
  for (const DeformFlags flags :
       {kDeformAll, DeformFlags{kLinks}, DeformFlags{kLinks, kSections},
        DeformFlags{kLinks, kMuscles}, DeformFlags{kLinks, kJointPlanes}, DeformFlags{}}) {
    PinnedSkin pinned(5);
    std::vector<VertexAttachment> some;
    for (std::size_t i = 0; i < pinned.set->attachments.size(); ++i) {
      if (i % 7 != 3) some.push_back(pinned.set->attachments[i]);
    }
    const musc& tree = *pinned.skin->tree;
    AttachmentSet set(pinned.set->objectTM, some, tree.stamp, tree.table.Count());
    for (const TimeValue t : kFrames) {
      pinned.skin->NodesMoved();
      Interval valid = kForever;
      pinned.skin->tree->update(t, valid, false, flags);
      set.MarkChangedLinks(tree);
      set.Deform(nullptr, tree, t, flags);
      std::vector<Point3> alone;
      for (const VertexAttachment& attachment : some) {
        alone.push_back(attachment.Evaluate(tree.table, flags) * Inverse(set.objectTM));
      }
      EXPECT_TRUE(Bits(set.points) == Bits(alone))
          << "stages " << flags.Bits() << " at " << t << ": "
          << Differences(Bits(set.points), Bits(alone));
    }
  }
}

/// Counts the library's threads, other than the caller, that take work in one arena.
class Helpers : public oneapi::tbb::task_scheduler_observer {
 public:
  explicit Helpers(oneapi::tbb::task_arena& arena) : task_scheduler_observer(arena) {
    observe(true);
  }
  ~Helpers() override { observe(false); }
  void on_scheduler_entry(bool worker) override { count += worker; }

  std::atomic<int> count = 0;
};

constexpr int kManyRings = 80;

// Held to one thread, the shared frame is still cut into the same chunks; so a point lost or
// rebuilt twice at a chunk's edge shows only against sets too small to be cut at all.
TEST(FrameBits, FrameSharedAmongThreadsIsTheFrameOnOneThread) {
  PinnedSkin shared(kManyRings);
  ASSERT_TRUE(WorthSharing(shared.set->attachments.size()));
  PinnedSkin alone(kManyRings), uncut(kManyRings);
  std::vector<std::uint32_t> oneThread;
  {
    const oneapi::tbb::global_control limit(oneapi::tbb::global_control::max_allowed_parallelism,
                                            1);
    oneThread = Bits(alone.Frames());
  }
  const std::vector<std::uint32_t> allThreads = Bits(shared.Frames());
  const std::vector<std::uint32_t> unshared = Bits(uncut.UnsharedFrames());
  EXPECT_TRUE(allThreads == oneThread) << Differences(allThreads, oneThread);
  EXPECT_TRUE(allThreads == unshared) << Differences(allThreads, unshared);
}

TEST(FrameBits, OnlyALargeSkinIsSharedAmongThreads) {
  PinnedSkin small(5);
  ASSERT_FALSE(WorthSharing(small.set->attachments.size()));
  PinnedSkin large(kManyRings);
  oneapi::tbb::task_arena arena;
  arena.initialize();
  Helpers helpers(arena);
  arena.execute([&] { small.Frames(); });
  EXPECT_EQ(helpers.count, 0);
  if (arena.max_concurrency() < 2) GTEST_SKIP() << "a machine of one core has no other threads";
  // A busy machine may leave the other threads waiting for a core while this one does the work.
  for (int tries = 0; tries < 50 && helpers.count == 0; ++tries) {
    arena.execute([&] { large.Frames(); });
  }
  EXPECT_GT(helpers.count, 0);
}

}  // namespace
}  // namespace vantor::carnelle
