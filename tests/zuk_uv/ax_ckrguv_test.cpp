// The rough-UV check of a loop box: sides on the surface range are not tested,
// precise curves and boundary curves are trusted, and a rough curve is
// distrusted only where its 3D curve really leaves the box.
#include "zuk_uv/ax_ckrguv.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "zuk_uv/UvSquareFaces.h"

namespace ax_ckrguv_test {

using test::BrepWorld;

/// A square face on the plane z = 0 mapped from [0, 1]^2 onto [0, 10]^2 whose
/// rough UV curves run round [0.2, 0.7] x [0.3, 0.6], the images of its edges.
struct RoughLoop : ::testing::Test {
  void SetUp() override {
    sq = w.MakeSquare({{{2, 3, 0}, {7, 3, 0}, {7, 6, 0}, {2, 6, 0}}});
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
    test::RectangleUvs(w, sq, 0.2, 0.3, 0.7, 0.6, 2);
  }
  void TearDown() override { erClear(); }
  int Check(const double adBox[4], int32_t* piNeed) {
    return ax_ckrguv(-1.0, BrepWorld::Handle(sq.pzLoop), adBox, piNeed);
  }
  BrepWorld w;
  BrepWorld::Square sq;
};

// The box of the curves, a little wider: every corner lies beyond the box
// shrunk by 10 %, so each is probed.
constexpr double kLoopBox[4] = {0.19, 0.29, 0.71, 0.61};

TEST_F(RoughLoop, CurvesThatAgreeWithTheirEdges) {
  struct Case {
    const char* what;
    double adBox[4];
  };
  const Case cases[] = {
      {"corners probed, projections inside", {0.19, 0.29, 0.71, 0.61}},
      {"all control points inside the shrunk box", {0.1, 0.2, 0.8, 0.7}},
      {"the box spans the surface", {0.0, 0.0, 1.0, 1.0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t iNeed = 9;
    EXPECT_EQ(Check(k.adBox, &iNeed), 0);
    EXPECT_EQ(iNeed, 0);
  }
}

TEST_F(RoughLoop, RoughCurveWhoseEdgeLeavesTheBox) {
  // Edge 0 now runs on to x = 9 (u = 0.9) while its rough curve stops at 0.7.
  sq.aEdges[0]->GetCurve()->ModifyCurve().Attach(BrepWorld::Line({2, 3, 0}, {9, 3, 0}));
  int32_t iNeed = 0;
  ASSERT_EQ(Check(kLoopBox, &iNeed), 0);
  EXPECT_EQ(iNeed, 1);
  // Precise curves and curves on a surface side are trusted as they are.
  sq.aUvcs[0]->SetBoundaryFlag(3);
  ASSERT_EQ(Check(kLoopBox, &iNeed), 0);
  EXPECT_EQ(iNeed, 0);
  sq.aUvcs[0]->SetBoundaryFlag(-1);
  sq.aUvcs[0]->SetGeometryStatus(1);
  ASSERT_EQ(Check(kLoopBox, &iNeed), 0);
  EXPECT_EQ(iNeed, 0);
  // The box is tested only on the sides that lie inside the surface range.
  sq.aUvcs[0]->SetGeometryStatus(2);
  const double adOpenRight[4] = {0.19, 0.29, 1.0, 0.61};
  ASSERT_EQ(Check(adOpenRight, &iNeed), 0);
  EXPECT_EQ(iNeed, 0);
}

TEST_F(RoughLoop, Failures) {
  int32_t iNeed = 9;
  EXPECT_EQ(ax_ckrguv(-1.0, nullptr, kLoopBox, &iNeed), 1);
  EXPECT_EQ(iNeed, 0);
  EXPECT_EQ(Check(nullptr, &iNeed), 1);
  sq.aUvcs[1]->RemoveUVGeom();
  EXPECT_EQ(Check(kLoopBox, &iNeed), 1);  // "UV curve is not calculated"
  EXPECT_EQ(iNeed, 0);
}

}  // namespace ax_ckrguv_test
