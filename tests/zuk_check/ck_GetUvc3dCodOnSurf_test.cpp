// The point in space of a parameter curve's image, at a parameter and at a knot
// of its 2D curve; points outside the surface's range are moved onto it.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "CheckTestSupport.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/SurfaceFixtures.h"
#include "zuk_check/ck_GetUvc3dCodOnSurf.h"

namespace ck_GetUvc3dCodOnSurf_test {

class Uvc3dCod : public test::CheckErrorModes {
 protected:
  void SetUp() override {
    CheckErrorModes::SetUp();
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::SquarePlaneSurface(10.0));
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    // Starts left of the u range: u -0.5 .. 1 at v 0.25.
    pzUvg->ModifyCurve(0).Attach(test::BrepWorld::Line({-0.5, 0.25, 0}, {1, 0.25, 0}));
    sq.aUvcs[0]->SetUVGeom(pzUvg);
    sq.aUvcs[0]->SetGeometryStatus(1);
  }
  _AX_UVCRV* Uvc() const { return static_cast<_AX_UVCRV*>(H(sq.aUvcs[0])); }
};

TEST_F(Uvc3dCod, PointsOfTheImage) {
  double adCod[3] = {-1, -1, -1};
  ASSERT_EQ(ck_GetUvc3DCodFromUvParam(Uvc(), 0.0, adCod), 0);
  EXPECT_DOUBLE_EQ(adCod[0], 0.0) << "u below the range: the lowest u";
  EXPECT_DOUBLE_EQ(adCod[1], 2.5);
  ASSERT_EQ(ck_GetUvc3DCodFromUvParam(Uvc(), 0.5, adCod), 0);
  EXPECT_DOUBLE_EQ(adCod[0], 2.5);
  ASSERT_EQ(ck_GetUvc3DCodFromUvSegIndex(Uvc(), 2, adCod), 0) << "knot 2 of 0 0 1 1";
  EXPECT_DOUBLE_EQ(adCod[0], 10.0);
  EXPECT_DOUBLE_EQ(adCod[1], 2.5);
  EXPECT_EQ(ck_GetUvc3DCodFromUvSegIndex(Uvc(), 9, adCod), 99) << "no such knot";
}

TEST_F(Uvc3dCod, RefusedInputs) {
  test::ScopedReports zReports;
  double adCod[3] = {};
  EXPECT_EQ(ck_GetUvc3DCodFromUvParam(Uvc(), 0.0, nullptr), 99);
  EXPECT_GT(zReports.Count(), 0);
  sq.aUvcs[0]->SetGeometryStatus(2);
  EXPECT_EQ(ck_GetUvc3DCodFromUvParam(Uvc(), 0.0, adCod), 99);
  EXPECT_EQ(ck_GetUvc3DCodFromUvSegIndex(Uvc(), 0, adCod), 99);
  EXPECT_EQ(ck_GetUvc3DCodFromUvSegIndex(static_cast<_AX_UVCRV*>(H(sq.aUvcs[1])), 0, adCod), 99) << "no UV geometry";
}

}  // namespace ck_GetUvc3dCodOnSurf_test
