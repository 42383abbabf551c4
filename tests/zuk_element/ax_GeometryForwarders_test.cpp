// The cleaner's shared forwarders: a trimmed surface copied (moved or not,
// shared through a mapping array), rotation codes and the cached-record release.
#include "zuk_element/ax_GeometryForwarders.h"

#include <gtest/gtest.h>

#include "support/PlaneTSurWorld.h"
#include "zuk_element/ax_MappingArray.h"
#include "zuk_list/ax_ElementListCalls.h"

namespace ax_GeometryForwarders_test {

// Model length: points agree to rounding after a copy and a translation.
constexpr double kPointTol = 1e-9;

class TSurCopy : public test::PlaneTSurWorld {
 protected:
  _AX_TSUR* Source() const { return pzTSur.GetHeader(); }
};

TEST_F(TSurCopy, CopiesIntoTheCurrentBodyMovedOrNot) {
  const int nBefore = TSurCount();
  _AX_TSUR* pzCopy = nullptr;
  ASSERT_EQ(ax_CopyTSur(Source(), 0, nullptr, nullptr, &pzCopy), 0);
  ASSERT_NE(pzCopy, nullptr);
  EXPECT_NE(pzCopy, Source());
  EXPECT_EQ(TSurCount(), nBefore + 1);
  void* pParent = nullptr;
  EXPECT_EQ(ax_GetParentElement(pzCopy, kTSursOfBody, &pParent), 0);
  EXPECT_EQ(pParent, w.pzBody);
  const auto p = PointAt(pzCopy, 0.5, 0.25);
  EXPECT_NEAR(p[0], 5.0, kPointTol);
  EXPECT_NEAR(p[1], 2.5, kPointTol);
  EXPECT_NEAR(p[2], 0.0, kPointTol);

  // Lifted by 5 in z; the source stays where it was.
  const double adLift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 5, 0, 0, 0, 1};
  _AX_TSUR* pzMoved = nullptr;
  ASSERT_EQ(ax_CopyTSur(Source(), 1, adLift, nullptr, &pzMoved), 0);
  EXPECT_NEAR(PointAt(pzMoved, 0.5, 0.25)[2], 5.0, kPointTol);
  EXPECT_NEAR(PointAt(Source(), 0.5, 0.25)[2], 0.0, kPointTol);
}

TEST_F(TSurCopy, AMappingArrayMakesOneCopyPerSource) {
  AX_MAPPING_ARRAY* pzMapping = nullptr;
  ASSERT_EQ(ax_InitMappingArray(&pzMapping), 0);
  const int nBefore = TSurCount();
  _AX_TSUR* pzFirst = nullptr;
  _AX_TSUR* pzSecond = nullptr;
  EXPECT_EQ(ax_CopyTSur(Source(), 0, nullptr, pzMapping, &pzFirst), 0);
  EXPECT_EQ(ax_CopyTSur(Source(), 0, nullptr, pzMapping, &pzSecond), 0);
  EXPECT_NE(pzFirst, nullptr);
  EXPECT_EQ(pzSecond, pzFirst);
  EXPECT_EQ(TSurCount(), nBefore + 1);
  EXPECT_EQ(ax_CopyTSur(Source(), 0, nullptr, pzMapping, nullptr), 0) << "the output is optional";
  ax_FreeMappingArray(&pzMapping);
}

TEST_F(TSurCopy, Refusals) {
  const int nBefore = TSurCount();
  _AX_TSUR* pzCopy = nullptr;
  EXPECT_EQ(ax_CopyTSur(Source(), 1, nullptr, nullptr, &pzCopy), 1) << "a transform asked for but not given";
  EXPECT_EQ(ax_CopyTSur(nullptr, 0, nullptr, nullptr, &pzCopy), 13);
  // A trimmed surface without geometry has nothing to copy.
  EXPECT_EQ(ax_CopyTSur(w.AddTSur().GetHeader(), 0, nullptr, nullptr, &pzCopy), 13);
  EXPECT_EQ(pzCopy, nullptr);
  EXPECT_EQ(TSurCount(), nBefore);
}

TEST(RotationDirection, CodesOfTheKernelAsTheCoresCodes) {
  const struct {
    int iAx;
    int iStatus;
    int iNh;
  } cases[] = {{1, 0, 0}, {2, 0, 1}, {-1, 0, -1}, {0, 2, 77}, {3, 2, 77}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.iAx);
    int iNh = 77;
    EXPECT_EQ(ac_CnvRotDirAXtoNH(c.iAx, &iNh), c.iStatus);
    EXPECT_EQ(iNh, c.iNh);
  }
  EXPECT_EQ(ac_CnvRotDirAXtoNH(1, nullptr), 1);
}

TEST(CachedSurface, ReleasedAndNulled) {
  NF_SURFACE* pzSurf = test::SquarePlaneSurface(10.0);
  nfFreeCachedDataOnExit(&pzSurf);
  EXPECT_EQ(pzSurf, nullptr);
  nfFreeCachedDataOnExit(&pzSurf);
  nfFreeCachedDataOnExit(nullptr);
}

}  // namespace ax_GeometryForwarders_test
