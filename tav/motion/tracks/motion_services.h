// What the motion library needs from the plug-in around it.
//
// The library builds and runs without a host, so the frame length and the string table are handed
// in. Until they are, a frame has 160 ticks and every string is empty.
#pragma once

#include <string>

#include "host/geom/interval.h"

namespace vantor::tav {

/// The frame length that the body dynamics and old files assume, whatever the host's is.
inline constexpr TimeValue kNominalTicksPerFrame = 160;

struct MotionServices {
  int (*ticksPerFrame)() = nullptr;
  std::string (*loadString)(int id) = nullptr;
};

/// Installs the plug-in's services; `{}` removes them.
void SetMotionServices(const MotionServices& services);

/// The host's present frame length in ticks.
int TicksPerFrame();

/// A text of the plug-in's string table; empty when there is none with this id.
std::string LoadResString(int id);

/// The nearest whole frame, in ticks. Half a frame rounds up; negative times round toward zero.
TimeValue SnapToFrame(TimeValue time);

}  // namespace vantor::tav
