// A point or a direction in three dimensions. The world's z axis is up.

#pragma once

#include <cmath>

namespace vantor {

struct Point3 {
  float x = 0;
  float y = 0;
  float z = 0;

  /// Component 0, 1 or 2.
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

  friend constexpr bool operator==(const Point3&, const Point3&) = default;
};

constexpr Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Point3 operator-(Point3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Point3 operator*(Point3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Point3 operator*(float s, Point3 a) { return a * s; }
constexpr Point3 operator/(Point3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }

constexpr Point3& operator+=(Point3& a, Point3 b) { return a = a + b; }
constexpr Point3& operator-=(Point3& a, Point3 b) { return a = a - b; }
constexpr Point3& operator*=(Point3& a, float s) { return a = a * s; }
constexpr Point3& operator/=(Point3& a, float s) { return a = a / s; }

constexpr float Dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

/// Right-handed: x cross y is z.
constexpr Point3 Cross(Point3 a, Point3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr float LengthSquared(Point3 a) { return Dot(a, a); }
inline float Length(Point3 a) { return std::sqrt(LengthSquared(a)); }
inline float Distance(Point3 a, Point3 b) { return Length(b - a); }

/// The unit vector along `a`; zero stays zero.
inline Point3 Normalize(Point3 a) {
  const float length = Length(a);
  return length > 0 ? a / length : Point3{};
}

/// `a` at t = 0, `b` at t = 1.
constexpr Point3 Lerp(Point3 a, Point3 b, float t) { return a + (b - a) * t; }

inline bool IsFinite(Point3 a) {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

/// The points origin + t * direction for t >= 0.
struct Ray {
  Point3 origin;
  Point3 direction;
};

}  // namespace vantor
