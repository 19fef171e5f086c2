/*
 * Checks limb helpers by comparing what they leave in memory, on stdout or in a file with
 * hand-made values. The chain case writes three keys in a row through one MotionStream, closes it,
 * then opens the same path with the same stream and reads them back in the order written. The limb
 * case compares the whole posture before a call with the one after it.
 */
#include "tav/motion/limbs/limb_extras.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tav/motion/files/motion_stream.h"
#include "tav/motion/limbs/chain_io.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tests/tav/motion/files/scratch_file.h"

namespace vantor::tav {
namespace {

TEST(LimbExtras, APivotIsCopiedWholeAndAPathDumpedByItsCount) {
  const Pivot pivot{480, 7, kSecondSoleCorner, 2, {1, 2, 3}};
  Pivot copy;
  CopyPivot(copy, pivot);
  EXPECT_THAT(copy, testing::FieldsAre(480, 7, kSecondSoleCorner, 2, Vec4{1, 2, 3}));

  testing::internal::CaptureStdout();
  PrintPivotPath({pivot, pivot}, 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "PIVOT PATH FOR LEG 1\nNumber of Pivots = 2\n");
}

TEST(LimbExtras, StoredChainValuesAreWrittenAsAnyOthersAndNotTheCurrentOnes) {
  ChainRecord chain;
  chain.storedValues[0] = 0.5f;
  chain.storedValues[1] = -1;
  chain.storedValues[2] = 2;
  chain.storedValues[3] = 4;
  chain.values.fill(9);
  ChainKey other;
  other.fill(7);
  const ScratchFile file;
  MotionStream stream;
  ASSERT_TRUE(stream.OpenWrite(MotionStreamMode::StreamText, file.Path()));
  WriteStoredChainValues(chain, stream, 3);
  WriteChainStored(chain, other, stream, 3, false);
  // The final flag picks the source: false writes the chain's stored values and true writes the
  // key passed in, so two sevens come back. The nines in chain.values would show up if the current
  // values were written instead.
  WriteChainStored(chain, other, stream, 2, true);
  ASSERT_TRUE(stream.CloseWrite());

  ChainKey stored, alsoStored, chosen;
  ASSERT_TRUE(stream.OpenRead(MotionStreamMode::StreamText, file.Path()));
  ReadChainValues(stored, stream, 3);
  ReadChainValues(alsoStored, stream, 3);
  ReadChainValues(chosen, stream, 2);
  EXPECT_TRUE(stream.CanRead());
  // Whole keys are compared, so the stored 4, which lies past the three values asked for, must not
  // come back.
  ChainKey expected;
  expected[0] = 0.5f;
  expected[1] = -1;
  expected[2] = 2;
  EXPECT_EQ(stored, expected);
  EXPECT_EQ(alsoStored, expected);
  ChainKey sevens;
  sevens[0] = sevens[1] = 7;
  EXPECT_EQ(chosen, sevens);
}

TEST(LimbExtras, AligningALimbsPlaneLeavesItsPosture) {
  LimbRecord limb;
  limb.curpos.jnt = {0.4f, 0.2f, 0, 0};
  LimbForwardKinematics(limb);
  const LimbKey posed = limb.curpos;
  LimbAlignPlaneToEnd(limb, 0.7f);
  EXPECT_EQ(limb.curpos, posed);
}

}  // namespace
}  // namespace vantor::tav
