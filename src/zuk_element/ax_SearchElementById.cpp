// Finding an element again from its kind and id, and the largest id per kind.
#include "zuk_element/ax_SearchElementById.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetAllAssembly.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_access/ax_SearchElementByIdInBody.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_list/ax_FindElementById.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_SearchElementById_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_SearchElementById";
constexpr int kModelBodyList = 31;
constexpr int kModelAssemblyList = 35;
// The data model passes component types through; 3 is the part component.
constexpr int32_t kComponentTypePart = 3;

// Restores the current body on every exit of a search.
class CurrentBodyKeeper {
 public:
  CurrentBodyKeeper() { ax_GetCurrentBody(&m_pBody); }
  ~CurrentBodyKeeper() {
    if (m_pBody != nullptr) ax_SetCurrentBody(m_pBody);
  }
  CurrentBodyKeeper(const CurrentBodyKeeper&) = delete;
  CurrentBodyKeeper& operator=(const CurrentBodyKeeper&) = delete;
  void* Body() const { return m_pBody; }

 private:
  void* m_pBody = nullptr;
};

bool st_IsModelKind(int iType) { return iType == AX_BODY_TYPE || iType == AX_ASSEMBLY_TYPE; }

// Frees the block of a snapshot on every path.
template <class T>
struct Block {
  T** apElement = nullptr;
  int nElement = 0;
  ~Block() { ax_free(&apElement); }
};

int st_MaxIdOverBodies(const char* acName, int iType, int* piMax) {
  if (piMax == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  Block<void> zBodies;
  if (const int iStatus = ax_GetAllElement(ax_GetModel(), kModelBodyList, &zBodies.nElement, &zBodies.apElement);
      iStatus != 0) {
    ax_ReportCalleeError(acName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return iStatus;
  }
  *piMax = -1;
  int iMax = 0;
  for (int i = 0; i < zBodies.nElement; ++i) {
    int iBodyMax = 0;
    if (const int iStatus = ax_GetMaxElementIndexOwner(zBodies.apElement[i], iType, &iBodyMax); iStatus != 0) {
      ax_ReportCalleeError(acName, iStatus, "ax_GetBodyMaxElementIndex", kSrc, __LINE__);
      return iStatus;
    }
    iMax = std::max(iMax, iBodyMax);
  }
  *piMax = iMax;
  return 0;
}

int st_MaxIdInCurrentBody(const char* acName, int iType, int* piMax) {
  void* pBody = nullptr;
  if (const int iStatus = ax_GetCurrentBody(&pBody); iStatus != 0) {
    ax_ReportCalleeError(acName, iStatus, "ax_GetCurrentBody", kSrc, __LINE__);
    return iStatus;
  }
  if (const int iStatus = ax_GetMaxElementIndexOwner(pBody, iType, piMax); iStatus != 0) {
    ax_ReportCalleeError(acName, iStatus, "ax_GetBodyMaxElementIndex", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}

// The kind searched through the switch-selected scope.
int st_SearchBySwitch(int iType, int32_t iId, void** ppElm) {
  const int bAllBodies = ax_GetSwitchValue(zuk::CHECK_ALL_INDEX, nullptr) != 0 ? 1 : 0;
  return ax_SearchElementById(bAllBodies, iType, iId, ppElm);
}

template <class T>
int st_SearchTypedBySwitch(int iType, int32_t iId, T** ppOut) {
  void* pFound = nullptr;
  const int iStatus = st_SearchBySwitch(iType, iId, ppOut == nullptr ? nullptr : &pFound);
  if (ppOut != nullptr) *ppOut = static_cast<T*>(pFound);
  return iStatus;
}
}  // namespace ax_SearchElementById_cpp

int st_SearchInBody(void* pBody, void* pUserData) {
  auto* const pzSearch = static_cast<AxSearchElementById*>(pUserData);
  void* pFound = nullptr;
  const int iStatus = ax_SearchElementByIdInBody(pBody, pzSearch->eType, pzSearch->iId, &pFound);
  if (iStatus != 0) return iStatus;
  pzSearch->pElement = pFound;
  return -1;
}

int st_FindTemporaryBodyById(int32_t iId, _AX_BODY** ppElm) {
  using namespace ax_SearchElementById_cpp;
  constexpr const char* kName = "st_FindTemporaryBodyById";
  try {
    if (!(ppElm != 0)) throw kfc::KxuRuntimeError("ppElm != 0", kSrc, __LINE__);
    kfc::KxuRefCountPtr<kfc::KxmModelSession> pzModel;
    if (ax_GetModelYrf3Model(ax_GetModel(), &pzModel) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetModelYrf3Model", kSrc, __LINE__);
    if (!(pzModel.Get() != nullptr)) throw kfc::KxuRuntimeError("!pzModel.IsNull()", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmModel> pzKxmModel = pzModel->GetModel();
    if (pzKxmModel.IsNull()) return 2;
    std::vector<std::string> vecKeys;
    pzKxmModel->CollectAllTemporaryComponentRootKey(&vecKeys);
    for (const std::string& strKey : vecKeys) {
      kfc::KxmModel::ComponentVector vecComponents;
      pzKxmModel->CollectAllTemporaryComponent(strKey.c_str(), &vecComponents);
      for (const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent : vecComponents) {
        if (pzComponent.IsNull() || pzComponent->GetType() != kComponentTypePart) continue;
        const kfc::KxmSmartPtr<kfc::KxmComponentScope> pzScope = pzComponent->GetComponentScope();
        if (pzScope.IsNull()) continue;
        kfc::KxmComponentScope::CompRepRUH& zReps = pzScope->GetCompRepRUH();
        for (auto it = zReps.Begin(); it != zReps.End(); ++it) {
          const kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep = *it;
          if (pzRep.IsNull() || pzRep->GetCompRepType() != kfc::KxmCompRep::BREP_TYPE) continue;
          auto* const pzBody = static_cast<_AX_BODY*>(pzRep->GetBody());
          if (pzBody == nullptr) continue;
          int iBodyId = 0;
          if (ax_getidx(pzBody, &iBodyId) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_getidx", kSrc, __LINE__);
          if (iBodyId == iId) {
            *ppElm = pzBody;
            return 0;
          }
        }
      }
    }
    return 2;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_SearchInModel(AxSearchElementById* pzSearch) {
  using namespace ax_SearchElementById_cpp;
  constexpr const char* kName = "st_SearchInModel";
  _AX_MODEL* const pzModel = ax_GetModel();
  switch (pzSearch->eType) {
    case AX_BODY_TYPE: {
      void* pFound = nullptr;
      if (ax_FindElementById(pzModel, kModelBodyList, pzSearch->iId, &pFound) == 0) {
        pzSearch->pElement = pFound;
        return -2;
      }
      _AX_BODY* pzBody = nullptr;
      if (st_FindTemporaryBodyById(pzSearch->iId, &pzBody) == 0) {
        pzSearch->pElement = pzBody;
        return -2;
      }
      return 0;
    }
    case AX_ASSEMBLY_TYPE: {
      void* pFound = nullptr;
      if (ax_FindElementById(pzModel, kModelAssemblyList, pzSearch->iId, &pFound) != 0) return 0;
      pzSearch->pElement = pFound;
      return -2;
    }
    case AX_ATTRIBUTE_TYPE: {
      if (pzModel == nullptr) return 0;
      void* pFound = nullptr;
      if (ax_CheckIndexTable(pzModel, AX_ATTRIBUTE_TYPE, pzSearch->iId, &pFound, nullptr) != 0 || pFound == nullptr)
        return 0;
      pzSearch->pElement = pFound;
      return -3;
    }
    default:
      ax_ReportError(kName, 99, "Invalid Type", kSrc, __LINE__);
      return 99;
  }
}

int ax_SearchElementById(int bAllBodies, int iType, int32_t iId, void** ppElm) {
  using namespace ax_SearchElementById_cpp;
  constexpr const char* kName = "ax_SearchElementById";
  const CurrentBodyKeeper zKeeper;
  if (ppElm == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *ppElm = nullptr;
  AxSearchElementById zSearch{static_cast<int8_t>(iType), iId, nullptr};
  if (st_IsModelKind(zSearch.eType)) {
    if (st_SearchInModel(&zSearch) < 0 && zSearch.pElement != nullptr) {
      *ppElm = zSearch.pElement;
      return 0;
    }
    return zSearch.eType == AX_BODY_TYPE ? 11 : 12;
  }
  if (zSearch.eType == AX_ATTRIBUTE_TYPE && st_SearchInModel(&zSearch) < 0 && zSearch.pElement != nullptr) {
    *ppElm = zSearch.pElement;
    return 0;
  }
  if (bAllBodies != 0) {
    const int iResult =
        ax_DoForAllWithData(ax_GetModel(), kModelBodyList, st_SearchInBody, kAxDoForAllStopAtNegative, &zSearch);
    if (iResult < 0 && zSearch.pElement != nullptr) {
      *ppElm = zSearch.pElement;
      return 0;
    }
    return 13;
  }
  if (zKeeper.Body() == nullptr || st_SearchInBody(zKeeper.Body(), &zSearch) >= 0 || zSearch.pElement == nullptr)
    return 14;
  *ppElm = zSearch.pElement;
  return 0;
}

int ax_mxvxid(int* piMax) { return ax_SearchElementById_cpp::st_MaxIdOverBodies("ax_mxvxid", AX_VERTEX_TYPE, piMax); }
int ax_mxegid(int* piMax) { return ax_SearchElementById_cpp::st_MaxIdOverBodies("ax_mxegid", AX_EDGE_TYPE, piMax); }
int ax_mxlpid(int* piMax) { return ax_SearchElementById_cpp::st_MaxIdOverBodies("ax_mxlpid", AX_LOOP_TYPE, piMax); }
int ax_mxfcid(int* piMax) { return ax_SearchElementById_cpp::st_MaxIdOverBodies("ax_mxfcid", AX_FACE_TYPE, piMax); }
int ax_mxshid(int* piMax) { return ax_SearchElementById_cpp::st_MaxIdOverBodies("ax_mxshid", AX_SHELL_TYPE, piMax); }
int ax_mxvlid(int* piMax) { return ax_SearchElementById_cpp::st_MaxIdOverBodies("ax_mxvlid", AX_VOLUME_TYPE, piMax); }
int ax_mxtsid(int* piMax) { return ax_SearchElementById_cpp::st_MaxIdOverBodies("ax_mxtsid", AX_TSUR_TYPE, piMax); }

int ax_mxvxid2(int* piMax) {
  return ax_SearchElementById_cpp::st_MaxIdInCurrentBody("ax_mxvxid2", AX_VERTEX_TYPE, piMax);
}
int ax_mxegid2(int* piMax) { return ax_SearchElementById_cpp::st_MaxIdInCurrentBody("ax_mxegid2", AX_EDGE_TYPE, piMax); }
int ax_mxlpid2(int* piMax) { return ax_SearchElementById_cpp::st_MaxIdInCurrentBody("ax_mxlpid2", AX_LOOP_TYPE, piMax); }
int ax_mxfcid2(int* piMax) { return ax_SearchElementById_cpp::st_MaxIdInCurrentBody("ax_mxfcid2", AX_FACE_TYPE, piMax); }
int ax_mxshid2(int* piMax) {
  return ax_SearchElementById_cpp::st_MaxIdInCurrentBody("ax_mxshid2", AX_SHELL_TYPE, piMax);
}
int ax_mxvlid2(int* piMax) {
  return ax_SearchElementById_cpp::st_MaxIdInCurrentBody("ax_mxvlid2", AX_VOLUME_TYPE, piMax);
}
int ax_mxtsid2(int* piMax) { return ax_SearchElementById_cpp::st_MaxIdInCurrentBody("ax_mxtsid2", AX_TSUR_TYPE, piMax); }

int st_MaxAttributeIdInModel(int* piMax) {
  using namespace ax_SearchElementById_cpp;
  constexpr const char* kName = "st_MaxAttributeIdInModel";
  if (piMax == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  if (const int iStatus = ax_GetMaxElementIndexOwner(ax_GetModel(), AX_ATTRIBUTE_TYPE, piMax); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_GetMaxElementIndexOwner", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}

int ax_mxatid(int* piMax) {
  using namespace ax_SearchElementById_cpp;
  constexpr const char* kName = "ax_mxatid";
  if (piMax == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *piMax = -1;
  int iMax = 0;
  if (const int iStatus = st_MaxAttributeIdInModel(&iMax); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "st_MaxAttributeIdInModel", kSrc, __LINE__);
    return iStatus;
  }
  // The model's bodies are its list of type 31.
  Block<void> zBodies;
  if (const int iStatus = ax_GetAllElement(ax_GetModel(), kModelBodyList, &zBodies.nElement, &zBodies.apElement);
      iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return iStatus;
  }
  for (int i = 0; i < zBodies.nElement; ++i) {
    int iOwnerMax = 0;
    if (const int iStatus = ax_GetMaxElementIndexOwner(zBodies.apElement[i], AX_ATTRIBUTE_TYPE, &iOwnerMax);
        iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "ax_MaxAttributeIdInBody", kSrc, __LINE__);
      return iStatus;
    }
    iMax = std::max(iMax, iOwnerMax);
  }
  Block<_AX_ASSEMBLY> zAssemblies;
  if (const int iStatus = ax_GetAllAssembly(&zAssemblies.nElement, &zAssemblies.apElement); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_GetAllAssembly", kSrc, __LINE__);
    return iStatus;
  }
  for (int i = 0; i < zAssemblies.nElement; ++i) {
    int iOwnerMax = 0;
    if (const int iStatus = ax_GetMaxElementIndexOwner(zAssemblies.apElement[i], AX_ATTRIBUTE_TYPE, &iOwnerMax);
        iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "ax_MaxAttributeIdInBody", kSrc, __LINE__);
      return iStatus;
    }
    iMax = std::max(iMax, iOwnerMax);
  }
  *piMax = iMax;
  return 0;
}

int ax_CheckAttrIdInOwner(int32_t iId, void* pOwner, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_SearchElementById_cpp;
  constexpr const char* kName = "ax_CheckAttrIdInOwner";
  if (ppzAttr == nullptr) {
    ax_ReportError(kName, 1, "NULL input", kSrc, __LINE__);
    return 1;
  }
  void* pFound = nullptr;
  if (pOwner == nullptr || ax_CheckIndexTable(pOwner, AX_ATTRIBUTE_TYPE, iId, &pFound, nullptr) != 0 ||
      pFound == nullptr)
    return 4;
  *ppzAttr = static_cast<_AX_ATTRIBUTE*>(pFound);
  return 0;
}

int ax_ckatid(int32_t iId, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_SearchElementById_cpp;
  constexpr const char* kName = "ax_ckatid";
  if (ppzAttr == nullptr) {
    ax_ReportError(kName, 1, "NULL input", kSrc, __LINE__);
    return 1;
  }
  *ppzAttr = nullptr;
  _AX_MODEL* const pzModel = ax_GetModel();
  if (ax_CheckAttrIdInOwner(iId, pzModel, ppzAttr) == 0) return 0;
  Block<void> zBodies;
  if (const int iStatus = ax_GetAllElement(pzModel, kModelBodyList, &zBodies.nElement, &zBodies.apElement);
      iStatus != 0) {
    ax_ReportCalleeError(kName, 2, "ax_GetAllElement", kSrc, __LINE__);
    return 2;
  }
  for (int i = 0; i < zBodies.nElement; ++i) {
    *ppzAttr = nullptr;
    if (ax_CheckAttrIdInOwner(iId, zBodies.apElement[i], ppzAttr) == 0) return 0;
  }
  Block<_AX_ASSEMBLY> zAssemblies;
  if (ax_GetAllAssembly(&zAssemblies.nElement, &zAssemblies.apElement) != 0) {
    ax_ReportCalleeError(kName, 3, "ax_GetAllAssembly", kSrc, __LINE__);
    return 3;
  }
  for (int i = 0; i < zAssemblies.nElement; ++i) {
    *ppzAttr = nullptr;
    if (ax_CheckAttrIdInOwner(iId, zAssemblies.apElement[i], ppzAttr) == 0) return 0;
  }
  *ppzAttr = nullptr;
  return 3;
}

int ax_SearchPrimitiveById(int32_t iId, void** ppElm) {
  return ax_SearchElementById_cpp::st_SearchBySwitch(AX_PRIMITIVE_TYPE, iId, ppElm);
}
int ax_cksrid(int32_t iId, _AX_TSUR** ppzTSur) {
  return ax_SearchElementById_cpp::st_SearchTypedBySwitch(AX_TSUR_TYPE, iId, ppzTSur);
}
int ax_ckegid(int32_t iId, _AX_EDGE** ppzEdge) {
  return ax_SearchElementById_cpp::st_SearchTypedBySwitch(AX_EDGE_TYPE, iId, ppzEdge);
}
int ax_ckvxid(int32_t iId, _AX_VERTEX** ppzVertex) {
  return ax_SearchElementById_cpp::st_SearchTypedBySwitch(AX_VERTEX_TYPE, iId, ppzVertex);
}
