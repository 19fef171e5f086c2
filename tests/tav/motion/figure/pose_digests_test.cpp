// Every node's matrix over a walk, a run and a jump, to the bit, against digests kept in the source
// tree.
//
// Posing may be made faster, never different: a product that keeps its double sums and their order,
// or work that is no longer done twice, gives the same bits. The digests are those of the figure's
// code at the last change that was meant to move it, so any change of a single bit in any node at
// any sampled time shows here, with the gait, the time and the part that moved.
//
// A change that is meant to move the figure writes them again:
//   cmake --build --preset release --target pose_digests
// and the commit says why the poses changed.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/transforms.h"
#include "tests/tav/motion/gaits.h"

namespace vantor::tav {
namespace {

/// FNV-1a over the bits of what it is given.
class Digest {
 public:
  void Add(const void* data, size_t size) {
    for (const auto byte : std::span(static_cast<const unsigned char*>(data), size)) {
      value_ = (value_ ^ byte) * 0x100000001b3;
    }
  }
  void Add(int n) { Add(&n, sizeof n); }
  void Add(const Mat4& m) { Add(&m, sizeof m); }

  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325;
};

/// How many links a part's nodes may ask for, markers included.
int LinksAsked(const FigureRecord& figure, BodyPart part) {
  switch (part) {
    case BodyPart::kRightFingerEnds:
    case BodyPart::kLeftFingerEnds:
    case BodyPart::kLeftToeEnds:
    case BodyPart::kRightToeEnds:
      return kMaxDigits;
    case BodyPart::kTailEnd:
    case BodyPart::kHeadEnd:
      return 1;
    default:
      return figure.NumLinks(part) * (IsDigitPart(part) ? figure.NumDigits(part) : 1);
  }
}

struct Sample {
  std::string gait;
  TimeValue time;
};

/// The digest of the whole figure at each sampled time, and of each part over all of them.
using Digests = std::map<std::string, uint64_t>;

std::string TimeName(const Sample& sample) {
  return sample.gait + " t " + std::to_string(sample.time);
}
std::string PartName(const std::string& gait, int part) {
  return gait + " p " + std::to_string(part);
}

// Three figures of other builds, so that the tail and four-link legs are posed too. The times step
// by a prime number of ticks, which visits every frame's neighbourhood and the times between
// frames, where a leg's lift blend shows.
Digests PoseDigests() {
  constexpr TimeValue kStride = 97;
  Digests digests;
  for (const auto& [name, gait, build] : {std::tuple{"walk", kWalk, Build{.tailLinks = 3}},
                                          {"run", kRun, Build{.legLinks = 4}},
                                          {"jump", kJump, Build{}}}) {
    const auto figure = AnimatedFigure(gait, 6, build);
    std::vector<Digest> parts(kBodyPartCount);
    for (TimeValue time = -kStride; time < figure->endFrame + kStride; time += kStride) {
      AniEvaluateFigure(*figure, time, Placement::kStoredPivots);
      figure->UpdateTransforms();
      Digest whole;
      for (int code = 0; code < kBodyPartCount; ++code) {
        const auto part = static_cast<BodyPart>(code);
        for (int link = 0; link < LinksAsked(*figure, part); ++link) {
          Mat4 m;
          AniPartMatrix(*figure, part, link, m);
          for (Digest* digest : {&whole, &parts[code]}) {
            digest->Add(code);
            digest->Add(link);
            digest->Add(m);
          }
        }
      }
      digests[TimeName({name, time})] = whole.Value();
    }
    for (int code = 0; code < kBodyPartCount; ++code)
      digests[PartName(name, code)] = parts[code].Value();
  }
  return digests;
}

Digests Read(std::istream& in) {
  Digests digests;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto last = line.rfind(' ');
    digests[line.substr(0, last)] = std::stoull(line.substr(last + 1), nullptr, 16);
  }
  return digests;
}

void Write(const Digests& digests, std::ostream& out) {
  out << "# Written by pose_digests_test.cpp: 'gait t TICKS' is the whole figure at that time,\n"
         "# 'gait p PART' one body part over all the times.\n";
  for (const auto& [name, value] : digests) {
    std::ostringstream hex;
    hex << std::hex << value;
    out << name << ' ' << hex.str() << '\n';
  }
}

TEST(PoseDigests, EveryNodeKeepsItsBits) {
  const Digests digests = PoseDigests();
  if (std::getenv("TAVEL_WRITE_POSE_DIGESTS")) {
    std::ofstream out(TAVEL_POSE_DIGESTS);
    Write(digests, out);
    ASSERT_TRUE(out.good()) << "cannot write " << TAVEL_POSE_DIGESTS;
    GTEST_SKIP() << "digests written";
  }
  std::ifstream in(TAVEL_POSE_DIGESTS);
  ASSERT_TRUE(in) << "cannot read " << TAVEL_POSE_DIGESTS;
  const Digests kept = Read(in);
  ASSERT_EQ(kept.size(), digests.size()) << "a figure of another length than when they were kept";
  int reported = 0;
  for (const auto& [name, value] : digests) {
    const auto found = kept.find(name);
    ASSERT_NE(found, kept.end()) << name << " was not kept";
    // The first few times and every part, so that a fault shows where it begins and what it moves.
    const bool isPart = name.find(" p ") != std::string::npos;
    if (found->second != value && (isPart || reported++ < 5)) ADD_FAILURE() << name << " moved";
  }
}

}  // namespace
}  // namespace vantor::tav
