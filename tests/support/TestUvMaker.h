// Test helper: a parameter-curve maker for surfaces that map the plane z = 0
// linearly, (x, y) = origin + scale * (u, v), recording every call it gets.
#pragma once

#include <atomic>
#include <cmath>
#include <limits>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_Curve.h"
#include "gr_geometry/KgrSettingContext.h"

namespace test {

struct UvMakerCall {
  int32_t lNextCall;
  int32_t lBnd;
  double dFitTol;
  double dStartX;  // the 3D curve's first control point, to tell edges apart
  double dStartY;
  const NF_SURFACE* pzSurf;
  std::thread::id zThread;
  int32_t lCurvePrjMode;  // the calling thread's projection setting, as a real maker reads it
};

/// What the maker does; set before a run, read after it.
struct UvMakerScript {
  double dOriginX = 0.0, dOriginY = 0.0, dScale = 10.0;
  /// Edges whose first control point has this x (and this y, unless NaN)
  /// fail; NaN x: none.
  double dFailStartX = std::numeric_limits<double>::quiet_NaN();
  double dFailStartY = std::numeric_limits<double>::quiet_NaN();
  /// A successful attempt needs a fitting tolerance at least this large.
  double dMinFitTol = 0.0;
  int iFailCode = 5;
  int32_t lSeamClass = 0;
  std::mutex zLock;
  std::vector<UvMakerCall> vecCall;
  std::atomic<int> nCall{0};

  void Reset() {
    const std::lock_guard<std::mutex> g(zLock);
    vecCall.clear();
    nCall = 0;
    dFailStartX = std::numeric_limits<double>::quiet_NaN();
    dFailStartY = std::numeric_limits<double>::quiet_NaN();
    dMinFitTol = 0.0;
    lSeamClass = 0;
  }
};

inline UvMakerScript& Script() {
  static UvMakerScript zScript;
  return zScript;
}

/// Maps the 3D control points into (u, v); order, knots and weights stay.
inline int UvMaker(int32_t lNextCall, NF_SURFACE* pzSurf, NW_CURVE* pzCurve, int32_t lBnd, NW_CURVE** ppzUvc, double*,
                   double*, int32_t*, int32_t* plSeam) {
  UvMakerScript& s = Script();
  double adPair[2];
  double dFit = 0.0;
  nfGetTol(adPair, &dFit);
  int32_t lOrder = 0, lNum = 0;
  nwGetInt(pzCurve, &lOrder, &lNum, nullptr);
  std::vector<double> vecPnt(4 * static_cast<size_t>(lNum)), vecKnot(static_cast<size_t>(lOrder + lNum));
  nwGetDbl(pzCurve, vecPnt.data(), vecKnot.data());
  {
    const std::lock_guard<std::mutex> g(s.zLock);
    const int32_t* plPrjMode = nhRefCurvePrjMode();
    s.vecCall.push_back({lNextCall, lBnd, dFit, vecPnt[0], vecPnt[1], pzSurf, std::this_thread::get_id(),
                         plPrjMode != nullptr ? *plPrjMode : -1});
  }
  ++s.nCall;
  const bool bFailHere = vecPnt[0] == s.dFailStartX && (std::isnan(s.dFailStartY) || vecPnt[1] == s.dFailStartY);
  if (bFailHere || dFit < s.dMinFitTol) return s.iFailCode;
  for (int32_t i = 0; i < lNum; ++i) {
    double* p = &vecPnt[4 * i];
    p[0] = (p[0] - s.dOriginX) / s.dScale;
    p[1] = (p[1] - s.dOriginY) / s.dScale;
    p[2] = 0.0;
  }
  if (plSeam != nullptr) *plSeam = s.lSeamClass;
  return nwStNURB2(lOrder, lNum, vecPnt.data(), vecKnot.data(), 2, 0, ppzUvc);
}

inline KgrFncUvCalc UvMakerFunc() { return &UvMaker; }

}  // namespace test
