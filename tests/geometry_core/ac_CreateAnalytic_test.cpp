#include "geometry_core/ac_CreateAnalytic.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "geometry_core/ac_AnalyticParam.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/nf_AnalyticForm.h"
#include "geometry_core/nw_AnalyticForm.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace ac_CreateAnalytic_test {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kO[3] = {1.0, 2.0, 3.0};
constexpr double kX[3] = {1.0, 0.0, 0.0};
constexpr double kY[3] = {0.0, 1.0, 0.0};
constexpr double kZ[3] = {0.0, 0.0, 1.0};
constexpr double kZero[3] = {0.0, 0.0, 0.0};

template <class Form>
void FreeForm(Form** form) {
  void* p = *form;
  nfFreGeo(&p);
  *form = nullptr;
}

template <class Form>
void FreeCurveForm(Form** form) {
  void* p = *form;
  nwFreGeo(&p);
  *form = nullptr;
}

void ExpectVec(const double* got, std::vector<double> want) {
  for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(got[k], want[static_cast<std::size_t>(k)]) << k;
}

/// The single entry the failed call left.
test::ErEntryCopy OnlyEntry() {
  const std::vector<test::ErEntryCopy> entries = test::DrainEntries();
  EXPECT_EQ(entries.size(), 1u);
  return entries.empty() ? test::ErEntryCopy{} : entries.back();
}

TEST(ac_CreateCircle2, NormaliseFlagChoosesBetweenUnitAndGivenVectors) {
  const double u[3] = {2.0, 0.0, 0.0};
  const double v[3] = {0.0, 3.0, 0.0};
  for (int32_t normalise : {1, 0}) {
    SCOPED_TRACE(normalise);
    NW_CIRCLE* c = nullptr;
    ASSERT_EQ(ac_CreateCircle2(kO, u, v, normalise, 5.0, 0.5, 1.5, &c), 0);
    EXPECT_EQ(c->type, NW_TYPE_CIRCLE);
    ExpectVec(c->origin, {1, 2, 3});
    ExpectVec(c->u_vec,
              normalise != 0 ? std::vector<double>{1, 0, 0} : std::vector<double>{2, 0, 0});
    ExpectVec(c->v_vec,
              normalise != 0 ? std::vector<double>{0, 1, 0} : std::vector<double>{0, 3, 0});
    EXPECT_EQ(c->rad, 5.0);
    EXPECT_EQ(c->bgnang, 0.5);
    EXPECT_EQ(c->endang, 1.5);
    // A new form reports nothing until a record gives it an owner.
    EXPECT_EQ(c->tracker.owner, nullptr);
    EXPECT_EQ(c->tracker.notified, 1);
    FreeCurveForm(&c);
  }
}

TEST(ac_CreateAnalytic, FailuresLeaveTheOutputUntouched) {
  test::ScopedErrorRecord record;
  NW_ELLIPSE* sentinel = reinterpret_cast<NW_ELLIPSE*>(&record);
  NW_ELLIPSE* e = sentinel;
  EXPECT_EQ(ac_CreateEllipse(kO, kX, kZero, 1.0, 2.0, 0.0, 1.0, &e), 1);
  EXPECT_EQ(e, sentinel);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_CreateEllipse", 1, "bfVecUnt"}));

  EXPECT_EQ(ac_CreateParabola(kO, kX, kY, 1.0, 0.0, 1.0, nullptr), 1);
  EXPECT_EQ(OnlyEntry(),
            (test::ErEntryCopy{"ac_CreateParabola", 1, "NULL pointer for output arg"}));

  NF_PLANE* p = nullptr;
  EXPECT_EQ(ac_CreatePlane(nullptr, kX, kY, kZ, 0, 1, 0, 1, &p), 1);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(OnlyEntry().code, 1);

  // Unitising is skipped with normalise 0, so a zero vector is stored as given.
  NF_SPHERE* s = nullptr;
  EXPECT_EQ(ac_CreateSphere2(kO, kZero, kY, kZ, 0, 1.0, 0.0, kTwoPi, 1.5, -1.5, &s), 0);
  ExpectVec(s->u_vec, {0, 0, 0});
  FreeForm(&s);
  EXPECT_EQ(ac_CreateSphere(kO, kZero, kY, kZ, 1.0, 0.0, kTwoPi, 1.5, -1.5, &s), 1);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_CreateSphere2", 1, "bfVecUnt"}));
}

TEST(ac_CreateCone, HeightOrderDiffersFromThePlainConstructor) {
  NF_CONE* created = nullptr;
  ASSERT_EQ(ac_CreateCone(kO, kX, kY, kZ, 0.5, 0.0, kTwoPi, 10.0, 2.0, &created), 0);
  EXPECT_EQ(created->botheight, 2.0);
  EXPECT_EQ(created->topheight, 10.0);
  NF_CONE* plain = nullptr;
  ASSERT_EQ(nfSetCon(kO, kX, kY, kZ, 0.5, 0.0, kTwoPi, 10.0, 2.0, &plain), 0);
  EXPECT_EQ(plain->botheight, 10.0);
  EXPECT_EQ(plain->topheight, 2.0);
  FreeForm(&created);
  FreeForm(&plain);

  NF_TORUS* torus = nullptr;
  ASSERT_EQ(ac_CreateTorus(kO, kX, kY, kZ, 5.0, 1.0, 0.0, kTwoPi, -1.5, 1.5, &torus), 0);
  EXPECT_EQ(torus->botang, -1.5);
  EXPECT_EQ(torus->topang, 1.5);
  EXPECT_EQ(torus->majrad, 5.0);
  FreeForm(&torus);
}

TEST(ac_CreateRevolution, StoresADeepCopyOfTheProfile) {
  test::CurvePtr profile = test::MakeCubic();
  NF_REVSRF* rev = nullptr;
  const double n[3] = {0.0, 0.0, 4.0};
  ASSERT_EQ(ac_CreateRevolution(kO, kX, kY, n, 0.0, 1.0, 0.25, 0.75, profile.get(), &rev), 0);
  ASSERT_NE(rev->curve, nullptr);
  EXPECT_NE(rev->curve, profile.get());
  ExpectVec(rev->n_vec, {0, 0, 1});
  EXPECT_EQ(rev->botprm, 0.25);
  EXPECT_EQ(rev->topprm, 0.75);
  const double before = rev->curve->cpnt[4];
  profile->cpnt[4] = 99.0;
  EXPECT_EQ(rev->curve->cpnt[4], before);
  FreeForm(&rev);

  test::ScopedErrorRecord record;
  NF_TABCYL* tab = nullptr;
  EXPECT_EQ(ac_CreateTabCyl(kZ, 0.0, 1.0, 0.0, 1.0, nullptr, &tab), 1);
  EXPECT_EQ(tab, nullptr);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"ac_CreateTabCyl", 1, "nwCpyNbs"}));
}

TEST(ac_CreateHelix2, CodesOfItsOwn) {
  test::ScopedErrorRecord record;
  test::CurvePtr profile = test::MakeCubic();
  NF_HELIX* h = nullptr;
  EXPECT_EQ(ac_CreateHelix2(kO, kX, nullptr, kZ, 1, 0, 1, 0, 1, profile.get(), 2.0, &h), 1);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_CreateHelix2", 1, "NULL input"}));
  EXPECT_EQ(ac_CreateHelix2(kO, kX, kZero, kZ, 1, 0, 1, 0, 1, profile.get(), 2.0, &h), 5);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_CreateHelix2", 5, "bfVecUnt"}));
  EXPECT_EQ(ac_CreateHelix2(kO, kX, kY, kZ, 1, 0, 1, 0, 1, nullptr, 2.0, &h), 7);
  EXPECT_EQ(test::DrainEntries().back(), (test::ErEntryCopy{"ac_CreateHelix2", 7, "nwCpyNbs"}));
  EXPECT_EQ(h, nullptr);
  ASSERT_EQ(ac_CreateHelix2(kO, kX, kY, kZ, 1, 0, 1, 0.1, 0.9, profile.get(), 2.0, &h), 0);
  EXPECT_EQ(h->pitch, 2.0);
  EXPECT_EQ(h->botprm, 0.1);
  FreeForm(&h);
}

TEST(nwSetAndGet, PlainConstructorsStoreAndGettersFillOnlyWhatIsAsked) {
  test::ScopedErrorRecord record;
  EXPECT_EQ(nwSetLin(kO, kX, 0.0, 1.0, nullptr), 1);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"nwSetLin", 1, "illegal inputs ( linptr )"}));

  const double u[3] = {2.0, 0.0, 0.0};
  NW_CIRCLE* c = nullptr;
  ASSERT_EQ(nwSetCir(kO, u, kY, 3.0, 0.25, 0.5, &c), 0);
  ExpectVec(c->u_vec, {2, 0, 0});  // stored unchanged
  double rad = 0.0;
  double origin[3] = {-7.0, -7.0, -7.0};
  EXPECT_EQ(nwGetCir(c, nullptr, nullptr, nullptr, &rad, nullptr, nullptr), 0);
  EXPECT_EQ(rad, 3.0);
  ExpectVec(origin, {-7, -7, -7});
  FreeCurveForm(&c);
  EXPECT_EQ(nwGetCir(nullptr, origin, nullptr, nullptr, &rad, nullptr, nullptr), 1);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"nwGetCir", 1, "NULL pointer"}));

  NW_PARABOLA* par = nullptr;
  ASSERT_EQ(nwSetPar(kO, kX, kY, 0.5, -1.0, 2.0, &par), 0);
  double alpha = 0.0, t0 = 0.0, t1 = 0.0;
  EXPECT_EQ(nwGetPar(par, origin, nullptr, nullptr, &alpha, &t0, &t1), 0);
  ExpectVec(origin, {1, 2, 3});
  EXPECT_EQ(alpha, 0.5);
  EXPECT_EQ(t0, -1.0);
  EXPECT_EQ(t1, 2.0);
  FreeCurveForm(&par);

  // The sphere's plain constructor takes the bottom angle first.
  NF_SPHERE* s = nullptr;
  ASSERT_EQ(nfSetSph(kO, kX, kY, kZ, 1.0, 0.0, kTwoPi, -1.0, 1.0, &s), 0);
  EXPECT_EQ(s->botang, -1.0);
  EXPECT_EQ(s->topang, 1.0);
  FreeForm(&s);

  NF_REVSRF* rev = nullptr;
  EXPECT_EQ(nfSetRev(kO, kX, kY, kZ, nullptr, 0, 1, 0, 1, &rev), 3);
  EXPECT_EQ(test::DrainEntries().back(), (test::ErEntryCopy{"nfSetRev", 3, "nwCpyNbs"}));
  EXPECT_EQ(rev, nullptr);
}

TEST(st_AllocPlaneData, PlaneEquationAndTwoOffsets) {
  NF_PLANE* base = nullptr;
  const double origin[3] = {0.0, 0.0, 1.0};
  ASSERT_EQ(nfSetPln(origin, kX, kY, kZ, 0, 1, 0, 1, &base), 0);
  IT_PLANE_DATA data{};
  ASSERT_EQ(st_AllocPlaneData(2.0, base, &data), 0);
  EXPECT_EQ(data.a, 0.0);
  EXPECT_EQ(data.b, 0.0);
  EXPECT_EQ(data.c, 1.0);
  EXPECT_EQ(data.d, -1.0);
  ExpectVec(data.pzPlane->origin, {0, 0, 1});
  ExpectVec(data.pzPlusPlane->origin, {0, 0, 3});
  ExpectVec(data.pzMinusPlane->origin, {0, 0, -1});
  EXPECT_EQ(data.pzPlusPlane->ubgn, -1.0);
  EXPECT_EQ(data.pzPlusPlane->vend, -1.0);
  for (NF_PLANE* p : {data.pzPlane, data.pzPlusPlane, data.pzMinusPlane, base}) FreeForm(&p);

  test::ScopedErrorRecord record;
  EXPECT_EQ(st_AllocPlaneData(1.0, nullptr, &data), 1);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"st_AllocPlaneData", 1, "null pointer"}));
}

TEST(ac_GetPlaneVec, CopyOneVectorAndReportNullsInOrder) {
  test::ScopedErrorRecord record;
  NF_PLANE plane{};
  NF_INFPLANE inf{};
  for (int k = 0; k < 3; ++k) {
    plane.u_vec[k] = kX[k];
    plane.v_vec[k] = kY[k];
    inf.origin[k] = kO[k];
    inf.n_vec[k] = kZ[k];
  }
  double out[3];
  ASSERT_EQ(ac_GetPlaneVecU(&plane, out), 0);
  ExpectVec(out, {1, 0, 0});
  ASSERT_EQ(ac_GetPlaneVecV(&plane, out), 0);
  ExpectVec(out, {0, 1, 0});
  ASSERT_EQ(ac_GetInfinitePlaneOrigin(&inf, out), 0);
  ExpectVec(out, {1, 2, 3});
  ASSERT_EQ(ac_GetInfinitePlaneVecN(&inf, out), 0);
  ExpectVec(out, {0, 0, 1});
  EXPECT_EQ(ac_GetPlaneVecU(nullptr, nullptr), 1);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetPlaneVecU", 1, "NULL pointer"}));
  EXPECT_EQ(ac_GetInfinitePlaneVecN(&inf, nullptr), 2);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetInfinitePlaneVecN", 2, "NULL pointer"}));
}

}  // namespace ac_CreateAnalytic_test
