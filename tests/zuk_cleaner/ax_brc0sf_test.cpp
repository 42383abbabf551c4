// The crease and G2 breaking pass over a body: smooth surfaces and surfaces
// without faces pass untouched, and the G2 kind starts from no old errors.
#include "zuk_cleaner/ax_brc0sf.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry_core/nw_Curve.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_BodyListData.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_apx/ax_CheckSurfaceCrease.h"
#include "zuk_check/ax_BreakCreaseSrf.h"
#include "zuk_check/ck_CheckSurfacePatchG2.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchG2.h"
#include "zuk_check/ck_SetErrorSurfacePatchG2.h"
#include "zuk_element/ax_GeometryForwarders.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_free.h"

namespace ax_brc0sf_test {

using test::BrepWorld;

constexpr int kFacesOfBody = 12;
constexpr int kTSursOfBody = 10;

/// Two square faces on smooth surfaces (a plane and an arch) and one trimmed
/// surface without faces, in the current body.
class SmoothBody : public ::testing::Test {
 protected:
  void SetUp() override {
    ax_InitializeModelTolerance(ax_GetModel());
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    sqPlane = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    sqPlane.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
    sqArch = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    sqArch.pzTSur->GetSurface()->ModifySurface().Attach(test::ArchSurface());
    ASSERT_EQ(ax_CopyTSur(sqPlane.pzTSur.GetHeader(), 0, nullptr, nullptr, &pzIsolated), 0);
    w.IndexSquare(sqPlane);
    w.IndexSquare(sqArch);
  }
  void TearDown() override { ax_ClearCurrentBody(); }
  std::vector<void*> All(int iList) {
    int n = 0;
    void** ap = nullptr;
    EXPECT_EQ(ax_GetAllElement(w.pzBody, iList, &n, &ap), 0);
    std::vector<void*> vec(ap, ap + n);
    ax_free(&ap);
    return vec;
  }
  static int G2Errors(_AX_TSUR* pzTSur) {
    int n = -1;
    _AX_ATTRIBUTE** apzAttr = nullptr;
    EXPECT_EQ(ax_GetElmRelatedAttribute(pzTSur, kCkSurfacePatchG2, &n, &apzAttr), 0);
    ax_free(&apzAttr);
    return n;
  }
  BrepWorld w;
  BrepWorld::Square sqPlane;
  BrepWorld::Square sqArch;
  _AX_TSUR* pzIsolated = nullptr;
};

TEST_F(SmoothBody, CreasePassChangesNothing) {
  const auto vecFaces = All(kFacesOfBody);
  const auto vecTSurs = All(kTSursOfBody);
  ASSERT_EQ(vecFaces.size(), 2u);
  EXPECT_EQ(ax_BreakCreaseSrfInBody(w.pzBody), 0);
  EXPECT_EQ(All(kFacesOfBody), vecFaces);
  EXPECT_EQ(All(kTSursOfBody), vecTSurs);
}

TEST_F(SmoothBody, WholeModelPassRunsOnTheLoadedBody) {
  const auto vecFaces = All(kFacesOfBody);
  EXPECT_EQ(ax_BreakCreaseSrf(), 0);
  EXPECT_EQ(All(kFacesOfBody), vecFaces);
}

TEST_F(SmoothBody, G2PassRemovesOldErrorsAndFindsNone) {
  _AX_TSUR* const pzPlane = sqPlane.pzTSur.GetHeader();
  const int aiDirection[1] = {0};
  const double adParameter[1] = {0.5};
  const double adValue[1] = {1.0};
  ASSERT_EQ(ck_SetErrorSurfacePatchG2(pzPlane, 1, aiDirection, adParameter, adValue, nullptr), 0);
  ASSERT_EQ(G2Errors(pzPlane), 1);
  const auto vecFaces = All(kFacesOfBody);
  EXPECT_EQ(ax_BreakG2DiscontinuousSurfaceInBody(w.pzBody), 0);
  EXPECT_EQ(G2Errors(pzPlane), 0);
  EXPECT_EQ(G2Errors(sqArch.pzTSur.GetHeader()), 0);
  EXPECT_EQ(All(kFacesOfBody), vecFaces);
}

/// A surface (x, y, z) = (x(u), v, z(u)) over [0, 1]²: the profile's control
/// points (x, z) in u, linear in v.
struct Profile {
  int32_t iOrder;
  std::vector<double> vecX;
  std::vector<double> vecZ;
  std::vector<double> vecKnot;
};

/// Order 2 with the knot 0.5 inside: a roof whose ridge u = 0.5 is a crease of
/// 90 degrees.
const Profile kRoof = {2, {0.0, 0.5, 1.0}, {0.0, 0.5, 0.0}, {0, 0, 0.5, 1, 1}};
/// Order 3 with the knot 0.5 inside: flat below, curved above, meeting with
/// the same tangent, so only the curvature jumps across u = 0.5.
const Profile kCurvatureJump = {3, {0.0, 0.25, 0.75, 1.0}, {0.0, 0.0, 0.0, 0.5}, {0, 0, 0, 0.5, 1, 1, 1}};

NF_SURFACE* ProfileSurface(const Profile& z) {
  const int32_t n = static_cast<int32_t>(z.vecX.size());
  std::vector<double> vecCpnt;
  for (int32_t i = 0; i < n; ++i)
    for (int j = 0; j < 2; ++j) vecCpnt.insert(vecCpnt.end(), {z.vecX[i], double(j), z.vecZ[i], 1.0});
  const double adKnotV[4] = {0, 0, 1, 1};
  NF_SURFACE* p = nullptr;
  EXPECT_EQ(nfStNURB(z.iOrder, 2, n, 2, vecCpnt.data(), z.vecKnot.data(), adKnotV, &p), 0);
  return p;
}

/// The surface's boundary along u at y, forward or backward.
NW_CURVE* ProfileCurve(const Profile& z, double y, bool bForward) {
  const int32_t n = static_cast<int32_t>(z.vecX.size());
  std::vector<double> vecCpnt;
  for (int32_t k = 0; k < n; ++k) {
    const int32_t i = bForward ? k : n - 1 - k;
    vecCpnt.insert(vecCpnt.end(), {z.vecX[i], y, z.vecZ[i], 1.0});
  }
  // The knots are symmetric about 0.5, so the backward curve keeps them.
  NW_CURVE* pzCurve = nullptr;
  EXPECT_EQ(nwStNURB2(z.iOrder, n, vecCpnt.data(), z.vecKnot.data(), 3, 0, &pzCurve), 0);
  return pzCurve;
}

/// One face covering a profile surface, its UV curves along the sides of [0, 1]².
class ProfileBody : public ::testing::Test {
 protected:
  void Make(const Profile& zProfile) {
    ax_InitializeModelTolerance(ax_GetModel());
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    const std::array<BrepWorld::Xyz, 4> aUv = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}};
    sq = w.MakeSquare(aUv);
    sq.pzTSur->GetSurface()->ModifySurface().Attach(ProfileSurface(zProfile));
    sq.aEdges[0]->GetCurve()->ModifyCurve().Attach(ProfileCurve(zProfile, 0.0, true));
    sq.aEdges[2]->GetCurve()->ModifyCurve().Attach(ProfileCurve(zProfile, 1.0, false));
    for (int k = 0; k < 4; ++k) {
      const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
      pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(aUv[k], aUv[(k + 1) % 4]));
      sq.aUvcs[k]->SetUVGeom(pzUvg);
      sq.aUvcs[k]->SetGeometryStatus(1);
    }
    w.IndexSquare(sq);
  }
  void TearDown() override { ax_ClearCurrentBody(); }
  /// The body's faces after a pass: two, each on a surface that the test finds
  /// smooth.
  template <class Smooth>
  void ExpectTwoSmoothFaces(Smooth fnSmooth) {
    int nFace = 0;
    void** apFace = nullptr;
    ASSERT_EQ(ax_GetAllElement(w.pzBody, kFacesOfBody, &nFace, &apFace), 0);
    EXPECT_EQ(nFace, 2);
    for (int k = 0; k < nFace; ++k) {
      SCOPED_TRACE(k);
      _AX_TSUR* pzTSur = nullptr;
      ASSERT_EQ(ax_GetFaceTSur(static_cast<_AX_FACE*>(apFace[k]), &pzTSur), 0);
      fnSmooth(pzTSur);
    }
    ax_free(&apFace);
  }
  BrepWorld w;
  BrepWorld::Square sq;
};

TEST_F(ProfileBody, CreaseSurfaceEndsAsTwoFacesOnSmoothPatches) {
  Make(kRoof);
  ASSERT_EQ(ax_BreakCreaseSrfInBody(w.pzBody), 0);
  double adTol[3] = {};
  ASSERT_EQ(ax_GetTol(adTol), 0);
  ExpectTwoSmoothFaces([&](_AX_TSUR* pzTSur) {
    NF_SURFACE* pzSurf = nullptr;
    ASSERT_EQ(ax_GetTSurGeometryPtr(pzTSur, &pzSurf), 0);
    int32_t nu = -1, nv = -1;
    ASSERT_EQ(ax_CheckSurfaceCrease(adTol, pzSurf, &nu, nullptr, nullptr, &nv, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(nu, 0);
    EXPECT_EQ(nv, 0);
  });
}

TEST_F(ProfileBody, CurvatureJumpEndsAsTwoFacesWithoutG2Error) {
  Make(kCurvatureJump);
  ASSERT_EQ(ax_BreakG2DiscontinuousSurfaceInBody(w.pzBody), 0);
  ExpectTwoSmoothFaces([&](_AX_TSUR* pzTSur) {
    const double adThreshold[4] = {0.01, 1.0, 0.0, 3.0};
    int bFound = -1;
    ASSERT_EQ(ck_CheckSurfacePatchG2(pzTSur, adThreshold, &bFound), 0);
    EXPECT_EQ(bFound, 0);
  });
}

TEST_F(ProfileBody, SmoothProfileIsLeftAlone) {
  Make(kCurvatureJump);
  // The curvature jump is no crease: the crease pass keeps the one face.
  ASSERT_EQ(ax_BreakCreaseSrfInBody(w.pzBody), 0);
  int nFace = 0;
  ASSERT_EQ(ax_GetAllElement(w.pzBody, kFacesOfBody, &nFace, nullptr), 0);
  EXPECT_EQ(nFace, 1);
}

}  // namespace ax_brc0sf_test
