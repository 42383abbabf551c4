// The material colour instance and its text form.
#include "kfc_model/KxmMaterialColor.h"

#include <cmath>
#include <cstdio>

#include "kfc_model/KfxConvertMaterialColor.h"
#include "kfc_model/KxmArchive.h"

#include "kfc_utility/KxuAutoRestoreLocale.h"
#include "kfc_utility/KxuException.h"

namespace KxmMaterialColor_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmMaterialColor";
// "%.17G " of a double: sign, 17 digits, point, exponent, space and the end.
constexpr int kNumberTextSize = 40;

constexpr double kTolerance = 1e-12;

int32_t st_GetValueCount(int32_t iType) { return kfc::KfxGetMaterialColorValueCount(iType); }

// Both of one of the two kinds.
bool st_BothOf(const kfc::KxmMaterialColorDefinition* pzLeft, const kfc::KxmMaterialColorDefinition* pzRight,
               int32_t iKindA, int32_t iKindB) {
  const auto bOf = [&](int32_t iType) { return iType == iKindA || iType == iKindB; };
  return bOf(pzLeft->iType) && bOf(pzRight->iType);
}

void st_CheckInput(const void* p) {
  if (p == nullptr) throw kfc::KxuRuntimeError("NULL input", kSrc, __LINE__);
}
}  // namespace KxmMaterialColor_cpp

namespace kfc {

KxmMaterialColor::KxmMaterialColor(const KxmMaterialColorDefinition& zDefinition) : m_zDefinition(zDefinition) {}

KxmMaterialColor::~KxmMaterialColor() = default;

int32_t KfxGetMaterialColorValueCount(int32_t iType) {
  switch (iType) {
    case 1: return 3;
    case 2: return 1;
    case 3: return 4;
    case 4: return 9;
    case 5: return 17;
    default: return 0;
  }
}

double KfxGetMaterialColorHashKey(const KxmMaterialColorDefinition* pzDefinition) {
  using namespace KxmMaterialColor_cpp;
  try {
    st_CheckInput(pzDefinition);
    double dOffset = 0;
    switch (pzDefinition->iType) {
      case 1: dOffset = 0; break;
      case 2: dOffset = 4; break;
      case 3: dOffset = 6; break;
      case 4: dOffset = 11; break;
      case 5: dOffset = 21; break;
      default: return -1;
    }
    double dKey = 0;
    const int32_t nValues = st_GetValueCount(pzDefinition->iType);
    for (int32_t i = 0; i < nValues; ++i) dKey += pzDefinition->adValue[i];
    return dKey + dOffset;
  }
  KXU_CATCH_RETHROW("KfxGetMaterialColorHashKey", kSrc)
}

bool KfxIsEqualMaterialColor(const KxmMaterialColorDefinition* pzLeft, const KxmMaterialColorDefinition* pzRight) {
  using namespace KxmMaterialColor_cpp;
  try {
    st_CheckInput(pzLeft);
    st_CheckInput(pzRight);
    if (pzLeft->iType != pzRight->iType) return false;
    const int32_t nValues = st_GetValueCount(pzLeft->iType);
    if (nValues == 0) return false;
    for (int32_t i = 0; i < nValues; ++i)
      if (std::fabs(pzLeft->adValue[i] - pzRight->adValue[i]) > kTolerance) return false;
    return true;
  }
  KXU_CATCH_RETHROW("KfxIsEqualMaterialColor", kSrc)
}

bool KfxIsEqualMaterialColorAlpha(const KxmMaterialColorDefinition* pzLeft,
                                  const KxmMaterialColorDefinition* pzRight) {
  using namespace KxmMaterialColor_cpp;
  try {
    st_CheckInput(pzLeft);
    st_CheckInput(pzRight);
    if (!st_BothOf(pzLeft, pzRight, 2, 3)) return false;
    double dLeft = 0;
    double dRight = 0;
    KfxConvertMaterialColorToAlpha(pzLeft, &dLeft);
    KfxConvertMaterialColorToAlpha(pzRight, &dRight);
    return std::fabs(dLeft - dRight) <= kTolerance;
  }
  KXU_CATCH_RETHROW("KfxIsEqualMaterialColorAlpha", kSrc)
}

bool KfxIsEqualRgbColor(const KxmMaterialColorDefinition* pzLeft, const KxmMaterialColorDefinition* pzRight) {
  using namespace KxmMaterialColor_cpp;
  try {
    st_CheckInput(pzLeft);
    st_CheckInput(pzRight);
    if (!st_BothOf(pzLeft, pzRight, 1, 3)) return false;
    double adLeft[3] = {};
    double adRight[3] = {};
    KfxConvertMaterialColorToRgb(pzLeft, adLeft);
    KfxConvertMaterialColorToRgb(pzRight, adRight);
    for (int i = 0; i < 3; ++i)
      if (std::fabs(adLeft[i] - adRight[i]) > kTolerance) return false;
    return true;
  }
  KXU_CATCH_RETHROW("KfxIsEqualRgbColor", kSrc)
}

void KfxSerializeMaterialColorDefinition(KxmArchive& ar, KxmMaterialColorDefinition& zDefinition) {
  using namespace KxmMaterialColor_cpp;
  try {
    if (ar.IsStoring()) {
      ar.WriteCompactCount(static_cast<uint32_t>(zDefinition.iType));
      const int32_t nValues = st_GetValueCount(zDefinition.iType);
      for (int32_t i = 0; i < nValues; ++i) ar.WriteValue<double>(zDefinition.adValue[i]);
      return;
    }
    KxmMaterialColorDefinition zRead{};
    const uint32_t nType = ar.ReadCompactCount();
    const int32_t nValues = nType <= 5 ? st_GetValueCount(static_cast<int32_t>(nType)) : 0;
    if (!(nValues > 0)) throw KxuRuntimeError("nValues > 0", kSrc, __LINE__);
    zRead.iType = static_cast<int32_t>(nType);
    for (int32_t i = 0; i < nValues; ++i) zRead.adValue[i] = ar.ReadValue<double>();
    zDefinition = zRead;
  }
  KXU_CATCH_RETHROW("KfxSerializeMaterialColorDefinition", kSrc)
}

std::string KxmMaterialColor::GetDefinitionAsText() const {
  using namespace KxmMaterialColor_cpp;
  constexpr const char* kName = "KxmMaterialColor::GetDefinitionAsText";
  try {
    const int32_t nValues = st_GetValueCount(m_zDefinition.iType);
    if (nValues == 0) return std::string();
    const KxuAutoRestoreLocale zLocale;  // the text is read back with '.' decimals
    std::string strText = std::to_string(m_zDefinition.iType) + ":";
    char acNumber[kNumberTextSize];
    for (int32_t i = 0; i < nValues; ++i) {
      std::snprintf(acNumber, sizeof(acNumber), "%.17G ", m_zDefinition.adValue[i]);
      strText += acNumber;
    }
    return strText;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
