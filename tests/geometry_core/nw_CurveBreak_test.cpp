#include "geometry_core/nw_CurveBreak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"
#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nw_CurveBreak_test {

using test::CurvePtr;
using test::ErEntryCopy;
using test::kTol;

double Start(const NW_CURVE* c) { return c->knot[c->mord - 1]; }
double End(const NW_CURVE* c) { return c->knot[c->ncpnt]; }

/// Largest distance between piece and original over the piece's range, where
/// both share the parameter.
double MaxDeviation(const NW_CURVE* original, const NW_CURVE* piece) {
  double worst = 0.0;
  for (int k = 0; k <= 200; ++k) {
    const double t = Start(piece) + (End(piece) - Start(piece)) * k / 200.0;
    double p[3];
    double q[3];
    EXPECT_EQ(nwGtPtVc(kTol, 0, t, original, p, nullptr, nullptr), 0);
    EXPECT_EQ(nwGtPtVc(kTol, 0, t, piece, q, nullptr, nullptr), 0);
    worst = std::max(worst, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
  }
  return worst;
}

std::vector<double> Knots(const NW_CURVE* c) { return {c->knot, c->knot + c->mord + c->ncpnt}; }

/// A cubic of two Bezier segments over [0, 0.1] and [0.1, 1]; the first is
/// shorter than the coincident tolerance.
CurvePtr MakeTinyFirstSegment() {
  return test::MakeCurve(4,
                         {0, 0, 0, 1, 1e-9, 0, 0, 1, 2e-9, 0, 0, 1, 3e-9, 0, 0, 1, 1, 1, 0, 1, 2, -1,
                          0, 1, 3, 0, 0, 1},
                         {0, 0, 0, 0, 0.1, 0.1, 0.1, 1, 1, 1, 1}, 3, 0);
}

struct nw_CurveBreakTest : ::testing::Test {
  test::ScopedErrorRecord record;
  test::ScopedTolerance tolerance;
};

TEST_F(nw_CurveBreakTest, SplitPiecesMatchTheOriginal) {
  struct Case {
    const char* what;
    CurvePtr curve;
    double t;
    int32_t type;
  };
  std::vector<Case> cases;
  cases.push_back({"cubic helix inside a span", test::MakeHelixCurve(4, 9), 0.41, 0});
  cases.push_back({"cubic helix on a simple knot", test::MakeHelixCurve(4, 9), 0.5, 0});
  cases.push_back({"cubic helix beside a knot within u", test::MakeHelixCurve(4, 9), 0.5 + 4e-13, 0});
  cases.push_back({"quintic helix near its start", test::MakeHelixCurve(6, 12), 0.003, 0});
  cases.push_back({"rational quarter circle", test::MakeQuarterCircle(3.0), 0.3, 3});
  cases.push_back({"on a knot of multiplicity mord - 1", MakeTinyFirstSegment(), 0.1, 0});
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NE(k.curve, nullptr);
    k.curve->type = k.type;
    k.curve->plnflg = 1;
    k.curve->clsflg = 1;
    NW_CURVE* raw1 = nullptr;
    NW_CURVE* raw2 = nullptr;
    ASSERT_EQ(nwBrkNb2(kTol, k.t, k.curve.get(), &raw1, &raw2), 0);
    const CurvePtr first(raw1);
    const CurvePtr second(raw2);
    EXPECT_DOUBLE_EQ(Start(first.get()), Start(k.curve.get()));
    EXPECT_EQ(End(first.get()), Start(second.get()));
    EXPECT_NEAR(End(first.get()), k.t, kTol[1]);
    EXPECT_DOUBLE_EQ(End(second.get()), End(k.curve.get()));
    EXPECT_LT(MaxDeviation(k.curve.get(), first.get()), 1e-12);
    EXPECT_LT(MaxDeviation(k.curve.get(), second.get()), 1e-12);
    for (const NW_CURVE* piece : {first.get(), second.get()}) {
      EXPECT_EQ(piece->mord, k.curve->mord);
      EXPECT_EQ(piece->dim, k.curve->dim);
      EXPECT_EQ(piece->ratflg, k.curve->ratflg);
      EXPECT_EQ(piece->type, k.type);
      EXPECT_EQ(piece->plnflg, 1);
      EXPECT_EQ(piece->clsflg, 0);
      EXPECT_EQ(piece->cvgeom, nullptr);
    }
  }
}

TEST_F(nw_CurveBreakTest, BezierSplitAndKnotHandling) {
  const CurvePtr bezier =
      test::MakeCurve(4, {0, 0, 0, 1, 1, 2, 0, 1, 3, 2, 1, 1, 4, 0, 0, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, 3, 0);
  NW_CURVE* raw1 = nullptr;
  NW_CURVE* raw2 = nullptr;
  ASSERT_EQ(nwBrkNb2(kTol, 0.5, bezier.get(), &raw1, &raw2), 0);
  CurvePtr a(raw1);
  CurvePtr b(raw2);
  EXPECT_EQ(Knots(a.get()), (std::vector<double>{0, 0, 0, 0, 0.5, 0.5, 0.5, 0.5}));
  EXPECT_EQ(Knots(b.get()), (std::vector<double>{0.5, 0.5, 0.5, 0.5, 1, 1, 1, 1}));
  for (int c = 0; c < 4; ++c) EXPECT_EQ(a->cpnt[12 + c], b->cpnt[c]);

  // A knot of full multiplicity: nothing is inserted, the polygon is divided.
  const CurvePtr twoSegments = test::MakeCurve(
      4, {0, 0, 0, 1, 1, 1, 0, 1, 2, 1, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1, 4, -1, 0, 1, 5, 0, 0, 1, 6, 1, 0, 1},
      {0, 0, 0, 0, 0.1, 0.1, 0.1, 0.1, 1, 1, 1, 1}, 3, 0);
  raw1 = raw2 = nullptr;
  ASSERT_EQ(nwBrkNb2(kTol, 0.1, twoSegments.get(), &raw1, &raw2), 0);
  a.reset(raw1);
  b.reset(raw2);
  EXPECT_EQ(a->ncpnt, 4);
  EXPECT_EQ(b->ncpnt, 4);
  EXPECT_EQ(a->cpnt[12], 3.0);
  EXPECT_EQ(b->cpnt[0], 3.0);

  // Within u of a simple knot: the knot moves onto t, three copies in all.
  const CurvePtr helix = test::MakeHelixCurve(4, 9);
  const double t = 0.5 + 4e-13;
  raw1 = raw2 = nullptr;
  ASSERT_EQ(nwBrkNb2(kTol, t, helix.get(), &raw1, &raw2), 0);
  a.reset(raw1);
  b.reset(raw2);
  EXPECT_EQ(a->ncpnt + b->ncpnt, helix->ncpnt + 3);
  EXPECT_EQ(Knots(a.get()).back(), t);
  EXPECT_EQ(std::count(b->knot, b->knot + 4, t), 4);
}

TEST_F(nw_CurveBreakTest, CarefulSplitSnapsShortArcsOntoKnots) {
  const CurvePtr helix = test::MakeHelixCurve(4, 9);
  {
    SCOPED_TRACE("beside a knot: cut at the knot, pieces meet at t");
    const double t = 0.5 + 1e-8;
    NW_CURVE* raw1 = nullptr;
    NW_CURVE* raw2 = nullptr;
    ASSERT_EQ(nwBrkNb3(kTol, t, helix.get(), &raw1, &raw2), 0);
    const CurvePtr a(raw1);
    const CurvePtr b(raw2);
    EXPECT_EQ(a->ncpnt + b->ncpnt, helix->ncpnt + 3);  // 0.5 raised to full multiplicity
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(a->knot[a->ncpnt + i], t);
      EXPECT_EQ(b->knot[i], t);
    }
    double p[3];
    double q[3];
    ASSERT_EQ(nwGtPtVc(kTol, 0, t, helix.get(), p, nullptr, nullptr), 0);
    ASSERT_EQ(nwGtPtVc(kTol, 0, t, b.get(), q, nullptr, nullptr), 0);
    EXPECT_LT(std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]), kTol[0]);
  }
  {
    SCOPED_TRACE("away from knots: an ordinary split");
    NW_CURVE* raw1 = nullptr;
    NW_CURVE* raw2 = nullptr;
    ASSERT_EQ(nwBrkNb3(kTol, 0.41, helix.get(), &raw1, &raw2), 0);
    const CurvePtr a(raw1);
    const CurvePtr b(raw2);
    EXPECT_LT(MaxDeviation(helix.get(), a.get()), 1e-12);
    EXPECT_LT(MaxDeviation(helix.get(), b.get()), 1e-12);
  }
  {
    SCOPED_TRACE("inside a first segment shorter than the tolerance");
    const CurvePtr tiny = MakeTinyFirstSegment();
    NW_CURVE* raw1 = reinterpret_cast<NW_CURVE*>(0x1);
    NW_CURVE* raw2 = reinterpret_cast<NW_CURVE*>(0x1);
    EXPECT_EQ(nwBrkNb3(kTol, 1e-7, tiny.get(), &raw1, &raw2), 8);
    EXPECT_EQ(raw1, nullptr);
    EXPECT_EQ(raw2, nullptr);
    EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwBrkNb3", 8, "first curve degenerated."}));
    int32_t which = -1;
    EXPECT_EQ(nwBrkNb4(kTol, 1e-7, tiny.get(), &which, &raw1, &raw2), -1);
    EXPECT_EQ(which, 1);
    EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwBrkNb3", 8, "first curve degenerated."}));
  }
}

TEST_F(nw_CurveBreakTest, TrimKeepsThePieceBetween) {
  const CurvePtr helix = test::MakeHelixCurve(5, 11);
  struct Case {
    const char* what;
    double ts, te;
    double start, end;
  };
  const Case cases[] = {
      {"inside", 0.17, 0.62, 0.17, 0.62},
      {"from the start", 0.0, 0.62, 0.0, 0.62},
      {"to the end", 0.17, 1.0, 0.17, 1.0},
      {"within u of the start: no cut there", kTol[1] / 2, 0.5, 0.0, 0.5},
      {"whole range", -kTol[1] / 2, 1.0, 0.0, 1.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(nwTrmNbs(kTol, k.ts, k.te, helix.get(), &raw), 0);
    const CurvePtr piece(raw);
    EXPECT_DOUBLE_EQ(Start(piece.get()), k.start);
    EXPECT_DOUBLE_EQ(End(piece.get()), k.end);
    EXPECT_LT(MaxDeviation(helix.get(), piece.get()), 1e-12);
  }
}

TEST_F(nw_CurveBreakTest, BreakIntoPartsGivesClampedPieces) {
  const CurvePtr helix = test::MakeHelixCurve(4, 9);
  const double params[] = {0.25, 0.5};
  NW_CURVE* parts[3] = {nullptr, nullptr, nullptr};
  ASSERT_EQ(nwBreakNbcIntoParts(kTol, helix.get(), 2, params, parts), 0);
  const CurvePtr p0(parts[0]);
  const CurvePtr p1(parts[1]);
  const CurvePtr p2(parts[2]);
  const double ranges[3][2] = {{0.0, 0.25}, {0.25, 0.5}, {0.5, 1.0}};
  const NW_CURVE* pieces[3] = {p0.get(), p1.get(), p2.get()};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const NW_CURVE* c = pieces[i];
    ASSERT_NE(c, nullptr);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(c->knot[k], ranges[i][0]);
      EXPECT_EQ(c->knot[c->ncpnt + k], ranges[i][1]);
    }
    EXPECT_EQ(c->type, -1);
    EXPECT_EQ(c->clsflg, -1);
    EXPECT_EQ(c->dim, -1);
    EXPECT_EQ(c->ratflg, -1);
    EXPECT_LT(MaxDeviation(helix.get(), c), 1e-12);
  }

  NW_CURVE* out = nullptr;
  const double tooClose[] = {0.3, 0.3 + kTol[1] / 2};
  NW_CURVE* none[3] = {nullptr, nullptr, nullptr};
  EXPECT_EQ(nwBreakNbcIntoParts(kTol, helix.get(), 2, tooClose, none), -1);
  EXPECT_EQ(none[0], nullptr);
  // b an interior knot of multiplicity mord - 2: not ready for extraction.
  const double range[2] = {0.0, 0.5};
  EXPECT_EQ(nwExtractNbcByParameters(kTol, helix.get(), range, &out), 5);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwExtractNbcByParameters", 5,
                                           "Knot multiplicity at given parameters is not valid."}));
}

TEST_F(nw_CurveBreakTest, Statuses) {
  const CurvePtr c = test::MakeHelixCurve(4, 6);
  NW_CURVE* some = c.get();
  struct Case {
    const char* what;
    double t;
    const NW_CURVE* curve;
    bool firstSet, secondSet;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {"no curve", 0.5, nullptr, false, false, 1, "NULL inputs"},
      {"first result not empty", 0.5, c.get(), true, false, 2, "illegal inputs(crvpp1 is not NULL)"},
      {"second result not empty", 0.5, c.get(), false, true, 3, "illegal inputs(crvpp2 is not NULL)"},
      {"within u of the start", kTol[1] / 2, c.get(), false, false, 4, "out of bounds"},
      {"beyond the end", 1.5, c.get(), false, false, 4, "out of bounds"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* r1 = k.firstSet ? some : nullptr;
    NW_CURVE* r2 = k.secondSet ? some : nullptr;
    EXPECT_EQ(nwBrkNb2(kTol, k.t, k.curve, &r1, &r2), k.code);
    EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwBrkNb2", k.code, k.message}));
    EXPECT_EQ(r1, k.firstSet ? some : nullptr);
    EXPECT_EQ(r2, k.secondSet ? some : nullptr);
  }
  NW_CURVE* r1 = nullptr;
  NW_CURVE* r2 = nullptr;
  const double smallTol[2] = {1e-8, 1e-16};
  EXPECT_EQ(nwBrkNb3(smallTol, 0.5, c.get(), &r1, &r2), 1);
  const double looseUnderflow[2] = {1e-4, 1e-7};
  EXPECT_EQ(nwBrkNb3(looseUnderflow, 0.5, c.get(), &r1, &r2), 2);
  EXPECT_EQ(nwBrkNb3(kTol, 0.5, nullptr, &r1, &r2), 3);
  EXPECT_EQ(nwBrkNb3(kTol, 1.0, c.get(), &r1, &r2), 4);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwBrkNb3", 4, "given paramter out of range."}));
  int32_t which = -1;
  EXPECT_EQ(nwBrkNb4(kTol, 1.0, c.get(), &which, &r1, &r2), 11);
  EXPECT_EQ(which, 0);
  EXPECT_EQ(r1, nullptr);
  EXPECT_EQ(r2, nullptr);

  NW_CURVE* out = nullptr;
  EXPECT_EQ(nwTrmNbs(kTol, 0.6, 0.2, c.get(), &out), 3);
  EXPECT_EQ(nwTrmNbs(kTol, 0.4, 0.4, c.get(), &out), 4);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwTrmNbs", 4, "illegal trim parameter(|ts-te|==0)"}));
  out = some;
  EXPECT_EQ(nwTrmNbs(kTol, 0.2, 0.4, c.get(), &out), 2);
  EXPECT_EQ(out, some);
}

}  // namespace nw_CurveBreak_test
