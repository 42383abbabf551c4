#include "geometry_core/ac_CurveAccessor.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/nw_AnalyticForm.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace ac_CurveAccessor_test {

/// Stands for the data-model object that owns a record.
int recordOwner = 0;

/// A curve of order mord from 4-double points, clamped uniform knots.
test::CurvePtr MakeCurve(int32_t mord, const std::vector<double>& cpnt, int32_t dim,
                         int32_t ratflg) {
  const int32_t n = static_cast<int32_t>(cpnt.size() / 4);
  std::vector<double> knot;
  for (int32_t k = 0; k < n + mord; ++k) {
    knot.push_back(k < mord ? 0.0 : (k >= n ? 1.0 : double(k - mord + 1) / (n - mord + 1)));
  }
  NW_CURVE* c = nullptr;
  EXPECT_EQ(nwStNURB2(mord, n, cpnt.data(), knot.data(), dim, ratflg, &c), 0);
  return test::CurvePtr(c);
}

struct ErFixture : ::testing::Test {
  test::ScopedErrorRecord record;
  test::ErEntryCopy OnlyEntry() {
    const std::vector<test::ErEntryCopy> entries = test::DrainEntries();
    EXPECT_EQ(entries.size(), 1u);
    return entries.empty() ? test::ErEntryCopy{} : entries.back();
  }
};

using CurveAccessor = ErFixture;

TEST_F(CurveAccessor, NullRecordIsOneAndNullOutputIsTwo) {
  const test::CurvePtr c = test::MakeCubic();
  using IntGetter = int (*)(const NW_CURVE*, int32_t*);
  const struct {
    const char* name;
    IntGetter get;
  } getters[] = {
      {"ac_GetNbcOrder", ac_GetNbcOrder},
      {"ac_GetNbcNumCpt", ac_GetNbcNumCpt},
      {"ac_GetNbcDimension", ac_GetNbcDimension},
      {"ac_GetNbcPlnflg", ac_GetNbcPlnflg},
      {"ac_GetNbcRational", ac_GetNbcRational},
      {"ac_GetNbcOpnCls", ac_GetNbcOpnCls},
      {"ax_GetNbcType", ax_GetNbcType},
      {"ac_CheckNbcAnalytic", ac_CheckNbcAnalytic},
      {"ac_CheckNbcPolynomial", ac_CheckNbcPolynomial},
  };
  for (const auto& g : getters) {
    SCOPED_TRACE(g.name);
    int32_t out = -7;
    EXPECT_EQ(g.get(nullptr, &out), 1);
    EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{g.name, 1, "NULL pointer"}));
    EXPECT_EQ(g.get(c.get(), nullptr), 2);
    EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{g.name, 2, "NULL pointer"}));
    EXPECT_EQ(out, -7);
    EXPECT_EQ(g.get(c.get(), &out), 0);
  }
  double t = 0.0;
  EXPECT_EQ(ac_GetNbcParamRange(nullptr, &t, &t), 1);
  EXPECT_EQ(OnlyEntry(),
            (test::ErEntryCopy{"ac_GetNbcParamRange", 1, "NULL pointer ( pzNbsCrv )"}));
  EXPECT_EQ(ac_GetNbcParamRange(c.get(), nullptr, nullptr), 0);
}

TEST_F(CurveAccessor, KnotsAndRange) {
  // Order 4, 7 points: knots 0 0 0 0 .25 .5 .75 1 1 1 1.
  const test::CurvePtr c = test::MakeCubic(7);
  double start = -1.0, end = -1.0, both[2] = {};
  EXPECT_EQ(ac_GetNbcStartParam(c.get(), &start), 0);
  EXPECT_EQ(ac_GetNbcEndParam(c.get(), &end), 0);
  EXPECT_EQ(start, c->knot[3]);
  EXPECT_EQ(end, c->knot[7]);
  EXPECT_EQ(ac_GetNbcParamRange(c.get(), &both[0], &both[1]), 0);
  EXPECT_EQ(both[0], 0.0);
  EXPECT_EQ(both[1], 1.0);

  double k = -1.0;
  EXPECT_EQ(ac_GetNbcKnot(c.get(), 10, &k), 0);
  EXPECT_EQ(k, 1.0);
  for (int32_t bad : {11, -1}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ac_GetNbcKnot(c.get(), bad, &k), 3);
    EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbcKnot", 3, "huge index"}));
  }
}

TEST_F(CurveAccessor, PlanarNonRationalPointsReadZAsZeroAndWAsOne) {
  const test::CurvePtr c = MakeCurve(2, {1, 2, 9, 1, 3, 4, 9, 1}, 2, 0);
  double hom[4] = {};
  EXPECT_EQ(ac_GetNbcCptHom(c.get(), 1, hom), 0);
  EXPECT_EQ(std::vector<double>(hom, hom + 4), (std::vector<double>{3, 4, 0, 1}));
  double w = 0.0;
  EXPECT_EQ(ac_GetNbcWeight(c.get(), 1, &w), 0);
  EXPECT_EQ(w, 1.0);
  for (double tol : {0.0, 1e-10, 10.0}) {
    double p[3] = {};
    EXPECT_EQ(ac_GetNbcCptOrd(tol, c.get(), 0, p), 0);
    EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{1, 2, 0}));
  }
  EXPECT_EQ(ac_GetNbcCptHom(c.get(), 2, hom), 3);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbcCptHom", 3, "U index is out of range"}));
  EXPECT_EQ(ac_GetNbcWeight(c.get(), -1, &w), 3);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbcWeight", 3, "Index is out of range"}));
}

TEST_F(CurveAccessor, RationalPointsDivideByTheWeightAboveTheTolerance) {
  const test::CurvePtr c = MakeCurve(2, {2, 4, 6, 2, 1e-12, 0, 0, 1e-12}, 3, 1);
  double p[3] = {-1, -1, -1};
  EXPECT_EQ(ac_GetNbcCptOrd(1e-10, c.get(), 0, p), 0);
  EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{1, 2, 3}));
  p[0] = p[1] = p[2] = -1;
  EXPECT_EQ(ac_GetNbcCptOrd(1e-10, c.get(), 1, p), 5);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbcCptOrd", 5, "Too small weight"}));
  EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{-1, -1, -1}));
  // A weight equal to the tolerance passes.
  EXPECT_EQ(ac_GetNbcCptOrd(1e-12, c.get(), 1, p), 0);
}

TEST_F(CurveAccessor, MissingFormIsMinusOneForTheOptionalGetterOnly) {
  const test::CurvePtr c = test::MakeCubic();
  void* form = &form;
  EXPECT_EQ(ac_GetNbcAnalytic(c.get(), &form), -1);
  EXPECT_EQ(form, nullptr);
  int32_t n = -1;
  erGetNumEntry(&n);
  EXPECT_EQ(n, 0);
  NW_CIRCLE* circle = nullptr;
  EXPECT_EQ(ac_GetNbcCircle(c.get(), &circle), 3);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbcCircle", 3, "NULL pointer"}));
  const NW_LINE* line = nullptr;
  EXPECT_EQ(ac_GetNbcConstLine(c.get(), &line), 3);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbcConstLine", 3, "NULL pointer"}));
}

TEST_F(CurveAccessor, WritesReportOnlyTheFirstRealChange) {
  const test::CurvePtr c = test::MakeCubic();
  test::ScopedModifyRecorder recorder;
  test::Arm(&c->tracker);
  EXPECT_EQ(ac_SetNbcOpnCls(c.get(), c->clsflg), 0);
  EXPECT_EQ(recorder.Count(), 0u);
  EXPECT_EQ(ac_SetNbcOpnCls(c.get(), 1), 0);
  EXPECT_EQ(recorder.Count(), 1u);
  EXPECT_EQ(ac_SetNbcPlnflg(c.get(), 1), 0);
  EXPECT_EQ(recorder.Count(), 1u);
  EXPECT_EQ(c->clsflg, 1);
  EXPECT_EQ(c->plnflg, 1);
}

TEST_F(CurveAccessor, FormGettersReportOnlyWhereTheyMayBeWrittenThrough) {
  const test::CurvePtr c = test::MakeCubic();
  const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
  NW_CIRCLE* form = nullptr;
  ASSERT_EQ(nwSetCir(o, u, v, 1.0, 0.0, 1.0, &form), 0);
  c->tracker.owner = &recordOwner;
  ASSERT_EQ(ac_SetNbcCircle(c.get(), form), 0);
  EXPECT_EQ(form->tracker.owner, &recordOwner);

  test::ScopedModifyRecorder recorder;
  test::Arm(&c->tracker);
  const NW_CIRCLE* readOnly = nullptr;
  EXPECT_EQ(ac_GetNbcConstCircle(c.get(), &readOnly), 0);
  NW_ELLIPSE* notTracked = nullptr;
  EXPECT_EQ(ac_GetNbcEllipse(c.get(), &notTracked), 0);  // hands out whatever is attached
  EXPECT_EQ(recorder.Count(), 0u);
  NW_CIRCLE* writable = nullptr;
  EXPECT_EQ(ac_GetNbcCircle(c.get(), &writable), 0);
  EXPECT_EQ(writable, form);
  ASSERT_EQ(recorder.Count(), 1u);
  EXPECT_EQ(recorder.Calls()[0], &c->tracker);

  // The form's values are tracked by the form's own tracker.
  test::Arm(&form->tracker);
  EXPECT_EQ(ac_SetNbcCircleParam(form, o, u, v, 1.0, 0.0, 1.0), 0);
  EXPECT_EQ(recorder.Count(), 1u);
  EXPECT_EQ(ac_SetNbcCircleParam(form, o, u, v, 2.0, 0.0, 1.0), 0);
  EXPECT_EQ(recorder.Count(), 2u);
  EXPECT_EQ(form->rad, 2.0);
  EXPECT_EQ(ac_SetNbcCircleParam(form, o, nullptr, v, 2.0, 0.0, 1.0), 2);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_SetNbcCircleParam", 2, "NULL pointer"}));
}

TEST_F(CurveAccessor, TypeChangeDropsAFormThatNoLongerFits) {
  const test::CurvePtr c = test::MakeCubic();
  const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
  NW_CIRCLE* form = nullptr;
  ASSERT_EQ(nwSetCir(o, u, v, 1.0, 0.0, 1.0, &form), 0);
  ASSERT_EQ(ax_SetNbcType(c.get(), NW_TYPE_CIRCLE), 0);
  ASSERT_EQ(ac_SetNbcCircle(c.get(), form), 0);
  EXPECT_EQ(ax_SetNbcType(c.get(), NW_TYPE_CIRCLE), 0);
  EXPECT_EQ(c->cvgeom, form);
  EXPECT_EQ(ax_SetNbcType(c.get(), NW_TYPE_GENERAL), 0);
  EXPECT_EQ(c->cvgeom, nullptr);
  EXPECT_EQ(c->type, NW_TYPE_GENERAL);

  // A form whose own type differs from the new one goes even when the curve's type stays.
  NW_LINE* line = nullptr;
  ASSERT_EQ(nwSetLin(o, u, 0.0, 1.0, &line), 0);
  ASSERT_EQ(ac_SetNbcEllipse(c.get(), reinterpret_cast<NW_ELLIPSE*>(line)), 0);
  EXPECT_EQ(ax_SetNbcType(c.get(), NW_TYPE_GENERAL), 0);
  EXPECT_EQ(c->cvgeom, nullptr);
}

TEST_F(CurveAccessor, UpdateWithTheAttachedFormKeepsIt) {
  const test::CurvePtr c = test::MakeCubic();
  const double o[3] = {0, 0, 0}, d[3] = {1, 0, 0};
  NW_LINE* first = nullptr;
  NW_LINE* second = nullptr;
  ASSERT_EQ(nwSetLin(o, d, 0.0, 1.0, &first), 0);
  ASSERT_EQ(nwSetLin(o, d, 0.0, 2.0, &second), 0);
  ASSERT_EQ(ac_UpdateNbcAnalytic(c.get(), first), 0);
  // Releasing the attached form first would leave the curve on freed memory.
  ASSERT_EQ(ac_UpdateNbcAnalytic(c.get(), first), 0);
  ASSERT_EQ(c->cvgeom, first);
  EXPECT_EQ(first->tend, 1.0);
  ASSERT_EQ(ac_UpdateNbcAnalytic(c.get(), second), 0);  // first is released here
  EXPECT_EQ(static_cast<NW_LINE*>(c->cvgeom)->tend, 2.0);
  ASSERT_EQ(ac_UpdateNbcAnalytic(c.get(), nullptr), 0);
  EXPECT_EQ(c->cvgeom, nullptr);
}

TEST_F(CurveAccessor, PolynomialCacheAndDeBoorTable) {
  const test::CurvePtr c = test::MakeCubic();
  int32_t nseg = 0, deg = 0, flag = 0;
  EXPECT_EQ(ac_GetNbcPolInt(c.get(), &nseg, &deg, &flag), -1);
  ASSERT_EQ(nwAlcCvP(2, 3, &c->plcurv), 0);  // ratflg -1 counts as rational
  c->plcurv->plseg[1].tbgn = 0.5;
  c->plcurv->plseg[1].tend = 1.0;
  c->plcurv->plseg[1].coef[15] = 7.0;
  EXPECT_EQ(ac_GetNbcPolInt(c.get(), &nseg, &deg, &flag), 0);
  EXPECT_EQ(nseg, 2);
  EXPECT_EQ(deg, 3);
  EXPECT_EQ(flag, 1);
  double t0 = 0.0, t1 = 0.0, coef[16] = {};
  EXPECT_EQ(ac_GetNbcPolDbl(c.get(), 1, &t0, &t1, coef), 0);
  EXPECT_EQ(t0, 0.5);
  EXPECT_EQ(t1, 1.0);
  EXPECT_EQ(coef[15], 7.0);
  EXPECT_EQ(ac_GetNbcPolDbl(c.get(), 2, &t0, &t1, coef), 3);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbcPolDbl", 3, "No given Segment"}));
  EXPECT_EQ(ac_FreeNbcPol(c.get()), 0);
  EXPECT_EQ(c->plcurv, nullptr);

  double p[3] = {};
  EXPECT_EQ(ac_GetNbcCodOrd(c.get(), 0, p), 4);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbcCodOrd", 4, "no de Boor work area"}));
  int32_t attached = 0;
  ASSERT_EQ(nwAtcDBR(c.get(), &attached), 0);
  c->deBoorCox->pt[3 * 3 + 2] = 5.0;
  EXPECT_EQ(ac_GetNbcCodOrd(c.get(), 3, p), 0);
  EXPECT_EQ(p[2], 5.0);
  EXPECT_EQ(ac_GetNbcCodOrd(c.get(), 4, p), 3);
  EXPECT_EQ(OnlyEntry(), (test::ErEntryCopy{"ac_GetNbcCodOrd", 3, "huge index"}));
}

}  // namespace ac_CurveAccessor_test
