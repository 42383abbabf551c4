#include "zuk_access/st_SetModelTolerance.h"

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"
#include "zuk_access/ax_GetModelData.h"

namespace st_SetModelTolerance_cpp {
constexpr const char* kSrc = "src/zuk_access/st_SetModelTolerance";

/// Tolerance indexes that take part in the coupling.
constexpr int32_t kPointCoincidence = 0;
constexpr int32_t kZero = 1;
constexpr int32_t kFit = 2;
constexpr int32_t kShortCurve = 5;
constexpr int32_t kMerge = 6;
constexpr int32_t kCoincidentMax = 8;

void Couple(double* adTol, int32_t iIndex) {
  if (iIndex == kCoincidentMax && adTol[kCoincidentMax] > adTol[kZero]) {
    // No coincidence may exceed the largest coincidence; the tolerances derived
    // from the old coincidence are dropped with it.
    if (adTol[kPointCoincidence] > adTol[kCoincidentMax]) {
      adTol[kPointCoincidence] = adTol[kCoincidentMax];
      adTol[kShortCurve] = 0.0;
      adTol[kMerge] = 0.0;
    }
    if (adTol[kFit] > 0.5 * adTol[kCoincidentMax]) adTol[kFit] = 0.5 * adTol[kCoincidentMax];
  } else if (iIndex == kFit && adTol[kPointCoincidence] < 2.0 * adTol[kFit]) {
    adTol[kPointCoincidence] = 2.0 * adTol[kFit];
  }
}

}  // namespace st_SetModelTolerance_cpp

int st_SetModelTolerance(_AX_MODEL* pzModel, int32_t iIndex, int32_t bNoAdjust, double dValue) {
  using namespace st_SetModelTolerance_cpp;
  constexpr const char* kName = "st_SetModelTolerance";
  if (pzModel == nullptr) return erPushCode(kName, 1, "NULL input");
  if (static_cast<uint32_t>(iIndex) >= static_cast<uint32_t>(kAxNumModelTolerance))
    return erPushCode(kName, 2, "Index is out of range");
  pzModel->adTolerance[iIndex] = dValue;
  if (bNoAdjust == 0) Couple(pzModel->adTolerance, iIndex);
  return 0;
}

int ax_SetModelTolerance(_AX_MODEL* pzModel, int32_t iIndex, double dValue) {
  return st_SetModelTolerance(pzModel, iIndex, 0, dValue);
}

int ax_SetModelUVTolerance(_AX_MODEL* pzModel, int32_t iIndex, double dValue) {
  constexpr const char* kName = "ax_SetModelUVTolerance";
  if (pzModel == nullptr) return erPushCode(kName, 1, "NULL input");
  if (static_cast<uint32_t>(iIndex) >= static_cast<uint32_t>(kAxNumModelUVTolerance))
    return erPushCode(kName, 2, "Index is out of range");
  pzModel->adUVTolerance[iIndex] = dValue;
  return 0;
}

int ax_SetModelToleranceRaw(_AX_MODEL* pzModel, int32_t iIndex, double dValue) {
  return st_SetModelTolerance(pzModel, iIndex, 1, dValue);
}

int ax_InitializeModelTolerance(_AX_MODEL* pzModel) {
  struct Default {
    int32_t iIndex;
    double dValue;
  };
  // In this order: tolerance 2 must not raise tolerance 0 past its default.
  constexpr Default kDefaults[] = {{0, 0.01}, {1, 1e-12}, {2, 0.005}, {3, 3.0}, {5, 0.01}, {6, 0.01}};
  for (const Default& zDefault : kDefaults) st_SetModelTolerance(pzModel, zDefault.iIndex, 0, zDefault.dValue);
  const double adCoreTol[2] = {1e-4, 1e-12};
  nfSetTol(adCoreTol, 0.005);
  ax_SetModelUVTolerance(pzModel, 0, 1e-5);
  ax_SetModelUVTolerance(pzModel, 1, 1e-12);
  return 0;
}
