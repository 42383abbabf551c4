// Allocation and release of kernel element records.
#include "zuk_env/ax_AllocateElement.h"

#include <memory>
#include <type_traits>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmAssembly.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepPoint.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepSurface.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepTFace.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmRelationReference.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuString.h"
#include "zuk_access/AxModelYrf3Entity.h"
#include "zuk_access/ax_AssemblyRecord.h"
#include "zuk_access/ax_BodyRecord.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_HistoryData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_access/ax_SetElementType.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_AllocateElement_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_AllocateElement";
constexpr const char* kNewTopAssemblyName = "Assembly-1";
constexpr const char* kCachedPropertyKeys[] = {"$OrgCoincTol", "$Gap", "$Uv3dGap"};

// The record comes zero-filled from ax_calloc and leaves through ax_free, so
// it may hold nothing that needs a constructor or destructor.
static_assert(std::is_trivially_copyable_v<_AX_MODEL> && std::is_trivially_destructible_v<_AX_MODEL>,
              "the model record is a plain block");

void DestroyBlocks(_AX_MODEL* pzModel) {
  if (pzModel->pzAttrIndexTable != nullptr) ax_TerminateIndexTable(pzModel->pzAttrIndexTable);
  delete pzModel->pzAttrIndexTable;
  pzModel->pzAttrIndexTable = nullptr;
  delete pzModel->pzYrf3Entity;
  pzModel->pzYrf3Entity = nullptr;
  delete[] pzModel->pzModifyCallBackLists;
  pzModel->pzModifyCallBackLists = nullptr;
  delete pzModel->pzWarningMessageCallBack;
  pzModel->pzWarningMessageCallBack = nullptr;
  delete pzModel->pzNameTexts;
  pzModel->pzNameTexts = nullptr;
}

int FreeLockedElement(const char* acName, const char* acCondition, kfc::KxmObjectHeader** ppzHandle,
                      bool bNullHandleIsNothing) {
  try {
    if (ppzHandle == nullptr) throw kfc::KxuRuntimeError(acCondition, kSrc, __LINE__);
    if (*ppzHandle == nullptr && bNullHandleIsNothing) return 0;
    kfc::KxmSmartPtr<kfc::KxmObject> pzElement;
    if (*ppzHandle != nullptr) pzElement = (*ppzHandle)->GetObject();
    if (ax_UnlockAllElement(pzElement) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_UnlockAllElement", kSrc, __LINE__);
    pzElement = nullptr;
    *ppzHandle = nullptr;
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}
[[noreturn]] void ThrowMsg(const char* acMessage, int iLine) {
  throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine);
}

// The session of the current model; throws "ax_GetModelYrf3Model" without one.
kfc::KxuRefCountPtr<kfc::KxmModelSession> CurrentSession(int iLine) {
  kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
  if (ax_GetModelYrf3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
    ThrowMsg("ax_GetModelYrf3Model", iLine);
  return pzSession;
}

template <class T>
int AllocateBrepElement(const char* acName, kfc::KxmSmartPtr<T>* ppzElement) {
  try {
    if (ppzElement == nullptr) ThrowMsg("NULL pointer", __LINE__);
    *ppzElement = nullptr;
    const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = CurrentSession(__LINE__);
    *ppzElement = kfc::KfxCreateObject<T>(pzSession->GetObjectFamily());
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}
}  // namespace ax_AllocateElement_cpp

int ax_AllocateModel(_AX_MODEL** ppzModel) {
  using namespace ax_AllocateElement_cpp;
  constexpr const char* kName = "ax_AllocateModel";
  if (ppzModel == nullptr) return erPushCode(kName, 1, "NULL pointer");
  try {
    int iStatus = ax_calloc(1, sizeof(_AX_MODEL), ppzModel);
    if (iStatus != 0) return erPushCode(kName, iStatus, "ax_calloc");
    _AX_MODEL* const pzModel = *ppzModel;
    pzModel->pzYrf3Entity = new AxModelYrf3Entity();
    iStatus = ax_SetElementType(pzModel, AX_MODEL_TYPE);
    if (iStatus != 0) return erPushCode(kName, iStatus, "ax_SetElementType");
    pzModel->pzModifyCallBackLists = new AxElementModifyCallBackList[kAxNumElementModifyEvent];
    pzModel->pzWarningMessageCallBack = new AxWarningMessageCallBack{nullptr, 0};
    pzModel->pzNameTexts = new std::vector<kfc::KxuString>(
        kAxNumModelNameText, kfc::KxuString("", kfc::KxuString::GetDefaultEncoding()));
    (*pzModel->pzNameTexts)[0] = kfc::KxuString(kNewTopAssemblyName, kfc::KxuString::GetDefaultEncoding());
    pzModel->pzAttrIndexTable = new _AX_INDEX_TABLE{};
    pzModel->pzYrf3Entity->zMeaningCodeCache.Init(kfc::KxmSingleton::CODE_CATEGORY_PROPERTY_KEY, 3,
                                                  kCachedPropertyKeys);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_FreeModel(_AX_MODEL** ppzModel) {
  using namespace ax_AllocateElement_cpp;
  try {
    if (!(ppzModel != 0)) throw kfc::KxuRuntimeError("ppzModel != 0", kSrc, __LINE__);
    if (*ppzModel == nullptr) return 0;
    DestroyBlocks(*ppzModel);
    ax_free(ppzModel);
    return 0;
  }
  KXU_CATCH_STATUS("ax_FreeModel", kSrc)
}

int ax_FreeVertex(_AX_VERTEX** ppzVertex) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeVertex", "ppzVertex != 0", ppzVertex, true);
}
int ax_FreeVtxEdg(_AX_VTXEDG** ppzVtxEdg) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeVtxEdg", "ppzVtxEdg != 0", ppzVtxEdg, true);
}
int ax_FreeEdge(_AX_EDGE** ppzEdge) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeEdge", "ppzEdge != 0", ppzEdge, true);
}
int ax_FreeUVCrv(_AX_UVCRV** ppzUvc) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeUVCrv", "ppzUvc != 0", ppzUvc, true);
}
int ax_FreeTSur(_AX_TSUR** ppzTSur) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeTSur", "ppzTSur != 0", ppzTSur, true);
}
int ax_FreeLoop(_AX_LOOP** ppzLoop) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeLoop", "ppzLoop != 0", ppzLoop, true);
}
int ax_FreeFace(_AX_FACE** ppzFace) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeFace", "ppzFace != 0", ppzFace, true);
}
int ax_FreeTFace(_AX_TFACE** ppzTFace) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeTFace", "ppzTFace != 0", ppzTFace, true);
}
int ax_FreeShell(_AX_SHELL** ppzShell) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeShell", "ppzShell != 0", ppzShell, true);
}
int ax_FreeVolume(_AX_VOLUME** ppzVolume) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeVolume", "ppzVolume != 0", ppzVolume, true);
}
int ax_FreeInstance(_AX_INSTANCE** ppzInstance) {
  // No null-handle shortcut: the unlock refuses the null element and reports.
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeInstance", "ppzInstance != 0", ppzInstance, false);
}

int ax_AllocateVertex(kfc::KxmSmartPtr<kfc::KxmBrepVertex>* ppzVertex) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocateVertex", ppzVertex);
}
int ax_AllocateVtxEdg(kfc::KxmSmartPtr<kfc::KxmBrepTVertex>* ppzVtxEdg) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocateVtxEdg", ppzVtxEdg);
}
int ax_AllocateEdge(kfc::KxmSmartPtr<kfc::KxmBrepEdge>* ppzEdge) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocateEdge", ppzEdge);
}
int ax_AllocateUVCrv(kfc::KxmSmartPtr<kfc::KxmBrepTEdge>* ppzUvc) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocateUVCrv", ppzUvc);
}
int ax_AllocateTSur(kfc::KxmSmartPtr<kfc::KxmBrepTSurface>* ppzTSur) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocateTSur", ppzTSur);
}
int ax_AllocateLoop(kfc::KxmSmartPtr<kfc::KxmBrepLoop>* ppzLoop) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocateLoop", ppzLoop);
}
int ax_AllocateFace(kfc::KxmSmartPtr<kfc::KxmBrepFace>* ppzFace) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocateFace", ppzFace);
}
int ax_AllocateTFace(kfc::KxmSmartPtr<kfc::KxmBrepTFace>* ppzTFace) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocateTFace", ppzTFace);
}
int ax_AllocateShell(kfc::KxmSmartPtr<kfc::KxmBrepShell>* ppzShell) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocateShell", ppzShell);
}
int ax_AllocateVolume(kfc::KxmSmartPtr<kfc::KxmBrepVolume>* ppzVolume) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocateVolume", ppzVolume);
}
int ax_AllocateCurve(kfc::KxmSmartPtr<kfc::KxmBrepCurve>* ppzCurve) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocateCurve", ppzCurve);
}
int ax_AllocatePoint(kfc::KxmSmartPtr<kfc::KxmBrepPoint>* ppzPoint) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocatePoint", ppzPoint);
}
int ax_AllocateSurface(kfc::KxmSmartPtr<kfc::KxmBrepSurface>* ppzSurface) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocateSurface", ppzSurface);
}
int ax_AllocateUVGeom(kfc::KxmSmartPtr<kfc::KxmBrepUVGeom>* ppzUVGeom) {
  return ax_AllocateElement_cpp::AllocateBrepElement("ax_AllocateUVGeom", ppzUVGeom);
}

int ax_AllocateInstance(_AX_INSTANCE** ppzInstance) {
  using namespace ax_AllocateElement_cpp;
  try {
    if (ppzInstance == nullptr) ThrowMsg("NULL pointer", __LINE__);
    *ppzInstance = nullptr;
    const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = CurrentSession(__LINE__);
    const kfc::KxmSmartPtr<kfc::KxmAsmInst> pzInstance =
        kfc::KfxCreateObject<kfc::KxmAsmInst>(pzSession->GetObjectFamily());
    pzInstance.GetHeader()->SetElementTypeCode(AX_INSTANCE_TYPE);
    if (ax_LockElement(pzInstance) != 0) ThrowMsg("ax_LockElement", __LINE__);
    // The lock's reference keeps the instance once pzInstance goes.
    *ppzInstance = pzInstance.GetHeader();
    return 0;
  }
  KXU_CATCH_STATUS("ax_AllocateInstance", kSrc)
}

int ax_AllocateAssembly2(const kfc::KxmSmartPtr<kfc::KxmAssembly>& pzKxmAssembly, _AX_ASSEMBLY** ppzAssembly) {
  using namespace ax_AllocateElement_cpp;
  try {
    if (ppzAssembly == nullptr) ThrowMsg("NULL pointer", __LINE__);
    *ppzAssembly = nullptr;
    *ppzAssembly = new _AX_ASSEMBLY{};
    _AX_ASSEMBLY* const pzRecord = *ppzAssembly;
    if (ax_SetElementType(pzRecord, AX_ASSEMBLY_TYPE) != 0) ThrowMsg("ax_SetElementType", __LINE__);
    const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = CurrentSession(__LINE__);
    kfc::KxmSmartPtr<kfc::KxmAssembly> pzAssembly = pzKxmAssembly;
    if (pzAssembly.IsNull()) {
      pzAssembly = kfc::KfxCreateObject<kfc::KxmAssembly>(pzSession->GetObjectFamily());
      pzAssembly.GetHeader()->SetElementTypeCode(AX_ASSEMBLY_TYPE);
    }
    pzAssembly->SetYrf2Record(pzRecord);
    pzRecord->pzKxmAssembly = pzAssembly;
    return 0;
  }
  KXU_CATCH_STATUS("ax_AllocateAssembly2", kSrc)
}

int ax_AllocateAssembly(_AX_ASSEMBLY** ppzAssembly) { return ax_AllocateAssembly2(nullptr, ppzAssembly); }

int ax_InitializeAttribute(_AX_ATTRIBUTE* pzAttribute) {
  using namespace ax_AllocateElement_cpp;
  try {
    if (pzAttribute == nullptr) ThrowMsg("NULL pointer", __LINE__);
    pzAttribute->SetElementId(0);
    if (ax_SetElementType(pzAttribute, AX_ATTRIBUTE_TYPE) != 0) ThrowMsg("ax_SetElementType", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_InitializeAttribute", kSrc)
}

int ax_FreeAttrUse(void** ppzAtu) {
  using namespace ax_AllocateElement_cpp;
  try {
    if (!(ppzAtu != 0)) throw kfc::KxuRuntimeError("ppzAtu != 0", kSrc, __LINE__);
    if (!(*ppzAtu != 0)) throw kfc::KxuRuntimeError("*ppzAtu != 0", kSrc, __LINE__);
    kfc::KxmGenericRUHListRelation* pzRelation = nullptr;
    if (ax_GetAtuYrf3AttrUse(*ppzAtu, &pzRelation) != 0) ThrowMsg("ax_GetAtuYrf3AttrUse", __LINE__);
    if (pzRelation != nullptr) {
      // Deleting the relation drops what it held of its ends, which may delete
      // an end and its hooks with it: both stay alive until their hooks are
      // cleaned.
      const kfc::KxmRelationKeepAlive zKeepMaster(pzRelation->GetMasterElement());
      const kfc::KxmRelationKeepAlive zKeepSlave(pzRelation->GetSlaveElement());
      kfc::KxmGenericRUHListRelationHook* const pzMasterHook = pzRelation->GetMasterHook();
      kfc::KxmGenericRUHListRelationHook* pzSlaveHook = pzRelation->GetSlaveHook();
      if (pzSlaveHook == pzMasterHook) pzSlaveHook = nullptr;  // an element related to itself
      delete pzRelation;
      kfc::KxmGenericRUHListRelationHook* const apzHooks[] = {pzMasterHook, pzSlaveHook};
      for (kfc::KxmGenericRUHListRelationHook* const pzHook : apzHooks) {
        if (pzHook != nullptr && pzHook->GetGenericRUHList() != nullptr)
          pzHook->GetGenericRUHList()->CleanHook(pzHook);
      }
    }
    *ppzAtu = nullptr;
    return 0;
  }
  KXU_CATCH_STATUS("ax_FreeAttrUse", kSrc)
}

int ax_FreeAssembly(_AX_ASSEMBLY** ppzAssembly) {
  using namespace ax_AllocateElement_cpp;
  try {
    if (!(ppzAssembly != 0)) throw kfc::KxuRuntimeError("ppzAssembly != 0", kSrc, __LINE__);
    // The record's members release the assembly; its attribute table's
    // containers are the table owner's to terminate.
    std::unique_ptr<_AX_ASSEMBLY>(*ppzAssembly).reset();
    *ppzAssembly = nullptr;
    return 0;
  }
  KXU_CATCH_STATUS("ax_FreeAssembly", kSrc)
}

int ax_FreeBody(_AX_BODY** ppzBody) {
  using namespace ax_AllocateElement_cpp;
  try {
    if (!(ppzBody != 0)) throw kfc::KxuRuntimeError("ppzBody != 0", kSrc, __LINE__);
    if (*ppzBody == nullptr) return 0;
    _AX_BODY* const pzBody = *ppzBody;
    if (pzBody->pzYrf3Link != nullptr) {
      std::unique_ptr<AxBodyYrf3Link>(pzBody->pzYrf3Link).reset();
      pzBody->pzYrf3Link = nullptr;
    }
    ax_free(ppzBody);
    return 0;
  }
  KXU_CATCH_STATUS("ax_FreeBody", kSrc)
}

int ax_FreeHistory(_AX_HISTORY** ppzHistory) {
  using namespace ax_AllocateElement_cpp;
  try {
    if (!(ppzHistory != 0)) throw kfc::KxuRuntimeError("ppzHistory != 0", kSrc, __LINE__);
    std::unique_ptr<_AX_HISTORY> pzHistory(*ppzHistory);
    if (pzHistory != nullptr && !pzHistory->pzYrf3Element.IsNull()) {
      pzHistory->pzYrf3Element->DeleteElement();
      pzHistory->pzYrf3Element = nullptr;
    }
    pzHistory.reset();
    *ppzHistory = nullptr;
    return 0;
  }
  KXU_CATCH_STATUS("ax_FreeHistory", kSrc)
}
