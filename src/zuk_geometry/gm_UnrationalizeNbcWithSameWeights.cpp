// Non-rational copy of a rational NURBS curve with equal weights.
#include "zuk_geometry/gm_UnrationalizeNbcWithSameWeights.h"

#include <cmath>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "kfc_utility/KxuException.h"
#include "zuk_geometry/gm_CheckNbcRational.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_UnrationalizeNbcWithSameWeights_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_UnrationalizeNbcWithSameWeights";
constexpr const char* kName = "gm_UnrationalizeNbcWithSameWeights";
// Public point arrays hold (x, y, z, w) per control point.
constexpr int kPointStride = 4;

int st_Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// *pbSame 1 when every weight equals the first (*pdW0) within dTolW. Status:
/// 0; 11 count; 12 first weight; 13 a further weight.
int st_IsNbcWithSameWeight(double dTolW, const NW_CURVE* pzCurve, double* pdW0, bool* pbSame) {
  constexpr const char* kStep = "st_IsNbcWithSameWeight";
  *pbSame = false;
  int32_t nPoint = 0;
  if (ac_GetNbcNumCpt(pzCurve, &nPoint) != 0) return st_Fail(kStep, 11, "ac_GetNbcNumCpt", __LINE__);
  if (ac_GetNbcWeight(pzCurve, 0, pdW0) != 0) return st_Fail(kStep, 12, "ac_GetNbcWeight", __LINE__);
  for (int32_t i = 1; i < nPoint; ++i) {
    double dW = 0.0;
    if (ac_GetNbcWeight(pzCurve, i, &dW) != 0) return st_Fail(kStep, 13, "ac_GetNbcWeight", __LINE__);
    if (std::fabs(*pdW0 - dW) > dTolW) return 0;
  }
  *pbSame = true;
  return 0;
}

/// The stored points are homogeneous (x w, y w, z w, w); with one weight w0
/// the Cartesian points are those divided by w0. Status: 0; 2 "weight is
/// zero"; 11 reading the curve; 21 building the copy.
int st_CalculateNewNonrationalNbc(double dTolW, const NW_CURVE* pzCurve, double dW0, NW_CURVE** ppzNew) {
  constexpr const char* kStep = "st_CalculateNewNonrationalNbc";
  if (dW0 < dTolW) return st_Fail(kStep, 2, "weight is zero", __LINE__);
  int32_t iOrder = 0, nPoint = 0, nKnot = 0;
  if (nwGetInt(pzCurve, &iOrder, &nPoint, &nKnot) != 0) return st_Fail(kStep, 11, "nwCpyNbc", __LINE__);
  std::vector<double> vecPoint(static_cast<size_t>(nPoint) * kPointStride), vecKnot(static_cast<size_t>(nKnot));
  if (nwGetDbl(pzCurve, vecPoint.data(), vecKnot.data()) != 0) return st_Fail(kStep, 11, "nwCpyNbc", __LINE__);
  for (int32_t i = 0; i < nPoint; ++i) {
    double* const p = &vecPoint[static_cast<size_t>(i) * kPointStride];
    for (int k = 0; k < 3; ++k) p[k] /= dW0;
    p[3] = 1.0;
  }
  NW_CURVE* pzRaw = nullptr;
  const int32_t iDim = pzCurve->dim == 2 ? 2 : 3;
  if (nwStNURB2(iOrder, nPoint, vecPoint.data(), vecKnot.data(), iDim, 0, &pzRaw) != 0)
    return st_Fail(kStep, 21, "nwStXWZW", __LINE__);
  // Shape flags carry over: the curve is the same point set.
  pzRaw->type = pzCurve->type;
  pzRaw->clsflg = pzCurve->clsflg;
  pzRaw->plnflg = pzCurve->plnflg;
  *ppzNew = pzRaw;
  return 0;
}
}  // namespace gm_UnrationalizeNbcWithSameWeights_cpp

int gm_UnrationalizeNbcWithSameWeights(const double adTol[3], NW_CURVE* pzCurve, int32_t* pbDone,
                                       NW_CURVE** ppzNew) {
  using namespace gm_UnrationalizeNbcWithSameWeights_cpp;
  try {
    if (adTol == nullptr || pzCurve == nullptr || pbDone == nullptr || ppzNew == nullptr)
      return st_Fail(kName, 1, "NULL pointer", __LINE__);
    *pbDone = 0;
    const double dTolW = adTol[1];
    int32_t bRational = 0;
    if (gm_CheckNbcRational(dTolW, pzCurve, &bRational) != 0) return st_Fail(kName, 11, "gm_CheckNbcRational", __LINE__);
    if (bRational == 0) return 0;
    double dW0 = 1.0;
    bool bSame = false;
    if (st_IsNbcWithSameWeight(dTolW, pzCurve, &dW0, &bSame) != 0)
      return st_Fail(kName, 12, "st_IsNbcWithSameWeight", __LINE__);
    if (!bSame) return 0;
    NW_CURVE* pzNew = nullptr;
    if (st_CalculateNewNonrationalNbc(dTolW, pzCurve, dW0, &pzNew) != 0)
      return st_Fail(kName, 13, "st_CalculateNewNonrationalNbc", __LINE__);
    *ppzNew = pzNew;
    *pbDone = 1;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
