#include "geometry_core/nw_KnotInsert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"
#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nw_KnotInsert_test {

using test::CurvePtr;
using test::ErEntryCopy;
using test::kTol;

/// Largest distance between the two curves' points over the first curve's range.
double MaxDeviation(const NW_CURVE* a, const NW_CURVE* b) {
  const double t0 = a->knot[a->mord - 1];
  const double t1 = a->knot[a->ncpnt];
  double worst = 0.0;
  for (int k = 0; k <= 400; ++k) {
    const double t = t0 + (t1 - t0) * k / 400.0;
    double p[3];
    double q[3];
    EXPECT_EQ(nwGtPtVc(kTol, 0, t, a, p, nullptr, nullptr), 0);
    EXPECT_EQ(nwGtPtVc(kTol, 0, t, b, q, nullptr, nullptr), 0);
    worst = std::max(worst, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
  }
  return worst;
}

int32_t Multiplicity(const NW_CURVE* c, double t) {
  int32_t m = 0;
  EXPECT_EQ(nwSchMnt(kTol, t, c, &m), 0);
  return m;
}

/// A planar, non-rational quadratic with a double interior knot.
CurvePtr MakePlanarQuadratic() {
  return test::MakeCurve(3, {0, 0, 0, 1, 1, 2, 0, 1, 2, 0, 0, 1, 3, 1, 0, 1, 4, -1, 0, 1},
                         {0, 0, 0, 0.4, 0.4, 1, 1, 1}, 2, 0);
}

/// Order 25 on 26 points: the blending window no longer fits the stack buffer.
CurvePtr MakeOrder25() { return test::MakeHelixCurve(25, 26); }

struct nw_KnotInsertTest : ::testing::Test {
  test::ScopedErrorRecord record;
  test::ScopedTolerance tolerance;
};

TEST_F(nw_KnotInsertTest, EveryEntryKeepsTheShape) {
  struct Case {
    const char* what;
    CurvePtr curve;
    std::vector<double> params;
    std::vector<int32_t> counts;
  };
  std::vector<Case> cases;
  cases.push_back({"cubic helix, three interior values", test::MakeHelixCurve(4, 9), {0.13, 0.5, 0.77}, {1, 3, 2}});
  cases.push_back({"rational quarter circle", test::MakeQuarterCircle(2.0), {0.25, 0.6}, {2, 1}});
  cases.push_back({"planar quadratic, onto its double knot", MakePlanarQuadratic(), {0.4, 0.7}, {1, 2}});
  cases.push_back({"quintic, up to full multiplicity", test::MakeHelixCurve(6, 10), {0.2, 0.201, 0.9}, {5, 5, 3}});
  cases.push_back({"order 25 (heap window)", MakeOrder25(), {0.3}, {24}});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NE(k.curve, nullptr);
    NW_CURVE* refined = nullptr;
    ASSERT_EQ(nwInsNts3(kTol, static_cast<int32_t>(k.params.size()), k.params.data(),
                        k.counts.data(), k.curve.get(), &refined),
              0);
    const CurvePtr r3(refined);
    int32_t total = 0;
    for (int32_t c : k.counts) total += c;
    EXPECT_EQ(r3->ncpnt, k.curve->ncpnt + total);
    EXPECT_EQ(r3->dim, k.curve->dim);
    EXPECT_EQ(r3->ratflg, k.curve->ratflg);
    EXPECT_LT(MaxDeviation(k.curve.get(), r3.get()), 1e-12);
    for (std::size_t i = 0; i < k.params.size(); ++i) {
      if (k.params[i] > 0.0 && k.params[i] < 1.0) {
        EXPECT_EQ(Multiplicity(r3.get(), k.params[i]), Multiplicity(k.curve.get(), k.params[i]) + k.counts[i]);
      }
    }
    EXPECT_TRUE(std::is_sorted(r3->knot, r3->knot + r3->mord + r3->ncpnt));

    // One parameter several times, and one copy at a time, give the same curve.
    NW_CURVE* many = nullptr;
    ASSERT_EQ(nwInsNts(kTol, k.params[0], k.counts[0], k.curve.get(), &many), 0);
    const CurvePtr rn(many);
    EXPECT_LT(MaxDeviation(k.curve.get(), rn.get()), 1e-12);
    NW_CURVE* single = nullptr;
    ASSERT_EQ(nwCpyNbs(k.curve.get(), &single), 0);
    for (int32_t j = 0; j < k.counts[0]; ++j) {
      int32_t is = -7;
      ASSERT_EQ(nwInsNt(kTol, k.params[0], &is, &single), 0);
      EXPECT_EQ(single->knot[is], k.params[0]);
    }
    const CurvePtr r1(single);
    EXPECT_LT(MaxDeviation(k.curve.get(), r1.get()), 1e-12);
    EXPECT_LT(MaxDeviation(rn.get(), r1.get()), 1e-12);
  }
}

TEST_F(nw_KnotInsertTest, BezierSegmentSplitAtHalf) {
  CurvePtr c = test::MakeCurve(4, {0, 0, 0, 1, 1, 2, 0, 1, 3, 2, 1, 1, 4, 0, 0, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, 3, 0);
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwCpyNbs(c.get(), &raw), 0);
  const CurvePtr copy(raw);
  NW_CURVE* work = c.release();
  int32_t is = 0;
  ASSERT_EQ(nwInsNt(kTol, 0.5, &is, &work), 0);
  const CurvePtr refined(work);
  EXPECT_EQ(is, 4);
  ASSERT_EQ(refined->ncpnt, 5);
  EXPECT_EQ(std::vector<double>(refined->knot, refined->knot + 9),
            (std::vector<double>{0, 0, 0, 0, 0.5, 1, 1, 1, 1}));
  EXPECT_LT(MaxDeviation(copy.get(), refined.get()), 1e-12);
}

TEST_F(nw_KnotInsertTest, ToBreakRaisesEveryParameterToDegree) {
  const CurvePtr c = test::MakeHelixCurve(4, 9);  // simple interior knots at k/6
  const double params[] = {1.0 / 6.0, 0.3, 0.5};
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwInsNtsToBreak(kTol, 3, params, c.get(), &raw), 0);
  const CurvePtr r(raw);
  for (double t : params) EXPECT_EQ(Multiplicity(r.get(), t), 3) << t;
  EXPECT_EQ(r->ncpnt, 9 + 2 + 3 + 2);
  EXPECT_LT(MaxDeviation(c.get(), r.get()), 1e-12);

  // Already at order - 1 everywhere: a plain copy.
  NW_CURVE* again = nullptr;
  ASSERT_EQ(nwInsNtsToBreak(kTol, 3, params, r.get(), &again), 0);
  const CurvePtr same(again);
  EXPECT_EQ(same->ncpnt, r->ncpnt);
}

TEST_F(nw_KnotInsertTest, Statuses) {
  const CurvePtr c = test::MakeHelixCurve(4, 6);
  {
    SCOPED_TRACE("nwInsNt beyond the range keeps the curve");
    NW_CURVE* work = c.get();
    int32_t is = 0;
    EXPECT_EQ(nwInsNt(kTol, 1.0 + 1e-9, &is, &work), 2);
    EXPECT_EQ(work, c.get());
    EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwInsNt", 2, "err in nwGetIs()"}));
    erClear();
    NW_CURVE* none = nullptr;
    EXPECT_EQ(nwInsNt(kTol, 0.5, &is, &none), 1);
    erClear();
  }
  {
    SCOPED_TRACE("nwInsNts refuses more copies than the degree");
    NW_CURVE* out = nullptr;
    EXPECT_EQ(nwInsNts(kTol, 0.5, 4, c.get(), &out), 5);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(nwInsNts(kTol, 0.5, 1, nullptr, &out), 1);
    erClear();
  }
  struct Case {
    const char* what;
    int32_t num;
    std::vector<double> params;
    std::vector<int32_t> counts;
    bool preset;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {"output not empty", 1, {0.5}, {1}, true, 2, "illegal inputs ( *localcrvpp!=NULL )"},
      {"negative count of parameters", -1, {0.5}, {1}, false, 3, "illegal inputs ( num_param < 0 )"},
      {"negative count", 2, {0.2, 0.5}, {1, -1}, false, 4, "illegal inputs ( ir[i] < 0 )"},
      {"descending parameters", 2, {0.5, 0.2}, {1, 1}, false, 8, "illegal inputs ( params not ascending )"},
      {"count beyond the degree", 1, {0.5}, {4}, false, 6, "err in st_InsNts()"},
      {"parameter outside", 1, {1.5}, {1}, false, 6, "err in st_InsNts()"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* out = k.preset ? c.get() : nullptr;
    EXPECT_EQ(nwInsNts3(kTol, k.num, k.params.data(), k.counts.data(), c.get(), &out), k.code);
    EXPECT_EQ(out, k.preset ? c.get() : nullptr);
    EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwInsNts3", k.code, k.message}));
    erClear();
  }
  {
    SCOPED_TRACE("nwInsNts3 with nothing to insert copies");
    const double t = 0.5;
    const int32_t zero = 0;
    NW_CURVE* out = nullptr;
    EXPECT_EQ(nwInsNts3(kTol, 1, &t, &zero, c.get(), &out), 0);
    const CurvePtr copy(out);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ncpnt, c->ncpnt);
  }
  {
    SCOPED_TRACE("nwInsNtsToBreak");
    const double close[] = {0.3, 0.3 + kTol[1] / 2};
    NW_CURVE* out = reinterpret_cast<NW_CURVE*>(0x1);
    EXPECT_EQ(nwInsNtsToBreak(kTol, 2, close, c.get(), &out), -1);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(test::PopEntry(),
              (ErEntryCopy{"nwInsNtsToBreak", -1, "Too small curve would be created because of input param."}));
    const double outside[] = {0.3, 1.5};
    EXPECT_EQ(nwInsNtsToBreak(kTol, 2, outside, c.get(), &out), 2);
    EXPECT_EQ(nwInsNtsToBreak(kTol, 0, outside, c.get(), &out), 8);
    EXPECT_EQ(nwInsNtsToBreak(kTol, 1, outside, nullptr, &out), 1);
    EXPECT_EQ(out, nullptr);
  }
}

TEST_F(nw_KnotInsertTest, GetIsOnTheVirtualKnotVector) {
  const CurvePtr c = test::MakeHelixCurve(4, 6);  // knots 0 ×4, 1/3, 2/3, 1 ×4
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwAlcNbs2(4, 8, 3, 0, &raw), 0);
  const CurvePtr target(raw);
  NW_INSNTS_CURSOR cursor{c.get(), target.get(), 0, 0, 0};
  ASSERT_EQ(st_InsNts(kTol, 0.5, 2, &cursor), 0);
  EXPECT_EQ(cursor.inserted, 2);
  int32_t is = 0;
  ASSERT_EQ(st_GetIs(kTol, 0.5, &is, &cursor), 0);
  EXPECT_EQ(is, 6);  // the last copy of 0.5
  ASSERT_EQ(st_GetIs(kTol, 0.9, &is, &cursor), 0);
  EXPECT_EQ(is, 7);
  EXPECT_EQ(st_GetIs(kTol, 1.1, &is, &cursor), 2);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"st_GetIs", 2, "Out of Bounds                    "}));
}

}  // namespace nw_KnotInsert_test
