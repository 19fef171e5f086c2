/*
 * Builds the matrices that take world points into camera space for the playback's own picture.
 * Points multiply from the left as rows, with the translation in the last row, so the factors
 * appended to `view` act in the order written: move the eye to the origin, turn, tip, swap axes,
 * then scale by the lens.
 */
#include "tav/playback/camera_view.h"

#include <cmath>

namespace vantor::tav {
namespace {

constexpr float kQuarterTurn = 1.5707964f;
constexpr float kHalfTurn = 3.1415927f;

}  // namespace

Mat4 PlaybackHostMatrix(const Matrix3& tm) {
  const auto row = [&](int i, float w) { return Vec4{tm[i].x, tm[i].y, tm[i].z, w}; };
  return {row(0, 0), row(1, 0), row(2, 0), row(3, 1)};
}

std::optional<Mat4> CameraViewMatrix(const Matrix3& camera, float fieldOfView, int width,
                                     int height) {
  if (width <= 1 || height <= 1) return std::nullopt;
  const Point3 p = camera.Translation();
  const Point3 q = Point3{0, 0, -1} * camera;
  // This is the camera's own z axis, which points backwards, so d.z is above 0 when the camera
  // looks down.
  const Point3 d = p - q;

  Mat4 view = Translation(-p.x, -p.y, -p.z);
  const float level = std::sqrt(d.x * d.x + d.y * d.y);
  // Straight up or down, the heading is the one that the camera's own up had while it tipped.
  const Point3 up = camera[1];
  const float sign = d.z > 0 ? -1.0f : 1.0f;
  const Point3 heading = level != 0 ? Point3{d.x, d.y, 0} : Point3{sign * up.x, sign * up.y, 0};
  const float across = std::sqrt(heading.x * heading.x + heading.y * heading.y);
  if (across != 0) {
    Mat4 turn;
    turn[0][0] = heading.y / across;
    turn[0][1] = heading.x / across;
    turn[1][0] = -heading.x / across;
    turn[1][1] = heading.y / across;
    view = view * turn;
  }
  const float slant = std::sqrt(d.z * d.z + level * level);
  if (slant != 0) {
    // This block has determinant -1, so it mirrors as well as tips: the right-handed world needs
    // that to end with x right, y up and z ahead.
    Mat4 tip;
    tip[1][1] = level / slant;
    tip[1][2] = d.z / slant;
    tip[2][1] = d.z / slant;
    tip[2][2] = -level / slant;
    view = view * tip;
  }
  view = view * RotationX(-kQuarterTurn) * RotationZ(-kHalfTurn);

  // The host's field of view spans the picture's width.
  const float angle = fieldOfView / 2;
  const float lens = std::cos(angle) / std::sin(angle);
  // With 90 degrees and 641 by 481 pixels, x is scaled by 1 and y by 640 / 480 = 1.333.
  return view * Scaling(lens, lens * (width - 1) / (height - 1), 1);
}

}  // namespace vantor::tav
