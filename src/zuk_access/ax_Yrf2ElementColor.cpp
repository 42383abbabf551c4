// The bridge between an element's material colour and the version-2 colour id
// and transparency.
#include "zuk_access/ax_Yrf2ElementColor.h"

#include "kfc_model/KxmMaterialColor.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "zuk_list/ax_ConvertMaterialColor.h"
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"

namespace ax_Yrf2ElementColor_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_Yrf2ElementColor";
constexpr const char* kColorKey = "$Color";

int32_t st_ColorId(const kfc::KxmMaterialColorDefinition& zColor) {
  int32_t iColorId = -1;
  if (ax_ConvertMaterialColorToYrf2ColorId(zColor, &iColorId) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_ConvertMaterialColorToYrf2ColorId", kSrc, __LINE__);
  return iColorId;
}

int32_t st_Transparency(const kfc::KxmMaterialColorDefinition& zColor) {
  int32_t iTransparency = 0;
  if (ax_ConvertMaterialColorToYrf2Transparency(zColor, &iTransparency) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_ConvertMaterialColorToYrf2Transparency", kSrc, __LINE__);
  return iTransparency;
}
}  // namespace ax_Yrf2ElementColor_cpp

int ax_GetYrf2ColorIdAndTransparencyFromKfcElement(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement,
                                                   int32_t* piColorId, int32_t* piTransparency) {
  using namespace ax_Yrf2ElementColor_cpp;
  try {
    if (pzElement.IsNull() || (piColorId == nullptr && piTransparency == nullptr))
      throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    const kfc::KxmMaterialColor* pzColor = nullptr;
    if (!pzElement->GetMaterialColorProperty(kColorKey, &pzColor) || pzColor == nullptr) {
      if (piColorId != nullptr) *piColorId = -1;
      if (piTransparency != nullptr) *piTransparency = 0;
      return 0;
    }
    // Both are computed before either is written, so a failure writes nothing.
    const kfc::KxmMaterialColorDefinition& zColor = pzColor->GetDefinition();
    const int32_t iColorId = piColorId != nullptr ? st_ColorId(zColor) : -1;
    const int32_t iTransparency = piTransparency != nullptr ? st_Transparency(zColor) : 0;
    if (piColorId != nullptr) *piColorId = iColorId;
    if (piTransparency != nullptr) *piTransparency = iTransparency;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetYrf2ColorIdAndTransparencyFromKfcElement", kSrc)
}

int ax_SetYrf2ColorIdAndTransparencyToKfcElement(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement,
                                                 int32_t iColorId, int32_t iTransparency) {
  using namespace ax_Yrf2ElementColor_cpp;
  try {
    if (pzElement.IsNull()) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    if (iColorId < 0 && iTransparency < 0) {
      pzElement->RemoveProperty(kColorKey);
      return 0;
    }
    kfc::KxmMaterialColorDefinition zColor{};
    if (ax_ConvertYrf2ColorIdToMaterialColor(iColorId, iTransparency < 0 ? 0 : iTransparency, &zColor) > 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_ConvertYrf2ColorIdToMaterialColor", kSrc, __LINE__);
    kfc::KxmModelSession* const pzSession = pzElement->GetPropertyContainerModelSession();
    if (pzSession == nullptr) throw kfc::KxuRuntimeError("pzSession != 0", kSrc, __LINE__);
    pzElement->SetMaterialColorProperty(kColorKey, pzSession->GetMaterialColorInstanceFor(&zColor));
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetYrf2ColorIdAndTransparencyToKfcElement", kSrc)
}
