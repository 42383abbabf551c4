// Trimming a face's base surface to a parameter box: the new surface's range,
// the parameter curves following into it with the face's 3D boundary kept,
// the trim status, unsharing a shared trimmed surface, and the refusals.
#include "zuk_element/ax_TrimSurfaceByParameter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nw_Curve.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_element/ax_CopySkeleton.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"

namespace ax_TrimSurfaceByParameter_test {

using test::BrepWorld;
template <class T>
using Ptr = BrepWorld::Ptr<T>;
using Uv = std::array<double, 2>;

// Model length: points agree to rounding after a trim and a rescale.
constexpr double kPointTol = 1e-9;

/// S(u, v) = (10u, 10v, 0) over [0, 1]².
NF_SURFACE* Plane() {
  const double adCpnt[16] = {0, 0, 0, 1, 0, 10, 0, 1, 10, 0, 0, 1, 10, 10, 0, 1};
  const double adKnot[4] = {0, 0, 1, 1};
  NF_SURFACE* p = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &p), 0);
  return p;
}

/// A straight 2D line from a to b (order 2), with an inner control point when
/// bMiddle so that clamping of inner points shows.
NW_CURVE* UvLine(const Uv& a, const Uv& b) {
  const double adCpnt[8] = {a[0], a[1], 0, 1, b[0], b[1], 0, 1};
  const double adKnot[4] = {0, 0, 1, 1};
  NW_CURVE* p = nullptr;
  EXPECT_EQ(nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &p), 0);
  return p;
}

std::array<double, 3> PointOn(const NF_SURFACE* pzSurf, const Uv& uv) {
  std::array<double, 3> p{};
  const double adTol[2] = {1e-10, 1e-14};
  EXPECT_EQ(nfGtPtVc(adTol, 0, uv[0], uv[1], pzSurf, p.data(), nullptr, nullptr), 0);
  return p;
}

std::array<Uv, 2> EndsOf(const Ptr<kfc::KxmBrepTEdge>& pzUvc) {
  double adCpnt[8];
  EXPECT_EQ(nwGetDbl(pzUvc->GetUVGeom()->GetCurve(0).Get(), adCpnt, nullptr), 0);
  return {Uv{adCpnt[0] / adCpnt[3], adCpnt[1] / adCpnt[3]}, Uv{adCpnt[4] / adCpnt[7], adCpnt[5] / adCpnt[7]}};
}

struct Trim : ::testing::Test {
  void SetUp() override {
    w.zWorld.pzModel->adTolerance[0] = 0.01;
    w.zWorld.pzModel->adTolerance[1] = 1e-12;
    w.zWorld.pzModel->adTolerance[2] = 0.005;
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    ASSERT_EQ(ax_GetTol(adTol), 0);
  }
  void TearDown() override { ax_ClearCurrentBody(); }

  /// A square face on pzTSur whose k-th UV curve runs from aUv[k] to aUv[k+1].
  BrepWorld::Square Face(const std::array<Uv, 4>& aUv, const Ptr<kfc::KxmBrepTSurface>& pzTSur) {
    const NF_SURFACE* const pzSurf = pzTSur->GetSurface()->GetSurface().Get();
    std::array<BrepWorld::Xyz, 4> aCorner;
    for (int k = 0; k < 4; ++k) aCorner[k] = PointOn(pzSurf, aUv[k]);
    BrepWorld::Square sq;
    for (int k = 0; k < 4; ++k) sq.aVertices[k] = w.AddVertex(aCorner[k]);
    for (int k = 0; k < 4; ++k) sq.aEdges[k] = w.AddEdge(sq.aVertices[k], sq.aVertices[(k + 1) % 4]);
    sq.pzTSur = pzTSur;
    sq.pzFace = w.AddFace(pzTSur);
    sq.pzLoop = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kOuterLoop);
    for (int k = 0; k < 4; ++k) {
      sq.aUvcs[k] = w.AddUvc(sq.pzLoop, sq.aEdges[k], 1);
      const Ptr<kfc::KxmBrepUVGeom> pzUvg = w.Make<kfc::KxmBrepUVGeom>();
      pzUvg->ModifyCurve(0).Attach(UvLine(aUv[k], aUv[(k + 1) % 4]));
      sq.aUvcs[k]->SetUVGeom(pzUvg);
      sq.aUvcs[k]->SetGeometryStatus(1);
    }
    return sq;
  }
  Ptr<kfc::KxmBrepTSurface> TSurOn(NF_SURFACE* pzSurf) {
    const Ptr<kfc::KxmBrepTSurface> pzTSur = w.AddTSur();
    pzTSur->GetSurface()->ModifySurface().Attach(pzSurf);
    return pzTSur;
  }
  static _AX_FACE* F(const BrepWorld::Square& sq) { return sq.pzFace.GetHeader(); }
  static _AX_TSUR* TSurOf(const BrepWorld::Square& sq) {
    void* p = nullptr;
    EXPECT_EQ(ax_GetParentElement(F(sq), 2, &p), 0);
    return static_cast<_AX_TSUR*>(p);
  }
  static NF_SURFACE* SurfOf(_AX_TSUR* pzTSur) {
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(ax_GetTSurGeometryPtr(pzTSur, &p), 0);
    return p;
  }
  static int FaceCount(_AX_TSUR* pzTSur) {
    int n = -1;
    EXPECT_EQ(ax_GetAllElement(pzTSur, 2, &n, nullptr), 0);
    return n;
  }

  BrepWorld w;
  double adTol[3] = {0, 0, 0};
};

void ExpectRange01(const NF_SURFACE* pzSurf) {
  for (int32_t d = 0; d < 2; ++d) {
    double s = -1, e = -1;
    EXPECT_EQ(ac_GetNbfStartParam(pzSurf, d, &s), 0);
    EXPECT_EQ(ac_GetNbfEndParam(pzSurf, d, &e), 0);
    EXPECT_NEAR(s, 0.0, 1e-15) << "direction " << d;
    EXPECT_NEAR(e, 1.0, 1e-15) << "direction " << d;
  }
}

TEST_F(Trim, FaceInsideALargerSurfaceMovesOntoTheNormalisedPiece) {
  struct Case {
    const char* acWhat;
    NF_SURFACE* (*pfSurface)();
    std::array<Uv, 4> aUv;
    std::array<double, 4> adBox;
  };
  const Case cases[] = {
      {"plane", &Plane, {{{0.2, 0.3}, {0.6, 0.3}, {0.6, 0.7}, {0.2, 0.7}}}, {0.1, 0.8, 0.2, 0.9}},
      {"arch", &test::ArchSurface, {{{0.3, 0.25}, {0.7, 0.25}, {0.7, 0.5}, {0.3, 0.5}}}, {0.25, 0.75, 0.2, 0.6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    const BrepWorld::Square sq = Face(c.aUv, TSurOn(c.pfSurface()));
    _AX_TSUR* const pzOld = TSurOf(sq);
    const auto [u0, u1, v0, v1] = c.adBox;
    ASSERT_EQ(ax_TrimSurfaceByParameter(adTol, F(sq), u0, u1, v0, v1), 0);

    _AX_TSUR* const pzNew = TSurOf(sq);
    ASSERT_NE(pzNew, nullptr);
    EXPECT_NE(pzNew, pzOld) << "the face has a trimmed surface of its own";
    const NF_SURFACE* const pzSurf = SurfOf(pzNew);
    ASSERT_NE(pzSurf, nullptr);
    ExpectRange01(pzSurf);
    int32_t iStatus = -1;
    EXPECT_EQ(ax_GetFaceTrimStatus(F(sq), &iStatus), 0);
    EXPECT_EQ(iStatus, 1);
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(sq.aUvcs[k]->GetTSurface().GetHeader(), pzNew) << "the UV curve follows the face";
      const Uv a = EndsOf(sq.aUvcs[k])[0];
      EXPECT_NEAR(a[0], (c.aUv[k][0] - u0) / (u1 - u0), 1e-12);
      EXPECT_NEAR(a[1], (c.aUv[k][1] - v0) / (v1 - v0), 1e-12);
      const auto p = PointOn(pzSurf, a);
      const auto q = BrepWorld::PointOf(sq.aVertices[k]);
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], q[i], kPointTol) << "the face's corner stays in place";
    }
  }
}

TEST_F(Trim, EndPointsAreClampedIntoTheNewRange) {
  // The bottom curve runs a hair below the box, within what clamping forgives.
  const BrepWorld::Square sq = Face({{{0.2, 0.1}, {0.6, 0.1}, {0.6, 0.7}, {0.2, 0.7}}}, TSurOn(Plane()));
  ASSERT_EQ(ax_TrimSurfaceByParameter(adTol, F(sq), 0.2, 0.6, 0.1 + 1e-9, 0.7), 0);
  for (int k = 0; k < 4; ++k)
    for (const Uv& uv : EndsOf(sq.aUvcs[k]))
      for (double t : uv) {
        EXPECT_GE(t, 0.0) << k;
        EXPECT_LE(t, 1.0) << k;
      }
}

TEST_F(Trim, LastFaceTakesTheOldTrimmedSurfaceAlong) {
  const BrepWorld::Square sq = Face({{{0.2, 0.3}, {0.6, 0.3}, {0.6, 0.7}, {0.2, 0.7}}}, TSurOn(Plane()));
  const Ptr<kfc::KxmBrepTSurface> pzOld = sq.pzTSur;
  ASSERT_EQ(ax_TrimSurfaceByParameter(adTol, F(sq), 0.1, 0.8, 0.2, 0.9), 0);
  EXPECT_EQ(pzOld->GetFaceRing().GetSize(), 0u);
  EXPECT_TRUE(pzOld->GetSurface().IsNull()) << "the emptied trimmed surface was deleted with its surface";
}

TEST_F(Trim, UnshareGivesASharedFaceItsOwnCopyAndLeavesALoneFace) {
  const Ptr<kfc::KxmBrepTSurface> pzShared = TSurOn(Plane());
  const BrepWorld::Square a = Face({{{0.1, 0.1}, {0.4, 0.1}, {0.4, 0.4}, {0.1, 0.4}}}, pzShared);
  const BrepWorld::Square b = Face({{{0.6, 0.6}, {0.9, 0.6}, {0.9, 0.9}, {0.6, 0.9}}}, pzShared);
  _AX_TSUR* const pzOld = pzShared.GetHeader();
  ASSERT_EQ(FaceCount(pzOld), 2);

  _AX_TSUR* pzOut = nullptr;
  ASSERT_EQ(ax_UnshareBaseSurface(F(a), &pzOut), 0);
  EXPECT_NE(pzOut, pzOld);
  EXPECT_EQ(pzOut, TSurOf(a));
  EXPECT_EQ(TSurOf(b), pzOld) << "the other face stays";
  EXPECT_EQ(FaceCount(pzOld), 1);
  EXPECT_EQ(FaceCount(pzOut), 1);
  const NF_SURFACE* const pzCopy = SurfOf(pzOut);
  ASSERT_NE(pzCopy, SurfOf(pzOld));
  ExpectRange01(pzCopy);
  for (int k = 0; k < 4; ++k) {
    const Uv uv = EndsOf(a.aUvcs[k])[0];
    const auto p = PointOn(pzCopy, uv);
    const auto q = BrepWorld::PointOf(a.aVertices[k]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], q[i], kPointTol);
  }

  // Alone on it now: nothing changes and the same trimmed surface comes back.
  _AX_TSUR* pzAgain = nullptr;
  ASSERT_EQ(ax_UnshareBaseSurface(F(b), &pzAgain), 0);
  EXPECT_EQ(pzAgain, pzOld);
  EXPECT_EQ(TSurOf(b), pzOld);
}

TEST_F(Trim, RangeCheckRefusesCurvesOutsideTheBoxBeyondTheUvTolerance) {
  w.zWorld.pzModel->adUVTolerance[0] = 1e-6;
  w.zWorld.pzModel->adUVTolerance[1] = 1e-12;
  const BrepWorld::Square sq = Face({{{0.2, 0.3}, {0.6, 0.3}, {0.6, 0.7}, {0.2, 0.7}}}, TSurOn(Plane()));
  _AX_TSUR* const pzOld = TSurOf(sq);
  int32_t bOutside = -1;
  EXPECT_EQ(ax_CheckUVMinMax(F(sq), 0.1, 0.8, 0.2, 0.9, 0, nullptr), 1);
  struct Case {
    const char* acWhat;
    double dUmax;
    int32_t bOutside;
  };
  const Case cases[] = {{"inside", 0.8, 0}, {"over by less than the tolerance", 0.6 - 5e-7, 0}, {"over", 0.55, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    for (const int32_t b3D : {0, 1}) {
      EXPECT_EQ(ax_CheckUVMinMax(F(sq), 0.1, c.dUmax, 0.2, 0.9, b3D, &bOutside), 0);
      EXPECT_EQ(bOutside, c.bOutside);
    }
  }

  NF_SURFACE* pzPiece = nullptr;
  ASSERT_EQ(ax_GetTrimmedSurface(adTol, SurfOf(pzOld), 0.1, 0.55, 0.2, 0.9, &pzPiece), 0);
  for (const int32_t iMode : {2, 3}) {
    SCOPED_TRACE(iMode);
    EXPECT_EQ(ax_ReplaceSurfaceOfFace(F(sq), pzPiece, iMode, 0.1, 0.55, 0.2, 0.9), -1);
    EXPECT_EQ(TSurOf(sq), pzOld) << "nothing changed";
    EXPECT_EQ(EndsOf(sq.aUvcs[0])[0][0], 0.2);
  }
  nfFreNbf(&pzPiece);

  ASSERT_EQ(ax_GetTrimmedSurface(adTol, SurfOf(pzOld), 0.1, 0.6 - 5e-7, 0.2, 0.9, &pzPiece), 0);
  EXPECT_EQ(ax_ReplaceSurfaceOfFace(F(sq), pzPiece, 2, 0.1, 0.6 - 5e-7, 0.2, 0.9), 0);
  EXPECT_NE(TSurOf(sq), pzOld);
  nfFreNbf(&pzPiece);
}

TEST_F(Trim, ThreeDCheckForgivesEndsWithinTheModelTolerance) {
  w.zWorld.pzModel->adUVTolerance[0] = 1e-6;
  w.zWorld.pzModel->adUVTolerance[1] = 1e-12;
  const BrepWorld::Square sq = Face({{{0.2, 0.3}, {0.6, 0.3}, {0.6, 0.7}, {0.2, 0.7}}}, TSurOn(Plane()));
  // The curves at u = 0.6 overshoot u-max by 1e-4 in parameter space, 1e-3 on
  // the 10-wide plane: outside in 2D, within model tolerance 0 (0.01) in 3D.
  const double dUmax = 0.6 - 1e-4;
  struct Case {
    int32_t b3D;
    int32_t bOutside;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 0}}) {
    SCOPED_TRACE(c.b3D);
    int32_t bOutside = -1;
    EXPECT_EQ(ax_CheckUVMinMax(F(sq), 0.1, dUmax, 0.2, 0.9, c.b3D, &bOutside), 0);
    EXPECT_EQ(bOutside, c.bOutside);
  }
  _AX_TSUR* const pzOld = TSurOf(sq);
  NF_SURFACE* pzPiece = nullptr;
  ASSERT_EQ(ax_GetTrimmedSurface(adTol, SurfOf(pzOld), 0.1, dUmax, 0.2, 0.9, &pzPiece), 0);
  EXPECT_EQ(ax_ReplaceSurfaceOfFace(F(sq), pzPiece, 2, 0.1, dUmax, 0.2, 0.9), -1);
  EXPECT_EQ(TSurOf(sq), pzOld);
  EXPECT_EQ(ax_ReplaceSurfaceOfFace(F(sq), pzPiece, 3, 0.1, dUmax, 0.2, 0.9), 0);
  EXPECT_NE(TSurOf(sq), pzOld);
  nfFreNbf(&pzPiece);
}

TEST_F(Trim, TooNarrowBoxChangesNothing) {
  const BrepWorld::Square sq = Face({{{0.2, 0.3}, {0.6, 0.3}, {0.6, 0.7}, {0.2, 0.7}}}, TSurOn(Plane()));
  _AX_TSUR* const pzOld = TSurOf(sq);
  NF_SURFACE* pzNone = nullptr;
  EXPECT_EQ(ax_GetTrimmedSurface(adTol, SurfOf(pzOld), 0.5, 0.5, 0.2, 0.9, &pzNone), -1);
  EXPECT_EQ(pzNone, nullptr);
  EXPECT_NE(ax_TrimSurfaceByParameter(adTol, F(sq), 0.5, 0.5, 0.2, 0.9), 0);
  EXPECT_EQ(TSurOf(sq), pzOld);
  EXPECT_EQ(EndsOf(sq.aUvcs[0])[0][0], 0.2) << "the UV curves are untouched";
}

TEST_F(Trim, OpeningAClosedSurfaceClearsTheSeamFlags) {
  NF_SURFACE* pzSurf = Plane();
  ASSERT_EQ(ac_SetNbfCloseFlag(pzSurf, 0, 1), 0);  // taken as closed in u
  const BrepWorld::Square sq = Face({{{0.2, 0.3}, {0.6, 0.3}, {0.6, 0.7}, {0.2, 0.7}}}, TSurOn(pzSurf));
  const int32_t aiFlag[4] = {5, 6, 2, -1};
  for (int k = 0; k < 4; ++k) sq.aUvcs[k]->SetBoundaryFlag(aiFlag[k]);
  ASSERT_EQ(ax_TrimSurfaceByParameter(adTol, F(sq), 0.1, 0.8, 0.2, 0.9), 0);
  int32_t iCls = -7;
  EXPECT_EQ(ac_GetNbfOpnCls(SurfOf(TSurOf(sq)), 0, &iCls), 0);
  EXPECT_EQ(iCls, 0) << "the piece is open";
  const int32_t aiExpected[4] = {-1, -1, 2, -1};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(sq.aUvcs[k]->GetBoundaryFlag(), aiExpected[k]) << k;
}

TEST_F(Trim, TrimmedSurfaceKeepsTheTypeOfTheInput) {
  NF_SURFACE* pzSurf = Plane();
  ASSERT_EQ(ac_SetNbfType(pzSurf, 1), 0);
  NF_SURFACE* pzPiece = nullptr;
  ASSERT_EQ(ax_GetTrimmedSurface(adTol, pzSurf, 0.25, 0.5, 0.0, 1.0, &pzPiece), 0);
  int32_t iType = -1;
  EXPECT_EQ(ac_GetNbfType(pzPiece, &iType), 0);
  EXPECT_EQ(iType, 1);
  ExpectRange01(pzPiece);
  const auto p = PointOn(pzPiece, {1.0, 0.5});
  EXPECT_NEAR(p[0], 5.0, kPointTol);
  EXPECT_NEAR(p[1], 5.0, kPointTol);
  nfFreNbf(&pzPiece);
  nfFreNbf(&pzSurf);
}

TEST_F(Trim, TSurSkeletonsTakeConsecutiveIdsAndOwnCopies) {
  const Ptr<kfc::KxmBrepTSurface> pzOrg = TSurOn(Plane());
  NF_SURFACE* pzSurf = Plane();
  EXPECT_EQ(ax_CopyTSurAndSurfaceSkeleton(nullptr, pzSurf, nullptr), 1);
  EXPECT_EQ(ax_CopyTSurAndSurfaceSkeleton(pzOrg.GetHeader(), nullptr, nullptr), 2);
  _AX_TSUR* pz1 = nullptr;
  _AX_TSUR* pz2 = nullptr;
  ASSERT_EQ(ax_CopyTSurAndSurfaceSkeleton(pzOrg.GetHeader(), pzSurf, &pz1), 0);
  ASSERT_EQ(ax_CopyTSurAndSurfaceSkeleton(pzOrg.GetHeader(), pzSurf, &pz2), 0);
  ASSERT_NE(pz1, nullptr);
  ASSERT_NE(pz2, nullptr);
  EXPECT_EQ(pz2->GetElementId(), pz1->GetElementId() + 1);
  EXPECT_EQ(FaceCount(pz1), 0);
  NF_SURFACE* const pzHeld = SurfOf(pz1);
  ASSERT_NE(pzHeld, nullptr);
  EXPECT_NE(pzHeld, pzSurf) << "the new surface holds its own copy";
  EXPECT_NE(pzHeld, SurfOf(pz2));
  void* pParent = nullptr;
  EXPECT_EQ(ax_GetParentElement(pz1, 10, &pParent), 0);
  EXPECT_EQ(pParent, w.pzBody) << "the new trimmed surface is in the current body";
  nfFreNbf(&pzSurf);
}

}  // namespace ax_TrimSurfaceByParameter_test
