// A bias in [0, 1] as the two inner control values of an easing curve.
//
// Raising the bias lifts first the handle at the curve's high end and then the one at its low end,
// so that one number sweeps from a sudden drop (0) over an even ease (0.5) to a late one (1).

#pragma once

namespace vantor::carnelle {

struct BiasHandles {
  float high;  ///< The control value beside the end where the curve is 1.
  float low;   ///< The control value beside the end where it is 0.
};

inline BiasHandles HandlesOfBias(float bias) {
  return bias < 0.5f ? BiasHandles{2.0f * bias, 0.0f} : BiasHandles{1.0f, 2.0f * bias - 1.0f};
}

inline float BiasOfHandles(BiasHandles handles) {
  return handles.high == 1.0f ? handles.low / 2.0f + 0.5f : handles.high / 2.0f;
}

}  // namespace vantor::carnelle
