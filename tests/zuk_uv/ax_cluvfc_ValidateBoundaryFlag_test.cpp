// The boundary flag of a UV curve checked against where its edge really lies:
// a flag the edge's curve contradicts is dropped with the curve's 2D geometry.
#include "zuk_uv/ax_cluvfc.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_uv/UvSquareFaces.h"

namespace ax_cluvfc_cpp {
int st_ValidateBoundaryFlag(const double adTol[3], int iKeepOption, _AX_UVCRV* pzUvc, int* pbValid);
}

namespace ax_cluvfc_ValidateBoundaryFlag_test {

using test::BrepWorld;

TEST(st_ValidateBoundaryFlag, FlagAgainstTheEdgeCurve) {
  BrepWorld w;
  // The square's bottom edge (2, 3) - (7, 3) runs along the whole v start side
  // of the patch spanning the square; on the 10 x 10 plane it is inside.
  const BrepWorld::Square sq = w.MakeSquare({{{2, 3, 0}, {7, 3, 0}, {7, 6, 0}, {2, 6, 0}}});
  double adTol[3];
  ASSERT_EQ(ax_GetTol(adTol), 0);
  struct Case {
    const char* what;
    bool bOnSide;
    int iFlag;
    int bValid;
  };
  const Case cases[] = {
      {"no flag", false, 0, 1},
      {"undetermined", false, -1, 1},
      {"part of v start, edge inside", false, 11, 0},
      {"part of v start, edge along it", true, 11, 1},
      {"seam of v, edge along v start", true, 5, 1},
      {"u start, edge along v start", true, 3, 0},
      {"not a side flag", true, 7, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    sq.pzTSur->GetSurface()->ModifySurface().Attach(
        k.bOnSide ? test::Bilinear({2, 3, 0}, {2, 6, 0}, {7, 3, 0}, {7, 6, 0})
                  : test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
    test::RectangleUvs(w, sq, 0.2, 0.3, 0.7, 0.6, 1);
    sq.aUvcs[0]->SetBoundaryFlag(k.iFlag);
    int bValid = 9;
    ASSERT_EQ(ax_cluvfc_cpp::st_ValidateBoundaryFlag(adTol, 0, BrepWorld::Handle(sq.aUvcs[0]), &bValid), 0);
    EXPECT_EQ(bValid, k.bValid);
    EXPECT_EQ(sq.aUvcs[0]->GetBoundaryFlag(), k.bValid != 0 ? k.iFlag : -1);
    EXPECT_EQ(sq.aUvcs[0]->GetGeometryStatus(), k.bValid != 0 ? 1 : 0);
  }
  erClear();
}

}  // namespace ax_cluvfc_ValidateBoundaryFlag_test
