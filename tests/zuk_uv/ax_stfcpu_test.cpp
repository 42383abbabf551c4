// UV curves of whole faces and of single loops: missing curves are made by the
// model's parameter-curve maker and written back, precise ones pass through,
// failures are counted per loop, and the parallel run matches the sequential.
#include "zuk_uv/ax_stfcpu.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "support/TestUvMaker.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_element/ax_MarkVtxSurfGap.h"
#include "zuk_list/ax_SetNumThreads.h"
#include "zuk_uv/UvSquareFaces.h"
#include "zuk_uv/ax_CalculateUvcForNbc.h"
#include "zuk_uv/ax_SetPreciseUVCurveToLoop.h"

namespace ax_stfcpu_test {

using test::BrepWorld;

/// The square (2, 3) - (7, 3) - (7, 6) - (2, 6) on the plane x = 10u, y = 10v;
/// its UV curves start without 2D geometry.
struct UvFace : ::testing::Test {
  void SetUp() override {
    test::Script().Reset();
    ax_SetFncUvCalc(ax_GetModel(), reinterpret_cast<AxFncUvCalc>(reinterpret_cast<void (*)()>(test::UvMakerFunc())));
    sq = AddSquare();
  }
  void TearDown() override {
    ax_SetFncUvCalc(ax_GetModel(), nullptr);
    ax_SetModelFlagToKeepCurrentUv(ax_GetModel(), 0);
    ax_SetNumThreads(iSavedThreads);
    erClear();
  }
  BrepWorld::Square AddSquare() {
    BrepWorld::Square s = w.MakeSquare({{{2, 3, 0}, {7, 3, 0}, {7, 6, 0}, {2, 6, 0}}});
    s.pzTSur->GetSurface()->ModifySurface().Attach(test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
    return s;
  }
  /// The UV ends of UV curve k, or NaNs without 2D curve.
  static std::array<double, 4> Ends(const BrepWorld::Square& s, int k) {
    const auto pzUvg = s.aUvcs[k]->GetUVGeom();
    std::array<double, 4> a;
    a.fill(std::numeric_limits<double>::quiet_NaN());
    if (pzUvg.IsNull() || pzUvg->ModifyCurve(0).Get() == nullptr) return a;
    const NW_CURVE* pzCurve = pzUvg->ModifyCurve(0).Get();
    int32_t n = 0;
    nwGetInt(pzCurve, nullptr, &n, nullptr);
    std::vector<double> vec(4 * static_cast<size_t>(n));
    nwGetDbl(pzCurve, vec.data(), nullptr);
    return {vec[0], vec[1], vec[4 * (n - 1)], vec[4 * (n - 1) + 1]};
  }
  static void ExpectRectangle(const BrepWorld::Square& s) {
    const double aCorner[4][2] = {{0.2, 0.3}, {0.7, 0.3}, {0.7, 0.6}, {0.2, 0.6}};
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      const auto a = Ends(s, k);
      EXPECT_NEAR(a[0], aCorner[k][0], 1e-12);
      EXPECT_NEAR(a[1], aCorner[k][1], 1e-12);
      EXPECT_NEAR(a[2], aCorner[(k + 1) % 4][0], 1e-12);
      EXPECT_NEAR(a[3], aCorner[(k + 1) % 4][1], 1e-12);
      EXPECT_EQ(s.aUvcs[k]->GetGeometryStatus(), 1);
    }
  }
  const int32_t iSavedThreads = ax_GetNumThreads();
  BrepWorld w;
  BrepWorld::Square sq;
};

TEST_F(UvFace, MissingCurvesAreMadeAndAttached) {
  ASSERT_EQ(ax_stfcpu(BrepWorld::Handle(sq.pzFace)), 0);
  ExpectRectangle(sq);
  EXPECT_EQ(test::Script().nCall.load(), 4);
}

TEST_F(UvFace, NewCurvesLeaveVertexGapMarksUnlessSkipped) {
  for (const int32_t bSkip : {1, 0}) {
    SCOPED_TRACE(bSkip);
    const BrepWorld::Square s = AddSquare();
    ax_SetModelFlagToSkipSavingVSGap(ax_GetModel(), bSkip);
    ASSERT_EQ(ax_stfcpu(BrepWorld::Handle(s.pzFace)), 0);
    int bFound = -1;
    double dGap = -1.0;
    double adUv[2] = {-1, -1};
    ASSERT_EQ(ax_GetVertexSurfGap(BrepWorld::Handle(s.aVertices[1]), BrepWorld::Handle(s.pzFace), &bFound, &dGap, adUv),
              0);
    EXPECT_EQ(bFound, 1 - bSkip);
    if (bFound == 1) {
      EXPECT_NEAR(dGap, 0.0, 1e-12);
      EXPECT_NEAR(adUv[0], 0.7, 1e-12);
      EXPECT_NEAR(adUv[1], 0.3, 1e-12);
    }
  }
  ax_SetModelFlagToSkipSavingVSGap(ax_GetModel(), 0);
}

TEST_F(UvFace, PreciseCurvesPassThroughUnchanged) {
  test::RectangleUvs(w, sq, 0.2, 0.3, 0.7, 0.6, 1);
  const auto pzBefore = sq.aUvcs[2]->GetUVGeom();
  for (const int32_t bKeep : {0, 1}) {
    SCOPED_TRACE(bKeep);
    ax_SetModelFlagToKeepCurrentUv(ax_GetModel(), bKeep);
    ASSERT_EQ(ax_stfcpu(BrepWorld::Handle(sq.pzFace)), 0);
    EXPECT_EQ(test::Script().nCall.load(), 0);
    EXPECT_EQ(sq.aUvcs[2]->GetUVGeom(), pzBefore);
    ExpectRectangle(sq);
  }
  // With the keep flag the face is skipped and still reported as done.
  const double adTol[3] = {1e-4, 1e-8, 1e-3};
  _AX_FACE* const apzFace[1] = {BrepWorld::Handle(sq.pzFace)};
  const double adFaceTol[1] = {1e-3};
  int abDone[1] = {0};
  ASSERT_EQ(st_CreateUVCurvesOnFaces(adTol, 1, 0, 1, 1, 1, apzFace, adFaceTol, abDone), 0);
  EXPECT_EQ(abDone[0], 1);
}

TEST_F(UvFace, RoughCurvesAreRecalculated) {
  test::RectangleUvs(w, sq, 0.0, 0.0, 1.0, 1.0, 2);
  ASSERT_EQ(ax_stfcpu(BrepWorld::Handle(sq.pzFace)), 0);
  ExpectRectangle(sq);
}

TEST_F(UvFace, OneFailedCurveFailsTheLoop) {
  test::Script().dFailStartX = 7.0;  // edge 1, from (7, 3)
  test::Script().dFailStartY = 3.0;
  sq.aUvcs[3]->SetBoundaryFlag(6);   // a seam curve loses its geometry on failure
  EXPECT_EQ(ax_stfcpu(BrepWorld::Handle(sq.pzFace)), 1);  // the number of failed curves
  EXPECT_EQ(sq.aUvcs[0]->GetGeometryStatus(), 1);
  EXPECT_EQ(sq.aUvcs[1]->GetGeometryStatus(), 0);
  EXPECT_EQ(sq.aUvcs[3]->GetGeometryStatus(), 0);
  EXPECT_EQ(sq.aUvcs[3]->GetBoundaryFlag(), -1);
}

bool IsEdge0(const test::UvMakerCall& c) { return c.dStartX == 2.0 && c.dStartY == 3.0; }

TEST_F(UvFace, RetryMultipliesTheUvTolerance) {
  test::Script().dFailStartX = 2.0;  // edge 0, from (2, 3), never succeeds
  test::Script().dFailStartY = 3.0;
  EXPECT_EQ(ax_CreateUVCurveOnFaceRetry(BrepWorld::Handle(sq.pzFace), 3, 2), 11);
  double adTol[3];
  ASSERT_EQ(ax_GetModelCalcTolerances(ax_GetModel(), adTol), 0);
  // Edge 0 gets four attempts per try (c2, then 3, 9 and 27 times c2); the
  // first of each try uses the face tolerance of that try.
  std::vector<double> vecEdge0;
  for (const auto& c : test::Script().vecCall)
    if (IsEdge0(c)) vecEdge0.push_back(c.dFitTol);
  ASSERT_EQ(vecEdge0.size(), 12u);
  EXPECT_DOUBLE_EQ(vecEdge0[0], adTol[2]);
  EXPECT_DOUBLE_EQ(vecEdge0[4], 2 * adTol[2]);
  EXPECT_DOUBLE_EQ(vecEdge0[8], 4 * adTol[2]);
  EXPECT_DOUBLE_EQ(vecEdge0[11], 4 * 27 * adTol[2]);
  EXPECT_EQ(ax_CreateUVCurveOnFaceRetry(BrepWorld::Handle(sq.pzFace), 0, 2), 11);
}

TEST_F(UvFace, SeveralFacesGiveTheSameCurvesOnOneOrManyThreads) {
  for (const int32_t nThread : {1, 4}) {
    SCOPED_TRACE(nThread);
    ax_SetNumThreads(nThread);
    const BrepWorld::Square a = AddSquare();
    const BrepWorld::Square b = AddSquare();
    double adTol[3];
    ASSERT_EQ(ax_GetModelCalcTolerances(ax_GetModel(), adTol), 0);
    _AX_FACE* const apzFace[2] = {BrepWorld::Handle(a.pzFace), BrepWorld::Handle(b.pzFace)};
    const double adFaceTol[2] = {adTol[2], adTol[2]};
    int abDone[2] = {0, 0};
    ASSERT_EQ(st_CreateUVCurvesOnFaces(adTol, 1, 0, 0, 1, 2, apzFace, adFaceTol, abDone), 0);
    ExpectRectangle(a);
    ExpectRectangle(b);
    EXPECT_EQ(abDone[0], 1);
    EXPECT_EQ(abDone[1], 1);
  }
}

// What one run over three faces gives, to compare runs on different thread counts.
struct FacesRun {
  int iStatus = 0;
  std::vector<int> vecDone;
  std::vector<std::array<double, 4>> vecEnds;
  std::vector<int> vecGeometryStatus;
  std::vector<std::tuple<double, double, int32_t, int32_t, double, int32_t>> vecCall;  // sorted
  int32_t nErrorEntry = 0;
  int32_t lCallerPrjMode = 0;
  bool operator==(const FacesRun&) const = default;
};

TEST_F(UvFace, ResultsStatusesAndErrorStacksDoNotDependOnTheThreadCount) {
  // Settings of the calling thread that a maker reads must reach every worker;
  // one edge of the second face fails, so the failure path is compared too.
  int32_t* const plPrjMode = nhRefCurvePrjMode();
  ASSERT_NE(plPrjMode, nullptr);
  const int32_t lSavedPrjMode = *plPrjMode;
  *plPrjMode = 7;
  FacesRun aRun[2];
  const int32_t anThread[2] = {1, 4};
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(anThread[r]);
    ax_SetNumThreads(anThread[r]);
    BrepWorld::Square aSq[3] = {AddSquare(), AddSquare(), AddSquare()};
    test::Script().Reset();
    test::Script().dFailStartX = 7.0;  // edge 1 of every square, from (7, 3)
    test::Script().dFailStartY = 3.0;
    double adTol[3];
    ASSERT_EQ(ax_GetModelCalcTolerances(ax_GetModel(), adTol), 0);
    _AX_FACE* const apzFace[3] = {BrepWorld::Handle(aSq[0].pzFace), BrepWorld::Handle(aSq[1].pzFace),
                                  BrepWorld::Handle(aSq[2].pzFace)};
    const double adFaceTol[3] = {adTol[2], adTol[2], adTol[2]};
    int abDone[3] = {-1, -1, -1};
    FacesRun& z = aRun[r];
    z.iStatus = st_CreateUVCurvesOnFaces(adTol, 0, 0, 0, 0, 3, apzFace, adFaceTol, abDone);
    z.vecDone.assign(abDone, abDone + 3);
    for (const BrepWorld::Square& s : aSq)
      for (int k = 0; k < 4; ++k) {
        z.vecEnds.push_back(Ends(s, k));
        z.vecGeometryStatus.push_back(s.aUvcs[k]->GetGeometryStatus());
      }
    for (const auto& c : test::Script().vecCall)
      z.vecCall.emplace_back(c.dStartX, c.dStartY, c.lNextCall, c.lBnd, c.dFitTol, c.lCurvePrjMode);
    std::sort(z.vecCall.begin(), z.vecCall.end());
    erGetNumEntry(&z.nErrorEntry);
    z.lCallerPrjMode = *plPrjMode;
    for (const auto& c : z.vecCall) EXPECT_EQ(std::get<5>(c), 7) << "a worker computed with its own defaults";
  }
  *plPrjMode = lSavedPrjMode;
  EXPECT_FALSE(aRun[0].vecCall.empty());
  EXPECT_EQ(aRun[0].lCallerPrjMode, 7) << "the caller's settings come back unchanged";
  // NaN ends (no curve) compare unequal even to themselves: compare them as text.
  auto Text = [](const FacesRun& z) {
    std::string str;
    for (const auto& a : z.vecEnds)
      for (double d : a) str += std::to_string(d) + " ";
    return str;
  };
  EXPECT_EQ(Text(aRun[0]), Text(aRun[1]));
  aRun[0].vecEnds.clear();
  aRun[1].vecEnds.clear();
  EXPECT_TRUE(aRun[0] == aRun[1]);
  EXPECT_EQ(aRun[0].iStatus, aRun[1].iStatus);
  EXPECT_EQ(aRun[0].vecDone, aRun[1].vecDone);
}

TEST_F(UvFace, FacesOnOneSurfaceAreCalculatedOnOneThread) {
  ax_SetNumThreads(4);
  // Faces 0 and 1 share one trimmed surface; face 2 has its own.
  const BrepWorld::Square a = AddSquare();
  const BrepWorld::Square b = AddSquare();
  const auto pzSecond = w.AddFace(a.pzTSur);
  const auto pzLoop = w.AddLoop(pzSecond, kfc::KxmBrepLoop::kOuterLoop);
  for (int k = 0; k < 4; ++k) w.AddUvc(pzLoop, a.aEdges[k], 1);
  double adTol[3];
  ASSERT_EQ(ax_GetModelCalcTolerances(ax_GetModel(), adTol), 0);
  _AX_FACE* const apzFace[3] = {BrepWorld::Handle(a.pzFace), BrepWorld::Handle(pzSecond), BrepWorld::Handle(b.pzFace)};
  const double adFaceTol[3] = {adTol[2], adTol[2], adTol[2]};
  test::Script().Reset();
  ASSERT_EQ(st_CreateUVCurvesOnFaces(adTol, 1, 0, 0, 1, 3, apzFace, adFaceTol, nullptr), 0);
  const auto& vecCall = test::Script().vecCall;
  ASSERT_EQ(vecCall.size(), 12u);
  for (const auto& c : vecCall) {
    for (const auto& d : vecCall) {
      if (c.pzSurf == d.pzSurf) {
        EXPECT_EQ(c.zThread, d.zThread);
      }
    }
  }
  ExpectRectangle(a);
  ExpectRectangle(b);
}

TEST_F(UvFace, PreciseCurvesOfOneLoop) {
  double adTol[3];
  ASSERT_EQ(ax_GetModelCalcTolerances(ax_GetModel(), adTol), 0);
  int iChanged = -1;
  ASSERT_EQ(ax_SetPreciseUVCurveToLoop3(adTol, adTol[2], 1, 0, BrepWorld::Handle(sq.pzLoop), &iChanged), 0);
  EXPECT_EQ(iChanged, 1);
  ExpectRectangle(sq);
  // Nothing left to calculate the second time.
  ASSERT_EQ(ax_SetPreciseUVCurveToLoop3(adTol, adTol[2], 1, 0, BrepWorld::Handle(sq.pzLoop), &iChanged), 0);
  EXPECT_EQ(iChanged, 0);

  test::RectangleUvs(w, sq, 0.0, 0.0, 1.0, 1.0, 2);
  test::Script().dFailStartX = 2.0;
  test::Script().dFailStartY = 3.0;
  EXPECT_EQ(ax_SetPreciseUVCurveToLoop(adTol, adTol[2], BrepWorld::Handle(sq.pzLoop)), 1);
}

TEST_F(UvFace, ParameterCurveOfOneCurveUsesTheModelsMaker) {
  double adTol[3];
  ASSERT_EQ(ax_GetModelCalcTolerances(ax_GetModel(), adTol), 0);
  const NwCurvePtr pzLine(BrepWorld::Line({2, 3, 0}, {7, 6, 0}));
  NfSurfacePtr pzSurf(test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
  NW_CURVE* pzUvc = nullptr;
  ASSERT_EQ(ax_CalculateUvcForNbc(adTol, pzLine.get(), pzSurf.get(), &pzUvc), 0);
  const NwCurvePtr pzOwned(pzUvc);
  double adPnt[8];
  ASSERT_EQ(nwGetDbl(pzUvc, adPnt, nullptr), 0);
  EXPECT_NEAR(adPnt[4], 0.7, 1e-12);
  EXPECT_NEAR(adPnt[5], 0.6, 1e-12);
}

}  // namespace ax_stfcpu_test
