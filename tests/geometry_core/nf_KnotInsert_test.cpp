#include "geometry_core/nf_KnotInsert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry_core/nw_KnotRaise.h"
#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nf_KnotInsert_test {

using test::ErEntryCopy;
using test::SurfacePtr;

/// Rational, order 4 × 3, 6 × 6 points; inner knots u: 1/3, 2/3 (simple);
/// v: 1/3 (double), 2/3 (simple).
SurfacePtr Wavy() {
  return test::MakeSurface(4, 3, 6, 6,
                           [](int i, int j) {
                             return std::vector<double>{double(i), double(j),
                                                        std::sin(i) * std::cos(j),
                                                        1.0 + 0.2 * ((i + j) % 3)};
                           },
                           test::ClampedKnots(4, 6), {0, 0, 0, 1.0 / 3, 1.0 / 3, 2.0 / 3, 1, 1, 1});
}

int32_t Mult(const NF_SURFACE* s, int32_t dir, double t) {
  int32_t m = -1;
  EXPECT_EQ(nfSchMnt(test::kTol, dir, t, s, &m), 0);
  return m;
}

TEST(nfSchMnt, CountsOverTheWholeVector) {
  const SurfacePtr s = Wavy();
  struct Case {
    int32_t dir;
    double t;
    int32_t mult;
  };
  for (const Case& k :
       {Case{1, 1.0 / 3, 2}, Case{0, 0.0, 4}, Case{0, 1.0, 4}, Case{1, 1.0, 3}, Case{0, 0.5, 0}}) {
    SCOPED_TRACE(testing::Message() << k.dir << " " << k.t);
    EXPECT_EQ(Mult(s.get(), k.dir, k.t), k.mult);
  }
  test::ScopedErrorRecord record;
  int32_t m = -1;
  EXPECT_EQ(nfSchMnt(test::kTol, 2, 0.5, s.get(), &m), 1);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfSchMnt", 1, "illegal inputs ( dirflg )"}));
}

TEST(nfInsNts, RowsAndColumnsRefinedWithoutChange) {
  const SurfacePtr s = Wavy();
  struct Case {
    int32_t dir;
    std::vector<double> params;
    std::vector<int32_t> counts;
    int32_t added;
  };
  const Case cases[] = {
      {0, {0.2, 1.0 / 3, 0.8}, {1, 2, 3}, 6},
      {1, {0.1, 1.0 / 3, 0.5}, {2, 0, 1}, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dir);
    NF_SURFACE* raw = nullptr;
    ASSERT_EQ(nfInsNts(test::kTol, k.dir, int32_t(k.params.size()), k.params.data(),
                       k.counts.data(), s.get(), &raw),
              0);
    const SurfacePtr refined(raw);
    EXPECT_EQ(k.dir == 0 ? refined->ucpnt : refined->vcpnt, 6 + k.added);
    EXPECT_EQ(k.dir == 0 ? refined->vcpnt : refined->ucpnt, 6);
    for (std::size_t i = 0; i < k.params.size(); ++i) {
      EXPECT_EQ(Mult(refined.get(), k.dir, k.params[i]),
                Mult(s.get(), k.dir, k.params[i]) + k.counts[i]);
    }
    EXPECT_LT(test::SurfaceDeviation(s.get(), refined.get()), 1e-12);
  }
}

TEST(nfInsNts, NothingToInsertGivesACopy) {
  const SurfacePtr s = Wavy();
  NF_SURFACE* raw = nullptr;
  ASSERT_EQ(nfInsNts(test::kTol, 5, 0, nullptr, nullptr, s.get(), &raw), 0);
  const SurfacePtr copy(raw);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), s.get());
  EXPECT_EQ(test::SurfaceDeviation(s.get(), copy.get()), 0.0);

  test::ScopedErrorRecord record;
  const double t = 0.5;
  const int32_t one = 1;
  NF_SURFACE* out = nullptr;
  EXPECT_EQ(nfInsNts(test::kTol, 2, 1, &t, &one, s.get(), &out), 3);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfInsNts", 3, "invalid input (eUv)"}));
  out = copy.get();
  EXPECT_EQ(nfInsNts(test::kTol, 0, 1, &t, &one, s.get(), &out), 2);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfInsNts", 2, "invalid input"}));
}

TEST(nfMdfKnt, BezierFormInEitherDirection) {
  const SurfacePtr s = Wavy();
  for (int32_t dir : {0, 1}) {
    SCOPED_TRACE(dir);
    NF_SURFACE* raw = nullptr;
    ASSERT_EQ(nfMdfKnt(test::kTol, dir, s.get(), &raw), 0);
    const SurfacePtr bezier(raw);
    const int32_t ord = dir == 0 ? 4 : 3;
    for (double t : {1.0 / 3, 2.0 / 3}) EXPECT_EQ(Mult(bezier.get(), dir, t), ord - 1) << t;
    EXPECT_EQ(bezier->type, -1);
    EXPECT_LT(test::SurfaceDeviation(s.get(), bezier.get()), 1e-12);

    // Already in Bezier form: a new, equal record all the same.
    NF_SURFACE* again = nullptr;
    ASSERT_EQ(nfMdfKnt(test::kTol, dir, bezier.get(), &again), 0);
    const SurfacePtr same(again);
    EXPECT_NE(same.get(), bezier.get());
    EXPECT_EQ(same->ucpnt, bezier->ucpnt);
    EXPECT_EQ(same->vcpnt, bezier->vcpnt);
    EXPECT_EQ(test::SurfaceDeviation(bezier.get(), same.get()), 0.0);
  }
  test::ScopedErrorRecord record;
  NF_SURFACE* out = nullptr;
  EXPECT_EQ(nfMdfKnt(test::kTol, 2, s.get(), &out), 2);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfMdfKnt", 2, "invalid input (u_or_v)"}));
  EXPECT_EQ(nfMdfKnt(test::kTol, 0, s.get(), nullptr), 1);
}

TEST(nfInsNt, OneKnotReplacesTheRecord) {
  const SurfacePtr s = Wavy();
  struct Case {
    int32_t dir;  // 1 u, 2 v
    double t;
    int32_t index;
  };
  for (const Case& k :
       {Case{1, 1.0 / 3, 5}, Case{2, 0.5, 5}, Case{2, 1.0 / 3, 5}, Case{1, 1.0, 6}}) {
    SCOPED_TRACE(testing::Message() << k.dir << " " << k.t);
    NF_SURFACE* pp = nullptr;
    ASSERT_EQ(nfCpyNbf(s.get(), &pp), 0);
    pp->uclsflg = 0;
    pp->type = 0;
    int32_t index = -1;
    ASSERT_EQ(nfInsNt(test::kTol, k.dir, k.t, &index, &pp), 0);
    const SurfacePtr refined(pp);
    EXPECT_EQ(index, k.index);
    const int32_t d = k.dir - 1;
    EXPECT_EQ((d == 0 ? refined->uknot : refined->vknot)[index], k.t);
    EXPECT_EQ(Mult(refined.get(), d, k.t), Mult(s.get(), d, k.t) + 1);
    EXPECT_EQ(refined->uclsflg, -1);
    EXPECT_EQ(refined->type, -1);
    EXPECT_LT(test::SurfaceDeviation(s.get(), refined.get()), 1e-12);
  }
  test::ScopedErrorRecord record;
  NF_SURFACE* pp = nullptr;
  ASSERT_EQ(nfCpyNbf(s.get(), &pp), 0);
  const SurfacePtr held(pp);
  int32_t index = -1;
  EXPECT_EQ(nfInsNt(test::kTol, 1, 1.5, &index, &pp), 51);  // nfGetIs: u out of range
  EXPECT_EQ(pp, held.get());
}

TEST(nfInsNtsToBreak, RaisesToBreakMultiplicity) {
  // Cubic in u with a simple knot at 0.5.
  const SurfacePtr s =
      test::MakeSurface(4, 2, 5, 2,
                        [](int i, int j) {
                          return std::vector<double>{double(i), double(j), i * j * 0.5, 1};
                        },
                        {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, {0, 0, 1, 1});
  const double half = 0.5;
  NF_SURFACE* raw = nullptr;
  ASSERT_EQ(nfInsNtsToBreak(test::kTol, 0, 1, &half, s.get(), &raw), 0);
  const SurfacePtr broken(raw);
  EXPECT_EQ(Mult(broken.get(), 0, 0.5), 3);
  EXPECT_LT(test::SurfaceDeviation(s.get(), broken.get()), 1e-12);

  test::ScopedErrorRecord record;
  struct Case {
    const char* what;
    const NF_SURFACE* surface;
    std::vector<double> params;
    int status;
  };
  const Case cases[] = {
      {"already broken", broken.get(), {0.5}, 254},
      {"ends need nothing", s.get(), {0.0, 1.0}, 254},
      {"descending", s.get(), {0.3, 0.2}, -1},
      {"beyond the knots", s.get(), {0.5, 1.1}, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NF_SURFACE* out = nullptr;
    EXPECT_EQ(
        nfInsNtsToBreak(test::kTol, 0, int32_t(k.params.size()), k.params.data(), k.surface, &out),
        k.status);
    EXPECT_EQ(out, nullptr);
  }
  EXPECT_EQ(test::PopEntry(),
            (ErEntryCopy{"nfInsNtsToBreak", 2,
                         "Input param should be within knot range of input surface"}));
  EXPECT_EQ(test::PopEntry(),
            (ErEntryCopy{"nfInsNtsToBreak", -1,
                         "Too small surface would be created because of input param"}));
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{}));  // 254 reports nothing
}

TEST(nfIsBezierSrf, BothDirectionsAndAnalyticType) {
  const SurfacePtr s = Wavy();
  NF_SURFACE* rawU = nullptr;
  ASSERT_EQ(nfMdfKnt(test::kTol, 0, s.get(), &rawU), 0);
  const SurfacePtr bezierU(rawU);
  NF_SURFACE* rawUV = nullptr;
  ASSERT_EQ(nfMdfKnt(test::kTol, 1, bezierU.get(), &rawUV), 0);
  const SurfacePtr bezier(rawUV);
  NF_SURFACE* rawCyl = nullptr;
  ASSERT_EQ(nfCpyNbf(bezier.get(), &rawCyl), 0);
  const SurfacePtr cylinder(rawCyl);
  cylinder->type = 2;
  struct Case {
    const char* what;
    const NF_SURFACE* surface;
    int32_t flag;
  };
  const Case cases[] = {
      {"simple knots", s.get(), 0},
      {"simple knot in v only", bezierU.get(), 0},
      {"Bezier patches", bezier.get(), 1},
      {"cylinder", cylinder.get(), 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t flag = -1;
    EXPECT_EQ(nfIsBezierSrf(test::kTol, k.surface, &flag), 0);
    EXPECT_EQ(flag, k.flag);
  }
}

}  // namespace nf_KnotInsert_test
