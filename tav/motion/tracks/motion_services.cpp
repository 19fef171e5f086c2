#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

constinit MotionServices theServices;

}  // namespace

void SetMotionServices(const MotionServices& services) { theServices = services; }

int TicksPerFrame() {
  return theServices.ticksPerFrame ? theServices.ticksPerFrame() : kNominalTicksPerFrame;
}

std::string LoadResString(int id) {
  return theServices.loadString ? theServices.loadString(id) : std::string();
}

TimeValue SnapToFrame(TimeValue time) {
  const long long frame = TicksPerFrame();  // Wide, so that a time near the limit cannot overflow.
  return static_cast<TimeValue>(frame * ((time + frame / 2) / frame));
}

}  // namespace vantor::tav
