// What muscles do to a point of a link's skin.
//
// The rings of the link's own muscle and of its partners form one row along the chain. Between two
// rings their bend, twist and stretch follow a cubic spline; beyond the outermost they fade out
// over its muscle's reach. The result turns and scales the point about its place on the curve.

#pragma once

#include <vector>

#include "host/geom/point3.h"
#include "skin/deform/attach/vertex_attachment.h"
#include "skin/deform/links/link.h"
#include "skin/deform/muscles/link_muscle.h"

namespace vantor::carnelle {

struct MusclePull {
  float bend = 0.0f;     ///< Degrees towards the link's end.
  float twist = 0.0f;    ///< Degrees about the link.
  float stretch = 1.0f;  ///< Factor on the distance from the curve.
};

/// The rings that bear on one link, in order along the chain. Good until a muscle is edited.
class MuscleChain {
 public:
  MuscleChain(const LinkMuscle& muscle, const LinkTable& table);

  /// The pull at an angle around the link and a position along it.
  MusclePull At(float degrees, float u) const;

 private:
  struct Ring {
    const LinkMuscle* muscle;
    const MuscleSection* section;
    float shift;  ///< From u of the ring's link to u of this one.

    float Place() const { return section->position + shift; }

    /// Bend, twist and stretch, as a vector to be interpolated.
    Point3 Values(float degrees) const;
  };

  void AddRings(const LinkMuscle* muscle, int shift);
  MusclePull Between(int from, float degrees, float u) const;
  static MusclePull Fading(const Ring& ring, float degrees, float u);

  std::vector<Ring> rings_;
  int ownBegin_ = 0;  ///< The link's own rings within them.
  int ownEnd_ = 0;
};

/// The point of `basic` moved by a pull; exactly that point for a neutral one.
Point3 MuscleApply(const BasicDeformation& basic, const MusclePull& pull);

inline Point3 EvalMuscleTerm(const MuscleChain& chain, const VertexAttachment& attachment,
                             const BasicDeformation& basic) {
  return MuscleApply(basic, chain.At(attachment.angle, attachment.u));
}

}  // namespace vantor::carnelle
