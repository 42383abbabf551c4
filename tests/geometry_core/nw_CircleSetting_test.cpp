#include "geometry_core/nw_CircleSetting.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "geometry_core/nh_ThreadPrivate.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace nw_CircleSetting_test {

constexpr double kPi = std::numbers::pi;

/// Keeps the thread's segmentation settings as they were before the test.
struct CircleSetting : ::testing::Test {
  const NhCirSegment savedCircle = *nhRefCirSegment();
  const NhRevSegment savedRevolution = *nhRefRevSegment();
  test::ScopedErrorRecord record;
  ~CircleSetting() override {
    *nhRefCirSegment() = savedCircle;
    *nhRefRevSegment() = savedRevolution;
  }
};

TEST_F(CircleSetting, SegmentCountRangeAndBreakpointTable) {
  int32_t n = 0;
  EXPECT_EQ(nwGetCirMaxNumSeg(&n), 0);
  EXPECT_EQ(n, 3);  // a fresh record's default

  EXPECT_EQ(nwSetCirMaxNumSeg(1), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nwSetCirMaxNumSeg", 1, "too large angle"}));
  EXPECT_EQ(nwSetCirMaxNumSeg(100), 2);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nwSetCirMaxNumSeg", 2, "too small angle"}));
  EXPECT_EQ(nwGetCirMaxNumSeg(&n), 0);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(nwSetCirMaxNumSeg(99), 0);
  EXPECT_EQ(nwGetCirMaxNumSeg(&n), 0);
  EXPECT_EQ(n, 99);

  EXPECT_EQ(nwSetCirMaxNumSeg(4), 0);
  const NhCirSegment* seg = nhRefCirSegment();
  EXPECT_EQ(seg->iNumBreak, 5);
  const std::vector<double> table(seg->adBreakAngle, seg->adBreakAngle + 5);
  const std::vector<double> want{0.0, kPi / 2, kPi, 3 * kPi / 2, 360.0};
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_DOUBLE_EQ(table[i], want[i]) << i;
}

TEST_F(CircleSetting, ControlPointTypesAcceptOnlyZeroAndFive) {
  EXPECT_EQ(nwSetCirCptType(5), 0);
  EXPECT_EQ(nwSetCirCptType(3), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nwSetCirCptType", 1, "invalid cpt type"}));
  int32_t type = -1;
  EXPECT_EQ(nwGetCirCptType(&type), 0);
  EXPECT_EQ(type, 5);

  EXPECT_EQ(nfSetRevCptType(5), 0);
  EXPECT_EQ(nhRefRevSegment()->iCptType, 5);
  EXPECT_EQ(nfSetRevCptType(1), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfSetRevCptType", 1, "invalid type"}));
  EXPECT_EQ(nfGetRevMaxNumSeg(&type), 0);
  EXPECT_EQ(type, 3);
  EXPECT_EQ(nfGetRevMaxNumSeg(nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfGetRevMaxNumSeg", 1, "NULL pointer"}));
}

}  // namespace nw_CircleSetting_test
