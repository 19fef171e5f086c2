#include "skin/deform/attach/nearest_curve_point.h"

#include <array>
#include <cmath>

namespace vantor::carnelle {
namespace {

constexpr int kDegree = 5;
using Quintic = std::array<double, kDegree + 1>;
using Vector = std::array<double, 3>;

/// Roots are found to the spacing of floats just below 1, which this many halvings reach.
constexpr int kMostHalvings = 24;
constexpr double kResolution = 1.0 / (1 << kMostHalvings);

/// Newton's steps are few, but each may fall back on a halving.
constexpr int kMostSteps = 2 * kMostHalvings;

/// A quadratic's Bernstein polynomial j times a cubic's i is this multiple of the quintic's i + j.
constexpr double kProductWeights[3][4] = {
    {1.0, 0.6, 0.3, 0.1}, {0.4, 0.6, 0.6, 0.4}, {0.1, 0.3, 0.6, 1.0}};

int SignChanges(const Quintic& q) {
  int changes = 0;
  for (int i = 0; i < kDegree; ++i) changes += (q[i] < 0.0) != (q[i + 1] < 0.0);
  return changes;
}

std::array<Quintic, 2> Halves(Quintic q) {
  std::array<Quintic, 2> halves;
  for (int level = 0; level <= kDegree; ++level) {
    halves[0][level] = q[0];
    halves[1][kDegree - level] = q[kDegree - level];
    for (int i = 0; i < kDegree - level; ++i) q[i] = (q[i] + q[i + 1]) / 2.0;
  }
  return halves;
}

/// The coefficients of the powers of t: forward differences times binomials.
Quintic PowerForm(Quintic q) {
  constexpr Quintic kBinomials = {1, 5, 10, 10, 5, 1};
  for (int level = 1; level <= kDegree; ++level) {
    for (int i = kDegree; i >= level; --i) q[i] -= q[i - 1];
  }
  for (int i = 0; i <= kDegree; ++i) q[i] *= kBinomials[i];
  return q;
}

/// The only root in [0, 1] of a quintic that rises through zero, by Newton's method inside a
/// bracket.
double RisingRoot(const Quintic& q) {
  const Quintic power = PowerForm(q);
  double low = 0.0;
  double high = 1.0;
  double t = q.front() / (q.front() - q.back());
  for (int step = 0; step < kMostSteps; ++step) {
    double value = power[kDegree];
    double slope = 0.0;
    for (int i = kDegree - 1; i >= 0; --i) {
      slope = slope * t + value;
      value = value * t + power[i];
    }
    (value < 0.0 ? low : high) = t;
    const double newton = t - value / slope;
    const double next = newton >= low && newton <= high ? newton : (low + high) / 2.0;
    if (std::abs(next - t) < kResolution) return next;
    t = next;
  }
  return t;
}

class Search {
 public:
  Search(const Point3& p, const Cubic<Point3>& curve) {
    for (int i = 0; i < 4; ++i) {
      for (int axis = 0; axis < 3; ++axis) offsets_[i][axis] = double{curve[i][axis]} - p[axis];
    }
    bestDistance_ = SquaredDistanceAt(0.0);
    VisitMinima(DistanceSlope(), 0.0, 1.0, 0);
    Consider(1.0);
  }

  double Best() const { return best_; }

 private:
  /// (C - P) . C' / 3, which has the sign of the distance's derivative.
  Quintic DistanceSlope() const {
    Quintic q = {};
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 4; ++i) {
        double dot = 0.0;
        for (int axis = 0; axis < 3; ++axis) {
          dot += offsets_[i][axis] * (offsets_[j + 1][axis] - offsets_[j][axis]);
        }
        q[i + j] += dot * kProductWeights[j][i];
      }
    }
    return q;
  }

  /// `q` covers the parameters from `start` over `width`. A root where it falls is a maximum.
  void VisitMinima(const Quintic& q, double start, double width, int depth) {
    const int changes = SignChanges(q);
    if (changes == 0) return;
    if (changes == 1) {
      if (q.front() < 0.0) Consider(start + width * RisingRoot(q));
    } else if (depth == kMostHalvings) {
      Consider(start + width / 2.0);
    } else {
      const auto [first, second] = Halves(q);
      VisitMinima(first, start, width / 2.0, depth + 1);
      VisitMinima(second, start + width / 2.0, width / 2.0, depth + 1);
    }
  }

  double SquaredDistanceAt(double u) const {
    const double v = 1.0 - u;
    double sum = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
      const double offset = v * v * (v * offsets_[0][axis] + 3.0 * u * offsets_[1][axis]) +
                            u * u * (3.0 * v * offsets_[2][axis] + u * offsets_[3][axis]);
      sum += offset * offset;
    }
    return sum;
  }

  void Consider(double u) {
    const double distance = SquaredDistanceAt(u);
    if (!(distance < bestDistance_)) return;
    best_ = u;
    bestDistance_ = distance;
  }

  Cubic<Vector> offsets_;  ///< The control points as seen from the point.
  double best_ = 0.0;
  double bestDistance_;
};

}  // namespace

float NearestCurveParameter(const Point3& p, const Cubic<Point3>& curve) {
  return static_cast<float>(Search(p, curve).Best());
}

}  // namespace vantor::carnelle
