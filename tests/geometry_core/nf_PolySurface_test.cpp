#include "geometry_core/nf_PolySurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nw_RecordFlag.h"
#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nf_PolySurface_test {

using test::ErEntryCopy;
using test::SurfacePtr;

struct FormFree {
  void operator()(NF_PLSURF* p) const { nfFreSfP(&p); }
};
using FormPtr = std::unique_ptr<NF_PLSURF, FormFree>;

std::vector<double> Wavy(int i, int j, bool rational) {
  return {i + 0.1 * j * j, j - 0.2 * i, std::sin(0.7 * i) * std::cos(0.4 * j),
          rational ? 1.0 + 0.3 * ((i + 2 * j) % 3) : 1.0};
}

SurfacePtr Make(int32_t uord, int32_t vord, const std::vector<double>& uknot,
                const std::vector<double>& vknot, bool rational) {
  const int32_t ucpnt = int32_t(uknot.size()) - uord;
  const int32_t vcpnt = int32_t(vknot.size()) - vord;
  return test::MakeSurface(
      uord, vord, ucpnt, vcpnt, [rational](int i, int j) { return Wavy(i, j, rational); }, uknot,
      vknot);
}

FormPtr Convert(NF_SURFACE* s) {
  NF_PLSURF* raw = nullptr;
  EXPECT_EQ(nfXfnfPl(s, &raw), 0);
  return FormPtr(raw);
}

TEST(nfXfnfPl, FormEvaluatesAsDeBoor) {
  struct Case {
    const char* what;
    SurfacePtr surface;
    int32_t useg;
    int32_t vseg;
  };
  Case cases[] = {
      {"rational Bezier patch",
       Make(4, 3, test::ClampedKnots(4, 4), test::ClampedKnots(3, 3), true), 1, 1},
      {"double and simple knots",
       Make(4, 3, {0, 0, 0, 0, 0.3, 0.3, 0.6, 1, 1, 1, 1}, {0, 0, 0, 0.25, 0.5, 0.5, 1, 1, 1},
            true),
       3, 3},
      {"linear by quintic, polynomial",
       Make(2, 6, {0, 0, 0.5, 2, 2}, test::ClampedKnots(6, 8), false), 2, 3},
      {"unclamped in u", Make(3, 2, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 0, 1, 1}, true), 3, 1},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NE(k.surface, nullptr);
    const FormPtr form = Convert(k.surface.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->useg, k.useg);
    EXPECT_EQ(form->vseg, k.vseg);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    gn_GetSurfParamRange(k.surface.get(), &u0, &u1, &v0, &v1);
    EXPECT_EQ(form->patch[0].ubgn, u0);
    EXPECT_EQ(form->patch[k.useg - 1].uend, u1);
    constexpr int kGrid = 20;  // hits every patch boundary of the cases
    for (int i = 0; i <= kGrid; ++i) {
      for (int j = 0; j <= kGrid; ++j) {
        const double u = u0 + (u1 - u0) * i / kGrid;
        const double v = v0 + (v1 - v0) * j / kGrid;
        double p[3], pu[3], pv[3], twist[3];
        double q[3], qu[3], qv[3];
        ASSERT_EQ(nfGtPtVP(test::kTol, form.get(), u, v, 1, p, pu, pv, twist), 0);
        ASSERT_EQ(nfGtPtVc(test::kTol, 3, u, v, k.surface.get(), q, qu, qv), 0);
        for (int c = 0; c < 3; ++c) {
          EXPECT_NEAR(p[c], q[c], 1e-12) << u << " " << v;
          EXPECT_NEAR(pu[c], qu[c], 1e-10 * (1 + std::fabs(qu[c]))) << u << " " << v;
          EXPECT_NEAR(pv[c], qv[c], 1e-10 * (1 + std::fabs(qv[c]))) << u << " " << v;
        }
      }
    }
  }
}

TEST(nfXfnfPl, RationalDecision) {
  struct Case {
    const char* what;
    int32_t uratflg;
    int32_t vratflg;
    bool weighted;
    int32_t rational;
  };
  const Case cases[] = {
      {"flags 0 win over weights", 0, 0, true, 0},
      {"undecided, all weights 1", -1, -1, false, 0},
      {"undecided, weights vary", -1, -1, true, 1},
      {"one flag 1", 1, 0, false, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const SurfacePtr s = Make(3, 3, test::ClampedKnots(3, 4), test::ClampedKnots(3, 3), k.weighted);
    s->uratflg = k.uratflg;
    s->vratflg = k.vratflg;
    const FormPtr form = Convert(s.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->uratflg, k.rational);
    EXPECT_EQ(form->vratflg, k.rational);
  }
}

TEST(nfXfnfPl, Refusals) {
  test::ScopedErrorRecord record;
  NF_SURFACE* raw = nullptr;
  ASSERT_EQ(nfAlcNbf(2, 26, 2, 26, &raw), 0);
  const SurfacePtr order26(raw);
  raw = nullptr;
  ASSERT_EQ(nfAlcNbf(2, 2, 3, 2, &raw), 0);
  const SurfacePtr disordered(raw);
  const double uknot[5] = {0, 0, 0.6, 0.5, 1};
  const double vknot[4] = {0, 0, 1, 1};
  std::copy(uknot, uknot + 5, disordered->uknot);
  std::copy(vknot, vknot + 4, disordered->vknot);
  raw = nullptr;
  ASSERT_EQ(nfAlcNbf(2, 2, 2, 2, &raw), 0);
  const SurfacePtr noSpan(raw);  // all knots 0
  struct Case {
    const char* what;
    NF_SURFACE* surface;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"null", nullptr, 1, "illegal inputs ( srfp == NULL )"},
      {"order 26 in v", order26.get(), 2, "u or v order exceeds NH_MAXORD"},
      {"u knots decrease", disordered.get(), 31, "u knot vector disordered"},
      {"no span of length", noSpan.get(), 14, "err in nfAlcNbf()"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NF_PLSURF* out = nullptr;
    EXPECT_EQ(nfXfnfPl(k.surface, &out), k.status);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfXfnfPl", k.status, k.message}));
  }
}

TEST(nfStPlsf, AttachesOnce) {
  const SurfacePtr s = Make(3, 3, test::ClampedKnots(3, 4), test::ClampedKnots(3, 3), true);
  ASSERT_EQ(nfStPlsf(s.get()), 0);
  ASSERT_NE(s->plsurf, nullptr);
  EXPECT_EQ(nfChkPlsf(s.get()), 0);
  test::ScopedErrorRecord record;
  EXPECT_EQ(nfStPlsf(s.get()), 11);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfStPlsf", 11, "poly. surf data already exist"}));
  EXPECT_EQ(nfStPlsf(nullptr), 1);
}

TEST(ac_PrepareNbfPolynomial, BuildsWhatEvaluationCanAfford) {
  struct Case {
    int32_t uord;
    int32_t vord;
    bool built;
  };
  for (const Case& k : {Case{14, 9, true}, Case{14, 10, false}, Case{12, 12, false},
                        Case{16, 2, false}, Case{3, 4, true}}) {
    SCOPED_TRACE(testing::Message() << k.uord << " " << k.vord);
    const SurfacePtr s = Make(k.uord, k.vord, test::ClampedKnots(k.uord, k.uord),
                              test::ClampedKnots(k.vord, k.vord), false);
    ASSERT_EQ(ac_PrepareNbfPolynomial(s.get()), 0);
    EXPECT_EQ(s->plsurf != nullptr, k.built);
    // One built elsewhere is dropped when it is not affordable.
    if (s->plsurf == nullptr) {
      s->plsurf = Convert(s.get()).release();
      ASSERT_EQ(ac_PrepareNbfPolynomial(s.get()), 0);
      EXPECT_EQ(s->plsurf, nullptr);
    }
  }
}

TEST(gn_sfvect2, PreparesTheFormAndEvaluates) {
  const SurfacePtr s = Make(4, 3, {0, 0, 0, 0, 0.3, 1, 1, 1, 1}, test::ClampedKnots(3, 4), true);
  double expect[3], expectU[3];
  ASSERT_EQ(nfGtPtVc(test::kTol, 1, 1.0, 0.4, s.get(), expect, expectU, nullptr), 0);
  double p[3], du[3];
  // Just past the u end, within the clamp tolerance (the underflow tolerance).
  ASSERT_EQ(gn_sfvect2(test::kTol, 1, 1.0 + 5e-13, 0.4, s.get(), p, du, nullptr), 0);
  EXPECT_NE(s->plsurf, nullptr);
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(p[c], expect[c], 1e-12);
    EXPECT_NEAR(du[c], expectU[c], 1e-9);
  }
}

TEST(gn_GetNbfCorner, CornersInParameterOrder) {
  const SurfacePtr plane =
      test::MakeSurface(2, 2, 2, 2,
                        [](int i, int j) {
                          return std::vector<double>{2.0 * i, 3.0 * j, 1.0, 1.0};
                        },
                        {0, 0, 1, 1}, {0, 0, 1, 1});
  double corners[4][3];
  ASSERT_EQ(gn_GetNbfCorner(test::kTol, plane.get(), corners), 0);
  const double expect[4][3] = {{0, 0, 1}, {2, 0, 1}, {0, 3, 1}, {2, 3, 1}};
  for (int k = 0; k < 4; ++k) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(corners[k][c], expect[k][c], 1e-15) << k;
  }
  test::ScopedErrorRecord record;
  EXPECT_EQ(gn_GetNbfCorner(test::kTol, nullptr, corners), 12);
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<ErEntryCopy>{{"gn_GetSurfParamRange", 1, "NULL pointer ( pzNbSrf )"},
                                      {"gn_GetNbfCorner", 12, "gr_GetSurfParamRange"}}));
  EXPECT_EQ(gn_GetNbfCorner(test::kTol, plane.get(), nullptr), 1);
}

}  // namespace nf_PolySurface_test
