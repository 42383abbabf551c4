// Kernel shut-down.
#include "zuk_element/ax_clrall.h"

#include <string>
#include <vector>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmAssembly.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_BodyDataFileName.h"
#include "zuk_access/ax_ConnectModelTopAssemblyElements.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetAllAsmInst.h"
#include "zuk_access/ax_GetAllAssembly.h"
#include "zuk_access/ax_GetAssemblyData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_GetInstanceData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_HistoryData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_access/ax_PrimitiveData.h"
#include "zuk_access/ax_SetAssemblyData.h"
#include "zuk_access/ax_SetBodyData.h"
#include "zuk_element/ax_inienv.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_env/ax_PrepareTempDirectory.h"
#include "zuk_list/ax_ClearOwnerlessUses.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_support/ax_CheckFileStatus.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_clrall_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_clrall";

constexpr int kListBodies = 31;
constexpr int kListAssemblies = 35;
constexpr int kListBodyInstances = 38;
constexpr int kListBodyPrimitives = 15;
constexpr int kListBodyHistories = 16;
constexpr int kGetAllAsmInstFailed = 12;
constexpr int kKeepReferenceFailed = 13;
constexpr int kGetModelAllAssemblyFailed = 14;

/// A caller-owned array from the list calls, freed with ax_free on every exit.
template <class T>
struct AxOwnedArray {
  T** ap = nullptr;
  int n = 0;
  AxOwnedArray() = default;
  AxOwnedArray(const AxOwnedArray&) = delete;
  AxOwnedArray& operator=(const AxOwnedArray&) = delete;
  ~AxOwnedArray() {
    if (ap != nullptr) ax_free(&ap);
  }
};

void st_Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

void st_Call(int iStatus, const char* acCallee, int iLine) {
  if (iStatus != 0) throw kfc::KxuRuntimeErrorWithMsg(acCallee, kSrc, iLine);
}

// A root occurrence takes its whole tree with it; any other goes alone.
void st_DeleteOriginalOccurrence(const kfc::KxmSmartPtr<kfc::KxmOccurrence>& pzOcc) {
  kfc::KxmSmartPtr<kfc::KxmOccurrence> pzOriginal = pzOcc->GetOriginalConfiguredOccurrence();
  if (pzOriginal.IsNull()) return;
  if (pzOriginal->IsRoot()) {
    kfc::KxmSmartPtr<kfc::KxmOccTree> pzTree = pzOriginal->GetOwnerOccTree();
    if (!pzTree.IsNull()) pzTree->DeleteElement();
    return;
  }
  pzOriginal->DeleteElement();
}

// Cuts the data-model assembly's link back to a record that is about to go,
// so that nothing reaches the freed record through it.
void st_UnlinkKxmAssembly(_AX_ASSEMBLY* pzAssembly) {
  kfc::KxmSmartPtr<kfc::KxmAssembly> pzKxmAssembly;
  if (ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly) != 0 || pzKxmAssembly.IsNull()) return;
  if (pzKxmAssembly->GetYrf2Record() == pzAssembly) pzKxmAssembly->SetYrf2Record(nullptr);
}

void st_UnlinkKxmBody(_AX_BODY* pzBody) {
  kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody;
  if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0 || pzKxmBody.IsNull()) return;
  if (pzKxmBody->GetYrf2Record() == pzBody) pzKxmBody->SetYrf2Record(nullptr);
}

void st_RemoveFromList(void* pElement, int iListType) {
  int bEmpty = 0;
  ax_RemoveFromList(pElement, iListType, &bEmpty);
}

// Reports a failed step of one body's release; the next step runs anyway.
void st_ReportBodyStep(int iStatus, const char* acCallee, int iLine) {
  if (iStatus != 0) ax_ReportCalleeError("st_FreeAllElementsInBody", iStatus, acCallee, kSrc, iLine);
}

int st_FreeAllBodies(_AX_MODEL* pzModel) {
  AxOwnedArray<_AX_BODY> zBodies;
  const int iStatus =
      ax_GetAllElement(pzModel, kListBodies, &zBodies.n, reinterpret_cast<void***>(&zBodies.ap));
  if (iStatus != 0) return iStatus;
  for (int i = 0; i < zBodies.n; ++i) {
    _AX_BODY* pzBody = zBodies.ap[i];
    ax_DeleteBodyTempDataFile(pzBody);
    st_ReportBodyStep(ax_ClearBodyAllElements(pzBody), "ax_ClearBodyAllElements", __LINE__);
    int bEmpty = 0;
    st_ReportBodyStep(ax_RemoveFromList(pzBody, kListBodies, &bEmpty), "ax_RemoveFromList", __LINE__);
    st_ReportBodyStep(ax_DeleteBodyYrf3Element(pzBody), "ax_DeleteBodyYrf3Element", __LINE__);
    st_UnlinkKxmBody(pzBody);
    // Clearing a B-rep scope frees the body's histories, tables and preview
    // only through the kernel's body operation bound to the representation;
    // whatever is left goes here, since the record goes next.
    st_ReportBodyStep(ax_ClearBodyYrf2Elements(pzBody), "ax_ClearBodyYrf2Elements", __LINE__);
    st_ReportBodyStep(ax_FreeBody(&pzBody), "ax_FreeBody", __LINE__);
  }
  return 0;
}

// Lets the data-model model tear down its contents and drops the record's
// references, which deletes the model and its session.
void st_DeleteDataModel(_AX_MODEL* pzModel) {
  constexpr const char* kName = "ax_clrall";
  try {
    kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
    if (ax_GetModelYrf3Model(pzModel, &pzSession) != 0 || pzSession.IsNull()) return;
    kfc::KxmSmartPtr<kfc::KxmModel> pzYrf3Model = pzSession->GetModel();
    if (!pzYrf3Model.IsNull()) pzYrf3Model->DeleteElement();
    pzYrf3Model.Release();
    // The record's reference is the last one once the local ones are gone.
    ax_SetModelYrf3Model(pzModel, kfc::KxuRefCountPtr<kfc::KxmModelSession>());
  }
  KXU_CATCH_LOG(kName, kSrc)
}

void st_FreeYrf2Body(_AX_BODY* pzBody) {
  kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
  st_Call(ax_GetBodyYrf3CompRep(pzBody, &pzRep), "ax_GetBodyYrf3CompRep", __LINE__);
  if (!pzRep.IsNull() && pzRep->GetCompRepType() == kfc::KxmCompRep::BREP_TYPE)
    pzRep->SetBodyForZukInternalUse(nullptr, nullptr);
  kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody;
  st_Call(ax_GetBodyKxmBody(pzBody, &pzKxmBody), "ax_GetBodyKxmBody", __LINE__);
  if (!pzKxmBody.IsNull()) pzKxmBody->SetYrf2Record(nullptr);
  st_Call(ax_SetBodyKxmBody(pzBody, kfc::KxmSmartPtr<kfc::KxmBody>()), "ax_SetBodyKxmBody", __LINE__);
  ax_DeleteBodyTempDataFile(pzBody);
  st_ClearBodyYrf2Elements(pzBody);
  st_RemoveFromList(pzBody, kListBodies);
  st_Call(ax_FreeBody(&pzBody), "ax_FreeBody", __LINE__);
}

void st_FreeYrf2Assembly(_AX_ASSEMBLY* pzAssembly) {
  kfc::KxmSmartPtr<kfc::KxmAssembly> pzKxmAssembly;
  st_Call(ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly), "ax_GetAssemblyKxmAssembly", __LINE__);
  if (!pzKxmAssembly.IsNull()) pzKxmAssembly->SetYrf2Record(nullptr);
  st_Call(ax_SetAssemblyKxmAssembly(pzAssembly, kfc::KxmSmartPtr<kfc::KxmAssembly>()),
          "ax_SetAssemblyKxmAssembly", __LINE__);
  st_RemoveFromList(pzAssembly, kListAssemblies);
  st_Call(ax_FreeIndexInAssembly(pzAssembly), "ax_FreeIndexInAssembly", __LINE__);
  st_Call(ax_FreeAssembly(&pzAssembly), "ax_FreeAssembly", __LINE__);
}

}  // namespace ax_clrall_cpp

int ax_GetModelAllAssembly(_AX_MODEL* pzModel, int* pnAssembly, _AX_ASSEMBLY*** papAssembly) {
  return ax_GetAllElement(pzModel, ax_clrall_cpp::kListAssemblies, pnAssembly,
                          reinterpret_cast<void***>(papAssembly));
}

int ax_FreeIndexInModel(_AX_MODEL* pzModel) {
  _AX_INDEX_TABLE* pzIndex = nullptr;
  const int iStatus = ax_GetModelAttrIndex(pzModel, &pzIndex);
  if (iStatus != 0) return iStatus;
  ax_TerminateIndexTable(pzIndex);
  return 0;
}

int ax_FreeIndexInAssembly(_AX_ASSEMBLY* pzAssembly) {
  _AX_INDEX_TABLE* pzIndex = nullptr;
  const int iStatus = ax_GetAssemblyAttrIndex(pzAssembly, &pzIndex);
  if (iStatus != 0) return iStatus;
  ax_TerminateIndexTable(pzIndex);
  return 0;
}

int ax_FreeIndexInBody(_AX_BODY* pzBody) {
  using IndexGetter = int (*)(_AX_BODY*, _AX_INDEX_TABLE**);
  static constexpr IndexGetter kGetters[] = {
      ax_GetBodyVertexIndex,       ax_GetBodyEdgeIndex,        ax_GetBodyTSurIndex,
      ax_GetBodyLoopIndex,         ax_GetBodyFaceIndex,        ax_GetBodyShellIndex,
      ax_GetBodyVolumeIndex,       ax_GetBodyAttrIndex,        ax_GetBodyVertexIndexStored,
      ax_GetBodyEdgeIndexStored,   ax_GetBodyTSurIndexStored,  ax_GetBodyLoopIndexStored,
      ax_GetBodyFaceIndexStored,   ax_GetBodyShellIndexStored, ax_GetBodyVolumeIndexStored,
      ax_GetBodyAttrIndexStored,
  };
  int iStatus = 0;
  for (const IndexGetter pfnGet : kGetters) {
    _AX_INDEX_TABLE* pzIndex = nullptr;
    iStatus = pfnGet(pzBody, &pzIndex);
    if (iStatus == 0) ax_TerminateIndexTable(pzIndex);
  }
  return iStatus;
}

void ax_DeleteBodyTempDataFile(const _AX_BODY* pzBody) {
  using GetName = int (*)(const _AX_BODY*, char*);
  for (const GetName pfnGet : {ax_GetBodyCrvDataFileName, ax_GetBodySrfDataFileName}) {
    char acName[kAxFileNameSize] = {};
    if (pfnGet(pzBody, acName) != 0 || acName[0] == '\0') continue;
    if (ax_CheckFileStatus(acName) == 0) kfx_remove(acName);
  }
}

void st_ClearBodyYrf2Elements(_AX_BODY* pzBody) {
  using namespace ax_clrall_cpp;
  try {
    AxOwnedArray<_AX_PRIMITIVE> zPrimitives;
    st_Call(ax_GetAllElement(pzBody, kListBodyPrimitives, &zPrimitives.n, reinterpret_cast<void***>(&zPrimitives.ap)),
            "ax_GetAllElement", __LINE__);
    for (int i = 0; i < zPrimitives.n; ++i) {
      _AX_PRIMITIVE* pzPrimitive = zPrimitives.ap[i];
      int bEmpty = 0;
      if (ax_RemoveFromList(pzPrimitive, kListBodyPrimitives, &bEmpty) != 0 || ax_FreePrimitive(&pzPrimitive) != 0)
        throw kfc::KxuRuntimeErrorWithMsg("st_FreePrimitive", kSrc, __LINE__);
    }
    AxOwnedArray<_AX_HISTORY> zHistories;
    st_Call(ax_GetAllElement(pzBody, kListBodyHistories, &zHistories.n, reinterpret_cast<void***>(&zHistories.ap)),
            "ax_GetAllElement", __LINE__);
    for (int i = 0; i < zHistories.n; ++i) {
      _AX_HISTORY* pzHistory = zHistories.ap[i];
      int bEmpty = 0;
      if (ax_RemoveFromList(pzHistory, kListBodyHistories, &bEmpty) != 0 || ax_FreeHistory(&pzHistory) != 0)
        throw kfc::KxuRuntimeErrorWithMsg("st_FreeHistory", kSrc, __LINE__);
    }
    st_Call(ax_FreeIndexInBody(pzBody), "ax_FreeIndexInBody", __LINE__);
    st_Call(ax_FreePreviewInBody(pzBody), "ax_FreePreviewInBody", __LINE__);
  }
  KXU_CATCH_RETHROW("st_ClearBodyYrf2Elements", kSrc)
}

int ax_ClearBodyYrf2Elements(_AX_BODY* pzBody) {
  using namespace ax_clrall_cpp;
  try {
    kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
    st_Call(ax_GetBodyYrf3CompRep(pzBody, &pzRep), "ax_GetBodyYrf3CompRep", __LINE__);
    if (!pzRep.IsNull()) st_Call(ax_ClearZukSpecificElement(pzRep), "ax_ClearZukSpecificElement", __LINE__);
    if (const int iStatus = ax_RemoveBodyMeshN(pzBody); iStatus != 0)
      ax_ReportError("ax_ClearBodyYrf2Elements", iStatus, "ax_RemoveBodyMeshN", kSrc, __LINE__);
    st_ClearBodyYrf2Elements(pzBody);
    return 0;
  }
  KXU_CATCH_STATUS("ax_ClearBodyYrf2Elements", kSrc)
}

int ax_ClearBodyAllElements(_AX_BODY* pzBody) {
  using namespace ax_clrall_cpp;
  try {
    kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
    st_Call(ax_GetBodyYrf3CompRep(pzBody, &pzRep), "ax_GetBodyYrf3CompRep", __LINE__);
    if (!pzRep.IsNull()) {
      pzRep->ClearScope();
      // Clearing a B-rep scope deleted the body's elements with it.
      if (pzRep->GetCompRepType() == kfc::KxmCompRep::BREP_TYPE) return 0;
    }
    st_Call(ax_ClearBodyYrf2Elements(pzBody), "ax_ClearBodyYrf2Elements", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_ClearBodyAllElements", kSrc)
}

int ax_DeleteBodyYrf3Element(_AX_BODY* pzBody) {
  using namespace ax_clrall_cpp;
  try {
    st_Require(pzBody != 0, "pzBody != 0", __LINE__);
    kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
    st_Call(ax_GetBodyYrf3CompRep(pzBody, &pzRep), "ax_GetBodyYrf3CompRep", __LINE__);
    kfc::KxmSmartPtr<kfc::KxmOccurrence> pzOcc;
    st_Call(ax_GetBodyYrf3Occurrence(pzBody, &pzOcc), "ax_GetBodyYrf3Occurrence", __LINE__);
    if (!pzRep.IsNull()) {
      if (kfc::KxmSmartPtr<kfc::KxmComponent> pzComp = pzRep->GetOwnerComponent(); !pzComp.IsNull())
        pzComp->SetKernelElement(nullptr);
      if (pzRep->GetCompRepType() == kfc::KxmCompRep::BREP_TYPE && pzRep->GetBody() == pzBody)
        pzRep->SetBodyForZukInternalUse(nullptr, nullptr);
      pzRep->DeleteElement();
      st_Call(ax_SetBodyYrf3CompRep(pzBody, kfc::KxmSmartPtr<kfc::KxmCompRep>()), "ax_SetBodyYrf3CompRep",
              __LINE__);
    }
    if (!pzOcc.IsNull()) {
      st_DeleteOriginalOccurrence(pzOcc);
      st_Call(ax_SetBodyYrf3Occurrence(pzBody, kfc::KxmSmartPtr<kfc::KxmOccurrence>()),
              "ax_SetBodyYrf3Occurrence", __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_DeleteBodyYrf3Element", kSrc)
}

int ax_DeleteAssemblyYrf3Element(_AX_ASSEMBLY* pzAssembly) {
  using namespace ax_clrall_cpp;
  try {
    st_Require(pzAssembly != nullptr, "pzAssembly", __LINE__);
    kfc::KxmSmartPtr<kfc::KxmComponent> pzComp;
    st_Call(ax_GetAssemblyYrf3Component(pzAssembly, &pzComp), "ax_GetAssemblyYrf3Component", __LINE__);
    pzComp->SetKernelElement(nullptr);
    kfc::KxmSmartPtr<kfc::KxmOccurrence> pzOcc;
    st_Call(ax_GetAssemblyYrf3Occurrence(pzAssembly, &pzOcc), "ax_GetAssemblyYrf3Occurrence", __LINE__);
    if (!pzOcc.IsNull()) st_DeleteOriginalOccurrence(pzOcc);
    pzComp->DeleteElement();
    return 0;
  }
  KXU_CATCH_STATUS("ax_DeleteAssemblyYrf3Element", kSrc)
}

int st_FreeAsmInst(_AX_INSTANCE** ppzInstance, int bDeleteYrf3) {
  using namespace ax_clrall_cpp;
  try {
    st_Require(ppzInstance != nullptr, "ppzInstance != 0", __LINE__);
    if (bDeleteYrf3) {
      kfc::KxmSmartPtr<kfc::KxmOccInst> pzOccInst;
      st_Call(ax_GetInstanceYrf3OccInst(*ppzInstance, &pzOccInst), "ax_GetInstanceYrf3OccInst", __LINE__);
      if (!pzOccInst.IsNull()) pzOccInst->DeleteElement();
    }
    st_Call(ax_FreeInstance(ppzInstance), "ax_FreeInstance", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("st_FreeAsmInst", kSrc)
}

int st_FreeAllAssemblies(int bDeleteYrf3) {
  using namespace ax_clrall_cpp;
  constexpr const char* kName = "st_FreeAllAssemblies";
  AxOwnedArray<_AX_ASSEMBLY> zAll;
  int iResult = ax_GetAllAssembly(&zAll.n, &zAll.ap);
  AxOwnedArray<_AX_INSTANCE> zInstances;
  if (ax_GetAllAsmInst(&zInstances.n, &zInstances.ap) != 0) {
    ax_ReportCalleeError(kName, kGetAllAsmInstFailed, "ax_GetAllAsmInst", kSrc, __LINE__);
    return kGetAllAsmInstFailed;
  }
  // Kept so that no instance object goes while the records are freed.
  std::vector<kfc::KxmSmartPtr<kfc::KxmAsmInst>> vecKept;
  try {
    vecKept.reserve(static_cast<std::size_t>(zInstances.n));
    for (int i = 0; i < zInstances.n; ++i) vecKept.emplace_back(ax_GetInstanceKxmAsmInst(zInstances.ap[i]));
  } catch (...) {
    ax_ReportError(kName, kKeepReferenceFailed, "push back KxmAsmInstPtr", kSrc, __LINE__);
    return kKeepReferenceFailed;
  }
  AxOwnedArray<_AX_ASSEMBLY> zTop;
  if (ax_GetModelAllAssembly(ax_GetModel(), &zTop.n, &zTop.ap) != 0) {
    ax_ReportCalleeError(kName, kGetModelAllAssemblyFailed, "ax_GetModelAllAssembly", kSrc, __LINE__);
    return kGetModelAllAssemblyFailed;
  }
  for (int i = 0; i < zTop.n; ++i) st_RemoveFromList(zTop.ap[i], kListAssemblies);
  if (!bDeleteYrf3)
    for (int i = 0; i < zInstances.n; ++i) st_RemoveFromList(zInstances.ap[i], kListBodyInstances);
  for (int i = 0; i < zAll.n; ++i) {
    _AX_ASSEMBLY* pzAssembly = zAll.ap[i];
    ax_FreeIndexInAssembly(pzAssembly);
    if (bDeleteYrf3) ax_DeleteAssemblyYrf3Element(pzAssembly);
    st_UnlinkKxmAssembly(pzAssembly);
    ax_FreeAssembly(&pzAssembly);
  }
  for (int i = 0; i < zInstances.n; ++i) st_FreeAsmInst(&zInstances.ap[i], bDeleteYrf3);
  return iResult;
}

int ax_FreeAllYrf2Assemblies() { return st_FreeAllAssemblies(0); }
int ax_FreeAllAssemblies() { return st_FreeAllAssemblies(1); }

int ax_ClearZukBodyAndZukAssembly(_AX_MODEL* pzModel) {
  using namespace ax_clrall_cpp;
  try {
    kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
    st_Call(ax_GetModelYrf3Model(pzModel, &pzSession), "ax_GetModelYrf3Model", __LINE__);
    st_Require(!pzSession.IsNull(), "!pzSession.IsNull()", __LINE__);
    kfc::KxmModel::ComponentVector vecComponents;
    pzSession->GetModel()->CollectAllComponentInModel(&vecComponents);
    for (const auto& pzComp : vecComponents) {
      void* const pRecord = pzComp->GetKernelElement();
      if (pRecord == nullptr) continue;
      uint8_t eType = 0;
      st_Call(ax_GetElementType(pRecord, &eType), "ax_GetElementType", __LINE__);
      if (eType == AX_BODY_TYPE)
        st_FreeYrf2Body(static_cast<_AX_BODY*>(pRecord));
      else
        st_FreeYrf2Assembly(static_cast<_AX_ASSEMBLY*>(pRecord));
      pzComp->SetKernelElement(nullptr);
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_ClearZukBodyAndZukAssembly", kSrc)
}

int ax_clrall() {
  using namespace ax_clrall_cpp;
  _AX_MODEL* pzModel = ax_GetModel();
  if (pzModel == nullptr) return 0;
  st_CloseModelFiles();
  ax_CloseStatusFile();
  ax_DisconnectModelTopAssemblyElementsForUndo(pzModel);
  ax_DisconnectModelBodyElementsForUndo(pzModel);
  st_FreeAllAssemblies(1);
  const int iResult = st_FreeAllBodies(pzModel);
  ax_FreeIndexInModel(pzModel);
  st_DeleteDataModel(pzModel);
  ax_FreeModel(&pzModel);
  ax_SetModel(nullptr);
  // The current body was one of the records freed above.
  ax_ClearCurrentBody();
  ax_ClearKernelInitialized();
  // The temporary data files live in the process's private directory; it goes
  // with the kernel so that nothing of a run stays behind.
  ax_RemovePrivateTempDirectory();
  return iResult;
}
