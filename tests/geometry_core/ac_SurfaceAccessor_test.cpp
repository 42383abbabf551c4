#include "geometry_core/ac_SurfaceAccessor.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/ac_CreateAnalytic.h"
#include "geometry_core/nf_AnalyticForm.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace ac_SurfaceAccessor_test {

constexpr double kO[3] = {0.0, 0.0, 0.0};
constexpr double kX[3] = {1.0, 0.0, 0.0};
constexpr double kY[3] = {0.0, 1.0, 0.0};
constexpr double kZ[3] = {0.0, 0.0, 1.0};

struct SurfaceAccessor : ::testing::Test {
  test::ScopedErrorRecord record;
  test::ErEntryCopy OnlyEntry() {
    const std::vector<test::ErEntryCopy> entries = test::DrainEntries();
    EXPECT_EQ(entries.size(), 1u);
    return entries.empty() ? test::ErEntryCopy{} : entries.back();
  }
  int32_t NumEntries() {
    int32_t n = -1;
    erGetNumEntry(&n);
    return n;
  }
};

TEST_F(SurfaceAccessor, DirectionAndIndexErrors) {
  const test::SurfacePtr s = test::MakeSurface(3, 2);
  int32_t ord = -1;
  EXPECT_EQ(ac_GetNbfOrder(s.get(), 2, &ord), 3);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbfOrder", 3, "Invalid UV flag"}));
  EXPECT_EQ(ord, -1);
  EXPECT_EQ(ac_GetNbfOrder(s.get(), 1, &ord), 0);
  EXPECT_EQ(ord, 2);

  double k = 0.0;
  EXPECT_EQ(ac_GetNbfKnot(s.get(), 2, 0, &k), 5);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbfKnot", 5, "Invalid UV flag"}));
  EXPECT_EQ(ac_GetNbfKnot(s.get(), 1, s->vord + s->vcpnt, &k), 4);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbfKnot", 4, "Index is out of range"}));
  EXPECT_EQ(ac_GetNbfKnot(s.get(), 0, s->uord + s->ucpnt, &k), 3);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbfKnot", 3, "Index is out of range"}));
  EXPECT_EQ(ac_GetNbfKnot(s.get(), 0, s->uord + s->ucpnt - 1, &k), 0);
  EXPECT_EQ(k, 1.0);

  double p[4] = {};
  EXPECT_EQ(ac_GetNbfCntrolPoint(s.get(), s->ucpnt, 0, p), 3);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbfCntrolPoint", 3, "U index is out of range"}));
  EXPECT_EQ(ac_GetNbfCntrolPoint(s.get(), 0, s->vcpnt, p), 4);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbfCntrolPoint", 4, "V index is out of range"}));
  // MakeSurface puts (i, j, i + j, 1) at (i, j); the record keeps u fastest.
  EXPECT_EQ(ac_GetNbfCntrolPoint(s.get(), 2, 1, p), 0);
  EXPECT_EQ(std::vector<double>(p, p + 4), (std::vector<double>{2, 1, 3, 1}));
  EXPECT_EQ(std::vector<double>(s->cpnt + (2 + 1 * 3) * 4, s->cpnt + (2 + 1 * 3) * 4 + 4),
            (std::vector<double>{2, 1, 3, 1}));
}

TEST_F(SurfaceAccessor, CartesianPointsDivideWhenEitherDirectionIsRational) {
  const test::SurfacePtr s = test::MakeSurface(2, 2);
  const double hom[4] = {2.0, 4.0, 6.0, 2.0};
  ASSERT_EQ(ac_SetNbfCntrolPoint(s.get(), 1, 1, hom), 0);
  s->uratflg = 0;
  s->vratflg = 0;
  double p[3] = {};
  EXPECT_EQ(ac_GetNbfCptOrd(1e-10, s.get(), 1, 1, p), 0);
  EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{2, 4, 6}));
  s->vratflg = 1;
  EXPECT_EQ(ac_GetNbfCptOrd(1e-10, s.get(), 1, 1, p), 0);
  EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(ac_GetNbfCptOrd(3.0, s.get(), 1, 1, p), 5);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbfCptOrd", 5, "Too small weight"}));
}

TEST_F(SurfaceAccessor, FormGettersCheckTheTypeBeforeReporting) {
  const test::SurfacePtr s = test::MakeSurface();
  test::ScopedModifyRecorder recorder;
  ASSERT_EQ(ac_SetNbfType(s.get(), NF_TYPE_CYLINDER), 0);
  test::Arm(&s->tracker);
  NF_CONE* cone = nullptr;
  EXPECT_EQ(ac_GetNbfCone(s.get(), &cone), 3);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbfCone", 3, "Given surface is not cone"}));
  EXPECT_EQ(recorder.Count(), 0u);

  s->type = NF_TYPE_CONE;
  EXPECT_EQ(ac_GetNbfCone(s.get(), &cone), -1);
  EXPECT_EQ(cone, nullptr);
  EXPECT_EQ(NumEntries(), 0);
  EXPECT_EQ(recorder.Count(), 1u);

  const NF_CONE* readOnly = nullptr;
  test::Arm(&s->tracker);
  EXPECT_EQ(ac_GetNbfConstCone(s.get(), &readOnly), -1);
  EXPECT_EQ(recorder.Count(), 1u);
}

TEST_F(SurfaceAccessor, FormSettersRequireTheSurfaceType) {
  const test::SurfacePtr s = test::MakeSurface();
  s->type = NF_TYPE_PLANE;
  EXPECT_EQ(ac_SetNbfCylinder(s.get(), nullptr), 2);
  EXPECT_EQ(OnlyEntry(),
            (test::ErEntryCopy{"ac_SetNbfCylinder", 2, "Given surface is not cylinder"}));
  s->type = NF_TYPE_CYLINDER;
  EXPECT_EQ(ac_SetNbfPlane(s.get(), nullptr), 2);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_SetNbfPlane", 2, "Given surface is not palne"}));

  NF_CYLINDER* cyl = nullptr;
  ASSERT_EQ(nfSetCyl(kO, kX, kY, kZ, 1.0, 0.0, 1.0, 0.0, 1.0, &cyl), 0);
  int owner = 0;
  s->tracker.owner = &owner;
  ASSERT_EQ(ac_SetNbfCylinder(s.get(), cyl), 0);
  EXPECT_EQ(s->sfgeom, cyl);
  EXPECT_EQ(cyl->tracker.owner, &owner);
  int32_t type = -1;
  EXPECT_EQ(ac_GetSfGeomType(cyl, &type), 0);
  EXPECT_EQ(type, NF_TYPE_CYLINDER);
}

TEST_F(SurfaceAccessor, RevolutionDataOfRotationalForms) {
  const test::SurfacePtr s = test::MakeSurface();
  NF_TORUS* torus = nullptr;
  const double origin[3] = {1.0, 2.0, 3.0};
  ASSERT_EQ(ac_CreateTorus(origin, kX, kY, kZ, 5.0, 1.0, 0.5, 2.0, -1.0, 1.0, &torus), 0);
  s->type = NF_TYPE_TORUS;
  ASSERT_EQ(ac_SetNbfTorus(s.get(), torus), 0);
  double o[3] = {}, axis[3] = {}, sweep = 0.0;
  EXPECT_EQ(ac_GetRevData(s.get(), o, axis, &sweep), 0);
  EXPECT_EQ(sweep, 1.5);
  EXPECT_EQ(std::vector<double>(o, o + 3), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 0, 1}));
  EXPECT_EQ(ac_GetRevData(s.get(), nullptr, nullptr, nullptr), 0);

  // Changing the type releases the torus with the record.
  ASSERT_EQ(ac_SetNbfType(s.get(), NF_TYPE_PLANE), 0);
  EXPECT_EQ(s->sfgeom, nullptr);
  EXPECT_EQ(ac_GetRevData(s.get(), o, axis, &sweep), -1);
  EXPECT_EQ(ac_GetRevData(nullptr, o, axis, &sweep), 1);
  EXPECT_EQ(NumEntries(), 0);
}

TEST_F(SurfaceAccessor, UpdateReleasesTheOldFormWithItsProfileButKeepsTheSameOne) {
  const test::SurfacePtr s = test::MakeSurface();
  const test::CurvePtr profile = test::MakeCubic();
  NF_REVSRF* first = nullptr;
  NF_REVSRF* second = nullptr;
  ASSERT_EQ(nfSetRev(kO, kX, kY, kZ, profile.get(), 0, 1, 0, 1, &first), 0);
  ASSERT_EQ(nfSetRev(kO, kX, kY, kZ, profile.get(), 0, 2, 0, 1, &second), 0);
  ASSERT_EQ(ac_UpdateNbfAnalytic(s.get(), first), 0);
  ASSERT_EQ(ac_UpdateNbfAnalytic(s.get(), first), 0);
  EXPECT_EQ(static_cast<NF_REVSRF*>(s->sfgeom)->endang, 1.0);
  ASSERT_EQ(ac_UpdateNbfAnalytic(s.get(), second), 0);
  EXPECT_EQ(static_cast<NF_REVSRF*>(s->sfgeom)->endang, 2.0);
}

TEST_F(SurfaceAccessor, PoleFlagsFillUBeforeFailingOnV) {
  const test::SurfacePtr s = test::MakeSurface();
  s->upolflg = 1;
  s->vpolflg = 2;
  int32_t u = -5, v = -5;
  EXPECT_EQ(ac_GetNbfPoleFlags(s.get(), &u, &v), 0);
  EXPECT_EQ(u, 1);
  EXPECT_EQ(v, 2);
  u = -5;
  EXPECT_EQ(ac_GetNbfPoleFlags(s.get(), &u, nullptr), 11);
  EXPECT_EQ(u, 1);
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<test::ErEntryCopy>{{"ac_GetNbfPoleFlag", 2, "NULL pointer"},
                                            {"ac_GetNbfPoleFlags", 2, "ac_GetNbfPoleFlag"}}));
}

TEST_F(SurfaceAccessor, PolynomialCoefficientsLowestPowerFirstUFastest) {
  const test::SurfacePtr s = test::MakeSurface();
  int32_t n[6] = {};
  EXPECT_EQ(ac_GetNbfPolInt(s.get(), &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]), -1);
  ASSERT_EQ(nfAlcSfP(2, 1, 1, 2, &s->plsurf), 0);
  s->plsurf->uratflg = 0;
  NF_PATCH& patch = s->plsurf->patch[1];  // (iu 1, iv 0)
  patch.ubgn = 0.5;
  // Stored group r·3 + c holds power (1 - r) in u and (2 - c) in v.
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) patch.coef[(r * 3 + c) * 4] = 10.0 * (1 - r) + (2 - c);
  }
  EXPECT_EQ(ac_GetNbfPolInt(s.get(), &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]), 0);
  EXPECT_EQ(std::vector<int32_t>(n, n + 6), (std::vector<int32_t>{2, 1, 1, 2, 0, 1}));
  double ub = 0, ue = 0, vb = 0, ve = 0, coef[24] = {};
  EXPECT_EQ(ac_GetNbfPolDbl(s.get(), 1, 0, &ub, &ue, &vb, &ve, coef), 0);
  EXPECT_EQ(ub, 0.5);
  // Output group j + k·2 holds u power j and v power k.
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 2; ++j) EXPECT_EQ(coef[(j + k * 2) * 4], 10.0 * j + k) << j << k;
  }
  EXPECT_EQ(ac_GetNbfPolDbl(s.get(), 0, 1, &ub, &ue, &vb, &ve, coef), 4);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbfPolDbl", 4, "No given Segment"}));
  EXPECT_EQ(ac_FreeNbfPol(s.get()), 0);
  EXPECT_EQ(s->plsurf, nullptr);
}

TEST_F(SurfaceAccessor, DeBoorTablesByFlatIndex) {
  const test::SurfacePtr s = test::MakeSurface(3, 2);
  NF_DEBOOR sentinel{};
  NF_DEBOOR* dbr = &sentinel;
  EXPECT_EQ(ac_GetNbfDeBoorP(s.get(), &dbr), 0);
  EXPECT_EQ(dbr, nullptr);
  EXPECT_EQ(ac_ClearNbfDeBoor(s.get()), 0);
  int32_t attached = 0;
  ASSERT_EQ(nfAtcDBR(s.get(), &attached), 0);
  ASSERT_EQ(ac_GetNbfDeBoorP(s.get(), &dbr), 0);
  dbr->vbdfunc[1 * 2 + 1] = 4.0;
  dbr->qt[(1 * 2 + 0) * 4 + 3] = 6.0;
  double x = 0.0;
  EXPECT_EQ(ac_GetNbfDeBoorDFunc(dbr, 1, 1, 1, &x), 0);
  EXPECT_EQ(x, 4.0);
  EXPECT_EQ(ac_GetNbfDeBoorFunc(dbr, 2, 0, 0, &x), 1);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbfDeBoorFunc", 1, "Unknown U or V"}));
  EXPECT_EQ(ac_GetNbfDeBoorFunc(dbr, 1, 2, 0, &x), 3);  // past the 2 × 2 v table
  EXPECT_EQ(OnlyEntry().code, 3);
  double q[4] = {};
  EXPECT_EQ(ac_GetNbfDeBoorDeriv4(dbr, 1, 0, q), 0);
  EXPECT_EQ(q[3], 6.0);
  EXPECT_EQ(ac_ClearNbfDeBoor(s.get()), 0);
  EXPECT_EQ(ac_GetNbfDeBoorDeriv4(dbr, 1, 0, q), 0);
  EXPECT_EQ(q[3], 0.0);
  EXPECT_EQ(ac_GetNbfDeBoorDFunc(dbr, 1, 1, 1, &x), 0);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(ac_ClearNbfDeBoor(nullptr), 1);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_ClearNbfDeBoor", 1, "NULL Input"}));
}

TEST_F(SurfaceAccessor, SettersTrackAndRangeReadsBothDirections) {
  const test::SurfacePtr s = test::MakeSurface(3, 2);
  test::ScopedModifyRecorder recorder;
  test::Arm(&s->tracker);
  EXPECT_EQ(ac_SetNbfCloseFlag(s.get(), 1, s->vclsflg), 0);
  EXPECT_EQ(recorder.Count(), 0u);
  EXPECT_EQ(ac_SetNbfRationalFlag(s.get(), 0, 0), 0);
  EXPECT_EQ(recorder.Count(), 1u);
  EXPECT_EQ(s->uratflg, 0);
  EXPECT_EQ(ac_SetNbfPoleFlag(s.get(), 3, 0), 3);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_SetNbfPoleFlag", 3, "Invalid UV flag"}));

  double us = -1, ue = -1, ve = -1;
  EXPECT_EQ(gn_GetSurfParamRange(s.get(), &us, &ue, nullptr, &ve), 0);
  EXPECT_EQ(us, 0.0);
  EXPECT_EQ(ue, 1.0);
  EXPECT_EQ(ve, 1.0);
  EXPECT_EQ(gn_GetSurfParamRange(nullptr, &us, &ue, nullptr, &ve), 1);
  EXPECT_EQ(OnlyEntry(),
            (test::ErEntryCopy{"gn_GetSurfParamRange", 1, "NULL pointer ( pzNbSrf )"}));
  EXPECT_EQ(ac_FreeNbfMesh(nullptr), 1);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_FreeNbfMesh", 1, "NULL input"}));
}

}  // namespace ac_SurfaceAccessor_test
