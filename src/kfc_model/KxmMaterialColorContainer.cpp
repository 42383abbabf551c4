// The material colour table: normalising, look-up within the tolerance, the
// text form parser and the table entries.
#include "kfc_model/KxmMaterialColorContainer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "kfc_utility/KxuAutoRestoreLocale.h"
#include "kfc_utility/KxuException.h"

namespace KxmMaterialColorContainer_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmMaterialColor";
constexpr double kTolerance = 1e-12;
constexpr double kMaxExponent = 128;
// The longest text accepted is one character shorter than this.
constexpr std::size_t kTextBufferSize = 427;

double st_Clamp(double dValue, double dMin, double dMax) {
  if (dValue < dMin) return dMin;
  if (dValue > dMax) return dMax;
  return dValue;
}

// The checked clamp of the alpha and RGBA colours; whether the value lay
// outside is not needed by anyone.
double st_ClampChecked(double dValue, double dMin, double dMax) {
  if (!(dMin < dMax)) throw kfc::KxuRuntimeError("dMin < dMax", kSrc, __LINE__);
  return st_Clamp(dValue, dMin, dMax);
}

using ColorMap = std::multimap<double, const kfc::KxmMaterialColor*>;

// The closest colour whose values all lie within the tolerance of the
// definition's, or null; the first in key order among equally close ones.
const kfc::KxmMaterialColor* st_FindColorInTable(const ColorMap& mapColors,
                                                 const kfc::KxmMaterialColorDefinition& zDefinition) {
  try {
    const double dKey = kfc::KfxGetMaterialColorHashKey(&zDefinition);
    const int32_t nValues = kfc::KfxGetMaterialColorValueCount(zDefinition.iType);
    const kfc::KxmMaterialColor* pzBest = nullptr;
    double dBest = 0;
    const auto itEnd = mapColors.upper_bound(dKey + 4 * kTolerance);
    for (auto it = mapColors.lower_bound(dKey - 4 * kTolerance); it != itEnd; ++it) {
      const kfc::KxmMaterialColorDefinition& zCandidate = it->second->GetDefinition();
      double dDistance = 0;
      bool bWithin = true;
      for (int32_t i = 0; i < nValues && bWithin; ++i) {
        const double dDifference = std::fabs(zCandidate.adValue[i] - zDefinition.adValue[i]);
        bWithin = dDifference <= kTolerance;
        dDistance += dDifference;
      }
      if (bWithin && (pzBest == nullptr || dDistance < dBest)) {
        pzBest = it->second;
        dBest = dDistance;
      }
    }
    return pzBest;
  }
  KXU_CATCH_RETHROW("st_FindColorInTable", kSrc)
}

kfc::KxmMaterialColorDefinition st_Definition(int32_t iType, const double* adValue) {
  kfc::KxmMaterialColorDefinition zDefinition{};
  zDefinition.iType = iType;
  const int32_t nValues = kfc::KfxGetMaterialColorValueCount(iType);
  for (int32_t i = 0; i < nValues; ++i) zDefinition.adValue[i] = adValue[i];
  return zDefinition;
}

void st_CheckRead(int nRead, int nNeeded, const char* pcText) {
  if (nRead < nNeeded) throw kfc::KxuRuntimeError(pcText, kSrc, __LINE__);
}
}  // namespace KxmMaterialColorContainer_cpp

namespace kfc {

KxmMaterialColorContainer::KxmMaterialColorContainer() = default;

KxmMaterialColorContainer::~KxmMaterialColorContainer() = default;

const KxmMaterialColor* KxmMaterialColorContainer::GetInstanceForNormalized(
    const KxmMaterialColorDefinition& zDefinition) {
  using namespace KxmMaterialColorContainer_cpp;
  const KxmMaterialColor* const pzFound = st_FindColorInTable(m_mapColors, zDefinition);
  if (pzFound != nullptr) return pzFound;
  m_vecOwnedColors.push_back(std::make_unique<KxmMaterialColor>(zDefinition));
  const KxmMaterialColor* const pzNew = m_vecOwnedColors.back().get();
  InsertColorInTable(pzNew);
  return pzNew;
}

const KxmMaterialColor* KxmMaterialColorContainer::GetInstanceForRGB(double dRed, double dGreen, double dBlue) {
  using namespace KxmMaterialColorContainer_cpp;
  try {
    const double adValue[3] = {st_Clamp(dRed, 0, 1), st_Clamp(dGreen, 0, 1), st_Clamp(dBlue, 0, 1)};
    return GetInstanceForNormalized(st_Definition(1, adValue));
  }
  KXU_CATCH_RETHROW("KxmMaterialColorContainer::GetInstanceForRGB", kSrc)
}

const KxmMaterialColor* KxmMaterialColorContainer::GetInstanceForAlpha(double dAlpha) {
  using namespace KxmMaterialColorContainer_cpp;
  try {
    const double adValue[1] = {st_ClampChecked(dAlpha, 0, 1)};
    return GetInstanceForNormalized(st_Definition(2, adValue));
  }
  KXU_CATCH_RETHROW("KxmMaterialColorContainer::GetInstanceForAlpha", kSrc)
}

const KxmMaterialColor* KxmMaterialColorContainer::GetInstanceForRGBA(double dRed, double dGreen, double dBlue,
                                                                      double dAlpha) {
  using namespace KxmMaterialColorContainer_cpp;
  try {
    const double adValue[4] = {st_ClampChecked(dRed, 0, 1), st_ClampChecked(dGreen, 0, 1),
                               st_ClampChecked(dBlue, 0, 1), st_ClampChecked(dAlpha, 0, 1)};
    return GetInstanceForNormalized(st_Definition(3, adValue));
  }
  KXU_CATCH_RETHROW("KxmMaterialColorContainer::GetInstanceForRGBA", kSrc)
}

const KxmMaterialColor* KxmMaterialColorContainer::GetInstanceForMaterialStrength(const double adValue[9]) {
  using namespace KxmMaterialColorContainer_cpp;
  try {
    if (adValue == nullptr) throw KxuRuntimeError("NULL input", kSrc, __LINE__);
    double adNormal[9];
    for (int i = 0; i < 8; ++i) adNormal[i] = st_Clamp(adValue[i], 0, 1);
    adNormal[8] = st_Clamp(adValue[8], 0, kMaxExponent);
    return GetInstanceForNormalized(st_Definition(4, adNormal));
  }
  KXU_CATCH_RETHROW("KxmMaterialColorContainer::GetInstanceForMaterialStrength", kSrc)
}

const KxmMaterialColor* KxmMaterialColorContainer::GetInstanceForMaterialRGBA(const double adValue[17]) {
  using namespace KxmMaterialColorContainer_cpp;
  try {
    if (adValue == nullptr) throw KxuRuntimeError("NULL input", kSrc, __LINE__);
    double adNormal[17];
    for (int i = 0; i < 16; ++i) adNormal[i] = st_Clamp(adValue[i], 0, 1);
    adNormal[16] = st_Clamp(adValue[16], 0, kMaxExponent);
    return GetInstanceForNormalized(st_Definition(5, adNormal));
  }
  KXU_CATCH_RETHROW("KxmMaterialColorContainer::GetInstanceForMaterialRGBA", kSrc)
}

const KxmMaterialColor* KxmMaterialColorContainer::GetInstanceFor(const KxmMaterialColorDefinition* pzDefinition) {
  using namespace KxmMaterialColorContainer_cpp;
  try {
    if (pzDefinition == nullptr) throw KxuRuntimeError("NULL input", kSrc, __LINE__);
    const double* const ad = pzDefinition->adValue;
    switch (pzDefinition->iType) {
      case 1: return GetInstanceForRGB(ad[0], ad[1], ad[2]);
      case 2: return GetInstanceForAlpha(ad[0]);
      case 3: return GetInstanceForRGBA(ad[0], ad[1], ad[2], ad[3]);
      case 4: return GetInstanceForMaterialStrength(ad);
      case 5: return GetInstanceForMaterialRGBA(ad);
      default: return nullptr;
    }
  }
  KXU_CATCH_RETHROW("KxmMaterialColorContainer::GetInstanceFor", kSrc)
}

const KxmMaterialColor* KxmMaterialColorContainer::GetInstanceByText(const std::string& strValue) {
  using namespace KxmMaterialColorContainer_cpp;
  try {
    if (!(strValue.size() < kTextBufferSize))
      throw KxuRuntimeError("strValue.size() < sizeof(acBuffer)", kSrc, __LINE__);
    const std::size_t nColon = strValue.find(':');
    if (nColon == std::string::npos) throw KxuRuntimeError("pcEndOfHeader != NULL", kSrc, __LINE__);
    const std::string strHeader = strValue.substr(0, nColon);
    const std::string strBody = strValue.substr(nColon + 1);
    const KxuAutoRestoreLocale zLocale;  // '.' decimals whatever the user's locale
    const long iType = std::strtol(strHeader.c_str(), nullptr, 10);
    const char* const pc = strBody.c_str();
    double a[17] = {};
    int nRead = 0;
    switch (iType) {
      case 1:
        nRead = std::sscanf(pc, "%lg%lg%lg", &a[0], &a[1], &a[2]);
        st_CheckRead(nRead, 3, "nRead == NUM_VALUE_RGB");
        return GetInstanceForRGB(a[0], a[1], a[2]);
      case 2:
        nRead = std::sscanf(pc, "%lg", &a[0]);
        st_CheckRead(nRead, 1, "nRead == 1");
        return GetInstanceForAlpha(a[0]);
      case 3:
        nRead = std::sscanf(pc, "%lg%lg%lg%lg", &a[0], &a[1], &a[2], &a[3]);
        st_CheckRead(nRead, 4, "nRead == NUM_VALUE_RGBA");
        return GetInstanceForRGBA(a[0], a[1], a[2], a[3]);
      case 4:
        nRead = std::sscanf(pc, "%lg%lg%lg%lg%lg%lg%lg%lg%lg", &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6],
                            &a[7], &a[8]);
        st_CheckRead(nRead, 9, "nRead == NUM_VALUE_MAT_STRENGTH");
        return GetInstanceForMaterialStrength(a);
      case 5:
        nRead = std::sscanf(pc, "%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg", &a[0], &a[1], &a[2], &a[3],
                            &a[4], &a[5], &a[6], &a[7], &a[8], &a[9], &a[10], &a[11], &a[12], &a[13], &a[14], &a[15],
                            &a[16]);
        st_CheckRead(nRead, 17, "nRead == NUM_VALUE_MAT_RGBA");
        return GetInstanceForMaterialRGBA(a);
      default:
        return nullptr;
    }
  }
  KXU_CATCH_RETHROW("KxmMaterialColorContainer::GetInstanceByText", kSrc)
}

int32_t KxmMaterialColorContainer::GetAllInstance(std::vector<const KxmMaterialColor*>* pvecColors) const {
  using namespace KxmMaterialColorContainer_cpp;
  try {
    const int32_t nColors = static_cast<int32_t>(m_mapColors.size());
    if (pvecColors != nullptr) {
      pvecColors->clear();
      pvecColors->reserve(m_mapColors.size());
      for (const auto& zEntry : m_mapColors) pvecColors->push_back(zEntry.second);
    }
    return nColors;
  }
  KXU_CATCH_RETHROW("KxmMaterialColorContainer::GetAllInstance", kSrc)
}

void KxmMaterialColorContainer::InsertColorInTable(const KxmMaterialColor* pzColor) {
  using namespace KxmMaterialColorContainer_cpp;
  try {
    if (pzColor == nullptr) throw KxuRuntimeError("NULL input", kSrc, __LINE__);
    // A multimap puts an equal key after those already there.
    m_mapColors.emplace(KfxGetMaterialColorHashKey(&pzColor->GetDefinition()), pzColor);
  }
  KXU_CATCH_RETHROW("KxmMaterialColorContainer::InsertColorInTable", kSrc)
}

int32_t KxmMaterialColorContainer::RemoveColorFromTable(const KxmMaterialColor* pzColor) {
  using namespace KxmMaterialColorContainer_cpp;
  try {
    if (pzColor == nullptr) throw KxuRuntimeError("NULL input", kSrc, __LINE__);
    const double dKey = KfxGetMaterialColorHashKey(&pzColor->GetDefinition());
    if (dKey < 0) return 2;
    const auto zRange = m_mapColors.equal_range(dKey);
    for (auto it = zRange.first; it != zRange.second; ++it) {
      if (it->second != pzColor) continue;
      m_mapColors.erase(it);
      return 0;
    }
    return 3;
  }
  KXU_CATCH_RETHROW("KxmMaterialColorContainer::RemoveColorFromTable", kSrc)
}

}  // namespace kfc
