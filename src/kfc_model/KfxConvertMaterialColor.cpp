// Conversions between the five kinds of material colour definition.
#include "kfc_model/KfxConvertMaterialColor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kfc_utility/KxuException.h"

namespace KfxConvertMaterialColor_cpp {
constexpr const char* kSrc = "src/kfc_model/KfxConvertMaterialColor";

constexpr int32_t kTypeRgb = 1;
constexpr int32_t kTypeAlpha = 2;
constexpr int32_t kTypeRgba = 3;
constexpr int32_t kTypeMaterialStrength = 4;
constexpr int32_t kTypeMaterialRgba = 5;

// Colour values lie in [0, 1]: below this a value counts as zero when a group
// is split into a base and a ratio.
constexpr double kZeroValue = 1e-15;
// Two ratios of one split within this of each other count as one common ratio;
// ratios are of the order 1.
constexpr double kRatioTol = 1e-12;
// The ratio of a component that is zero in both groups: it says nothing.
constexpr double kUndetermined = -1.0;

using Group = std::array<double, 4>;

void st_CheckPointers(const void* pzDefinition, const void* pOutput, int iLine) {
  if (pzDefinition == nullptr || pOutput == nullptr) throw kfc::KxuRuntimeError("NULL input", kSrc, iLine);
}

[[noreturn]] void st_ThrowInvalidType(int iLine) { throw kfc::KxuRuntimeError("Invalid type of color", kSrc, iLine); }
[[noreturn]] void st_ThrowNotSupported(int iLine) {
  throw kfc::KxuRuntimeError("not supported color type", kSrc, iLine);
}

Group st_GroupAt(const kfc::KxmMaterialColorDefinition& zColor, int iFirst) {
  return {zColor.adValue[iFirst], zColor.adValue[iFirst + 1], zColor.adValue[iFirst + 2],
          zColor.adValue[iFirst + 3]};
}

Group st_ScaleRgba(const Group& adGroup, double dFactor) {
  return {adGroup[0] * dFactor, adGroup[1] * dFactor, adGroup[2] * dFactor, adGroup[3] * dFactor};
}

Group st_Average(const Group& a, const Group& b) {
  return {a[0] * 0.5 + b[0] * 0.5, a[1] * 0.5 + b[1] * 0.5, a[2] * 0.5 + b[2] * 0.5, a[3] * 0.5 + b[3] * 0.5};
}

// *pnValue := numerator / denominator. False when only the numerator is zero
// (no ratio can give it); -1 and true when both are (any ratio would).
bool st_SplitColorValue(double dNumerator, double dDenominator, double* pnValue) {
  if (!(0 <= dNumerator && 0 <= dDenominator))
    throw kfc::KxuRuntimeError("0 <= dNumerator && 0 <= dDenominator", kSrc, __LINE__);
  if (pnValue == nullptr) throw kfc::KxuRuntimeError("pnValue != NULL", kSrc, __LINE__);
  if (dDenominator > kZeroValue) {
    *pnValue = dNumerator / dDenominator;
    return true;
  }
  if (dNumerator > kZeroValue) {
    *pnValue = 0.0;
    return false;
  }
  *pnValue = kUndetermined;
  return true;
}

// True when adGroup is *pdRatio times adBase, components zero in both ignored.
bool st_SplitRgba(const Group& adGroup, const Group& adBase, double* pdRatio) {
  double adRatios[4];
  for (int k = 0; k < 4; ++k) {
    if (!st_SplitColorValue(adGroup[k], adBase[k], &adRatios[k])) return false;
  }
  double dRatio = std::max({adRatios[3], adRatios[2], adRatios[1], adRatios[0]});
  if (!(dRatio > 0.0)) dRatio = 0.0;
  for (const double dComponent : adRatios) {
    if (dComponent != kUndetermined && std::fabs(dComponent - dRatio) > kRatioTol) return false;
  }
  *pdRatio = dRatio;
  return true;
}

// True when B is A scaled by a ratio of at most 1.
bool st_IsLargeRgba(const Group& a, const Group& b, double* pdRatio) {
  for (int k = 0; k < 4; ++k) {
    if (!(a[k] >= b[k])) return false;
  }
  return st_SplitRgba(b, a, pdRatio);
}

// The strength of adGroup over adBase, or dOtherwise when it is no scaling of it.
double st_StrengthOf(const Group& adGroup, const Group& adBase, double dOtherwise) {
  double dRatio = 0.0;
  return st_SplitRgba(adGroup, adBase, &dRatio) ? dRatio : dOtherwise;
}

void st_PutStrength(const Group& adBase, double s1, double s2, double s3, double s4, double dExponent,
                    double adStrength[9]) {
  std::copy(adBase.begin(), adBase.end(), adStrength);
  adStrength[4] = s1;
  adStrength[5] = s2;
  adStrength[6] = s3;
  adStrength[7] = s4;
  adStrength[8] = dExponent;
}

void st_MaterialRgbaToStrength(const kfc::KxmMaterialColorDefinition& zColor, double dDefault3, double dDefault4,
                               double adStrength[9]) {
  const Group g1 = st_GroupAt(zColor, 0);
  const Group g2 = st_GroupAt(zColor, 4);
  const Group g3 = st_GroupAt(zColor, 8);
  const Group g4 = st_GroupAt(zColor, 12);
  const double dExponent = zColor.adValue[16];
  double dRatio = 0.0;
  Group adBase;
  if (st_IsLargeRgba(g1, g2, &dRatio)) {
    adBase = g1;
  } else if (st_IsLargeRgba(g2, g1, &dRatio)) {
    adBase = g2;
  } else {
    st_PutStrength(st_Average(g1, g2), 1.0, 1.0, dDefault3, dDefault4, dExponent, adStrength);
    return;
  }
  if (st_IsLargeRgba(g3, adBase, &dRatio)) adBase = g3;
  if (st_IsLargeRgba(g4, adBase, &dRatio)) adBase = g4;
  st_PutStrength(adBase, st_StrengthOf(g1, adBase, 0.0), st_StrengthOf(g2, adBase, 0.0),
                 st_StrengthOf(g3, adBase, dDefault3), st_StrengthOf(g4, adBase, dDefault4), dExponent, adStrength);
}
}  // namespace KfxConvertMaterialColor_cpp

namespace kfc {

void KfxConvertMaterialColorToRgba(const KxmMaterialColorDefinition* pzDefinition, double adRgba[4]) {
  using namespace KfxConvertMaterialColor_cpp;
  constexpr const char* kName = "KfxConvertMaterialColorToRgba";
  try {
    st_CheckPointers(pzDefinition, adRgba, __LINE__);
    const KxmMaterialColorDefinition& zColor = *pzDefinition;
    Group adResult;
    switch (zColor.iType) {
      case kTypeRgb: adResult = {zColor.adValue[0], zColor.adValue[1], zColor.adValue[2], 1.0}; break;
      case kTypeAlpha: throw KxuRuntimeError("RGB is not defined.", kSrc, __LINE__);
      case kTypeRgba: adResult = st_GroupAt(zColor, 0); break;
      case kTypeMaterialStrength:
        adResult = st_ScaleRgba(st_GroupAt(zColor, 0), (zColor.adValue[4] + zColor.adValue[5]) * 0.5);
        break;
      case kTypeMaterialRgba: adResult = st_Average(st_GroupAt(zColor, 0), st_GroupAt(zColor, 4)); break;
      default: st_ThrowInvalidType(__LINE__);
    }
    std::copy(adResult.begin(), adResult.end(), adRgba);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxConvertMaterialColorToRgb(const KxmMaterialColorDefinition* pzDefinition, double adRgb[3]) {
  using namespace KfxConvertMaterialColor_cpp;
  constexpr const char* kName = "KfxConvertMaterialColorToRgb";
  try {
    st_CheckPointers(pzDefinition, adRgb, __LINE__);
    if (pzDefinition->iType == kTypeAlpha) st_ThrowNotSupported(__LINE__);
    double adRgba[4];
    KfxConvertMaterialColorToRgba(pzDefinition, adRgba);
    std::copy(adRgba, adRgba + 3, adRgb);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxConvertMaterialColorToAlpha(const KxmMaterialColorDefinition* pzDefinition, double* pdAlpha) {
  using namespace KfxConvertMaterialColor_cpp;
  constexpr const char* kName = "KfxConvertMaterialColorToAlpha";
  try {
    st_CheckPointers(pzDefinition, pdAlpha, __LINE__);
    if (pzDefinition->iType == kTypeAlpha) {
      *pdAlpha = pzDefinition->adValue[0];
      return;
    }
    double adRgba[4];
    KfxConvertMaterialColorToRgba(pzDefinition, adRgba);
    *pdAlpha = adRgba[3];
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxConvertMaterialColorToMaterialStrength(const KxmMaterialColorDefinition* pzDefinition,
                                               double dDefaultStrength3, double dDefaultStrength4,
                                               double dDefaultExponent, double adStrength[9]) {
  using namespace KfxConvertMaterialColor_cpp;
  constexpr const char* kName = "KfxConvertMaterialColorToMaterialStrength";
  try {
    st_CheckPointers(pzDefinition, adStrength, __LINE__);
    const KxmMaterialColorDefinition& zColor = *pzDefinition;
    switch (zColor.iType) {
      case kTypeRgb:
      case kTypeRgba: {
        double adRgba[4];
        KfxConvertMaterialColorToRgba(pzDefinition, adRgba);
        st_PutStrength({adRgba[0], adRgba[1], adRgba[2], adRgba[3]}, 1.0, 1.0, dDefaultStrength3, dDefaultStrength4,
                       dDefaultExponent, adStrength);
        break;
      }
      case kTypeAlpha: st_ThrowNotSupported(__LINE__);
      case kTypeMaterialStrength: std::copy(zColor.adValue, zColor.adValue + 9, adStrength); break;
      case kTypeMaterialRgba: st_MaterialRgbaToStrength(zColor, dDefaultStrength3, dDefaultStrength4, adStrength); break;
      default: st_ThrowInvalidType(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxConvertMaterialColorToMaterialRgba(const KxmMaterialColorDefinition* pzDefinition,
                                           const double* adDefaultGroup3, const double* adDefaultGroup4,
                                           double dDefaultExponent, double adMaterialRgba[17]) {
  using namespace KfxConvertMaterialColor_cpp;
  constexpr const char* kName = "KfxConvertMaterialColorToMaterialRgba";
  try {
    st_CheckPointers(pzDefinition, adMaterialRgba, __LINE__);
    const KxmMaterialColorDefinition& zColor = *pzDefinition;
    switch (zColor.iType) {
      case kTypeRgb:
      case kTypeRgba: {
        if (adDefaultGroup3 == nullptr || adDefaultGroup4 == nullptr) throw KxuRuntimeError("NULL input", kSrc, __LINE__);
        double adRgba[4];
        KfxConvertMaterialColorToRgba(pzDefinition, adRgba);
        std::copy(adRgba, adRgba + 4, adMaterialRgba);
        std::copy(adRgba, adRgba + 4, adMaterialRgba + 4);
        std::copy(adDefaultGroup3, adDefaultGroup3 + 4, adMaterialRgba + 8);
        std::copy(adDefaultGroup4, adDefaultGroup4 + 4, adMaterialRgba + 12);
        adMaterialRgba[16] = dDefaultExponent;
        break;
      }
      case kTypeAlpha: st_ThrowNotSupported(__LINE__);
      case kTypeMaterialStrength: {
        const Group adBase = st_GroupAt(zColor, 0);
        for (int k = 0; k < 4; ++k) {
          const Group adGroup = st_ScaleRgba(adBase, zColor.adValue[4 + k]);
          std::copy(adGroup.begin(), adGroup.end(), adMaterialRgba + 4 * k);
        }
        adMaterialRgba[16] = zColor.adValue[8];
        break;
      }
      case kTypeMaterialRgba: std::copy(zColor.adValue, zColor.adValue + 17, adMaterialRgba); break;
      default: st_ThrowInvalidType(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
