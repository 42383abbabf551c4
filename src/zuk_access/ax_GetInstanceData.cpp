// Getters of the instance: the object header of a KxmAsmInst read as a record.
#include "zuk_access/ax_GetInstanceData.h"

#include <string>
#include <utility>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_model/KfxConvertMaterialColor.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmMaterialColor.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPropertyKey.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAssemblyData.h"
#include "zuk_access/ax_HandOutName.h"
#include "zuk_access/ax_Yrf2ElementColor.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetInstanceData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetInstanceData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int kChildInstanceList = 36;
constexpr int kAssemblyContentList = 37;
constexpr int kBodyContentList = 38;
constexpr int kNameBufferSize = 80;
// Material colour kinds (KxmMaterialColorDefinition::iType).
constexpr int32_t kColorRgb = 1;
constexpr int32_t kColorAlpha = 2;
constexpr int32_t kColorRgba = 3;
constexpr int32_t kColorMaterialRgba = 5;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

kfc::KxmAsmInst* AsmInstOf(const _AX_INSTANCE* pzInstance) {
  kfc::KxmAsmInst* const pzAsmInst = ax_GetInstanceKxmAsmInst(pzInstance);
  Require(pzAsmInst != nullptr, "pzAsmInst != NULL", __LINE__);
  return pzAsmInst;
}

// Display data, reserve integers and the colour lie on the paired occurrence
// instance when there is one, else on the instance itself.
kfc::KxmSmartPtr<kfc::KxmElement> TargetOf(const _AX_INSTANCE* pzInstance) {
  kfc::KxmSmartPtr<kfc::KxmOccInst> pzOccInst;
  if (ax_GetInstanceYrf3OccInst(pzInstance, &pzOccInst) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetInstanceYrf3OccInst", kSrc, __LINE__);
  if (!pzOccInst.IsNull()) return pzOccInst;
  return kfc::KxmSmartPtr<kfc::KxmElement>(AsmInstOf(pzInstance));
}

int32_t IntegerOr(const kfc::KxmSmartPtr<kfc::KxmElement>& pzTarget, const kfc::KxmPropertyKey& zKey,
                  int32_t iAbsent) {
  int32_t iValue = iAbsent;
  if (!pzTarget->GetIntegerProperty(zKey, &iValue)) iValue = iAbsent;
  return iValue;
}

const kfc::KxmMaterialColorDefinition* ColorOf(const _AX_INSTANCE* pzInstance) {
  const kfc::KxmSmartPtr<kfc::KxmElement> pzTarget = TargetOf(pzInstance);
  const kfc::KxmMaterialColor* pzColor = nullptr;
  if (!pzTarget->GetMaterialColorProperty("$Color", &pzColor) || pzColor == nullptr) return nullptr;
  return &pzColor->GetDefinition();
}

int ParentIn(void* pElement, int iListType, void** ppParent) { return ax_GetParentElement(pElement, iListType, ppParent); }
}  // namespace ax_GetInstanceData_cpp

kfc::KxmAsmInst* ax_GetInstanceKxmAsmInst(const _AX_INSTANCE* pzInstance) {
  if (pzInstance == nullptr) return nullptr;
  kfc::KxmObject* const pzObject = pzInstance->GetObject();
  if (pzObject == nullptr) return nullptr;
  return kfc::KfxDynamicCast<kfc::KxmAsmInst>(pzObject);
}

int ax_GetInstanceYrf3OccInst(const _AX_INSTANCE* pzInstance, kfc::KxmSmartPtr<kfc::KxmOccInst>* ppzOccInst) {
  using namespace ax_GetInstanceData_cpp;
  try {
    Require(pzInstance != 0, "pzInstance != 0", __LINE__);
    Require(ppzOccInst != 0, "ppzOccInst != 0", __LINE__);
    kfc::KxmAsmInst* const pzAsmInst = AsmInstOf(pzInstance);
    kfc::KxmSmartPtr<kfc::KxmOccInst> pzOccInst = pzAsmInst->GetPairOccInst();
    if (!pzOccInst.IsNull() && pzOccInst->IsDeletedObject()) {
      pzAsmInst->SetPairOccInst(nullptr);
      pzOccInst = nullptr;
    }
    *ppzOccInst = pzOccInst;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetInstanceYrf3OccInst", kSrc)
}

int ax_GetInstanceFromYrf3OccInst(const kfc::KxmSmartPtr<kfc::KxmOccInst>& pzOccInst, _AX_INSTANCE** ppzInstance) {
  using namespace ax_GetInstanceData_cpp;
  constexpr const char* kName = "ax_GetInstanceFromYrf3OccInst";
  try {
    Require(!pzOccInst.IsNull(), "!pzOccInst.IsNull()", __LINE__);
    Require(ppzInstance != 0, "ppzInstance != 0", __LINE__);
    *ppzInstance = nullptr;
    // The parent's kernel record is the assembly paired with the parent
    // occurrence (or with its original occurrence when it is derived).
    const kfc::KxmSmartPtr<kfc::KxmOccurrence> pzParentOcc = pzOccInst->GetParentOccurrence();
    kfc::KxmSmartPtr<kfc::KxmAssembly> pzKxmAssembly = kfc::KfxGetKxmAssemblyRelatedToOccurrence(pzParentOcc);
    if (pzKxmAssembly.IsNull() && !pzParentOcc.IsNull())
      pzKxmAssembly = kfc::KfxGetKxmAssemblyRelatedToOccurrence(pzParentOcc->GetOriginalOccurrence());
    void* const pRecord = pzKxmAssembly.IsNull() ? nullptr : pzKxmAssembly->GetYrf2Record();
    if (pRecord == nullptr) return 1;
    uint8_t eType = 0;
    if (ax_GetElementType(pRecord, &eType) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetElementType", kSrc, __LINE__);
    if (eType != AX_ASSEMBLY_TYPE) throw kfc::KxuRuntimeErrorWithMsg("unexpected status", kSrc, __LINE__);
    int nChild = 0;
    _AX_INSTANCE** apChild = nullptr;
    if (ax_GetAssemblyChildInstance(static_cast<_AX_ASSEMBLY*>(pRecord), &nChild, &apChild) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAssemblyChildInstance", kSrc, __LINE__);
    int iResult = 10;
    for (int i = 0; i < nChild && iResult != 0; ++i) {
      kfc::KxmSmartPtr<kfc::KxmOccInst> pzPair;
      if (ax_GetInstanceYrf3OccInst(apChild[i], &pzPair) != 0) {
        ax_ReportCalleeError(kName, 0, "ax_GetInstanceYrf3OccInst", kSrc, __LINE__);
        continue;
      }
      if (pzPair == pzOccInst) {
        *ppzInstance = apChild[i];
        iResult = 0;
      }
    }
    ax_free(&apChild);
    return iResult;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetInstanceContent(_AX_INSTANCE* pzInstance, char* peType, void** ppContent) {
  using namespace ax_GetInstanceData_cpp;
  constexpr const char* kName = "ax_GetInstanceContent";
  if (pzInstance == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (peType == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
  if (ppContent == nullptr) return Fail(kName, 3, kNullPointer, __LINE__);
  void* pAssembly = nullptr;
  void* pBody = nullptr;
  if (ax_GetParentElement(pzInstance, kAssemblyContentList, &pAssembly) != 0)
    return Fail(kName, 4, "ax_GetParentElement", __LINE__);
  if (ax_GetParentElement(pzInstance, kBodyContentList, &pBody) != 0)
    return Fail(kName, 5, "ax_GetParentElement", __LINE__);
  if (pAssembly == nullptr && pBody == nullptr) return -1;
  if (pAssembly != nullptr && pBody != nullptr) return Fail(kName, 99, "Invalid Instance", __LINE__);
  *peType = static_cast<char>(pAssembly != nullptr ? AX_ASSEMBLY_TYPE : AX_BODY_TYPE);
  *ppContent = pAssembly != nullptr ? pAssembly : pBody;
  return 0;
}

int ax_GetInstanceParent(_AX_INSTANCE* pzInstance, _AX_ASSEMBLY** ppzParent) {
  using namespace ax_GetInstanceData_cpp;
  constexpr const char* kName = "ax_GetInstanceParent";
  if (ppzParent == nullptr) {
    ax_ReportError(kName, 0, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  void* pParent = nullptr;
  if (const int iStatus = ParentIn(pzInstance, kChildInstanceList, &pParent); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetParentElement", kSrc, __LINE__);
    return 2;
  }
  *ppzParent = static_cast<_AX_ASSEMBLY*>(pParent);
  return 0;
}

int ax_GetInstanceParents(_AX_INSTANCE* pzInstance, int* pnParent, _AX_ASSEMBLY*** papParent) {
  using namespace ax_GetInstanceData_cpp;
  constexpr const char* kName = "ax_GetInstanceParents";
  if (pnParent == nullptr || papParent == nullptr) {
    ax_ReportError(kName, 0, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  _AX_ASSEMBLY** apParent = nullptr;
  if (ax_calloc(1, sizeof(_AX_ASSEMBLY*), &apParent) != 0) return Fail(kName, 2, "ax_calloc", __LINE__);
  if (ax_GetInstanceParent(pzInstance, &apParent[0]) != 0) {
    ax_free(&apParent);
    return Fail(kName, 3, "ax_GetInstanceParent", __LINE__);
  }
  *pnParent = 1;
  *papParent = apParent;
  return 0;
}

int ax_GetInstanceData(_AX_INSTANCE* pzInstance, void** ppContent, char* acName, double adMatrix[12]) {
  using namespace ax_GetInstanceData_cpp;
  constexpr const char* kName = "ax_GetInstanceData";
  if (acName != nullptr && ax_GetInstanceName(pzInstance, acName) != 0)
    return Fail(kName, 1, "ax_GetInstanceName", __LINE__);
  if (ppContent != nullptr) {
    char eType = 0;
    if (ax_GetInstanceContent(pzInstance, &eType, ppContent) != 0) return Fail(kName, 2, "ax_GetContent", __LINE__);
  }
  if (adMatrix != nullptr) {
    double adM[16];
    if (ax_GetInstanceMatrix44(pzInstance, adM) != 0) return Fail(kName, 3, "ax_GetInstanceMatrix44", __LINE__);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j) adMatrix[3 * j + i] = adM[4 * i + j];
  }
  return 0;
}

int ax_GetInstanceName2(const _AX_INSTANCE* pzInstance, int nBuffer, int* pnLength, char* acBuffer) {
  using namespace ax_GetInstanceData_cpp;
  constexpr const char* kName = "ax_GetInstanceName";
  if (pzInstance == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  try {
    std::string strName;
    const bool bNamed = AsmInstOf(pzInstance)->GetAsmInstName(&strName);
    if (ax_HandOutName(bNamed, strName, nBuffer, pnLength, acBuffer) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_CopyMbcsString", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetInstanceName(const _AX_INSTANCE* pzInstance, char* acBuffer) {
  using namespace ax_GetInstanceData_cpp;
  try {
    if (pzInstance == nullptr || acBuffer == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    if (ax_GetInstanceName2(pzInstance, kNameBufferSize, nullptr, acBuffer) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetInstanceName2", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetInstanceName", kSrc)
}

int ax_GetInstanceMatrix44(const _AX_INSTANCE* pzInstance, double adMatrix[16]) {
  using namespace ax_GetInstanceData_cpp;
  constexpr const char* kName = "ax_GetInstanceMatrix44";
  if (pzInstance == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  try {
    AsmInstOf(pzInstance)->GetAsmInstMatrix(adMatrix);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetInstanceMatrix(const _AX_INSTANCE* pzInstance, double adMatrix[16]) {
  const int iStatus = ax_GetInstanceMatrix44(pzInstance, adMatrix);
  if (iStatus != 0) return iStatus;
  std::swap(adMatrix[1], adMatrix[4]);
  std::swap(adMatrix[2], adMatrix[8]);
  std::swap(adMatrix[6], adMatrix[9]);
  return 0;
}

int ax_GetInstanceDispAttr(const _AX_INSTANCE* pzInstance, int iIndex, int* piValue) {
  using namespace ax_GetInstanceData_cpp;
  constexpr const char* kName = "ax_GetInstanceDispAttr";
  if (pzInstance == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (static_cast<unsigned>(iIndex) > 7u) return Fail(kName, 2, "Invalid index", __LINE__);
  kfc::KxmSmartPtr<kfc::KxmOccInst> pzOccInst;
  if (ax_GetInstanceYrf3OccInst(pzInstance, &pzOccInst) != 0)
    return Fail(kName, 3, "ax_GetInstanceYrf3OccInst", __LINE__);
  const kfc::KxmSmartPtr<kfc::KxmElement> pzTarget =
      pzOccInst.IsNull() ? kfc::KxmSmartPtr<kfc::KxmElement>(AsmInstOf(pzInstance)) : pzOccInst;
  switch (iIndex) {
    case 0:
      *piValue = IntegerOr(pzTarget, "$Layer", -1);
      Require((*piValue >= -1) && (*piValue <= (0x7fffffff)), "(*piValue >= -1) && (*piValue <= (0x7fffffff))",
              __LINE__);
      return 0;
    case 1:
      *piValue = IntegerOr(pzTarget, "$Display", 1);
      return 0;
    case 2:
      *piValue = IntegerOr(pzTarget, "$Pick", 1);
      return 0;
    case 3:
    case 4: {
      int32_t iColorId = -1;
      int32_t iTransparency = 0;
      if (ax_GetYrf2ColorIdAndTransparencyFromKfcElement(pzTarget, &iColorId, &iTransparency) != 0)
        throw kfc::KxuRuntimeErrorWithMsg("ax_GetYrf2ColorIdAndTransparencyFromKfcElement", kSrc, __LINE__);
      *piValue = iIndex == 3 ? iTransparency : iColorId;
      return 0;
    }
    default:
      *piValue = 0;
      return 0;
  }
}

int ax_GetInstanceDummy(const _AX_INSTANCE* pzInstance, int iIndex, int* piValue) {
  using namespace ax_GetInstanceData_cpp;
  constexpr const char* kName = "ax_GetInstanceDummy";
  try {
    if (pzInstance == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    if (piValue == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
    if (static_cast<unsigned>(iIndex) > 1u) return Fail(kName, 3, "Index is out of range", __LINE__);
    kfc::KxmSmartPtr<kfc::KxmOccInst> pzOccInst;
    if (ax_GetInstanceYrf3OccInst(pzInstance, &pzOccInst) != 0)
      return Fail(kName, 4, "ax_GetInstanceYrf3OccInst", __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmElement> pzTarget =
        pzOccInst.IsNull() ? kfc::KxmSmartPtr<kfc::KxmElement>(AsmInstOf(pzInstance)) : pzOccInst;
    *piValue = IntegerOr(pzTarget, kfc::KfxJoinPropertyPathIndex("$Dummy", iIndex), 0);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetInstanceMaterialColor(const _AX_INSTANCE* pzInstance, const kfc::KxmMaterialColor** ppzColor, int* pbOk) {
  using namespace ax_GetInstanceData_cpp;
  try {
    if (pzInstance == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    Require(ppzColor != 0, "pzColor != 0", __LINE__);
    Require(pbOk != 0, "pbOk != 0", __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmElement> pzTarget = TargetOf(pzInstance);
    const kfc::KxmMaterialColor* pzColor = nullptr;
    *pbOk = pzTarget->GetMaterialColorProperty("$Color", &pzColor) && pzColor != nullptr ? 1 : 0;
    if (*pbOk != 0) *ppzColor = pzColor;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetInstanceMaterialColor", kSrc)
}

int ax_GetInstanceMaterialColorRgb(const _AX_INSTANCE* pzInstance, double adValue[3], int* pbOk) {
  using namespace ax_GetInstanceData_cpp;
  try {
    if (pzInstance == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    Require(adValue != 0, "adValue != 0", __LINE__);
    Require(pbOk != 0, "pbOk != 0", __LINE__);
    const kfc::KxmMaterialColorDefinition* const pzDefinition = ColorOf(pzInstance);
    *pbOk = 0;
    if (pzDefinition == nullptr || pzDefinition->iType == kColorAlpha) return 0;
    double adRgba[4];
    kfc::KfxConvertMaterialColorToRgba(pzDefinition, adRgba);
    for (int i = 0; i < 3; ++i) adValue[i] = adRgba[i];
    *pbOk = 1;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetInstanceMaterialColorRgb", kSrc)
}

int ax_GetInstanceOpacity(const _AX_INSTANCE* pzInstance, double* pdValue, int* pbOk) {
  using namespace ax_GetInstanceData_cpp;
  try {
    if (pzInstance == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    Require(pdValue != 0, "pdValue != 0", __LINE__);
    Require(pbOk != 0, "pbOk != 0", __LINE__);
    const kfc::KxmMaterialColorDefinition* const pzDefinition = ColorOf(pzInstance);
    *pbOk = 0;
    if (pzDefinition == nullptr || pzDefinition->iType == kColorRgb) return 0;
    if (pzDefinition->iType == kColorAlpha) {
      *pdValue = pzDefinition->adValue[0];
      *pbOk = 1;
      return 0;
    }
    if (pzDefinition->iType < kColorRgba || pzDefinition->iType > kColorMaterialRgba) return 0;
    double adRgba[4];
    kfc::KfxConvertMaterialColorToRgba(pzDefinition, adRgba);
    *pdValue = adRgba[3];
    *pbOk = 1;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetInstanceOpacity", kSrc)
}
