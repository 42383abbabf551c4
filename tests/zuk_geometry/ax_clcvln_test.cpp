// Curve element end points and the cached curve length: measured once, then
// read back from the element.
#include "zuk_geometry/ax_clcvln.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepCurve.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_geometry/ax_gtcvep.h"

namespace ax_clcvln_test {

using test::BrepWorld;

struct CurveLength : ::testing::Test {
  void SetUp() override {
    ax_InitializeModelTolerance(ax_GetModel());
    pzCurve->ModifyCurve().Attach(BrepWorld::Line({1, 0, 0}, {1, 2, 0}));
  }
  void TearDown() override { erClear(); }
  BrepWorld w;
  BrepWorld::Ptr<kfc::KxmBrepCurve> pzCurve = w.Make<kfc::KxmBrepCurve>();
};

TEST_F(CurveLength, MeasuredOnceThenCached) {
  double dLength = 0.0;
  ASSERT_EQ(ax_clcvln(BrepWorld::Handle(pzCurve), &dLength), 0);
  EXPECT_NEAR(dLength, 2.0, 1e-9);
  EXPECT_EQ(pzCurve->GetLengthType(), 2);
  // A stored length is handed back as it is, whatever the geometry says.
  pzCurve->SetLength(7.0);
  ASSERT_EQ(ax_clcvln(BrepWorld::Handle(pzCurve), &dLength), 0);
  EXPECT_EQ(dLength, 7.0);
  pzCurve->SetLengthType(1);
  ASSERT_EQ(ax_clcvln(BrepWorld::Handle(pzCurve), nullptr), 0);
}

TEST_F(CurveLength, EndPoints) {
  double adStart[3] = {}, adEnd[3] = {};
  ASSERT_EQ(ax_gtcvep(BrepWorld::Handle(pzCurve), adStart, adEnd), 0);
  EXPECT_EQ(adStart[1], 0.0);
  EXPECT_EQ(adEnd[1], 2.0);
  EXPECT_EQ(ax_gtcvep(nullptr, adStart, adEnd), 1);
  const auto pzEmpty = w.Make<kfc::KxmBrepCurve>();
  EXPECT_EQ(ax_gtcvep(BrepWorld::Handle(pzEmpty), adStart, adEnd), 2);
}

}  // namespace ax_clcvln_test
