// Trimming a face's base surface to its loops: the trim and create status
// rules, the boundary flags of a full trim, and the corrections of the cut
// parameters off narrow knot strips and out to sphere poles.
#include "zuk_uv/ax_trmsrf.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry_core/GeoFixtures.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfEval.h"
#include "support/BrepWorld.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_uv/UvSquareFaces.h"

namespace ax_trmsrf_test {

using test::BrepWorld;
using Xyz = BrepWorld::Xyz;

/// S(u, v) = (10u, 10v, 0) over [0, 1]², bilinear in spans of 0.25 in both
/// directions: inner knots at 0.25, 0.5 and 0.75, 2.5 apart in 3D.
NF_SURFACE* GridPlane() {
  std::vector<double> vecNet;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) vecNet.insert(vecNet.end(), {2.5 * i, 2.5 * j, 0.0, 1.0});
  const double adKnot[7] = {0, 0, 0.25, 0.5, 0.75, 1, 1};
  NF_SURFACE* p = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, 5, 5, vecNet.data(), adKnot, adKnot, &p), 0);
  return p;
}

Xyz PointOn(const NF_SURFACE* pzSurf, double u, double v) {
  Xyz p{};
  const double adTol[2] = {1e-10, 1e-14};
  EXPECT_EQ(nfGtPtVc(adTol, 0, u, v, pzSurf, p.data(), nullptr, nullptr), 0);
  return p;
}

struct TrimToFace : ::testing::Test {
  void SetUp() override {
    w.zWorld.pzModel->adTolerance[0] = 0.01;
    w.zWorld.pzModel->adTolerance[1] = 1e-12;
    w.zWorld.pzModel->adTolerance[2] = 0.005;
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    ASSERT_EQ(ax_GetTol(adTol), 0);
  }
  void TearDown() override {
    ax_ClearCurrentBody();
    erClear();
  }

  /// A square face on pzSurf whose UV curves run round [u0, u1] x [v0, v1],
  /// with the boundary flags given in loop order (bottom, right, top, left).
  BrepWorld::Square Face(NF_SURFACE* pzSurf, double u0, double u1, double v0, double v1,
                         const std::array<int32_t, 4>& aiFlag = {0, 0, 0, 0}) {
    const BrepWorld::Square sq = w.MakeSquare(
        {{PointOn(pzSurf, u0, v0), PointOn(pzSurf, u1, v0), PointOn(pzSurf, u1, v1), PointOn(pzSurf, u0, v1)}});
    sq.pzTSur->GetSurface()->ModifySurface().Attach(pzSurf);
    test::RectangleUvs(w, sq, u0, v0, u1, v1);
    for (int k = 0; k < 4; ++k) sq.aUvcs[k]->SetBoundaryFlag(aiFlag[k]);
    return sq;
  }
  static _AX_FACE* F(const BrepWorld::Square& sq) { return sq.pzFace.GetHeader(); }
  static _AX_TSUR* TSurOf(const BrepWorld::Square& sq) { return sq.pzFace->GetTSurface().GetHeader(); }
  static const NF_SURFACE* SurfOf(const BrepWorld::Square& sq) {
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(ax_GetTSurGeometryPtr(TSurOf(sq), &p), 0);
    return p;
  }
  static int32_t TrimStatus(const BrepWorld::Square& sq) {
    int32_t i = -1;
    EXPECT_EQ(ax_GetFaceTrimStatus(F(sq), &i), 0);
    return i;
  }
  static std::array<int32_t, 4> Flags(const BrepWorld::Square& sq) {
    std::array<int32_t, 4> a{};
    for (int k = 0; k < 4; ++k) a[k] = sq.aUvcs[k]->GetBoundaryFlag();
    return a;
  }
  /// The 3D corners of the face's surface at (0, 0) and (1, 1).
  static std::array<Xyz, 2> Corners(const BrepWorld::Square& sq) {
    return {PointOn(SurfOf(sq), 0, 0), PointOn(SurfOf(sq), 1, 1)};
  }
  static void ExpectCorners(const BrepWorld::Square& sq, const Xyz& a, const Xyz& b) {
    const auto c = Corners(sq);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(c[0][i], a[i], 1e-9) << i;
      EXPECT_NEAR(c[1][i], b[i], 1e-9) << i;
    }
  }

  test::SwitchTableGuard zSwitches;
  BrepWorld w;
  double adTol[3] = {0, 0, 0};
};

TEST_F(TrimToFace, FullTrimCutsToTheLoopsAndSettlesTheOuterLoopFlags) {
  const BrepWorld::Square sq = Face(GridPlane(), 0.3, 0.6, 0.35, 0.7, {0, 11, 0, -1});
  _AX_TSUR* const pzOld = TSurOf(sq);
  ASSERT_EQ(TrimStatus(sq), 0);
  ASSERT_EQ(ax_trmsrf3(-1.0, F(sq), 0), 0);
  EXPECT_NE(TSurOf(sq), pzOld);
  EXPECT_EQ(TrimStatus(sq), 2);
  ExpectCorners(sq, {3, 3.5, 0}, {6, 7, 0});
  // Curves off the old boundary may lie on the new one: 0 becomes undecided.
  EXPECT_EQ(Flags(sq), (std::array<int32_t, 4>{-1, 11, -1, -1}));
}

TEST_F(TrimToFace, ShortFormsOnlyTrim) {
  const BrepWorld::Square sq = Face(GridPlane(), 0.3, 0.6, 0.35, 0.7);
  ASSERT_EQ(ax_trmsrf(F(sq)), 0);
  EXPECT_EQ(TrimStatus(sq), 1);
  EXPECT_EQ(Flags(sq), (std::array<int32_t, 4>{0, 0, 0, 0}));
  // Mode 1 widens the box by a margin, but never cuts into the loops.
  const auto c = Corners(sq);
  EXPECT_LE(c[0][0], 3.0 + 1e-9);
  EXPECT_LE(c[0][1], 3.5 + 1e-9);
  EXPECT_GE(c[1][0], 6.0 - 1e-9);
  EXPECT_GE(c[1][1], 7.0 - 1e-9);
}

TEST_F(TrimToFace, StatusRules) {
  struct Case {
    const char* acWhat;
    int32_t iTrimStatus;
    int32_t iCreateStatus;
    int32_t iMode;
    bool bTrimmed;
    int32_t iStatusAfter;
  };
  const Case cases[] = {
      {"flagged, full trim", 2, 0, 0, false, 2},   {"flagged, trim only", 2, 0, 1, false, 2},
      {"trimmed, trim only", 1, 0, 1, false, 1},   {"trimmed, full trim", 1, 0, 0, true, 2},
      {"create status 3", 0, 3, 0, false, 0},      {"untrimmed, trim only", 0, 0, 1, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    const BrepWorld::Square sq = Face(GridPlane(), 0.3, 0.6, 0.35, 0.7);
    ASSERT_EQ(ax_SetFaceTrimStatus(F(sq), c.iTrimStatus), 0);
    ASSERT_EQ(ax_SetFaceCreateStatus(F(sq), c.iCreateStatus), 0);
    _AX_TSUR* const pzOld = TSurOf(sq);
    EXPECT_EQ(ax_trmsrf2(F(sq), c.iMode), 0);
    EXPECT_EQ(TSurOf(sq) != pzOld, c.bTrimmed);
    EXPECT_EQ(TrimStatus(sq), c.iStatusAfter);
    if (!c.bTrimmed) {
      EXPECT_EQ(Flags(sq)[0], 0) << "an untouched face keeps its flags";
    }
  }
}

TEST_F(TrimToFace, NarrowStripNextToAKnot) {
  NF_SURFACE* const pzSurf = GridPlane();
  constexpr double kNarrow = 1.0;  // model length; the knot lines are 2.5 apart
  struct Case {
    const char* acWhat;
    int32_t iBoundary;
    double dParam;
    double dNew;
  };
  const Case cases[] = {
      {"on a knot", 1, 0.5, 0.5},
      {"wide strip to the inner knot", 1, 0.3, 0.3},
      {"strip below the distance tolerance", 1, 0.5 - 1e-4, 0.5 - 1e-4},
      {"narrow strip, lower: the knot outside", 1, 0.45, 0.25},
      {"narrow strip, upper: the knot outside", 2, 0.55, 0.75},
      {"narrow strip in v, upper", 4, 0.3, 0.5},
      {"first span: halfway to the surface start", 3, 0.2, 0.1},
      {"last span: halfway to the surface end", 2, 0.8, 0.9},
      {"at the last knot", 2, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    double dNew = -7.0;
    EXPECT_EQ(st_ModifyTrimParameter4OneBoundary(adTol, kNarrow, pzSurf, c.iBoundary, c.dParam, &dNew), 0);
    EXPECT_NEAR(dNew, c.dNew, 1e-12);
  }
  // Five halvings towards the start never leave a strip wider than 3.
  double dNew = -7.0;
  EXPECT_EQ(st_ModifyTrimParameter4OneBoundary(adTol, 3.0, pzSurf, 1, 0.2, &dNew), -2);
  EXPECT_EQ(dNew, -7.0);
  EXPECT_EQ(st_ModifyTrimParameter4OneBoundary(adTol, kNarrow, pzSurf, 1, -0.1, &dNew), 2);
  EXPECT_EQ(dNew, -7.0);
  nfFreNbf(const_cast<NF_SURFACE**>(&pzSurf));
}

TEST_F(TrimToFace, NarrowPatchSwitchMovesTheCutOnlyAboveTheDistanceTolerance) {
  struct Case {
    const char* acWhat;
    int iSwitch;
    double dNarrow;
    double dU0;
  };
  const Case cases[] = {
      {"switch off", 0, 1.0, 0.45},
      {"narrow-patch tolerance not above the distance tolerance", 1, 0.005, 0.45},
      {"on", 1, 1.0, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    ax_SetSwitchValue(zuk::AVOID_NARROW_PATCH_CREATION, static_cast<uint8_t>(c.iSwitch));
    ax_SetTolNarrowPatchCreation(w.zWorld.pzModel, c.dNarrow);
    // Only u0 = 0.45 lies 0.5 in 3D from its inner knot line (0.5); the
    // other cuts lie 2 from theirs.
    const BrepWorld::Square sq = Face(GridPlane(), 0.45, 0.7, 0.3, 0.7);
    ASSERT_EQ(ax_trmsrf3(-1.0, F(sq), 0), 0);
    ExpectCorners(sq, {10 * c.dU0, 3, 0}, {7, 7, 0});
  }
}

TEST_F(TrimToFace, CutNextToASpherePoleMovesOutToThePole) {
  w.zWorld.pzModel->adTolerance[0] = 0.01;
  // The quarter sphere's u runs from the south pole (u = 0) to the north pole
  // (u = 1); near a pole a u step of 0.001 is about 0.003 in 3D.
  struct Case {
    const char* acWhat;
    int32_t iType;
    std::array<double, 4> adBox;
    std::array<double, 4> adExpect;
  };
  const Case cases[] = {
      {"sphere, both cuts next to a pole", 4, {0.003, 0.997, 0.2, 0.8}, {0.0, 1.0, 0.2, 0.8}},
      {"sphere, cuts away from the poles", 4, {0.02, 0.9, 0.2, 0.8}, {0.02, 0.9, 0.2, 0.8}},
      {"free-form surface", 0, {0.003, 0.997, 0.2, 0.8}, {0.003, 0.997, 0.2, 0.8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    test::SurfacePtr pzSphere = test::MakeSphereQuarter();
    ASSERT_EQ(ac_SetNbfType(pzSphere.get(), c.iType), 0);
    double adBox[4] = {c.adBox[0], c.adBox[1], c.adBox[2], c.adBox[3]};
    EXPECT_EQ(st_ModifyTrimParameterForCfio(adTol, pzSphere.get(), adBox), 0);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(adBox[i], c.adExpect[i]) << i;
  }
}

}  // namespace ax_trmsrf_test
