// The per-curve step of the open-loop recovery: which corners get their two
// vertices merged, which vertex survives, and the failures it reports.
#include "zuk_element/ax_RecoverOpenLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ErTestSupport.h"
#include "zuk_element/OpenLoopWorld.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_RecoverOpenLoop_test {

using test::OpenLoopWorld;
template <class T>
using Ptr = OpenLoopWorld::Ptr<T>;

/// The vertex at which the edge of aUvcs[k] ends along the loop.
Ptr<kfc::KxmBrepVertex> EndAlongLoop(const OpenLoopWorld::OpenSquare& s, int k, int iDir) {
  return iDir == 1 ? s.aEdges[k]->GetEndVertex() : s.aEdges[k]->GetStartVertex();
}

class CheckEachUvc : public ::testing::Test {
 protected:
  void SetUp() override { erSetLogMode(1); }
  void TearDown() override { erSetLogMode(0); }
  test::ScopedErrorRecord errors;
  OpenLoopWorld o;
};

TEST_F(CheckEachUvc, MergesOnlyBelowTheTolerance) {
  struct Case {
    const char* acWhat;
    double dGap;
    int iDirBefore, iDirAfter;  // direction flags of the curves before and after the corner
    bool bMerged;
  };
  const Case cases[] = {
      {"below the tolerance", OpenLoopWorld::kTol / 2, 1, 1, true},
      {"exactly the tolerance", OpenLoopWorld::kTol, 1, 1, false},
      {"twice the tolerance", OpenLoopWorld::kTol * 2, 1, 1, false},
      {"curve after the corner reversed", OpenLoopWorld::kTol / 2, 1, -1, true},
      {"curve before the corner reversed", OpenLoopWorld::kTol / 2, -1, 1, true},
      {"both reversed", OpenLoopWorld::kTol / 2, -1, -1, true},
  };
  double dZ = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    dZ += 10;  // each case a square of its own
    const std::size_t nBefore = o.BodyVertices().size();
    const OpenLoopWorld::OpenSquare s =
        o.MakeOpenSquare({0, c.dGap, 0, 0}, {c.iDirBefore, c.iDirAfter, 1, 1}, -1, dZ);
    const Ptr<kfc::KxmBrepVertex> pzCorner = s.aCorners[1];
    const Ptr<kfc::KxmBrepVertex> pzStart = s.aStarts[1];
    const test::BrepWorld::Xyz xyzStart = test::BrepWorld::PointOf(pzStart);

    ASSERT_EQ(st_CheckEachUvc(s.aUvcs[1].GetHeader()), 0);

    // The vertex where this curve starts is kept; the previous curve's goes.
    EXPECT_EQ(EndAlongLoop(s, 0, c.iDirBefore), c.bMerged ? pzStart : pzCorner);
    EXPECT_EQ(o.InBody(pzCorner), !c.bMerged);
    EXPECT_TRUE(o.InBody(pzStart));
    EXPECT_EQ(test::BrepWorld::PointOf(pzStart), xyzStart);
    // The closed corners are left as they were.
    for (int k : {0, 2, 3}) EXPECT_EQ(st_CheckEachUvc(s.aUvcs[k].GetHeader()), 0);
    EXPECT_EQ(o.BodyVertices().size(), nBefore + (c.bMerged ? 4u : 5u));
  }
}

TEST_F(CheckEachUvc, UnsetDirectionLeavesTheCornerOpen) {
  for (int iCurve : {0, 1}) {
    SCOPED_TRACE(iCurve == 1 ? "this curve unset" : "previous curve unset");
    const OpenLoopWorld::OpenSquare s = o.MakeOpenSquare({0, OpenLoopWorld::kTol / 2, 0, 0}, {1, 1, 1, 1}, -1,
                                                         10.0 * (iCurve + 1));
    s.aUvcs[iCurve]->SetDirectionFlag(0);
    EXPECT_EQ(st_CheckEachUvc(s.aUvcs[1].GetHeader()), 0);
    EXPECT_TRUE(o.InBody(s.aCorners[1]));
    EXPECT_EQ(s.aEdges[0]->GetEndVertex(), s.aCorners[1]);
  }
}

TEST_F(CheckEachUvc, CurveWithoutEdgeFailsOnEitherSide) {
  std::vector<std::string> vecPrinted;
  erSetOutputCallBack(&vecPrinted, test::CaptureLine);
  const OpenLoopWorld::OpenSquare s = o.MakeOpenSquare({0, 0, 0, 0}, {1, 1, 1, 1}, 1);
  EXPECT_EQ(st_CheckEachUvc(s.pzEdgeless.GetHeader()), 14);
  EXPECT_EQ(st_CheckEachUvc(s.aUvcs[2].GetHeader()), 23);
  const auto nReports = std::count_if(vecPrinted.begin(), vecPrinted.end(), [](const std::string& str) {
    return str.find("st_CheckEachUvc") != std::string::npos;
  });
  EXPECT_GE(nReports, 2);
}

}  // namespace ax_RecoverOpenLoop_test
