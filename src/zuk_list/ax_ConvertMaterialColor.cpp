// A material colour as the neutral file's colour id and transparency, and in
// the data model's other colour forms.
#include "zuk_list/ax_ConvertMaterialColor.h"

#include <cmath>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KfxConvertMaterialColor.h"
#include "kfc_utility/KxuException.h"
#include "zuk_list/ax_ConvertMaterialColorToRgb.h"

namespace ax_ConvertMaterialColor_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_ConvertMaterialColor";
constexpr const char* kNullInput = "NULL input";
// The default colour holds an opacity only.
constexpr int32_t kDefaultColorKind = 2;
constexpr int32_t kFullPercent = 100;
constexpr int32_t kFirstEncodedId = 100;
constexpr int32_t kComponentBase = 101;

// Rounds half up; only for fractions already known to lie in 0..1.
int32_t st_Percent(double dFraction) { return static_cast<int32_t>(std::trunc(dFraction * 100.0 + 0.5)); }

// A fraction outside 0..1 would encode into a neighbouring colour's digits (or
// be undefined for a NaN): such a colour has no id.
bool st_IsFraction(double dValue) { return dValue >= 0.0 && dValue <= 1.0; }
}  // namespace ax_ConvertMaterialColor_cpp

int ax_ConvertMaterialColorToYrf2ColorId(kfc::KxmMaterialColorDefinition zColor, int32_t* piColorId) {
  using namespace ax_ConvertMaterialColor_cpp;
  constexpr const char* kName = "ax_ConvertMaterialColorToYrf2ColorId";
  if (piColorId == nullptr) return erPushCode(kName, 1, kNullInput);
  if (zColor.iType == kDefaultColorKind) {
    *piColorId = -1;
    return 0;
  }
  double adRgb[3] = {0.0, 0.0, 0.0};
  if (ax_ConvertMaterialColorToRgb(zColor, adRgb) != 0) return erPushCode(kName, 2, "ax_ConvertMaterialColorToRgb");
  *piColorId = -1;
  for (const double dFraction : adRgb)
    if (!st_IsFraction(dFraction)) return 0;
  *piColorId = (st_Percent(adRgb[0]) * kComponentBase + st_Percent(adRgb[1])) * kComponentBase +
               st_Percent(adRgb[2]) + kFirstEncodedId;
  return 0;
}

int ax_ConvertMaterialColorToYrf2Transparency(kfc::KxmMaterialColorDefinition zColor, int32_t* piTransparency) {
  using namespace ax_ConvertMaterialColor_cpp;
  constexpr const char* kName = "ax_ConvertMaterialColorToYrf2Transparency";
  if (piTransparency == nullptr) return erPushCode(kName, 1, kNullInput);
  double dAlpha = 1.0;
  if (ax_ConvertMaterialColorToAlpha(zColor, &dAlpha) != 0)
    return erPushCode(kName, 2, "ax_ConvertMaterialColorToAlpha");
  *piTransparency = kFullPercent - static_cast<int32_t>(std::trunc(dAlpha * 100.0 + 0.5));
  return 0;
}

int ax_ConvertMaterialColorToRgba(kfc::KxmMaterialColorDefinition zColor, double adRgba[4]) {
  using namespace ax_ConvertMaterialColor_cpp;
  try {
    kfc::KfxConvertMaterialColorToRgba(&zColor, adRgba);
    return 0;
  }
  KXU_CATCH_STATUS("ax_ConvertMaterialColorToRgba", kSrc)
}

int ax_ConvertMaterialColorToMaterialRgba(kfc::KxmMaterialColorDefinition zColor, const double adDefaultGroup3[4],
                                          const double adDefaultGroup4[4], double dDefaultExponent,
                                          double adMaterialRgba[17]) {
  using namespace ax_ConvertMaterialColor_cpp;
  try {
    kfc::KfxConvertMaterialColorToMaterialRgba(&zColor, adDefaultGroup3, adDefaultGroup4, dDefaultExponent,
                                               adMaterialRgba);
    return 0;
  }
  KXU_CATCH_STATUS("ax_ConvertMaterialColorToMaterialRgba", kSrc)
}

int ax_ConvertMaterialColorToMaterialStrength(kfc::KxmMaterialColorDefinition zColor, double dDefaultStrength3,
                                              double dDefaultStrength4, double dDefaultExponent,
                                              double adStrength[9]) {
  using namespace ax_ConvertMaterialColor_cpp;
  try {
    kfc::KfxConvertMaterialColorToMaterialStrength(&zColor, dDefaultStrength3, dDefaultStrength4, dDefaultExponent,
                                                   adStrength);
    return 0;
  }
  KXU_CATCH_STATUS("ax_ConvertMaterialColorToMaterialStrength", kSrc)
}
