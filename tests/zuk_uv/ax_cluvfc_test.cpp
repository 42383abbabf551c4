// Closing the UV geometry of a face: a face whose UV curves all have 2D
// geometry passes unchanged; one left without it makes the whole face fail.
#include "zuk_uv/ax_cluvfc.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "support/ErTestSupport.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/UvSquareFaces.h"

namespace ax_cluvfc_test {

using test::BrepWorld;

struct ClosedFace : ::testing::Test {
  void SetUp() override {
    sq = w.MakeSquare({{{2, 3, 0}, {7, 3, 0}, {7, 6, 0}, {2, 6, 0}}});
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
    test::RectangleUvs(w, sq, 0.2, 0.3, 0.7, 0.6, 1);
  }
  void TearDown() override { erClear(); }
  BrepWorld w;
  BrepWorld::Square sq;
};

TEST_F(ClosedFace, MeetingCurvesPassUnchanged) {
  std::array<kfc::KxmSmartPtr<kfc::KxmBrepUVGeom>, 4> aBefore;
  for (int k = 0; k < 4; ++k) aBefore[k] = sq.aUvcs[k]->GetUVGeom();
  for (const int bClearOnly : {0, 1}) {
    SCOPED_TRACE(bClearOnly);
    EXPECT_EQ(ax_cluvfc2(BrepWorld::Handle(sq.pzFace), 0, bClearOnly), 0);
    EXPECT_EQ(ax_CloseUvGeomInLoop(BrepWorld::Handle(sq.pzLoop)), 0);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(sq.aUvcs[k]->GetUVGeom(), aBefore[k]);
      EXPECT_EQ(sq.aUvcs[k]->GetGeometryStatus(), 1);
    }
  }
}

TEST_F(ClosedFace, CurveWithoutGeometryFailsTheFace) {
  sq.aUvcs[2]->SetGeometryStatus(0);
  EXPECT_EQ(st_Check2DGeometryExistenceOfUvc(BrepWorld::Handle(sq.aUvcs[2])), -1);
  EXPECT_EQ(st_Check2DGeometryExistenceOfUvc(BrepWorld::Handle(sq.aUvcs[1])), 0);
  erSetLogMode(1);
  EXPECT_EQ(ax_cluvfc(BrepWorld::Handle(sq.pzFace)), -1);
  EXPECT_TRUE(test::PopFor("ax_cluvfc", "Cannot calculate closed UV geometry"));
  erSetLogMode(0);
}

}  // namespace ax_cluvfc_test
