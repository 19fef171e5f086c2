#include "tav/motion/math/host_frame.h"

namespace vantor::tav {

// The figure's y axis is the host's z, and its z axis the host's -y; so it is with the rows.
Mat4 ToFigureFrame(const Matrix3& tm) {
  const auto axis = [&](int row) { return Vec4{0, 0, 0, 0}.SetXyz(ToFigureFrame(tm[row])); };
  return {axis(0), axis(2), -axis(1), ToFigureFrame(tm[3])};
}

Matrix3 ToHostFrame(const Mat4& m) {
  Matrix3 tm;
  tm.SetRow(0, ToHostFrame(m[0]));
  tm.SetRow(1, ToHostFrame(-m[2]));
  tm.SetRow(2, ToHostFrame(m[1]));
  tm.SetRow(3, ToHostFrame(m[3]));
  return tm;
}

}  // namespace vantor::tav
