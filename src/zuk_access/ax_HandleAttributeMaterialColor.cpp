// Material colour properties of kernel attributes.
#include "zuk_access/ax_HandleAttributeMaterialColor.h"

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_HandleAttributeMaterialColor_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_HandleAttributeMaterialColor";
/// The colour id that stands for no colour.
constexpr int32_t kNoColorId = -1;
/// The kind of a material colour record that holds no colour.
constexpr int32_t kNoColorKind = 0;

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

[[noreturn]] void ThrowMsg(const char* acMessage, int iLine) {
  throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine);
}

// A counted reference to the attribute for the call; null and broken handles fail.
kfc::KxmSmartPtr<kfc::KxmAttribute> st_Attribute(const _AX_ATTRIBUTE* pzAttr) {
  if (pzAttr == nullptr) ThrowMsg("NULL pointer", __LINE__);
  kfc::KxmObject* const pObject = pzAttr->GetObject();
  const bool bAttribute = pObject != nullptr && pObject->IsKindOf(kfc::KxmAttribute::StaticRuntimeClass());
  Require(bAttribute, "pzKfcAttribute", __LINE__);
  return kfc::KxmSmartPtr<kfc::KxmAttribute>(static_cast<kfc::KxmAttribute*>(pObject));
}

// Kind 0 removes the colour; any other record is stored as the session's
// shared instance of it.
int ax_SetElementMaterialColorPropertyByKey(const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzAttr, const char* acKey,
                                            kfc::KxmMaterialColorDefinition zColor) {
  constexpr const char* kName = "ax_SetElementMaterialColorPropertyByKey";
  try {
    if (zColor.iType == kNoColorKind) {
      pzAttr->RemoveProperty(acKey);
      return 0;
    }
    const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = pzAttr->GetModelSession();
    Require(pzSession.Get() != 0, "pzSession != 0", __LINE__);
    const kfc::KxmMaterialColor* const pzInstance = pzSession->GetMaterialColorInstanceFor(&zColor);
    Require(pzInstance != 0, "pzMaterialColor != 0", __LINE__);
    pzAttr->SetMaterialColorProperty(acKey, pzInstance);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
}  // namespace ax_HandleAttributeMaterialColor_cpp

int ax_GetAttributeMaterialColor(_AX_ATTRIBUTE* pzAttr, const char* acKey, kfc::KxmMaterialColorDefinition* pzColor,
                                 int* pbFound) {
  using namespace ax_HandleAttributeMaterialColor_cpp;
  try {
    const kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr = st_Attribute(pzAttr);
    const kfc::KxmMaterialColor* pzInstance = nullptr;
    if (!pzYrf3Attr->GetMaterialColorProperty(acKey, &pzInstance) || pzInstance == nullptr) {
      *pbFound = 0;
      return 0;
    }
    *pzColor = pzInstance->GetDefinition();
    *pbFound = 1;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetAttributeMaterialColor", kSrc)
}

int ax_SetAttributeMaterialColor(_AX_ATTRIBUTE* pzAttr, const char* acKey,
                                 const kfc::KxmMaterialColorDefinition& zColor) {
  using namespace ax_HandleAttributeMaterialColor_cpp;
  try {
    const kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr = st_Attribute(pzAttr);
    if (ax_SetElementMaterialColorPropertyByKey(pzYrf3Attr, acKey, zColor) != 0)
      ThrowMsg("ax_SetElementMaterialColorPropertyByKey", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetAttributeMaterialColor", kSrc)
}

int ax_SetAttributeMaterialColorRgb(_AX_ATTRIBUTE* pzAttr, const char* acKey, int32_t iColorId) {
  using namespace ax_HandleAttributeMaterialColor_cpp;
  try {
    const kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr = st_Attribute(pzAttr);
    if (iColorId == kNoColorId) {
      pzYrf3Attr->RemoveProperty(acKey);
      return 0;
    }
    kfc::KxmMaterialColorDefinition zColor{};
    if (ax_ConvertYrf2ColorIdToMaterialColorRgb(iColorId, &zColor) != 0)
      ThrowMsg("ax_ConvertYrf2ColorIdToMaterialColorRgb", __LINE__);
    if (ax_SetAttributeMaterialColor(pzAttr, acKey, zColor) != 0) ThrowMsg("ax_SetAttributeMaterialColor", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetAttributeMaterialColorRgb", kSrc)
}
