// Colours between the two element forms.
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"

#include <initializer_list>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_utility/KxuException.h"
#include "zuk_list/ConvertIdToRgb.h"
#include "zuk_list/ax_ConvertMaterialColor.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ConvertYrf2ColorIdToMaterialColor_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_ConvertYrf2ColorIdToMaterialColor";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int32_t kKindRgb = 1;
constexpr int32_t kKindDefault = 2;
constexpr int32_t kKindRgba = 3;
constexpr int32_t kFullPercent = 100;
constexpr int32_t kFirstEncodedId = 100;
constexpr int32_t kComponentBase = 101;

double st_Fraction(int32_t iPercent) { return iPercent * 0.01; }

bool st_IsPercent(int32_t iValue) { return iValue >= 0 && iValue <= kFullPercent; }

kfc::KxmMaterialColorDefinition st_Color(int32_t iKind, std::initializer_list<double> lstValues) {
  kfc::KxmMaterialColorDefinition zColor{};
  zColor.iType = iKind;
  int i = 0;
  for (const double dValue : lstValues) zColor.adValue[i++] = dValue;
  return zColor;
}

using Compare = bool (*)(const kfc::KxmMaterialColorDefinition*, const kfc::KxmMaterialColorDefinition*);

int st_Compare(const char* acName, Compare pfCompare, const kfc::KxmMaterialColorDefinition& zColorA,
               const kfc::KxmMaterialColorDefinition& zColorB, int32_t* pbEqual) {
  try {
    if (!(pbEqual != 0)) throw kfc::KxuRuntimeError("pbEqual != 0", kSrc, __LINE__);
    *pbEqual = pfCompare(&zColorA, &zColorB) ? 1 : 0;
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}
}  // namespace ax_ConvertYrf2ColorIdToMaterialColor_cpp

int ax_ConvertYrf2ColorIdToMaterialColor(int32_t iColorId, int32_t iTransparency,
                                         kfc::KxmMaterialColorDefinition* pzColor) {
  using namespace ax_ConvertYrf2ColorIdToMaterialColor_cpp;
  constexpr const char* kName = "ax_ConvertYrf2ColorIdToMaterialColor";
  if (pzColor == nullptr) {
    ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  if (!st_IsPercent(iTransparency)) {
    ax_ReportError(kName, 2, "invalid transparency", kSrc, __LINE__);
    return 2;
  }
  const double dOpacity = st_Fraction(kFullPercent - iTransparency);
  *pzColor = st_Color(kKindDefault, {dOpacity});
  if (iColorId < 0) return 0;
  int32_t aiRgb[3];
  if (ConvertIdToRgb(iColorId, aiRgb) != 0) {
    ax_ReportError(kName, -1, "ConvertIdToRgb", kSrc, __LINE__);
    return -1;
  }
  *pzColor = st_Color(kKindRgba, {st_Fraction(aiRgb[0]), st_Fraction(aiRgb[1]), st_Fraction(aiRgb[2]), dOpacity});
  return 0;
}

int ax_ConvertYrf2ColorIdToMaterialColorRgb(int32_t iColorId, kfc::KxmMaterialColorDefinition* pzColor) {
  using namespace ax_ConvertYrf2ColorIdToMaterialColor_cpp;
  if (pzColor == nullptr) {
    ax_ReportError("ax_ConvertYrf2ColorIdToMaterialColorRgb", 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  int32_t aiRgb[3];
  if (iColorId < 0 || ConvertIdToRgb(iColorId, aiRgb) != 0) return -1;
  *pzColor = st_Color(kKindRgb, {st_Fraction(aiRgb[0]), st_Fraction(aiRgb[1]), st_Fraction(aiRgb[2])});
  return 0;
}

int ax_GetDefaultMaterialColor(kfc::KxmMaterialColorDefinition* pzColor) {
  using namespace ax_ConvertYrf2ColorIdToMaterialColor_cpp;
  if (pzColor == nullptr) {
    ax_ReportError("ax_GetDefaultMaterialColor", 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  ax_ConvertYrf2ColorIdToMaterialColor(-1, 0, pzColor);
  return 0;
}

int ax_IsDefaultMaterialColor(const kfc::KxmMaterialColorDefinition& zColor, int32_t* pbDefault, int32_t* pbOpaque) {
  using namespace ax_ConvertYrf2ColorIdToMaterialColor_cpp;
  constexpr const char* kName = "ax_IsDefaultMaterialColor";
  if (pbDefault == nullptr || pbOpaque == nullptr) {
    ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  *pbDefault = 0;
  *pbOpaque = 0;
  int32_t iColorId = -1;
  if (ax_ConvertMaterialColorToYrf2ColorId(zColor, &iColorId) != 0) {
    ax_ReportError(kName, 11, "ax_ConvertMaterialColorToYrf2ColorId", kSrc, __LINE__);
    return 11;
  }
  if (iColorId < 0) *pbDefault = 1;
  int32_t iTransparency = 0;
  if (ax_ConvertMaterialColorToYrf2Transparency(zColor, &iTransparency) != 0) {
    ax_ReportError(kName, 12, "ax_ConvertMaterialColorToYrf2Transparency", kSrc, __LINE__);
    return 12;
  }
  if (iTransparency == 0) *pbOpaque = 1;
  return 0;
}

int ax_IsEqualMaterialColor(const kfc::KxmMaterialColorDefinition& zColorA,
                            const kfc::KxmMaterialColorDefinition& zColorB, int32_t* pbEqual) {
  return ax_ConvertYrf2ColorIdToMaterialColor_cpp::st_Compare("ax_IsEqualMaterialColor", kfc::KfxIsEqualMaterialColor,
                                                              zColorA, zColorB, pbEqual);
}

int ax_IsEqualRgbColor(const kfc::KxmMaterialColorDefinition& zColorA, const kfc::KxmMaterialColorDefinition& zColorB,
                       int32_t* pbEqual) {
  return ax_ConvertYrf2ColorIdToMaterialColor_cpp::st_Compare("ax_IsEqualRgbColor", kfc::KfxIsEqualRgbColor, zColorA,
                                                              zColorB, pbEqual);
}

int ax_IsEqualTransparency(const kfc::KxmMaterialColorDefinition& zColorA,
                           const kfc::KxmMaterialColorDefinition& zColorB, int32_t* pbEqual) {
  return ax_ConvertYrf2ColorIdToMaterialColor_cpp::st_Compare(
      "ax_IsEqualTransparency", kfc::KfxIsEqualMaterialColorAlpha, zColorA, zColorB, pbEqual);
}

int ConvertRgb100ToId(int32_t iRed, int32_t iGreen, int32_t iBlue, int32_t* piColorId) {
  using namespace ax_ConvertYrf2ColorIdToMaterialColor_cpp;
  if (piColorId == nullptr) {
    ax_ReportError("ConvertRgb100ToId", 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  *piColorId = -1;
  if (!st_IsPercent(iRed) || !st_IsPercent(iGreen) || !st_IsPercent(iBlue)) return 1;
  *piColorId = kFirstEncodedId + iRed * kComponentBase * kComponentBase + iGreen * kComponentBase + iBlue;
  return 0;
}
