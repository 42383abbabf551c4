// An element's material-colour property as RGB and opacity.
#include "kfc_model/KfxElementColorProperty.h"

#include "kfc_model/KfxConvertMaterialColor.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmMaterialColor.h"
#include "kfc_model/KxmPropertyValue.h"
#include "kfc_utility/KxuException.h"

namespace KfxElementColorProperty_cpp {
constexpr const char* kSrc = "src/kfc_model/KfxElementColorProperty";
constexpr int32_t kTypeRgb = 1;
constexpr int32_t kTypeAlpha = 2;

bool st_GetElementMaterialColorRgbaProperty(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement,
                                            int32_t iMeaningCode, double* adRgb, bool* pbRgbSet, double* pdOpacity,
                                            bool* pbOpacitySet) {
  using namespace kfc;
  constexpr const char* kName = "st_GetElementMaterialColorRgbaProperty";
  try {
    if (pzElement.IsNull()) throw KxuRuntimeError("NULL pointer", kSrc, __LINE__);
    KxmPropertyValue zValue;
    if (!pzElement->GetProperty(iMeaningCode, &zValue)) return false;
    const KxmMaterialColor* const pzColor = zValue.GetColor();
    if (pzColor == nullptr) throw KxuRuntimeError("pzColor != NULL", kSrc, __LINE__);
    const KxmMaterialColorDefinition& zDefinition = pzColor->GetDefinition();
    if (zDefinition.iType == kTypeAlpha) {
      if (pbRgbSet != nullptr) *pbRgbSet = false;
      if (pdOpacity != nullptr) *pdOpacity = zDefinition.adValue[0];
      if (pbOpacitySet != nullptr) *pbOpacitySet = true;
      return true;
    }
    double adRgba[4];
    KfxConvertMaterialColorToRgba(&zDefinition, adRgba);
    if (adRgb != nullptr) {
      for (int i = 0; i < 3; ++i) adRgb[i] = adRgba[i];
    }
    if (pbRgbSet != nullptr) *pbRgbSet = true;
    const bool bOpacity = zDefinition.iType != kTypeRgb;
    if (bOpacity && pdOpacity != nullptr) *pdOpacity = adRgba[3];
    if (pbOpacitySet != nullptr) *pbOpacitySet = bOpacity;
    return true;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}
}  // namespace KfxElementColorProperty_cpp

namespace kfc {

bool KfxGetElementMaterialColorRgbaProperty(const KxmSmartPtr<KxmElement>& pzElement, int32_t iMeaningCode,
                                            double* adRgb, bool* pbRgbSet, double* pdOpacity, bool* pbOpacitySet) {
  using namespace KfxElementColorProperty_cpp;
  constexpr const char* kName = "KfxGetElementMaterialColorRgbaProperty";
  try {
    // The caller's reference may be the last one; this keeps the element for the call.
    const KxmSmartPtr<KxmElement> pzHeld(pzElement);
    return st_GetElementMaterialColorRgbaProperty(pzHeld, iMeaningCode, adRgb, pbRgbSet, pdOpacity, pbOpacitySet);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KfxGetElementMaterialColorRgbaProperty(const KxmSmartPtr<KxmElement>& pzElement, const KxmPropertyKey& zKey,
                                            double* adRgb, bool* pbRgbSet, double* pdOpacity, bool* pbOpacitySet) {
  using namespace KfxElementColorProperty_cpp;
  constexpr const char* kName = "KfxGetElementMaterialColorRgbaProperty";
  try {
    const KxmSmartPtr<KxmElement> pzHeld(pzElement);
    if (pzHeld.IsNull()) throw KxuRuntimeError("NULL pointer", kSrc, __LINE__);
    const int32_t iMeaningCode = pzHeld->GetMeaningCode(zKey);
    return st_GetElementMaterialColorRgbaProperty(pzHeld, iMeaningCode, adRgb, pbRgbSet, pdOpacity, pbOpacitySet);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
