#include "geometry_core/nw_Curve.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/nw_Analytic.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace nw_Curve_test {

using test::CurvePtr;
using test::ErEntryCopy;

struct nw_CurveTest : ::testing::Test {
  test::ScopedErrorRecord record;
};

TEST_F(nw_CurveTest, AllocateRefusesBadCountsAndOverflow) {
  struct Case {
    const char* what;
    int32_t mord, ncpnt;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {"fewer points than the order", 4, 3, 1, "illegal inputs ( mord or ncpnt )"},
      {"one point", 1, 1, 1, "illegal inputs ( mord or ncpnt )"},
      {"order 0", 0, 4, 1, "illegal inputs ( mord or ncpnt )"},
      {"negative order", -5, 4, 1, "illegal inputs ( mord or ncpnt )"},
      {"knot count beyond int32", INT32_MAX, INT32_MAX, 3, "can't alloc flags and knots data area"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* c = reinterpret_cast<NW_CURVE*>(0x1);
    EXPECT_EQ(nwAlcNbs2(k.mord, k.ncpnt, 3, 0, &c), k.code);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwAlcNbs2", k.code, k.message}));
  }
}

TEST_F(nw_CurveTest, AllocatedPlanarCurveIsZero) {
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwAlcNbs2(4, 4, 2, 0, &raw), 0);
  const CurvePtr c(raw);
  EXPECT_EQ(c->type, -1);
  EXPECT_EQ(c->clsflg, -1);
  EXPECT_EQ(c->plnflg, -1);
  EXPECT_EQ(c->tracker.owner, nullptr);
  EXPECT_EQ(c->tracker.notified, 1);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(c->knot[k], 0.0);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(c->cpnt[k], 0.0);  // 4 points × (x, y)
  EXPECT_EQ(c->deBoorCox, nullptr);
  EXPECT_EQ(c->cvgeom, nullptr);
}

TEST_F(nw_CurveTest, StoredComponents) {
  struct Case {
    int32_t dim, ratflg, ncomp;
  };
  for (const Case& k : {Case{2, 0, 2}, Case{2, 1, 3}, Case{2, -1, 3}, Case{3, 0, 4}, Case{-1, 0, 4}}) {
    int32_t ncomp = 0;
    EXPECT_EQ(nwCalCmpCtp(k.dim, k.ratflg, &ncomp), 0);
    EXPECT_EQ(ncomp, k.ncomp) << k.dim << " " << k.ratflg;
  }
  EXPECT_EQ(nwGetCmpCtp(nullptr, nullptr), 1);
  const CurvePtr c = test::MakeCubic();
  EXPECT_EQ(nwGetCmpCtp(c.get(), nullptr), 2);
  EXPECT_EQ(test::DrainEntries(), (std::vector<ErEntryCopy>{
                                      {"nwGetCmpCtp", 1, "illegal inputs"},
                                      {"nwCalCmpCtp", 1, "illegal inputs"},
                                      {"nwGetCmpCtp", 2, "err in nwCalCmpCtp()"}}));
}

TEST_F(nw_CurveTest, BuildFromArraysRefusesBadInput) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> pts = {0, 0, 0, 1, 1, 0, 0, 1, 2, 0, 0, 1, 3, 0, 0, 1};
  const std::vector<double> knots = {0, 0, 0, 0, 1, 1, 1, 1};
  auto withWeight = [&](double w) {
    std::vector<double> p = pts;
    p[7] = w;
    return p;
  };
  auto withKnot = [&](int at, double v) {
    std::vector<double> k = knots;
    k[at] = v;
    return k;
  };
  const std::vector<double> zeroW = withWeight(0.0), negW = withWeight(-1.0), nanW = withWeight(nan);
  const std::vector<double> down = withKnot(4, -0.5), nanK = withKnot(2, nan),
                            infK = withKnot(7, INFINITY);
  struct Case {
    const char* what;
    int32_t mord, ncpnt;
    const double* cpnt;
    const double* knot;
    int32_t dim, ratflg;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {"order 26", 26, 30, pts.data(), knots.data(), 3, 0, 2, "illegal order(should be 2<=order<=25)"},
      {"order 1", 1, 4, pts.data(), knots.data(), 3, 0, 2, "illegal order(should be 2<=order<=25)"},
      {"3 points order 4", 4, 3, pts.data(), knots.data(), 3, 0, 3, "order > number of control points"},
      {"null points", 4, 4, nullptr, knots.data(), 3, 0, 4, "illegal inputs ( cpnt == NULL )"},
      {"null knots", 4, 4, pts.data(), nullptr, 3, 0, 5, "illegal inputs ( knot == NULL )"},
      {"zero weight", 4, 4, zeroW.data(), knots.data(), 3, 1, 4,
       "illegal inputs ( weight <= 0 or not finite )"},
      {"negative weight, spatial non-rational", 4, 4, negW.data(), knots.data(), 3, 0, 4,
       "illegal inputs ( weight <= 0 or not finite )"},
      {"NaN weight, planar rational", 4, 4, nanW.data(), knots.data(), 2, 1, 4,
       "illegal inputs ( weight <= 0 or not finite )"},
      {"decreasing knots", 4, 4, pts.data(), down.data(), 3, 0, 5,
       "illegal inputs ( knot decreasing or not finite )"},
      {"NaN knot", 4, 4, pts.data(), nanK.data(), 3, 0, 5,
       "illegal inputs ( knot decreasing or not finite )"},
      {"infinite knot", 4, 4, pts.data(), infK.data(), 3, 0, 5,
       "illegal inputs ( knot decreasing or not finite )"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* out = nullptr;
    EXPECT_EQ(nwStNURB2(k.mord, k.ncpnt, k.cpnt, k.knot, k.dim, k.ratflg, &out), k.code);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(test::DrainEntries(), (std::vector<ErEntryCopy>{{"nwStNURB2", k.code, k.message}}));
  }
  // A planar non-rational curve stores no weight, so its array weight is not used.
  NW_CURVE* planar = nullptr;
  EXPECT_EQ(nwStNURB2(4, 4, zeroW.data(), knots.data(), 2, 0, &planar), 0);
  const CurvePtr hold(planar);
  NW_CURVE* taken = planar;
  EXPECT_EQ(nwStNURB2(4, 4, pts.data(), knots.data(), 3, 0, &taken), 1);
  EXPECT_EQ(taken, planar);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwStNURB2", 1, "illegal inputs ( crvpp != NULL)"}));
}

TEST_F(nw_CurveTest, ArraysRoundTripThroughTheLogicalAccess) {
  const std::vector<double> pts = {1, 2, 3, 0.5, 4, 5, 6, 2.0, 7, 8, 9, 1.0};
  const std::vector<double> knots = {0, 0, 0, 1, 1, 1};
  struct Case {
    const char* what;
    int32_t dim, ratflg;
    std::vector<double> stored;  // the stored block
    std::vector<double> back;    // what nwGetDbl gives back
  };
  const Case cases[] = {
      {"spatial rational", 3, 1, pts, pts},
      {"spatial non-rational keeps w", 3, 0, pts, pts},
      {"planar rational", 2, 1, {1, 2, 0.5, 4, 5, 2.0, 7, 8, 1.0},
       {1, 2, 0, 0.5, 4, 5, 0, 2.0, 7, 8, 0, 1.0}},
      {"planar non-rational", 2, 0, {1, 2, 4, 5, 7, 8}, {1, 2, 0, 1, 4, 5, 0, 1, 7, 8, 0, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(nwStNURB2(3, 3, pts.data(), knots.data(), k.dim, k.ratflg, &raw), 0);
    const CurvePtr c(raw);
    EXPECT_EQ(c->type, -1);
    EXPECT_EQ(std::vector<double>(c->cpnt, c->cpnt + k.stored.size()), k.stored);
    std::vector<double> back(12, -7.0);
    std::vector<double> knotsBack(6, -7.0);
    EXPECT_EQ(nwGetDbl(c.get(), back.data(), knotsBack.data()), 0);
    EXPECT_EQ(back, k.back);
    EXPECT_EQ(knotsBack, knots);
    int32_t mord = 0, ncpnt = 0, nknot = 0;
    EXPECT_EQ(nwGetInt(c.get(), &mord, &ncpnt, &nknot), 0);
    EXPECT_EQ(mord, 3);
    EXPECT_EQ(ncpnt, 3);
    EXPECT_EQ(nknot, 6);
    EXPECT_EQ(nwGetInt(c.get(), nullptr, nullptr, nullptr), 0);
  }
}

TEST_F(nw_CurveTest, GettersAndSettersRefuseBadRecords) {
  EXPECT_EQ(nwGetInt(nullptr, nullptr, nullptr, nullptr), 4);
  EXPECT_EQ(nwGetDbl(nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(nwSetDbl(nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(nwSetDblRaw(nullptr, 4, nullptr, nullptr), 1);
  const CurvePtr c = test::MakeCubic();
  EXPECT_EQ(nwSetDblRaw(c.get(), 3, nullptr, nullptr), 3);
  c->ncpnt = 1;  // a damaged record
  EXPECT_EQ(nwGetInt(c.get(), nullptr, nullptr, nullptr), 5);
  EXPECT_EQ(nwGetDbl(c.get(), nullptr, nullptr), 2);
  c->ncpnt = 5;
  double* const cpnt = c->cpnt;
  c->cpnt = nullptr;
  double out[20];
  EXPECT_EQ(nwGetDbl(c.get(), out, nullptr), 3);
  c->cpnt = cpnt;
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<ErEntryCopy>{{"nwGetInt", 4, "illegal inputs ( curvp )         "},
                                      {"nwGetDbl", 1, "illegal inputs ( curvp )         "},
                                      {"nwSetDbl", 1, "illegal inputs ( crvp == NULL)   "},
                                      {"nwSetDblRaw", 1, "illegal inputs ( crvp == NULL)   "},
                                      {"nwSetDblRaw", 3, "illegal inputs ( nComponent )"},
                                      {"nwGetInt", 5, "illegal inputs ( mord or ncpnt ) "},
                                      {"nwGetDbl", 2, "illegal inputs ( mord or ncpnt ) "},
                                      {"nwGetDbl", 3, "illegal inputs ( cpnt )          "}}));
}

TEST_F(nw_CurveTest, WritesReportTheFirstRealChangeOnly) {
  const std::vector<double> pts = {1, 2, 0, 1, 4, 5, 0, 1};
  const std::vector<double> knots = {0, 0, 1, 1};
  test::ScopedModifyRecorder recorder;
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwStNURB2(2, 2, pts.data(), knots.data(), 2, 0, &raw), 0);
  const CurvePtr c(raw);
  EXPECT_EQ(recorder.Count(), 0u) << "building reports nothing";

  test::Arm(&c->tracker);
  EXPECT_EQ(nwSetDbl(c.get(), pts.data(), nullptr), 0);
  EXPECT_EQ(recorder.Count(), 0u) << "same values";

  std::vector<double> z5 = pts;
  z5[2] = 5.0;  // z of a planar curve: dropped, yet compared with the implied 0
  EXPECT_EQ(nwSetDbl(c.get(), z5.data(), nullptr), 0);
  EXPECT_EQ(recorder.Count(), 1u);
  EXPECT_EQ(std::vector<double>(c->cpnt, c->cpnt + 4), (std::vector<double>{1, 2, 4, 5}));

  test::Arm(&c->tracker);
  EXPECT_EQ(nwSetDbl(c.get(), nullptr, knots.data()), 0);
  EXPECT_EQ(recorder.Count(), 2u) << "a knot block is a bulk write";

  test::Arm(&c->tracker);
  c->cpnt[0] = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> nanX = pts;
  nanX[0] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(nwSetDbl(c.get(), nanX.data(), nullptr), 0);
  EXPECT_EQ(recorder.Count(), 3u) << "NaN over NaN differs";
  for (NH_MODIFY_TRACKER* t : test::ScopedModifyRecorder::Calls()) EXPECT_EQ(t, &c->tracker);
}

TEST_F(nw_CurveTest, SetRawWritesTheStoredLayout) {
  const CurvePtr c = test::MakeCubic(4);
  std::vector<double> raw(16);
  for (int i = 0; i < 16; ++i) raw[i] = i;
  const std::vector<double> knots = {0, 0, 0, 0, 2, 2, 2, 2};
  test::ScopedModifyRecorder recorder;
  test::Arm(&c->tracker);
  EXPECT_EQ(nwSetDblRaw(c.get(), 4, raw.data(), knots.data()), 0);
  EXPECT_EQ(recorder.Count(), 1u);
  EXPECT_EQ(std::vector<double>(c->cpnt, c->cpnt + 16), raw);
  EXPECT_EQ(std::vector<double>(c->knot, c->knot + 8), knots);
}

// A curve with every attachment a copy can carry, and a de Boor area it cannot.
CurvePtr MakeCircleWithCaches() {
  CurvePtr c = test::MakeCubic(5, 1, 2.0);
  EXPECT_EQ(nwAlcCvP(2, 3, &c->plcurv), 0);
  c->plcurv->plseg[1].tend = 0.75;
  c->plcurv->plseg[1].coef[15] = 9.0;
  EXPECT_EQ(nwAlcMMB(2, &c->mmbox), 0);
  c->mmbox->max[5] = 4.0;
  int32_t attached = 0;
  EXPECT_EQ(nwAtcDBR(c.get(), &attached), 0);
  NW_CIRCLE* circle = nullptr;
  EXPECT_EQ(bfCalloc(1, sizeof(NW_CIRCLE), &circle), 0);
  circle->type = NW_TYPE_CIRCLE;
  circle->rad = 3.0;
  c->cvgeom = circle;
  c->type = NW_TYPE_CIRCLE;
  c->clsflg = 0;
  c->tracker.owner = &c;
  return c;
}

TEST_F(nw_CurveTest, DeepCopyTakesEverythingButTheDeBoorArea) {
  const CurvePtr src = MakeCircleWithCaches();
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwCpyNbs(src.get(), &raw), 0);
  const CurvePtr copy(raw);
  EXPECT_EQ(copy->type, NW_TYPE_CIRCLE);
  EXPECT_EQ(copy->clsflg, 0);
  EXPECT_EQ(copy->plnflg, -1);
  EXPECT_EQ(copy->ratflg, 1);
  EXPECT_EQ(std::vector<double>(copy->cpnt, copy->cpnt + 20),
            std::vector<double>(src->cpnt, src->cpnt + 20));
  EXPECT_EQ(std::vector<double>(copy->knot, copy->knot + 9),
            std::vector<double>(src->knot, src->knot + 9));
  EXPECT_NE(copy->cpnt, src->cpnt);
  EXPECT_EQ(copy->deBoorCox, nullptr);
  ASSERT_NE(copy->plcurv, nullptr);
  EXPECT_NE(copy->plcurv, src->plcurv);
  EXPECT_EQ(copy->plcurv->plseg[1].tend, 0.75);
  EXPECT_EQ(copy->plcurv->plseg[1].coef[15], 9.0);
  ASSERT_NE(copy->mmbox, nullptr);
  EXPECT_EQ(copy->mmbox->max[5], 4.0);
  ASSERT_NE(copy->cvgeom, nullptr);
  EXPECT_NE(copy->cvgeom, src->cvgeom);
  EXPECT_EQ(static_cast<NW_CIRCLE*>(copy->cvgeom)->rad, 3.0);
  EXPECT_EQ(copy->tracker.owner, nullptr);
  EXPECT_EQ(copy->tracker.notified, 1);
}

TEST_F(nw_CurveTest, FailedCopyHandsOutNothing) {
  struct Case {
    const char* what;
    void (*damage)(NW_CURVE*);
    std::vector<ErEntryCopy> entries;
  };
  const Case cases[] = {
      {"polynomial form without segments", [](NW_CURVE* c) { c->plcurv->plseg = nullptr; },
       {{"nwCpyCvp", 2, "poly curv without segments       "},
        {"nwCpyNbs", 6, "  err in nwCpyCvP()                "}}},
      {"form of a polyline", [](NW_CURVE* c) { c->type = NW_TYPE_PLYLINE; },
       {{"nwCpyGeo", 3, "illegal inputs                   "},
        {"nwCpyNbs", 8, "  err in nwCpyNbsGeo()                "}}},
      {"form type says ellipse", [](NW_CURVE* c) { c->type = NW_TYPE_ELLIPSE; },
       {{"nwCpyEll", 2, "illegal inputs ( orgellipsep )   "},
        {"nwCpyGeo", 5, "err in nwCpyEll()                "},
        {"nwCpyNbs", 8, "  err in nwCpyNbsGeo()                "}}},
      {"no knots", [](NW_CURVE* c) { c->knot = nullptr; },
       {{"nwCpyNbs", 5, "  illegal inputs ( knot )          "}}},
      {"counts", [](NW_CURVE* c) { c->mord = 6; },
       {{"nwCpyNbs", 2, "  illegal inputs ( mord or ncpnt ) "}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const CurvePtr src = MakeCircleWithCaches();
    NW_PLSEG* const seg = src->plcurv->plseg;
    double* const knot = src->knot;
    const int32_t type = src->type, mord = src->mord;
    k.damage(src.get());
    NW_CURVE* out = reinterpret_cast<NW_CURVE*>(0x1);
    EXPECT_EQ(nwCpyNbs(src.get(), &out), k.entries.back().code);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(test::DrainEntries(), k.entries);
    src->plcurv->plseg = seg;
    src->knot = knot;
    src->type = type;
    src->mord = mord;
  }
  EXPECT_EQ(nwCpyNbs(nullptr, nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwCpyNbs", 1, "  illegal inputs ( orgcvp )        "}));
}

TEST_F(nw_CurveTest, CopyOfNurbsDataOnly) {
  const CurvePtr src = MakeCircleWithCaches();
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwCpyNURBS(src.get(), &raw), 0);
  const CurvePtr copy(raw);
  EXPECT_EQ(copy->type, NW_TYPE_CIRCLE) << "keeps the type without the form";
  EXPECT_EQ(copy->cvgeom, nullptr);
  EXPECT_EQ(copy->plcurv, nullptr);
  EXPECT_EQ(copy->mmbox, nullptr);
  EXPECT_EQ(std::vector<double>(copy->cpnt, copy->cpnt + 20),
            std::vector<double>(src->cpnt, src->cpnt + 20));
  double* const cpnt = src->cpnt;
  src->cpnt = nullptr;
  NW_CURVE* none = nullptr;
  EXPECT_EQ(nwCpyNURBS(src.get(), &none), 4);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwCpyNURBS", 4, "  illegal inputs ( cpnt )          "}));
  src->cpnt = cpnt;
}

TEST_F(nw_CurveTest, FreeDropsCachesAndReportsOnce) {
  NW_CURVE* c = nullptr;
  EXPECT_EQ(nwFreNbs(&c), 0);
  EXPECT_EQ(nwFreNbs(nullptr), 0);

  CurvePtr held = MakeCircleWithCaches();
  EXPECT_EQ(nwFreeCachedData2(held.get(), 0), 0);
  EXPECT_EQ(held->deBoorCox, nullptr);
  EXPECT_EQ(held->plcurv, nullptr);
  EXPECT_EQ(held->mmbox, nullptr);
  EXPECT_NE(held->cvgeom, nullptr) << "kept without the flag";
  EXPECT_EQ(nwFreeCachedData(held.get()), 0);
  EXPECT_EQ(held->cvgeom, nullptr);
  EXPECT_EQ(nwFreeCachedData(nullptr), 5);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwFreeCachedData2", 5, "NULL curve pointer"}));

  test::ScopedModifyRecorder recorder;
  c = MakeCircleWithCaches().release();
  NH_MODIFY_TRACKER* const tracker = &c->tracker;
  test::Arm(tracker);
  EXPECT_EQ(nwFreNbs(&c), 0);
  EXPECT_EQ(c, nullptr);
  ASSERT_EQ(recorder.Count(), 1u);
  EXPECT_EQ(test::ScopedModifyRecorder::Calls()[0], tracker);
}

}  // namespace nw_Curve_test
