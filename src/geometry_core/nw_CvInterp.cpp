#include "geometry_core/nw_CvInterp.h"

#include <cstddef>
#include <new>
#include <vector>

#include "geometry_core/bf_LinearSolve.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_BasisTable.h"
#include "geometry_core/nw_CachedData.h"
#include "geometry_core/nw_CurveStorage.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_SampleParam.h"

namespace nw_CvInterp_cpp {

constexpr const char* kName = "nwCvInterp";

/// Sizes a scratch buffer; false when memory is short.
bool st_Alloc(std::vector<double>* buffer, std::size_t count) {
  try {
    buffer->assign(count, 0.0);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

/// Writes control point i as (x, y, z) with weight 1.
void st_SetPoint(NW_CURVE* curve, int32_t i, const double* xyz) {
  for (int32_t c = 0; c < 4; ++c) {
    NhTrackedRef<double> slot(nullptr, nullptr);
    if (nwCpRef(&slot, curve, i, c) == 0) slot = c < 3 ? xyz[c] : 1.0;
  }
}

/// Solves the collocation system for the control points of an order-k curve.
int st_SolveControlPoints(const double tols[2], int32_t k, int32_t n, const double* params,
                          const double* points, NW_CURVE* curve) {
  const auto nn = static_cast<std::size_t>(n);
  std::vector<double> solution;
  if (!st_Alloc(&solution, nn * 3)) return erPushCode(kName, 22, "calloc");
  std::vector<double> matrix;
  if (!st_Alloc(&matrix, nn * nn)) return erPushCode(kName, 23, "calloc");
  matrix[0] = 1.0;
  matrix[nn * nn - 1] = 1.0;
  for (int32_t i = 1; i + 1 < n; ++i) {
    int32_t span = 0;
    if (nwGetIs(tols, params[i], &span, curve) != 0) return erPushCode(kName, 31, "nwGetIs");
    if (nwSetBf(tols, params[i], span, curve) != 0) return erPushCode(kName, 32, "nwSetBf");
    const double* basis = curve->deBoorCox->bxfunc;
    for (int32_t j = span - k + 1; j <= span; ++j) {
      matrix[static_cast<std::size_t>(i) * nn + static_cast<std::size_t>(j)] =
          basis[(k - 1) + static_cast<std::size_t>(j) * k];
    }
  }
  if (bfLEqGauss(n, 3, matrix.data(), points, solution.data()) != 0) {
    return erPushCode(kName, 33, "bfLEqGauss");
  }
  for (int32_t i = 0; i < n; ++i) st_SetPoint(curve, i, &solution[static_cast<std::size_t>(i) * 3]);
  return 0;
}

}  // namespace nw_CvInterp_cpp

int nwCvInterp(const double tols[2], int32_t k, int32_t n, const double* points, NW_CURVE** out) {
  using namespace nw_CvInterp_cpp;
  if (points == nullptr || out == nullptr || tols == nullptr) return erPushCode(kName, 1, "NULL Input");
  if (k <= 1) return erPushCode(kName, 2, "invalid degree");
  if (n <= 1) return erPushCode(kName, 3, "invalid number of points");
  const auto nn = static_cast<std::size_t>(n);
  std::vector<double> params;
  if (!st_Alloc(&params, nn)) return erPushCode(kName, 10, "calloc");
  if (nwParamPnts(tols, 0, n, points, params.data()) != 0) return erPushCode(kName, 21, "nwParamPnts");
  std::vector<double> knots;
  if (!st_Alloc(&knots, nn + static_cast<std::size_t>(k))) return erPushCode(kName, 11, "calloc");
  if (st_CalcInterpKnot(k, n, params.data(), knots.data()) != 0) {
    return erPushCode(kName, 22, "st_CalcInterpKnot");
  }
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(k, n, 3, 0, &raw) != 0) return erPushCode(kName, 23, "nwAlcNbs2");
  NwCurvePtr curve(raw);
  for (std::size_t i = 0; i < knots.size(); ++i) nhTrackedSet(&curve->tracker, &curve->knot[i], knots[i]);
  if (k == 2) {
    for (int32_t i = 0; i < n; ++i) st_SetPoint(curve.get(), i, points + static_cast<std::size_t>(i) * 3);
  } else if (const int rc = st_SolveControlPoints(tols, k, n, params.data(), points, curve.get());
             rc != 0) {
    return rc;
  }
  *out = curve.release();
  return 0;
}
