#include "tav/motion/limbs/digit_chain.h"

#include <numbers>

#include <gmock/gmock.h>

#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

TEST(DigitChain, ABaseTurnsAboutItsOwnAxisAndOnlyAboutAnAxis) {
  // A quarter turn about the base's own z carries its x axis onto its y axis, where it stands.
  DigitChain chain;
  chain.baseFrame = Translation(1, 2, 3);
  LimbRotateDigitBase(chain, 2, std::numbers::pi_v<float> / 2);
  const Mat4 turned{{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {1, 2, 3, 1}};
  EXPECT_THAT(chain.baseFrame, IsNear(turned, 1e-6));
  const Mat4 before = chain.baseFrame;
  LimbRotateDigitBase(chain, 3, 1);
  EXPECT_EQ(chain.baseFrame, before);
}

}  // namespace
}  // namespace vantor::tav
