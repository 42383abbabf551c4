// Analytic records attached only to curves of that shape, the size test of
// circle and ellipse records, and the exact curve of a curve of unknown type.
#include "zuk_geometry/gm_AttachAnalyticCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_AnalyticForm.h"
#include "geometry_core/nw_AnalyticToNurb.h"
#include "geometry_core/nw_CurveEval.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ModelToleranceTest.h"
#include "zuk_geometry/gm_CheckUnKnownCurve.h"
#include "zuk_geometry/gm_EvaluateAnalyticCurve.h"

namespace gm_AttachAnalyticCurve_test {

using test::BrepWorld;

constexpr double kPi = std::numbers::pi;
constexpr double kOrigin[3] = {0, 0, 0};
constexpr double kU[3] = {1, 0, 0};
constexpr double kV[3] = {0, 1, 0};

/// The NURBS curve of an arc of radius r about the origin with its declared
/// type set to iType and no analytic record.
NwCurvePtr Arc(double r, double sweep, int32_t iType) {
  NW_CIRCLE* pzForm = nullptr;
  EXPECT_EQ(nwSetCir(kOrigin, kU, kV, r, 0.0, sweep, &pzForm), 0);
  const double adPair[2] = {1e-4, 1e-12};
  NW_CURVE* c = nullptr;
  EXPECT_EQ(nwCircleToNURB(adPair, 1e-4, pzForm, &c), 0);
  void* p = pzForm;
  nwFreGeo(&p);
  nwFreGeo(&c->cvgeom);
  c->type = iType;
  return NwCurvePtr(c);
}

/// A planar cubic that is neither straight nor circular, declared as iType.
NwCurvePtr Wave(int32_t iType) {
  const double cpnt[16] = {0, 0, 0, 1, 1, 2, 0, 1, 2, -1, 0, 1, 3, 0.5, 0, 1};
  const double knot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  NW_CURVE* c = nullptr;
  EXPECT_EQ(nwStNURB2(4, 4, cpnt, knot, 3, 0, &c), 0);
  c->type = iType;
  return NwCurvePtr(c);
}

NwCurvePtr Segment(int32_t iType) {
  NwCurvePtr c(BrepWorld::Line({0, 0, 0}, {3, 4, 0}));
  nwFreGeo(&c->cvgeom);
  c->type = iType;
  return c;
}

struct Analytic : test::ModelToleranceTest {};

TEST_F(Analytic, RecordOnlyForTheDeclaredShape) {
  struct Case {
    const char* what;
    NwCurvePtr c;
    int status;
    int32_t type;  // afterwards
    bool bRecord;
  };
  Case cases[] = {
      {"circle declared a circle", Arc(2.0, kPi, 3), 0, 3, true},
      {"wave declared a circle", Wave(3), 0, 0, false},
      {"circle of 1e14 distance tolerances", Arc(1e14 * 1e-4, kPi / 2, 3), 0, 0, false},
      {"segment declared a line", Segment(1), 0, 1, true},
      {"wave declared a line", Wave(1), 0, 0, false},
      {"wave declared an ellipse", Wave(4), 0, 0, false},
      {"parabola type left alone", Wave(5), 0, 5, false},
      {"general type left alone", Wave(0), 0, 0, false},
      {"type out of range", Wave(7), 1, 7, false},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(gm_AttachAnalyticCurve(adTol, k.c.get()), k.status);
    EXPECT_EQ(k.c->type, k.type);
    EXPECT_EQ(k.c->cvgeom != nullptr, k.bRecord);
    if (k.bRecord) {
      EXPECT_EQ(nwGeoType(k.c->cvgeom), k.type);
    }
    erClear();
  }
  // A curve that already holds its record is not tested again.
  NwCurvePtr pzHeld = Arc(1.0, kPi, 3);
  ASSERT_EQ(gm_AttachAnalyticCurve(adTol, pzHeld.get()), 0);
  const void* const pForm = pzHeld->cvgeom;
  EXPECT_EQ(gm_AttachAnalyticCurve(adTol, pzHeld.get()), 0);
  EXPECT_EQ(pzHeld->cvgeom, pForm);
}

TEST_F(Analytic, SizeOfCircleAndEllipseRecords) {
  // Model tolerance 2 (the fitting tolerance) is 0.005 by default.
  NW_CIRCLE* pzSmall = nullptr;
  NW_CIRCLE* pzFine = nullptr;
  NW_ELLIPSE* pzFlat = nullptr;
  ASSERT_EQ(nwSetCir(kOrigin, kU, kV, 0.001, 0, kPi, &pzSmall), 0);
  ASSERT_EQ(nwSetCir(kOrigin, kU, kV, 5.0, 0, kPi, &pzFine), 0);
  ASSERT_EQ(nwSetEll(kOrigin, kU, kV, 5.0, 0.001, 0, kPi, &pzFlat), 0);
  struct Case {
    const char* what;
    double dLarge;
    int32_t iType;
    const void* p;
    int32_t bBad;
  };
  const Case cases[] = {
      {"usable circle", 100.0, 3, pzFine, 0},
      {"radius below the fitting tolerance", 100.0, 3, pzSmall, 1},
      {"radius above the limit", 1.0, 3, pzFine, 1},
      {"ellipse with one tiny semi-axis", 100.0, 4, pzFlat, 1},
      {"a line is never bad", 1.0, 1, nullptr, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t bBad = -1;
    EXPECT_EQ(gm_EvaluateAnalyticCurve(k.dLarge, k.iType, k.p, &bBad), 0);
    EXPECT_EQ(bBad, k.bBad);
  }
  EXPECT_EQ(gm_EvaluateAnalyticCurve(1.0, 3, pzFine, nullptr), 1);
  int32_t bBad = -1;
  EXPECT_EQ(gm_EvaluateAnalyticCurve(1.0, 3, nullptr, &bBad), 11);
  for (void* p : {static_cast<void*>(pzSmall), static_cast<void*>(pzFine), static_cast<void*>(pzFlat)}) nwFreGeo(&p);
}

TEST_F(Analytic, ExactCurveForAnUnknownType) {
  struct Case {
    const char* what;
    NwCurvePtr c;
    int verdict;
    int32_t type;  // of the new curve
  };
  Case cases[] = {
      {"unknown half circle", Arc(2.0, kPi, -1), 0, 3},
      {"unknown segment", Segment(-1), 0, 1},
      {"type already known", Arc(2.0, kPi, 0), 2, 0},
      {"unknown wave", Wave(-1), -1, 0},
      {"unknown huge circle", Arc(1e14 * 1e-4, kPi / 2, -1), -3, 0},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* pzRaw = nullptr;
    EXPECT_EQ(gm_CheckUnKnownCurve(adTol, k.c.get(), &pzRaw), k.verdict);
    const NwCurvePtr pzNew(pzRaw);
    ASSERT_EQ(pzNew != nullptr, k.verdict == 0);
    if (pzNew == nullptr) continue;
    EXPECT_EQ(pzNew->type, k.type);
    EXPECT_EQ(pzNew->ratflg, k.type == 3 ? 1 : 0);
    double s = 0, e = 0, p[3], q[3];
    ASSERT_EQ(ac_GetNbcParamRange(pzNew.get(), &s, &e), 0);
    ASSERT_EQ(nwGtPtVc(adTol, 0, e, pzNew.get(), p, nullptr, nullptr), 0);
    ASSERT_EQ(ac_GetNbcParamRange(k.c.get(), &s, &e), 0);
    ASSERT_EQ(nwGtPtVc(adTol, 0, e, k.c.get(), q, nullptr, nullptr), 0);
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(p[a], q[a], 1e-6);
    erClear();
  }
}

}  // namespace gm_AttachAnalyticCurve_test
