// Property access through element handles.
#include "kfc_model/KfxElementProperty.h"

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmPropertyValue.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuString.h"

namespace KfxElementProperty_cpp {
constexpr const char* kSrc = "src/kfc_model/KfxElementProperty";

kfc::KxmElement& ByKey(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, int iLine) {
  if (pzElement.IsNull()) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, iLine);
  return *pzElement;
}

kfc::KxmElement& ByCode(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, int iLine) {
  if (pzElement.IsNull()) throw kfc::KxuRuntimeError("!pzElement.IsNull()", kSrc, iLine);
  return *pzElement;
}

// The stored value of the code, or false when there is none.
bool GetByCode(const kfc::KxmElement& zElement, int32_t iMeaningCode, kfc::KxmPropertyValue* pzValue) {
  return zElement.GetProperty(iMeaningCode, pzValue);
}
}  // namespace KfxElementProperty_cpp

namespace kfc {

bool KfxGetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey,
                                        double* pdValue) {
  using namespace KfxElementProperty_cpp;
  try {
    return ByKey(pzElement, __LINE__).GetFloatingPointProperty(zKey, pdValue);
  }
  KXU_CATCH_RETHROW("KfxGetElementFloatingPointProperty", kSrc)
}

bool KfxGetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode, double* pdValue) {
  using namespace KfxElementProperty_cpp;
  try {
    const KxmElement& zElement = ByCode(pzElement, __LINE__);
    if (!(pdValue != NULL)) throw KxuRuntimeError("pdValue != NULL", kSrc, __LINE__);
    KxmPropertyValue zValue;
    if (!GetByCode(zElement, iMeaningCode, &zValue)) return false;
    *pdValue = zValue.GetFloatingPoint();
    return true;
  }
  KXU_CATCH_RETHROW("KfxGetElementFloatingPointProperty", kSrc)
}

bool KfxGetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey, int32_t* piValue) {
  using namespace KfxElementProperty_cpp;
  try {
    return ByKey(pzElement, __LINE__).GetIntegerProperty(zKey, piValue);
  }
  KXU_CATCH_RETHROW("KfxGetElementIntegerProperty", kSrc)
}

bool KfxGetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode, int32_t* piValue) {
  using namespace KfxElementProperty_cpp;
  try {
    const KxmElement& zElement = ByCode(pzElement, __LINE__);
    if (!(piValue != NULL)) throw KxuRuntimeError("piValue != NULL", kSrc, __LINE__);
    KxmPropertyValue zValue;
    if (!GetByCode(zElement, iMeaningCode, &zValue)) return false;
    *piValue = zValue.GetInteger();
    return true;
  }
  KXU_CATCH_RETHROW("KfxGetElementIntegerProperty", kSrc)
}

bool KfxGetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey,
                               std::string* pstrValue) {
  using namespace KfxElementProperty_cpp;
  try {
    return ByKey(pzElement, __LINE__).GetTextProperty(zKey, pstrValue);
  }
  KXU_CATCH_RETHROW("KfxGetElementTextProperty", kSrc)
}

bool KfxGetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode, std::string* pstrValue) {
  using namespace KfxElementProperty_cpp;
  try {
    const KxmElement& zElement = ByCode(pzElement, __LINE__);
    if (!(pstrValue != NULL)) throw KxuRuntimeError("pzValue != NULL", kSrc, __LINE__);
    KxmPropertyValue zValue;
    if (!GetByCode(zElement, iMeaningCode, &zValue)) return false;
    KxuString strText = zValue.GetText();
    *pstrValue = strText.GetString();
    return true;
  }
  KXU_CATCH_RETHROW("KfxGetElementTextProperty", kSrc)
}

void KfxSetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey,
                                        double dValue) {
  using namespace KfxElementProperty_cpp;
  try {
    ByKey(pzElement, __LINE__).SetFloatingPointProperty(zKey, dValue);
  }
  KXU_CATCH_RETHROW("KfxSetElementFloatingPointProperty", kSrc)
}

void KfxSetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode, double dValue) {
  using namespace KfxElementProperty_cpp;
  try {
    ByCode(pzElement, __LINE__).SetProperty(iMeaningCode, KxmPropertyValue(dValue, KXM_PROPTYPE_FLOATING_POINT));
  }
  KXU_CATCH_RETHROW("KfxSetElementFloatingPointProperty", kSrc)
}

void KfxSetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey, int32_t iValue) {
  using namespace KfxElementProperty_cpp;
  try {
    ByKey(pzElement, __LINE__).SetIntegerProperty(zKey, iValue);
  }
  KXU_CATCH_RETHROW("KfxSetElementIntegerProperty", kSrc)
}

void KfxSetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode, int32_t iValue) {
  using namespace KfxElementProperty_cpp;
  try {
    ByCode(pzElement, __LINE__).SetProperty(iMeaningCode, KxmPropertyValue(iValue));
  }
  KXU_CATCH_RETHROW("KfxSetElementIntegerProperty", kSrc)
}

void KfxSetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey,
                               const std::string& strValue) {
  using namespace KfxElementProperty_cpp;
  try {
    ByKey(pzElement, __LINE__).SetTextProperty(zKey, strValue);
  }
  KXU_CATCH_RETHROW("KfxSetElementTextProperty", kSrc)
}

void KfxSetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode, const std::string& strValue) {
  using namespace KfxElementProperty_cpp;
  try {
    const KxuString strText(strValue.c_str(), KxuString::GetDefaultEncoding());
    ByCode(pzElement, __LINE__).SetProperty(iMeaningCode, KxmPropertyValue(strText));
  }
  KXU_CATCH_RETHROW("KfxSetElementTextProperty", kSrc)
}

bool KfxRemoveElementProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey) {
  using namespace KfxElementProperty_cpp;
  try {
    return ByKey(pzElement, __LINE__).OnRemovePropertyForZukInternalUse(zKey);
  }
  KXU_CATCH_RETHROW("KfxRemoveElementProperty", kSrc)
}

bool KfxRemoveElementProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode) {
  using namespace KfxElementProperty_cpp;
  try {
    return ByKey(pzElement, __LINE__).RemoveProperty(iMeaningCode);
  }
  KXU_CATCH_RETHROW("KfxRemoveElementProperty", kSrc)
}

}  // namespace kfc
