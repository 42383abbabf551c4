// Whole side or part of it: the ends of a side curve's edge against the ends
// of the surface's boundary on that side, in either order.
#include "zuk_uv/ax_SetBoundaryFlagToUVCrv.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"

namespace ax_SetBoundaryFlagToUVCrv_test {

using test::BrepWorld;

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};

TEST(ax_CheckBoundaryFullPart, WholeOrPartOfTheSide) {
  BrepWorld w;
  // On the unit plane: the bottom edge covers half of v-min, the left edge
  // (running downward) all of u-min, the top edge half of v-max backwards.
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {0.5, 0, 0}, {0.5, 1, 0}, {0, 1, 0}}});
  sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
  struct Case {
    const char* acWhat;
    int k;
    int32_t iFlag;
    int32_t iExpect;
  };
  const Case cases[] = {
      {"half of v-min, set whole", 0, 1, 11},
      {"half of v-min, set part", 0, 11, 11},
      {"whole u-min, reversed", 3, 13, 3},
      {"half of v-max", 2, 2, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    sq.aUvcs[c.k]->SetBoundaryFlag(c.iFlag);
    int32_t iOut = -7;
    EXPECT_EQ(ax_CheckBoundaryFullPart(kTol, BrepWorld::Handle(sq.aUvcs[c.k]), &iOut), 0);
    EXPECT_EQ(iOut, c.iExpect);
    EXPECT_EQ(sq.aUvcs[c.k]->GetBoundaryFlag(), c.iFlag) << "the curve keeps its flag";
  }
  for (const int32_t iFlag : {-1, 0, 5, 6, 15}) {
    SCOPED_TRACE(iFlag);
    sq.aUvcs[0]->SetBoundaryFlag(iFlag);
    int32_t iOut = -7;
    EXPECT_EQ(ax_CheckBoundaryFullPart(kTol, BrepWorld::Handle(sq.aUvcs[0]), &iOut), 2);
    EXPECT_EQ(iOut, -7);
  }
  EXPECT_EQ(ax_CheckBoundaryFullPart(kTol, BrepWorld::Handle(sq.aUvcs[0]), nullptr), 1);
  erClear();
}

}  // namespace ax_SetBoundaryFlagToUVCrv_test
