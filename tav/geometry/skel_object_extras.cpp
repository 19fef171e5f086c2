// Body-part operations that the host may ask for but that nothing in the program calls: a body part
// is never made with the mouse (its figure's creation mode makes it), and neither the freeing of
// caches nor a ray's intersection with an object is asked for by the stand-in host.

#include "host/ui/command_mode.h"
#include "tav/geometry/skel_object.h"

namespace vantor::tav {
namespace {

/// A body part is only ever made together with its figure.
class SkelObjectCreateCallback final : public MouseCallBack {
 public:
  bool proc(const ViewportMouse&) override { return true; }
};

}  // namespace

MouseCallBack* SkelObject::CreationMouseProc() {
  static SkelObjectCreateCallback callback;
  return &callback;
}

void SkelObject::FreeCaches() {
  mesh_ = {};
  meshValid_ = false;
}

std::optional<RayHit> SkelObject::RayIntersect(TimeValue t, const Ray& ray) {
  return GetRenderMesh(t).IntersectRay(ray);
}

}  // namespace vantor::tav
