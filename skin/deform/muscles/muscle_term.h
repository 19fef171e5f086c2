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
#include "skin/deform/math/lanes.h"
#include "skin/deform/muscles/link_muscle.h"

namespace vantor::carnelle {

template <typename Real>
struct MusclePullOf {
  Real bend{};                       ///< Degrees towards the link's end.
  Real twist{};                      ///< Degrees about the link.
  Real stretch = Splat<Real>(1.0f);  ///< Factor on the distance from the curve.
};
using MusclePull = MusclePullOf<float>;

/// The rings that bear on one link, in order along the chain. Good until a muscle is edited.
class MuscleChain {
 public:
  MuscleChain(const LinkMuscle& muscle, const LinkTable& table);

  /// The pull at an angle around the link and a position along it.
  MusclePull At(float degrees, float u) const;

  /// The pulls at four points, one by one.
  MusclePullOf<Float4> At(Float4 degrees, Float4 u) const;

 private:
  struct Ring {
    const LinkMuscle* muscle;
    const MuscleSection* section;
    float shift;  ///< From u of the ring's link to u of this one.
    float place;  ///< In u of this link.
    /// Whether the twist and the stretch fade as the bend does, which is usual.
    bool twistFadesAsBend;
    bool stretchFadesAsBend;

    /// Bend, twist and stretch at `sample`, as a vector to be interpolated.
    Point3 Values(int sample) const {
      return {section->bendRing[sample], section->twistRing[sample], section->stretchRing[sample]};
    }
  };

  /// What a span between two rings needs for any point: the shares of the neighbouring rings in
  /// its handles.
  struct Span {
    float shareBefore;
    float shareAfter;
  };

  void AddRings(const LinkMuscle* muscle, int shift);
  MusclePull Between(int from, float degrees, float u) const;
  static MusclePull Fading(const Ring& ring, float degrees, float u);

  std::vector<Ring> rings_;
  std::vector<Span> spans_;  ///< Span k runs from ring k to ring k + 1.
  int ownBegin_ = 0;         ///< The link's own rings within them.
  int ownEnd_ = 0;
  int samples_ = 0;  ///< Of every ring, when they agree; otherwise 0.
};

/// The point of `basic` moved by a pull; exactly that point for a neutral one. `along` is the unit
/// tangent, where it is known already.
Point3 MuscleApply(const BasicDeformation& basic, const MusclePull& pull);
Point3 MuscleApply(const BasicDeformation& basic, const MusclePull& pull, const Point3& along);

/// The same for four points side by side.
Point3x4 MuscleApply(const BasicDeformationOf<Point3x4>& basic, const MusclePullOf<Float4>& pull,
                     const Point3x4& along);

/// `Place` is a `VertexAttachment`, or anything else with an angle and a u, for one point or four.
template <typename Place, typename Vector>
Vector EvalMuscleTerm(const MuscleChain& chain, const Place& attachment,
                      const BasicDeformationOf<Vector>& basic, const Vector& along) {
  return MuscleApply(basic, chain.At(attachment.angle, attachment.u), along);
}

}  // namespace vantor::carnelle
