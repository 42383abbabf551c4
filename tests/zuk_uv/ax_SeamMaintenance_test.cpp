// Seam UV curves on a surface closed in u: the side a loop reaches them from,
// the fallbacks when nothing tells, seam recognition and the 2D replacement.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/uv_CheckSeam.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/SurfaceFixtures.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_element/ax_UpdateUvgGeometry.h"
#include "zuk_uv/ax_CheckIfCurveIsSeam.h"
#include "zuk_uv/ax_MaintainUVOfSeam.h"

namespace ax_SeamMaintenance_test {

using test::BrepWorld;
template <class T>
using Ptr = BrepWorld::Ptr<T>;
using Xyz = BrepWorld::Xyz;


class Seam : public ::testing::Test {
 protected:
  void SetUp() override {
    ax_InitializeModelTolerance(ax_GetModel());
    pzTSur = w.AddTSur();
    pzTSur->GetSurface()->ModifySurface().Attach(test::ClosedSquarePrism());
    pzFace = w.AddFace(pzTSur);
    pzLoop = w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
  }
  void TearDown() override { erClear(); }

  /// A uvc at the end of the loop with a 2D line from a to b (u, v) and the
  /// flag given; a new edge unless pzEdge is given.
  _AX_UVCRV* Add(const Xyz& a, const Xyz& b, int32_t iFlag, Ptr<kfc::KxmBrepEdge> pzEdge = {}) {
    if (pzEdge.IsNull()) pzEdge = w.AddEdge(w.AddVertex(a), w.AddVertex(b));
    const auto pzUvc = w.AddUvc(pzLoop, pzEdge, 1);
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(a, b));
    pzUvc->SetUVGeom(pzUvg);
    pzUvc->SetGeometryStatus(1);
    pzUvc->SetBoundaryFlag(iFlag);
    vecEdge.push_back(pzEdge);
    return BrepWorld::Handle(pzUvc);
  }
  /// u of every control point of the uvc's 2D curve.
  static std::vector<double> Us(_AX_UVCRV* pzUvc) {
    int32_t iStatus = 0;
    NW_CURVE* pzCurve = nullptr;
    EXPECT_EQ(ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve), 0);
    int32_t n = 0;
    ac_GetNbcNumCpt(pzCurve, &n);
    std::vector<double> vec;
    for (int32_t i = 0; i < n; ++i) {
      double p[3] = {};
      ac_GetNbcCptOrd(1e-12, pzCurve, i, p);
      vec.push_back(p[0]);
    }
    return vec;
  }
  static int Flag(_AX_UVCRV* pzUvc) {
    int i = 0;
    EXPECT_EQ(ax_GetUvcBndFlag(pzUvc, &i), 0);
    return i;
  }
  static int Status(_AX_UVCRV* pzUvc) {
    int i = 0;
    EXPECT_EQ(ax_GetUvcGeomStatus(pzUvc, &i), 0);
    return i;
  }

  BrepWorld w;
  Ptr<kfc::KxmBrepTSurface> pzTSur;
  Ptr<kfc::KxmBrepFace> pzFace;
  Ptr<kfc::KxmBrepLoop> pzLoop;
  std::vector<Ptr<kfc::KxmBrepEdge>> vecEdge;
};

TEST(uvCkSeam, PrismIsClosedInUOnly) {
  NF_SURFACE* pz = test::ClosedSquarePrism();
  int32_t bU = -1, bV = -1;
  double adU[2] = {}, adV[2] = {};
  ASSERT_EQ(uvCkSeam(pz, 0.01, &bU, &bV, adU, adV), 0);
  EXPECT_EQ(bU, 1);
  EXPECT_EQ(bV, 0);
  const double du = 0.01 / (4.0 * std::sqrt(2.0));
  EXPECT_NEAR(adU[0], du, 1e-12);
  EXPECT_NEAR(adU[1], 1.0 - du, 1e-12);
  EXPECT_EQ(adV[0], 0.0);
  EXPECT_EQ(adV[1], 1.0);
  EXPECT_EQ(uvCkSeam(pz, -1.0, &bU, &bV, adU, adV), 2);  // below the coincident tolerance
  nfFreNbf(&pz);
  erClear();
}

TEST_F(Seam, SideFromThePredecessor) {
  struct Case {
    const char* what;
    double dPredEnd;   // u where the predecessor ends
    double dSeamU;     // where the seam curve lies before
    int iFlag;         // after
    double dU;         // every control point after
    int iStatus;
  };
  const Case cases[] = {
      {"predecessor ends below the seam interval", 0.0, 0.3, 13, 0.0, 2},
      {"predecessor ends above it", 1.0, 0.3, 14, 1.0, 2},
      // R inside the interval and the curve crossing it: no seam use at all.
      {"inside, curve crossing the interval", 0.5, 0.3, 0, 0.3, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    pzLoop = w.AddLoop(pzFace, kfc::KxmBrepLoop::kInnerLoop);
    Add({0.5, 0, 0}, {k.dPredEnd, 0, 0}, 0);
    _AX_UVCRV* const pzSeam = Add({k.dSeamU, 0, 0}, {k.dSeamU, 1, 0}, 6);
    Add({k.dSeamU, 1, 0}, {0.5, 1, 0}, 0);
    ASSERT_EQ(ax_MaintainUVOfSeam(BrepWorld::Handle(pzLoop), 2), 0);
    EXPECT_EQ(Flag(pzSeam), k.iFlag);
    for (double u : Us(pzSeam)) EXPECT_DOUBLE_EQ(u, k.dU);
    EXPECT_EQ(Status(pzSeam), k.iStatus);
  }
}

TEST_F(Seam, RationalSeamCurveLandsOnTheSide) {
  Add({0.5, 0, 0}, {1, 0, 0}, 0);
  _AX_UVCRV* const pzSeam = Add({0.3, 0, 0}, {0.3, 1, 0}, 6);
  Add({0.3, 1, 0}, {0.5, 1, 0}, 0);
  // The seam curve becomes a rational quadratic with weight 2 in the middle.
  const double adCpnt[12] = {0.3, 0, 0, 1, 0.6, 1.0, 0, 2, 0.3, 1, 0, 1};
  const double adKnot[6] = {0, 0, 0, 1, 1, 1};
  NW_CURVE* pzArc = nullptr;
  ASSERT_EQ(nwStNURB2(3, 3, adCpnt, adKnot, 2, 1, &pzArc), 0);
  _AX_UVGEOM* pzUvg = nullptr;
  ASSERT_EQ(ax_GetUvcGeom(pzSeam, &pzUvg), 0);
  ASSERT_EQ(ax_UpdateUvgGeometry(pzUvg, pzArc), 0);
  nwFreNbs(&pzArc);
  ASSERT_EQ(ax_MaintainUVOfSeam(BrepWorld::Handle(pzLoop), 1), 0);
  EXPECT_EQ(Flag(pzSeam), 14);
  for (double u : Us(pzSeam)) EXPECT_DOUBLE_EQ(u, 1.0);  // the weighted point too
}

TEST_F(Seam, OtherUseOnTheFaceDecidesWhenTheLoopCannot) {
  // The predecessor ends inside the interval, the seam curve lies at u = 0
  // (outside it): the edge's other use, on the u-min side, sends it to u-max.
  Add({0.5, 0, 0}, {0.5, 0.2, 0}, 0);
  _AX_UVCRV* const pzSeam = Add({0, 0, 0}, {0, 1, 0}, 6);
  Add({0, 1, 0}, {0.5, 1, 0}, 0);
  Add({0, 1, 0}, {0, 0, 0}, 13, vecEdge[1]);
  ASSERT_EQ(ax_MaintainUVOfSeam(BrepWorld::Handle(pzLoop), 1), 0);
  EXPECT_EQ(Flag(pzSeam), 14);
  for (double u : Us(pzSeam)) EXPECT_DOUBLE_EQ(u, 1.0);
}

TEST_F(Seam, LoopDirectionSwitchFollowsAnotherWholeSideFlag) {
  // The prism turned so that it is closed in v; the seam curve (flag 5) lies on
  // v = 0, outside the interval, and runs towards smaller u.
  const double aadRing[5][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
  std::vector<double> vecNet;
  for (int i = 0; i < 2; ++i)
    for (const auto& p : aadRing) vecNet.insert(vecNet.end(), {p[0], p[1], double(i), 1.0});
  const double adKu[4] = {0, 0, 1, 1};
  const double adKv[7] = {0, 0, 0.25, 0.5, 0.75, 1, 1};
  NF_SURFACE* pzRing = nullptr;
  ASSERT_EQ(nfStNURB(2, 2, 2, 5, vecNet.data(), adKu, adKv, &pzRing), 0);
  pzTSur->GetSurface()->ModifySurface().Attach(pzRing);
  test::SwitchTableGuard zSwitches;
  for (const int iSwitch : {0, 1}) {
    SCOPED_TRACE(iSwitch);
    pzLoop = w.AddLoop(pzFace, kfc::KxmBrepLoop::kInnerLoop);
    Add({0.5, 0.5, 0}, {0.5, 0.4, 0}, 0);
    _AX_UVCRV* const pzSeam = Add({0.9, 0, 0}, {0.1, 0, 0}, 5);
    Add({0.1, 0, 0}, {0.5, 0.5, 0}, 2);
    ax_SetSwitchValue(zuk::CHECK_LOOP_DIR, static_cast<uint8_t>(iSwitch));
    ASSERT_EQ(ax_MaintainUVOfSeam(BrepWorld::Handle(pzLoop), 1), 0);
    // By its direction it would go to v-max; the flag 2 elsewhere sends it to v-min.
    EXPECT_EQ(Flag(pzSeam), iSwitch == 0 ? 12 : 11);
  }
}

TEST_F(Seam, LoopWithoutSeamFlagsIsLeftAlone) {
  _AX_UVCRV* const a = Add({0, 0, 0}, {0.3, 0, 0}, 0);
  _AX_UVCRV* const b = Add({0.3, 0, 0}, {0.3, 1, 0}, 13);
  ASSERT_EQ(ax_MaintainUVOfSeam(BrepWorld::Handle(pzLoop), 2), 0);
  EXPECT_EQ(Flag(a), 0);
  EXPECT_EQ(Flag(b), 13);
  EXPECT_EQ(Us(b), (std::vector<double>{0.3, 0.3}));
  EXPECT_EQ(Status(b), 1);
}

TEST_F(Seam, SeamRecognition) {
  // a, b, c, d with d on b's edge: b and d are seam uses, two apart.
  _AX_UVCRV* const a = Add({0.5, 0, 0}, {1, 0, 0}, 0);
  _AX_UVCRV* const b = Add({1, 0, 0}, {1, 1, 0}, 0);
  Add({1, 1, 0}, {0, 1, 0}, 0);
  _AX_UVCRV* const d = Add({0, 1, 0}, {0, 0, 0}, 0, vecEdge[1]);
  int32_t bSeam = -1;
  ASSERT_EQ(ax_CheckIfCurveIsSeam(b, 0, 0, &bSeam), 0);
  EXPECT_EQ(bSeam, 1);
  ASSERT_EQ(ax_CheckIfCurveIsSeam(d, 0, 0, &bSeam), 0);
  EXPECT_EQ(bSeam, 1);
  ASSERT_EQ(ax_CheckIfCurveIsSeam(a, 0, 0, &bSeam), 0);
  EXPECT_EQ(bSeam, 0);
  EXPECT_EQ(ax_CheckIfCurveIsSeam(a, 0, 0, nullptr), 1);
}

TEST_F(Seam, SeamUsedByTheDirectSuccessorOnlyCountsWithNeighbours) {
  _AX_UVCRV* const a = Add({0, 0, 0}, {1, 0, 0}, 0);
  _AX_UVCRV* const b = Add({1, 0, 0}, {1, 1, 0}, 0);
  Add({1, 1, 0}, {1, 0, 0}, 0, vecEdge[1]);
  Add({1, 0, 0}, {0, 0, 0}, 0);
  (void)a;
  int32_t bSeam = -1;
  ASSERT_EQ(ax_CheckIfCurveIsSeam(b, 0, 0, &bSeam), 0);
  EXPECT_EQ(bSeam, 0);
  ASSERT_EQ(ax_CheckIfCurveIsSeam(b, 1, 0, &bSeam), 0);
  EXPECT_EQ(bSeam, 1);
}

TEST_F(Seam, ConsecutiveSeamsOnlyOnSurfacesWithPoles) {
  int32_t bAllowed = -1;
  ASSERT_EQ(ax_CheckIfConsecutiveSeamIsAllowed(BrepWorld::Handle(pzLoop), &bAllowed), 0);
  EXPECT_EQ(bAllowed, 0);
  // A cone: the top row of the prism collapses to its apex.
  const double aadRing[5][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
  std::vector<double> vecNet;
  for (const auto& p : aadRing) vecNet.insert(vecNet.end(), {p[0], p[1], 0, 1, 0, 0, 1, 1});
  const double adKu[7] = {0, 0, 0.25, 0.5, 0.75, 1, 1};
  const double adKv[4] = {0, 0, 1, 1};
  NF_SURFACE* pzCone = nullptr;
  ASSERT_EQ(nfStNURB(2, 2, 5, 2, vecNet.data(), adKu, adKv, &pzCone), 0);
  pzTSur->GetSurface()->ModifySurface().Attach(pzCone);
  ASSERT_EQ(ax_CheckIfConsecutiveSeamIsAllowed2(BrepWorld::Handle(pzLoop), 0, &bAllowed), 0);
  EXPECT_EQ(bAllowed, 1);
}

TEST_F(Seam, ReplacingThe2DCurveDropsThe3DCurve) {
  const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
  pzUvg->ModifyCurve(0).Attach(BrepWorld::Line({0, 0, 0}, {1, 0, 0}));
  pzUvg->ModifyCurve(1).Attach(BrepWorld::Line({0, 0, 0}, {5, 0, 0}));
  NW_CURVE* pzNew = BrepWorld::Line({0, 0.5, 7}, {1, 0.5, 7});  // spatial record
  ASSERT_EQ(ax_UpdateUvgGeometry(BrepWorld::Handle(pzUvg), pzNew), 0);
  const NW_CURVE* pzStored = pzUvg->GetCurve(0).Get();
  ASSERT_NE(pzStored, nullptr);
  EXPECT_NE(pzStored, pzNew);  // the caller keeps its record
  int32_t iDim = 0;
  ASSERT_EQ(ac_GetNbcDimension(pzStored, &iDim), 0);
  EXPECT_EQ(iDim, 2);
  double p[3] = {};
  ASSERT_EQ(ac_GetNbcCptOrd(1e-12, pzStored, 1, p), 0);
  EXPECT_EQ(p[0], 1.0);
  EXPECT_EQ(p[1], 0.5);
  EXPECT_TRUE(pzUvg->GetCurve(1).IsEmpty());
  nwFreNbs(&pzNew);
  EXPECT_EQ(ax_UpdateUvgGeometry(BrepWorld::Handle(pzUvg), nullptr), 2);
}

}  // namespace ax_SeamMaintenance_test
