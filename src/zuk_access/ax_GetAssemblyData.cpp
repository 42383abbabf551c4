// Getters of the assembly record.
#include "zuk_access/ax_GetAssemblyData.h"

#include <string>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPropertyKey.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetInstanceData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_HandOutName.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetAssemblyData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetAssemblyData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int kModelAssemblyList = 35;
constexpr int kChildInstanceList = 36;
constexpr int kPlacingInstanceList = 37;
constexpr int kNameBufferSize = 80;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

// Frees an ax_calloc block on every way out unless released.

int ListInstances(const char* acName, _AX_ASSEMBLY* pzAssembly, int iListType, int* pnInstance,
                  _AX_INSTANCE*** papInstance) {
  if (pzAssembly == nullptr) return Fail(acName, 1, kNullPointer, __LINE__);
  if (pnInstance == nullptr) return Fail(acName, 2, kNullPointer, __LINE__);
  const int iStatus =
      ax_GetAllElement(pzAssembly, iListType, pnInstance, reinterpret_cast<void***>(papInstance));
  if (iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return 4;
  }
  return 0;
}

// The component under which the reserve integers lie.
kfc::KxmSmartPtr<kfc::KxmComponent> st_GetTargetElement(const _AX_ASSEMBLY* pzAssembly) {
  kfc::KxmSmartPtr<kfc::KxmComponent> pzComponent;
  if (ax_GetAssemblyYrf3Component(pzAssembly, &pzComponent) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetAssemblyYrf3Component", kSrc, __LINE__);
  return pzComponent;
}

// The parent assembly of every instance that places the assembly (list 37).
int st_GetAssemblyParentAssembly(_AX_ASSEMBLY* pzAssembly, int* pnParent, void*** papParent) {
  constexpr const char* kName = "st_GetAssemblyParentAssembly";
  int nInstance = 0;
  KutAutoPtr<_AX_INSTANCE*> zInstances;
  if (ax_GetAssemblyTransformedInstance(pzAssembly, &nInstance, &zInstances.Ref()) != 0)
    return Fail(kName, 1, "ax_GetAssemblyInstance", __LINE__);
  *pnParent = nInstance;
  if (papParent == nullptr || nInstance == 0) return 0;
  KutAutoPtr<void*> zParents;
  if (ax_calloc(static_cast<size_t>(nInstance), sizeof(void*), &zParents.Ref()) != 0)
    return Fail(kName, 2, "ax_calloc", __LINE__);
  for (int i = 0; i < nInstance; ++i) {
    _AX_ASSEMBLY* pzParent = nullptr;
    if (ax_GetInstanceParent(zInstances[i], &pzParent) != 0) return Fail(kName, 3, "ax_GetInstanceParent", __LINE__);
    if (pzParent == nullptr) return Fail(kName, 4, "Instance without parent", __LINE__);
    zParents[i] = pzParent;
  }
  *papParent = zParents.Release();
  return 0;
}
}  // namespace ax_GetAssemblyData_cpp

int ax_GetAssemblyKxmAssembly(const _AX_ASSEMBLY* pzAssembly, kfc::KxmSmartPtr<kfc::KxmAssembly>* ppzKxmAssembly) {
  using namespace ax_GetAssemblyData_cpp;
  try {
    Require(pzAssembly != 0, "pzAssembly != 0", __LINE__);
    Require(ppzKxmAssembly != 0, "ppzKxmAssembly != 0", __LINE__);
    *ppzKxmAssembly = pzAssembly->pzKxmAssembly;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetAssemblyKxmAssembly", kSrc)
}

int ax_GetAssemblyYrf3Occurrence(const _AX_ASSEMBLY* pzAssembly, kfc::KxmSmartPtr<kfc::KxmOccurrence>* ppzOcc) {
  using namespace ax_GetAssemblyData_cpp;
  try {
    Require(pzAssembly != 0, "pzAssembly != 0", __LINE__);
    Require(ppzOcc != 0, "ppzOcc != 0", __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmAssembly>& pzKxmAssembly = pzAssembly->pzKxmAssembly;
    Require(!pzKxmAssembly.IsNull(), "!pzKxmAssembly.IsNull()", __LINE__);
    kfc::KxmSmartPtr<kfc::KxmOccurrence> pzOcc = pzKxmAssembly->GetPairOccurrence();
    // A deleted occurrence is never handed out; its stale pairing goes now.
    if (!pzOcc.IsNull() && pzOcc->IsDeletedObject()) {
      pzKxmAssembly->SetPairOccurrence(nullptr);
      pzOcc = nullptr;
    }
    *ppzOcc = pzOcc;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetAssemblyYrf3Occurrence", kSrc)
}

int ax_GetAssemblyYrf3Component(const _AX_ASSEMBLY* pzAssembly, kfc::KxmSmartPtr<kfc::KxmComponent>* ppzComp) {
  using namespace ax_GetAssemblyData_cpp;
  try {
    Require(pzAssembly != 0, "pzAssembly != 0", __LINE__);
    Require(ppzComp != 0, "ppzComp != 0", __LINE__);
    kfc::KxmSmartPtr<kfc::KxmOccurrence> pzOcc;
    if (ax_GetAssemblyYrf3Occurrence(pzAssembly, &pzOcc) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAssemblyYrf3Occurrence", kSrc, __LINE__);
    kfc::KxmSmartPtr<kfc::KxmComponent> pzComp;
    if (!pzOcc.IsNull()) pzComp = pzOcc->GetOriginalComponent();
    *ppzComp = pzComp;
    Require(!(*ppzComp).IsNull(), "!(*ppzComp).IsNull()", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetAssemblyYrf3Component", kSrc)
}

int ax_GetAssemblyName2(const _AX_ASSEMBLY* pzAssembly, int nBuffer, int* pnLength, char* acBuffer) {
  using namespace ax_GetAssemblyData_cpp;
  constexpr const char* kName = "ax_GetAssemblyName2";
  if (pzAssembly == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  try {
    Require(!pzAssembly->pzKxmAssembly.IsNull(), "!pzKxmAssembly.IsNull()", __LINE__);
    std::string strName;
    const bool bNamed = pzAssembly->pzKxmAssembly->GetAssemblyName(&strName);
    if (ax_HandOutName(bNamed, strName, nBuffer, pnLength, acBuffer) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_CopyMbcsString", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetAssemblyName(const _AX_ASSEMBLY* pzAssembly, char* acBuffer) {
  using namespace ax_GetAssemblyData_cpp;
  try {
    if (pzAssembly == nullptr || acBuffer == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    if (ax_GetAssemblyName2(pzAssembly, kNameBufferSize, nullptr, acBuffer) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAssemblyName2", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetAssemblyName", kSrc)
}

int ax_GetAssemblyDummy(const _AX_ASSEMBLY* pzAssembly, int iIndex, int* piValue) {
  using namespace ax_GetAssemblyData_cpp;
  constexpr const char* kName = "ax_GetAssemblyDummy";
  try {
    if (pzAssembly == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    if (piValue == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
    if (static_cast<unsigned>(iIndex) > 1u) return Fail(kName, 3, "Index is out of range", __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmComponent> pzComponent = st_GetTargetElement(pzAssembly);
    int32_t iValue = 0;
    if (!pzComponent->GetIntegerProperty(kfc::KfxJoinPropertyPathIndex("$Dummy", iIndex), &iValue)) iValue = 0;
    *piValue = iValue;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetAssemblyChildInstance(_AX_ASSEMBLY* pzAssembly, int* pnInstance, _AX_INSTANCE*** papInstance) {
  return ax_GetAssemblyData_cpp::ListInstances("ax_GetAssemblyChildInstance", pzAssembly,
                                               ax_GetAssemblyData_cpp::kChildInstanceList, pnInstance, papInstance);
}

int ax_GetAssemblyTransformedInstance(_AX_ASSEMBLY* pzAssembly, int* pnInstance, _AX_INSTANCE*** papInstance) {
  return ax_GetAssemblyData_cpp::ListInstances("ax_GetAssemblyTransformedInstance", pzAssembly,
                                               ax_GetAssemblyData_cpp::kPlacingInstanceList, pnInstance,
                                               papInstance);
}

int ax_IsTopAssembly(_AX_ASSEMBLY* pzAssembly, int* pbTop) {
  using namespace ax_GetAssemblyData_cpp;
  constexpr const char* kName = "ax_IsTopAssembly";
  if (pbTop == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  void* pParent = nullptr;
  if (const int iStatus = ax_GetParentElement(pzAssembly, kModelAssemblyList, &pParent); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetParentElement", kSrc, __LINE__);
    return 2;
  }
  *pbTop = pParent != nullptr ? 1 : 0;
  return 0;
}

int ax_GetAssemblyChildData(_AX_ASSEMBLY* pzAssembly, int* pnChild, char** paType, void*** papContent) {
  using namespace ax_GetAssemblyData_cpp;
  constexpr const char* kName = "ax_GetAssemblyChildData";
  if (pzAssembly == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (pnChild == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
  if (paType != nullptr) *paType = nullptr;
  if (papContent != nullptr) *papContent = nullptr;
  if (paType == nullptr && papContent == nullptr) {
    if (ax_GetAssemblyChildInstance(pzAssembly, pnChild, nullptr) != 0)
      return Fail(kName, 3, "ax_GetAssemblyChild", __LINE__);
    return 0;
  }
  int nChild = 0;
  KutAutoPtr<_AX_INSTANCE*> zInstances;
  if (ax_GetAssemblyChildInstance(pzAssembly, &nChild, &zInstances.Ref()) != 0)
    return Fail(kName, 3, "ax_GetAssemblyChild", __LINE__);
  *pnChild = 0;
  if (nChild == 0) return 0;
  KutAutoPtr<void*> zContents;
  KutAutoPtr<char> zTypes;
  if (ax_calloc(static_cast<size_t>(nChild), sizeof(void*), &zContents.Ref()) != 0 ||
      ax_calloc(static_cast<size_t>(nChild), sizeof(char), &zTypes.Ref()) != 0)
    return Fail(kName, 2, "ax_calloc", __LINE__);
  for (int i = 0; i < nChild; ++i) {
    if (ax_GetInstanceContent(zInstances[i], &zTypes[i], &zContents[i]) != 0)
      return Fail(kName, 3, "ax_GetContent", __LINE__);
    if (zContents[i] == nullptr) return Fail(kName, 4, "Instance without content", __LINE__);
  }
  *pnChild = nChild;
  if (paType != nullptr) *paType = zTypes.Release();
  if (papContent != nullptr) *papContent = zContents.Release();
  return 0;
}

int ax_GetAssemblyParentData(_AX_ASSEMBLY* pzAssembly, char* peType, int* pnParent, void*** papParent) {
  using namespace ax_GetAssemblyData_cpp;
  constexpr const char* kName = "ax_GetAssemblyParentData";
  if (pzAssembly == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (peType == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
  void* pModel = nullptr;
  if (const int iStatus = ax_GetParentElement(pzAssembly, kModelAssemblyList, &pModel); iStatus != 0) {
    ax_ReportError("ax_IsTopAssembly", iStatus, "ax_GetParentElement", kSrc, __LINE__);
    ax_ReportError(kName, 2, "ax_IsTopAssembly", kSrc, __LINE__);
    return 4;
  }
  if (pModel != nullptr) {
    if (pnParent != nullptr) {
      if (papParent != nullptr) {
        // The output must come in empty: it is overwritten, never freed.
        *papParent = nullptr;
        KutAutoPtr<void*> zParents;
        if (ax_calloc(1, sizeof(void*), &zParents.Ref()) != 0) return Fail(kName, 6, "ax_calloc", __LINE__);
        zParents[0] = pModel;
        *papParent = zParents.Release();
      }
      *pnParent = 1;
    }
    *peType = static_cast<char>(AX_MODEL_TYPE);
    return 0;
  }
  if (pnParent != nullptr) {
    if (const int iStep = st_GetAssemblyParentAssembly(pzAssembly, pnParent, papParent); iStep != 0) {
      ax_ReportError(kName, iStep, "st_GetAssemblyParentAssembly", kSrc, __LINE__);
      return 2;
    }
  }
  *peType = static_cast<char>(AX_ASSEMBLY_TYPE);
  return 0;
}

int ax_GetAssemblyAttrIndex(_AX_ASSEMBLY* pzAssembly, _AX_INDEX_TABLE** ppzIndex) {
  using namespace ax_GetAssemblyData_cpp;
  constexpr const char* kName = "ax_GetAssemblyAttrIndex";
  if (pzAssembly == nullptr) return Fail(kName, 1, "NULL input", __LINE__);
  if (ppzIndex == nullptr) return Fail(kName, 2, "NULL input", __LINE__);
  *ppzIndex = &pzAssembly->zAttrIndexTable;
  return 0;
}

int ax_GetAssyElementIndexTable(_AX_ASSEMBLY* pzAssembly, int iType, _AX_INDEX_TABLE** ppzIndex) {
  using namespace ax_GetAssemblyData_cpp;
  constexpr const char* kName = "ax_GetAssyElementIndexTable";
  if ((iType & 0xFF) != AX_ATTRIBUTE_TYPE) return Fail(kName, -1, "Invalid type", __LINE__);
  if (ax_GetAssemblyAttrIndex(pzAssembly, ppzIndex) != 0) return Fail(kName, 8, "ax_GetAssemblyAttrIndex", __LINE__);
  return 0;
}
