// Breaking and trimming NURBS surfaces: the pieces keep the input's shape on
// their ranges and carry the flags of the piece rule; refusals leave nothing.
#include "geometry_core/nf_SurfaceBreak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/ap_SurfaceBreak.h"
#include "geometry_core/nf_BezierPatches.h"
#include "support/ErTestSupport.h"

namespace nf_SurfaceBreak_test {

using test::SurfacePtr;

/// Non-rational bicubic, 6 × 5 points; u knots 1/3, 2/3 simple, v 1/2 simple.
SurfacePtr Bicubic(const std::vector<double>& uknot = test::ClampedKnots(4, 6)) {
  const int32_t ucpnt = static_cast<int32_t>(uknot.size()) - 4;
  return test::MakeSurface(
      4, 4, ucpnt, 5,
      [](int i, int j) {
        return std::vector<double>{double(i), double(j), std::sin(0.7 * i) * std::cos(0.9 * j),
                                   1.0};
      },
      uknot, test::ClampedKnots(4, 5));
}

/// Rational biquadratic, 5 × 4 points with varying weights.
SurfacePtr Rational() {
  return test::MakeSurface(
      3, 3, 5, 4,
      [](int i, int j) {
        return std::vector<double>{double(i), 0.5 * j, (i + j) % 2 * 0.7,
                                   1.0 + 0.3 * ((i * 3 + j) % 4)};
      },
      test::ClampedKnots(3, 5), test::ClampedKnots(3, 4));
}

/// Every u row collapsed to one point: degenerate along u.
SurfacePtr CollapsedInU() {
  return test::MakeSurface(
      4, 4, 6, 5, [](int, int j) { return std::vector<double>{0.0, double(j), 0.0, 1.0}; },
      test::ClampedKnots(4, 6), test::ClampedKnots(4, 5));
}

/// Bezier in both directions: two cubic patches in u (knot 0.5 of
/// multiplicity 3), one in v; 7 × 4 points.
SurfacePtr BezierBoth() {
  return test::MakeSurface(
      4, 4, 7, 4,
      [](int i, int j) { return std::vector<double>{double(i), double(j), 0.1 * i * j, 1.0}; },
      {0, 0, 0, 0, .5, .5, .5, 1, 1, 1, 1}, test::ClampedKnots(4, 4));
}

void Range(const NF_SURFACE* s, int32_t d, double* a, double* b) {
  ASSERT_EQ(ac_GetNbfStartParam(s, d, a), 0);
  ASSERT_EQ(ac_GetNbfEndParam(s, d, b), 0);
}

/// The piece agrees with the whole surface on a 5 × 5 grid of its own range.
void ExpectSameShape(const NF_SURFACE* piece, const NF_SURFACE* whole) {
  double u0, u1, v0, v1;
  Range(piece, 0, &u0, &u1);
  Range(piece, 1, &v0, &v1);
  for (int i = 0; i <= 4; ++i) {
    for (int j = 0; j <= 4; ++j) {
      const double u = u0 + (u1 - u0) * i / 4;
      const double v = v0 + (v1 - v0) * j / 4;
      double p[3];
      double q[3];
      ASSERT_EQ(nfGtPtVc(test::kTol, 0, u, v, piece, p, nullptr, nullptr), 0);
      ASSERT_EQ(nfGtPtVc(test::kTol, 0, u, v, whole, q, nullptr, nullptr), 0);
      EXPECT_LT(std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]), 1e-10) << u << " " << v;
    }
  }
}

int32_t ErrorCount() {
  int32_t n = -1;
  erGetNumEntry(&n);
  return n;
}

TEST(nfBrkNb2, SplitsAtInnerParametersInBothDirections) {
  const SurfacePtr bicubic = Bicubic();
  const SurfacePtr rational = Rational();
  struct Case {
    const char* what;
    const NF_SURFACE* s;
    int32_t uv;
    double t;
  };
  const Case cases[] = {
      {"bicubic u", bicubic.get(), 0, 0.45},  {"bicubic v", bicubic.get(), 1, 0.3},
      {"rational u", rational.get(), 0, 0.8}, {"rational v", rational.get(), 1, 0.61},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NF_SURFACE* first = nullptr;
    NF_SURFACE* second = nullptr;
    ASSERT_EQ(nfBrkNb2(test::kTol, k.uv, k.t, k.s, &first, &second), 0);
    const SurfacePtr p1(first);
    const SurfacePtr p2(second);
    double a, b, c, d;
    Range(p1.get(), k.uv, &a, &b);
    Range(p2.get(), k.uv, &c, &d);
    EXPECT_EQ(a, 0.0);
    EXPECT_DOUBLE_EQ(b, k.t);
    EXPECT_DOUBLE_EQ(c, k.t);
    EXPECT_EQ(d, 1.0);
    Range(p1.get(), 1 - k.uv, &a, &b);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 1.0);
    ExpectSameShape(p1.get(), k.s);
    ExpectSameShape(p2.get(), k.s);
  }
}

TEST(nfBrkNb2, PieceRuleForFlags) {
  const SurfacePtr s = Bicubic();
  ac_SetNbfType(s.get(), 0);
  ac_SetNbfCloseFlag(s.get(), 0, 1);
  ac_SetNbfCloseFlag(s.get(), 1, 2);
  ac_SetNbfRationalFlag(s.get(), 0, 0);
  ac_SetNbfRationalFlag(s.get(), 1, 1);
  struct Case {
    const char* what;
    int32_t uv, upol, vpol;
    int32_t upol1, upol2, vpol1, vpol2;
  };
  const Case cases[] = {
      {"poles at both ends of u, broken in u", 0, 3, 1, 1, 2, 1, 1},
      {"pole at start of v, broken in v", 1, 3, 1, 3, 3, 1, 0},
      {"pole at end of u, broken in u", 0, 2, 0, 0, 2, 0, 0},
      {"undecided pole flag stays", 0, -1, 2, -1, -1, 2, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ac_SetNbfPoleFlag(s.get(), 0, k.upol);
    ac_SetNbfPoleFlag(s.get(), 1, k.vpol);
    NF_SURFACE* first = nullptr;
    NF_SURFACE* second = nullptr;
    ASSERT_EQ(nfBrkNb2(test::kTol, k.uv, 0.4, s.get(), &first, &second), 0);
    const SurfacePtr p1(first);
    const SurfacePtr p2(second);
    for (const NF_SURFACE* p : {first, second}) {
      EXPECT_EQ(p->type, 0);
      EXPECT_EQ(p->uratflg, 0);
      EXPECT_EQ(p->vratflg, 1);
      EXPECT_EQ(p->uclsflg, k.uv == 0 ? 0 : 1);
      EXPECT_EQ(p->vclsflg, k.uv == 1 ? 0 : 2);
    }
    EXPECT_EQ(first->upolflg, k.upol1);
    EXPECT_EQ(second->upolflg, k.upol2);
    EXPECT_EQ(first->vpolflg, k.vpol1);
    EXPECT_EQ(second->vpolflg, k.vpol2);
  }
}

TEST(nfBrkNb2, ExistingKnotsNeedNoOrOnlyTheMissingInsertions) {
  // u knot 0.5 of multiplicity 3 (order 4): the net is only separated.
  const SurfacePtr bezier = Bicubic({0, 0, 0, 0, .5, .5, .5, 1, 1, 1, 1});
  NF_SURFACE* first = nullptr;
  NF_SURFACE* second = nullptr;
  ASSERT_EQ(nfBrkNb2(test::kTol, 0, 0.5, bezier.get(), &first, &second), 0);
  SurfacePtr p1(first);
  SurfacePtr p2(second);
  EXPECT_EQ(first->ucpnt, 4);
  EXPECT_EQ(second->ucpnt, 4);
  for (int32_t k = 0; k < 4; ++k) {
    EXPECT_EQ(first->uknot[4 + k], 0.5);
    EXPECT_EQ(second->uknot[k], 0.5);
  }
  ExpectSameShape(first, bezier.get());
  ExpectSameShape(second, bezier.get());

  // A simple knot at 1/3, hit within the underflow tolerance: inserted twice.
  const SurfacePtr simple = Bicubic();
  first = second = nullptr;
  ASSERT_EQ(nfBrkNb2(test::kTol, 0, 1.0 / 3 + 1e-13, simple.get(), &first, &second), 0);
  p1.reset(first);
  p2.reset(second);
  EXPECT_EQ(first->ucpnt + second->ucpnt, 6 + 2 + 1);
  EXPECT_EQ(first->uknot[first->ucpnt], 1.0 / 3);
  ExpectSameShape(first, simple.get());
  ExpectSameShape(second, simple.get());
}

TEST(nfBrkNb2, Refusals) {
  const test::ScopedErrorRecord errors;
  const SurfacePtr s = Bicubic();
  NF_SURFACE* dummy = nullptr;
  struct Case {
    const char* what;
    const NF_SURFACE* s;
    int32_t uv;
    double t;
    NF_SURFACE** out2;
    int code;
  };
  const Case cases[] = {
      {"null surface", nullptr, 0, 0.5, &dummy, 1},
      {"null second location", s.get(), 0, 0.5, nullptr, 3},
      {"half a tolerance inside u", s.get(), 0, 0.5e-12, &dummy, 4},
      {"at the end of v", s.get(), 1, 1.0, &dummy, 5},
      {"NaN in u", s.get(), 0, NAN, &dummy, 4},
      {"direction 2", s.get(), 2, 0.5, &dummy, 6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NF_SURFACE* first = nullptr;
    EXPECT_EQ(nfBrkNb2(test::kTol, k.uv, k.t, k.s, &first, k.out2), k.code);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(dummy, nullptr);
  }
}

TEST(nfBrkNb3, RefusalsAndEndsOfTheRange) {
  const test::ScopedTolerance tolerance;
  const test::ScopedErrorRecord errors;
  const SurfacePtr s = Bicubic();
  const SurfacePtr collapsed = CollapsedInU();
  // A span [0.5, 0.5 + 1e-8] is shorter than twice the snapping distance.
  const SurfacePtr narrow = Bicubic({0, 0, 0, 0, .5, .5 + 1e-8, 1, 1, 1, 1});
  const double tiny[2] = {1e-8, 1e-20};
  const double loose[2] = {1e-6, 1e-11};
  struct Case {
    const char* what;
    const double* tols;
    const NF_SURFACE* s;
    int32_t uv;
    double t;
    int code;
    bool reported;
  };
  const Case cases[] = {
      {"coincident tolerance too small", tiny, s.get(), 0, 0.5, 1, true},
      {"underflow above coincident squared", loose, s.get(), 0, 0.5, 2, true},
      {"null surface", test::kTol, nullptr, 0, 0.5, 3, true},
      {"u at its start", test::kTol, s.get(), 0, 0.0, 4, true},
      {"u beyond its end", test::kTol, s.get(), 0, 1.5, 4, true},
      {"v below its start", test::kTol, s.get(), 1, -0.1, 5, true},
      {"direction 2", test::kTol, s.get(), 2, 0.5, 6, true},
      {"v at its start", test::kTol, s.get(), 1, 0.0, -1, false},
      {"v at its end", test::kTol, s.get(), 1, 1.0, -2, false},
      {"u next to its end", test::kTol, s.get(), 0, 1.0 - 1e-9, -2, false},
      {"collapsed in u", test::kTol, collapsed.get(), 0, 0.5, 9, true},
      {"narrow span", test::kTol, narrow.get(), 0, 0.5 + 5e-9, 9, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    erClear();
    NF_SURFACE* first = nullptr;
    NF_SURFACE* second = nullptr;
    EXPECT_EQ(nfBrkNb3(k.tols, k.uv, k.t, k.s, &first, &second), k.code);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(ErrorCount() > 0, k.reported);
  }
}

TEST(nfBrkNb3, SnapsToANearKnotAndStillMeetsAtT) {
  const test::ScopedTolerance tolerance;
  const SurfacePtr s = Bicubic();
  const double t = 1.0 / 3 + 1e-8;  // well inside the snapping distance of 1/3
  NF_SURFACE* first = nullptr;
  NF_SURFACE* second = nullptr;
  ASSERT_EQ(nfBrkNb3(test::kTol, 0, t, s.get(), &first, &second), 0);
  const SurfacePtr p1(first);
  const SurfacePtr p2(second);
  // Cut at the knot: two insertions, not three.
  EXPECT_EQ(first->ucpnt + second->ucpnt, 6 + 2 + 1);
  for (int32_t k = 0; k < 4; ++k) {
    EXPECT_EQ(first->uknot[first->ucpnt + k], t);
    EXPECT_EQ(second->uknot[k], t);
  }
  EXPECT_EQ(first->uclsflg, 0);
  EXPECT_EQ(second->uclsflg, 0);

  // Away from the knots the break is exact.
  NF_SURFACE* a = nullptr;
  NF_SURFACE* b = nullptr;
  ASSERT_EQ(nfBrkNb3(test::kTol, 1, 0.3, s.get(), &a, &b), 0);
  const SurfacePtr q1(a);
  const SurfacePtr q2(b);
  ExpectSameShape(a, s.get());
  ExpectSameShape(b, s.get());
}

TEST(nfBrkNb4, OutcomesAsStatus) {
  const test::ScopedTolerance tolerance;
  const test::ScopedErrorRecord errors;
  const SurfacePtr s = Bicubic();
  const SurfacePtr collapsed = CollapsedInU();
  struct Case {
    const char* what;
    const NF_SURFACE* s;
    int32_t uv;
    double t;
    int result;
    int32_t status;
    bool pieces;
  };
  const Case cases[] = {
      {"inner break", s.get(), 0, 0.45, 0, 0, true},
      {"at the start of v", s.get(), 1, 1e-9, 0, 1, false},
      {"next to the end of u", s.get(), 0, 1.0 - 1e-9, 0, 2, false},
      {"degenerate in u", collapsed.get(), 0, 0.5, 0, 3, false},
      {"out of range", s.get(), 0, 2.0, 2, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    erClear();
    int32_t status = -7;
    NF_SURFACE* first = nullptr;
    NF_SURFACE* second = nullptr;
    EXPECT_EQ(nfBrkNb4(test::kTol, k.uv, k.t, k.s, &status, &first, &second), k.result);
    const SurfacePtr p1(first);
    const SurfacePtr p2(second);
    EXPECT_EQ(status, k.status);
    EXPECT_EQ(first != nullptr && second != nullptr, k.pieces);
    EXPECT_EQ(first != nullptr || second != nullptr, k.pieces);
    EXPECT_EQ(ErrorCount() > 0, k.result != 0);  // the degenerate case clears the stack
  }
  int32_t status = 0;
  NF_SURFACE* first = nullptr;
  EXPECT_EQ(nfBrkNb4(test::kTol, 0, 0.5, s.get(), &status, &first, nullptr), 1);
}

TEST(nfTrmNbf, CutsToAnInterval) {
  const SurfacePtr bicubic = Bicubic();
  const SurfacePtr rational = Rational();
  struct Case {
    const char* what;
    const NF_SURFACE* s;
    int32_t uv;
    double ts, te;
    double a, b;  // the expected range
  };
  const Case cases[] = {
      {"both ends in u", bicubic.get(), 0, 0.2, 0.7, 0.2, 0.7},
      {"end only in v", bicubic.get(), 1, 0.0, 0.55, 0.0, 0.55},
      {"start only in u", rational.get(), 0, 0.3, 1.0, 0.3, 1.0},
      {"both ends in v", rational.get(), 1, 0.1, 0.9, 0.1, 0.9},
      {"whole range within tol: a copy", rational.get(), 0, 5e-13, 1.0 - 5e-13, 0.0, 1.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NF_SURFACE* out = nullptr;
    ASSERT_EQ(nfTrmNbf(test::kTol, k.uv, k.ts, k.te, k.s, &out), 0);
    const SurfacePtr piece(out);
    double a, b;
    Range(out, k.uv, &a, &b);
    EXPECT_DOUBLE_EQ(a, k.a);
    EXPECT_DOUBLE_EQ(b, k.b);
    ExpectSameShape(out, k.s);
  }
}

TEST(nfTrmNbf, Refusals) {
  const test::ScopedErrorRecord errors;
  const SurfacePtr s = Bicubic();
  NF_SURFACE* taken = s.get();
  struct Case {
    const char* what;
    const NF_SURFACE* s;
    NF_SURFACE* preset;
    int32_t uv;
    double ts, te;
    int code;
  };
  const Case cases[] = {
      {"null surface", nullptr, nullptr, 0, 0.2, 0.7, 1},
      {"result location taken", s.get(), taken, 0, 0.2, 0.7, 2},
      {"ts above te", s.get(), nullptr, 0, 0.7, 0.2, 3},
      {"empty interval", s.get(), nullptr, 0, 0.4, 0.4 + 1e-13, 4},
      {"direction 3", s.get(), nullptr, 3, 0.2, 0.7, 5},
      {"below the range", s.get(), nullptr, 1, -0.1, 0.7, 6},
      {"NaN", s.get(), nullptr, 0, NAN, 0.7, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NF_SURFACE* out = k.preset;
    EXPECT_EQ(nfTrmNbf(test::kTol, k.uv, k.ts, k.te, k.s, &out), k.code);
    EXPECT_EQ(out, k.preset);
  }
}

/// A trimmed surface borrowing s, one loop of the given items.
struct TrimmedFace {
  _nf_trimsf* record = nullptr;
  std::vector<test::CurvePtr> curves;

  TrimmedFace(NF_SURFACE* s, int32_t n) {
    EXPECT_EQ(nfAllocTrimSf(1, &record), 0);
    record->surface = s;
    record->borrowed = 1;
    EXPECT_EQ(nfAllocTrimSfLoop(record, 0, n), 0);
  }
  ~TrimmedFace() { nfFreeTrimSf(&record); }
  NF_TRIMED& Item(int32_t j) { return record->loops[0].edges[j]; }
  /// Item j: the straight parameter curve from (u0, v0) to (u1, v1).
  void Line(int32_t j, double u0, double v0, double u1, double v1) {
    curves.push_back(test::MakeCurve(2, {u0, v0, 0, 1, u1, v1, 0, 1}, {0, 0, 1, 1}, 2, 0));
    Item(j).uvcrv = curves.back().get();
  }
  /// Item j: the whole boundary code.
  void Boundary(int32_t j, int32_t code) {
    Item(j).isoflg = 1;
    Item(j).bndidx = code;
  }
};

TEST(st_CalcTrimmedSurf, CopyUnlessTheItemsLeaveASideOff) {
  const test::ScopedTolerance tolerance;
  const test::ScopedErrorRecord errors;
  const SurfacePtr s = Bicubic();
  TrimmedFace boundaries(s.get(), 4);
  for (int32_t j = 0; j < 4; ++j) boundaries.Boundary(j, j + 1);
  TrimmedFace missing(s.get(), 1);  // a curve item without its curve
  TrimmedFace band(s.get(), 4);
  band.Line(0, 0.2, 0.0, 0.4, 0.0);
  band.Line(1, 0.4, 0.0, 0.4, 1.0);
  band.Line(2, 0.4, 1.0, 0.2, 1.0);
  band.Line(3, 0.2, 1.0, 0.2, 0.0);
  struct Case {
    const char* what;
    const _nf_trimsf* face;
    int32_t hasItems;
    double u0, u1;
  };
  const Case cases[] = {
      {"four whole boundaries", boundaries.record, 1, 0.0, 1.0},
      {"no items", band.record, 0, 0.0, 1.0},
      {"an item without curve", missing.record, 1, 0.0, 1.0},
      {"a band in u", band.record, 1, 0.19, 0.41},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NF_SURFACE* out = nullptr;
    ASSERT_EQ(st_CalcTrimmedSurf(test::kTol, k.face, k.hasItems, &out), 0);
    const SurfacePtr piece(out);
    double a, b;
    Range(out, 0, &a, &b);
    EXPECT_DOUBLE_EQ(a, k.u0);
    EXPECT_DOUBLE_EQ(b, k.u1);
    Range(out, 1, &a, &b);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 1.0);
    ExpectSameShape(out, s.get());
    EXPECT_EQ(ErrorCount(), 0);
  }
}

TEST(st_CalcTrimmedSurf, BezierSurfaceKeepsWholePatches) {
  const test::ScopedTolerance tolerance;
  const SurfacePtr s = BezierBoth();
  TrimmedFace band(s.get(), 2);
  band.Line(0, 0.2, 0.0, 0.4, 1.0);
  band.Line(1, 0.4, 1.0, 0.2, 0.0);
  NF_SURFACE* out = nullptr;
  ASSERT_EQ(st_CalcTrimmedSurf(test::kTol, band.record, 1, &out), 0);
  const SurfacePtr piece(out);
  EXPECT_EQ(out->ucpnt, 4);
  EXPECT_EQ(out->vcpnt, 4);
  const std::vector<double> uknot(out->uknot, out->uknot + 8);
  EXPECT_EQ(uknot, (std::vector<double>{0, 0, 0, 0, .5, .5, .5, .5}));
  ExpectSameShape(out, s.get());
}

TEST(nfExtractBezierPatches, PatchesBetweenKnotRuns) {
  const test::ScopedErrorRecord errors;
  const SurfacePtr bezier = Bicubic({0, 0, 0, 0, .5, .5, .5, 1, 1, 1, 1});
  const SurfacePtr simple = Bicubic();
  const SurfacePtr both = BezierBoth();
  struct Case {
    const char* what;
    const NF_SURFACE* s;
    double range[4];
    int code;
    int32_t ucpnt;
  };
  const Case cases[] = {
      {"second patch", both.get(), {.5, 1, 0, 1}, 0, 4},
      {"whole range", both.get(), {0, 1, 0, 1}, 0, 7},
      {"not Bezier in v", bezier.get(), {0, .5, 0, 1}, 3, 0},
      {"not Bezier at all", simple.get(), {0, .5, 0, 1}, 3, 0},
      {"end off the knots", both.get(), {0, .4, 0, 1}, 8, 0},
      {"both ends in one run", both.get(), {.5, .5, 0, 1}, 13, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NF_SURFACE* out = nullptr;
    EXPECT_EQ(nfExtractBezierPatches(test::kTol, k.range, k.s, &out), k.code);
    const SurfacePtr piece(out);
    EXPECT_EQ(out == nullptr, k.code != 0);
    if (out == nullptr) continue;
    EXPECT_EQ(out->ucpnt, k.ucpnt);
    ExpectSameShape(out, k.s);
  }
}

TEST(apBrkNbf, RefusesKnotIndicesOutsideTheNet) {
  const test::ScopedErrorRecord errors;
  const SurfacePtr s = Bicubic();
  struct Case {
    int32_t dir, ik;
    int code;
  };
  const Case cases[] = {{0, 3, 4}, {1, 2, 7}, {0, 9, 4}, {0, 1000, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ik);
    NF_SURFACE* first = nullptr;
    NF_SURFACE* second = nullptr;
    EXPECT_EQ(apBrkNbf(k.dir, k.ik, s.get(), &first, &second), k.code);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
  }
}

}  // namespace nf_SurfaceBreak_test
