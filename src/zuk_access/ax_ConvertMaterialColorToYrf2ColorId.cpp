#include "zuk_access/ax_ConvertMaterialColorToYrf2ColorId.h"

#include <cmath>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KfxConvertMaterialColor.h"
#include "kfc_utility/KxuException.h"

namespace ax_ConvertMaterialColorToYrf2ColorId_cpp {
constexpr int32_t kDefaultColorKind = 2;
constexpr int32_t kFirstEncodedId = 100;
constexpr int32_t kComponentBase = 101;

// Percent of a fraction, rounded half up; -1 for a fraction outside 0..1 or
// not finite, which the encoder refuses rather than casting an undefined value.
int32_t st_Percent(double dFraction) {
  if (!(dFraction >= 0.0 && dFraction <= 1.0)) return -1;
  return static_cast<int32_t>(std::trunc(dFraction * 100.0 + 0.5));
}
}  // namespace ax_ConvertMaterialColorToYrf2ColorId_cpp

int ax_ConvertMaterialColorToYrf2ColorId(kfc::KxmMaterialColorDefinition zColor, int32_t* piColorId) {
  using namespace ax_ConvertMaterialColorToYrf2ColorId_cpp;
  constexpr const char* kName = "ax_ConvertMaterialColorToYrf2ColorId";
  if (piColorId == nullptr) {
    erPush(kName, 1, "NULL input");
    return 1;
  }
  *piColorId = -1;
  if (zColor.iType == kDefaultColorKind) return 0;
  double adRgb[3] = {0.0, 0.0, 0.0};
  try {
    kfc::KfxConvertMaterialColorToRgb(&zColor, adRgb);
  } catch (...) {
    erPush(kName, 2, "ax_ConvertMaterialColorToRgb");
    return 2;
  }
  const int32_t iRed = st_Percent(adRgb[0]), iGreen = st_Percent(adRgb[1]), iBlue = st_Percent(adRgb[2]);
  if (iRed < 0 || iGreen < 0 || iBlue < 0) return 0;
  *piColorId = (iRed * kComponentBase + iGreen) * kComponentBase + iBlue + kFirstEncodedId;
  return 0;
}

int ax_ConvertMaterialColorToYrf2Transparency(kfc::KxmMaterialColorDefinition zColor, int32_t* piTransparency) {
  using namespace ax_ConvertMaterialColorToYrf2ColorId_cpp;
  constexpr const char* kName = "ax_ConvertMaterialColorToYrf2Transparency";
  if (piTransparency == nullptr) {
    erPush(kName, 1, "NULL input");
    return 1;
  }
  double dAlpha = 1.0;
  try {
    kfc::KfxConvertMaterialColorToAlpha(&zColor, &dAlpha);
  } catch (...) {
    dAlpha = -1.0;
  }
  const int32_t iOpacity = st_Percent(dAlpha);
  if (iOpacity < 0) {
    erPush(kName, 2, "ax_ConvertMaterialColorToAlpha");
    return 2;
  }
  *piTransparency = 100 - iOpacity;
  return 0;
}
