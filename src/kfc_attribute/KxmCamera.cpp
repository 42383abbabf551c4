// Cameras and captures (name, target, view field, zoom, data records, flags) and
// the move of model-owned cameras into the components they show.
#include "kfc_attribute/KxmCamera.h"

#include <map>
#include <set>
#include <utility>

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_attribute/KxmCameraFolder.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmImportedElementBase.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccTreeVisitor.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"

namespace KxmCamera_cpp {
using namespace kfc;

constexpr const char* kSrc = "src/kfc_attribute/KxmCamera";
// Data records are at most 75 characters; the buffers keep the width the
// records were designed with.
constexpr int kRecordBuffer = 90;
constexpr int32_t kRecordCount = 5;
constexpr const char* kActiveKey = "$Active";
constexpr const char* kValidPositionKey = "$ValidPosition";
constexpr const char* kCameraCategoryKey = "$CameraCategory";
// Version-2 properties of cameras are stored in one-line form.
constexpr int32_t kOneLineMode = 1;
constexpr int32_t kComponentTypeAssembly = 2;
constexpr int32_t kComponentTypePart = 3;

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw KxuRuntimeError(acCondition, kSrc, iLine);
}

bool st_IsCameraType(int32_t iType) { return iType == AX_CAMERA || iType == AX_CAPTURE; }

/// KfxDynamicCast refuses null; here null simply casts to null.
template <class T>
KxmSmartPtr<T> st_Cast(const KxmSmartPtr<KxmElement>& pzElement) {
  if (pzElement.IsNull()) return nullptr;
  return KxmSmartPtr<T>(KfxDynamicCast<T>(pzElement.GetPointer()));
}

KxmSmartPtr<KxmElementOwner> st_ModelComponent(const KxuRefCountPtr<KxmModelSession>& pzSession) {
  st_Check(!pzSession.IsNull(), "!pzSession.IsNull()", __LINE__);
  const KxmSmartPtr<KxmModel> pzModel = pzSession->GetModel();
  st_Check(!pzModel.IsNull(), "!pzModel.IsNull()", __LINE__);
  return pzModel->GetModelComponentForZukInternalUse();
}

/// Rewrites the first entry of the key in place, or appends one.
void st_SetAttributeProperty(const KxmSmartPtr<KxmAttribute>& pzCamera, const char* acKey,
                             const std::string& strContent) {
  try {
    st_Check(!pzCamera.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    st_Check(st_IsCameraType(pzCamera->GetAttributeType()), "invalid type", __LINE__);
    for (int32_t i = 0; i < pzCamera->GetYrf2PropertyCount(); ++i) {
      KxuString strKey("", KxuString::GetDefaultEncoding());
      pzCamera->GetYrf2PropertyAt(i, 0, &strKey, nullptr);
      if (strKey.GetString() != acKey) continue;
      pzCamera->SetYrf2PropertyAt(i, acKey, strContent.c_str(), kOneLineMode);
      return;
    }
    pzCamera->AddYrf2Property(acKey, strContent.c_str(), kOneLineMode);
  }
  KXU_CATCH_RETHROW("st_SetAttributeProperty", kSrc)
}

/// The content of the first entry whose key is exactly acKey.
bool st_GetAttributeProperty(const KxmSmartPtr<KxmAttribute>& pzCamera, const char* acKey, std::string* pstrContent) {
  try {
    st_Check(!pzCamera.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    int32_t nCount = 0;
    char** ppcKeys = nullptr;
    char** ppcContents = nullptr;
    pzCamera->GetAllYrf2Property(0, &nCount, &ppcKeys, &ppcContents);
    bool bFound = false;
    for (int32_t i = 0; i < nCount && !bFound; ++i) {
      if (ppcKeys[i] == nullptr || std::string(ppcKeys[i]) != acKey) continue;
      bFound = true;
      if (pstrContent != nullptr) *pstrContent = ppcContents[i] != nullptr ? ppcContents[i] : "";
    }
    KfxFreeMemoryArray(nCount, &ppcKeys);
    KfxFreeMemoryArray(nCount, &ppcContents);
    return bFound;
  }
  KXU_CATCH_RETHROW("st_GetAttributeProperty", kSrc)
}

std::string st_Format3(const double adValue[3]) {
  char acBuffer[kRecordBuffer] = {};
  kfx_sprintf(acBuffer, "%25.16E%25.16E%25.16E", adValue[0], adValue[1], adValue[2]);
  return acBuffer;
}

std::string st_FormatZoom(double dHorizontal, double dVertical) {
  char acBuffer[kRecordBuffer] = {};
  kfx_sprintf(acBuffer, "%25.16E%25.16E", dHorizontal, dVertical);
  return acBuffer;
}

std::string st_FormatFlags(int32_t iActiveFlag, int32_t iCameraType) {
  char acBuffer[kRecordBuffer] = {};
  kfx_sprintf(acBuffer, "%8ld%8ld", static_cast<long>(iActiveFlag != 0 ? 1 : 0),
              static_cast<long>(iCameraType != 0 ? 1 : 0));
  return acBuffer;
}

/// Both numbers of record 0: active flag, camera type.
struct st_Flags {
  long lActive = 0;
  long lType = 0;
};

st_Flags st_ReadFlags(const KxmAttribute& zCamera) {
  const std::string strRecord = zCamera.GetYrf2DataAt(0);
  st_Flags zFlags;
  const int iRcF = kfx_sscanf2(strRecord.c_str(), "%ld%ld", &zFlags.lActive, &zFlags.lType);
  st_Check(iRcF == 2, "iRcF == 2", __LINE__);
  return zFlags;
}

void st_ReadVector(const KxmAttribute& zCamera, int32_t iRecord, double adValue[3]) {
  const std::string strRecord = zCamera.GetYrf2DataAt(iRecord);
  double adRead[3] = {};
  const int iRcF = kfx_sscanf3(strRecord.c_str(), "%lf%lf%lf", &adRead[0], &adRead[1], &adRead[2]);
  st_Check(iRcF == 3, "iRcF == 3", __LINE__);
  for (int i = 0; i < 3; ++i) adValue[i] = adRead[i];
}

// ---- moving cameras into their components ---------------------------------------------

using OwnerPtr = KxmSmartPtr<KxmElementOwner>;
using AttrPtr = KxmSmartPtr<KxmAttribute>;
using ElemPtr = KxmSmartPtr<KxmElement>;

/// The components met below an occurrence tree's root, by object identity.
class st_DescendantComponentCollector : public KxmOccTreeOccurrenceVisitor {
 public:
  explicit st_DescendantComponentCollector(std::set<KxmSmartPtr<KxmComponent>>& setComponents)
      : m_setComponents(setComponents) {}
  ~st_DescendantComponentCollector() override = default;

  bool OnOccurrenceFound(const KxmSmartPtr<KxmOccurrence>& pzOcc) override {
    const KxmSmartPtr<KxmComponent> pzComp = pzOcc->GetOriginalComponent();
    if (!pzComp.IsNull()) m_setComponents.insert(pzComp);
    return true;
  }
  /// Only occurrences that hold their own child instances are descended into.
  bool IsToVisitChildren(const KxmSmartPtr<KxmOccurrence>& pzOcc) override { return pzOcc->IsConfigured(); }

 private:
  std::set<KxmSmartPtr<KxmComponent>>& m_setComponents;
};

/// The top of the element's owner chain.
ElemPtr st_GetOwnerComponent(const ElemPtr& pzElement) {
  try {
    st_Check(!pzElement.IsNull(), "!pzElem.IsNull()", __LINE__);
    ElemPtr pzCurrent = pzElement;
    for (OwnerPtr pzOwner = pzCurrent->GetElementOwner(); !pzOwner.IsNull(); pzOwner = pzCurrent->GetElementOwner()) {
      pzCurrent = pzOwner;
    }
    return pzCurrent;
  }
  KXU_CATCH_RETHROW("st_GetOwnerComponent", kSrc)
}

/// The owner that stands for the component: an assembly's current occurrence
/// tree, or the main (else secondary) representation a part's root uses.
OwnerPtr st_GetAttrOwnerFromComponent(const KxmSmartPtr<KxmComponent>& pzOwnerComp) {
  try {
    st_Check(!pzOwnerComp.IsNull(), "!pzOwnerComp.IsNull()", __LINE__);
    const KxmSmartPtr<KxmOccTree> pzOccTree = pzOwnerComp->GetCurrentOccTree();
    st_Check(!pzOccTree.IsNull(), "!pzOccTree.IsNull()", __LINE__);
    OwnerPtr pzNewOwner;
    if (pzOwnerComp->GetType() == kComponentTypeAssembly) {
      pzNewOwner = pzOccTree;
    } else if (pzOwnerComp->GetType() == kComponentTypePart) {
      const KxmSmartPtr<KxmOccurrence> pzRoot = pzOccTree->GetRootOccurrence();
      const KxmSmartPtr<KxmCompRep> pzUsedCompRep = pzRoot.IsNull() ? nullptr : pzRoot->GetUsedRepresentation();
      st_Check(!pzUsedCompRep.IsNull(), "!pzUsedCompRep.IsNull()", __LINE__);
      KxmSmartPtr<KxmCompRep> pzMain;
      KxmSmartPtr<KxmCompRep> pzSecondary;
      // The brep representation is the main one, the polygon one the secondary.
      pzUsedCompRep->GetMainCompRep(&pzMain, &pzSecondary);
      pzNewOwner = !pzMain.IsNull() ? pzMain : pzSecondary;
    }
    st_Check(!pzNewOwner.IsNull(), "!pzNewOwner.IsNull()", __LINE__);
    return pzNewOwner;
  }
  KXU_CATCH_RETHROW("st_GetAttrOwnerFromComponent", kSrc)
}

/// A copy of the source in the owner: type, properties, the relations that
/// attach attributes to the source, and the source's element properties.
AttrPtr st_CopyAttribute(const OwnerPtr& pzOwner, const AttrPtr& pzSource) {
  try {
    st_Check(!pzOwner.IsNull(), "!pzOwner.IsNull()", __LINE__);
    st_Check(!pzSource.IsNull(), "!pzSource.IsNull()", __LINE__);
    const AttrPtr pzCopy = pzOwner->CreateAttribute();
    pzCopy->SetAttributeType(pzSource->GetAttributeType());
    pzCopy->CopyPropertiesFrom(pzSource);
    pzCopy->CopyAttrUseFrom(pzSource, false);
    pzCopy->CopyAttrUseRelationsFrom(pzSource, nullptr);
    return pzCopy;
  }
  KXU_CATCH_RETHROW("st_CopyAttribute", kSrc)
}

/// A camera naming several components becomes one camera per component: itself
/// for the first, a copy in its owner for each further one.
void st_UnshareCamera(const AttrPtr& pzCamera) {
  try {
    std::vector<ElemPtr> vecElements;
    pzCamera->GetElementPropertyAsElement(KFX_REL_ELEM_KEY, nullptr, &vecElements);
    if (vecElements.size() <= 1) return;
    // Every element is checked before anything is copied, so that a bad list
    // leaves the camera as it was.
    std::vector<KxmSmartPtr<KxmComponent>> vecComponents;
    for (const ElemPtr& pzElement : vecElements) {
      const KxmSmartPtr<KxmComponent> pzOwnerComp = st_Cast<KxmComponent>(pzElement);
      st_Check(!pzOwnerComp.IsNull(), "!pzOwnerComp.IsNull()", __LINE__);
      vecComponents.push_back(pzOwnerComp);
    }
    const int32_t iCode = pzCamera->PrepareGruhMeaningCodeFromText(KFX_REL_ELEM_KEY);
    const OwnerPtr pzOwner = pzCamera->GetElementOwner();
    for (size_t i = 0; i < vecComponents.size(); ++i) {
      const AttrPtr pzTarget = i == 0 ? pzCamera : st_CopyAttribute(pzOwner, pzCamera);
      pzTarget->RemoveAllMasterGruhPairByMeaningCode(iCode);
      pzTarget->InsertElementProperty(KFX_REL_ELEM_KEY, vecComponents[i]);
    }
  }
  KXU_CATCH_RETHROW("st_UnshareCamera", kSrc)
}

void st_UnshareCameras(const OwnerPtr& pzModelComp) {
  try {
    for (const int32_t iType : {AX_CAMERA, AX_CAPTURE}) {
      std::vector<AttrPtr> vecCameras;
      pzModelComp->GetAllAttributeOfType(iType, &vecCameras);
      for (const AttrPtr& pzCamera : vecCameras) st_UnshareCamera(pzCamera);
    }
  }
  KXU_CATCH_RETHROW("st_UnshareCameras", kSrc)
}

/// The slaves of the element's relations under the code, in relation order.
std::vector<ElemPtr> st_Slaves(const KxmElement& zElement, int32_t iCode) {
  std::vector<ElemPtr> vecSlaves;
  for (auto it = zElement.GetGruhMasterListBegin(iCode), end = zElement.GetGruhMasterListEnd(iCode); !(it == end);
       ++it) {
    vecSlaves.push_back(*it);
  }
  return vecSlaves;
}

/// The masters of the relations in which the element is slave under the code.
std::vector<ElemPtr> st_Masters(const KxmElement& zElement, int32_t iCode) {
  std::vector<ElemPtr> vecMasters;
  for (auto it = zElement.GetGruhSlaveListBegin(iCode), end = zElement.GetGruhSlaveListEnd(iCode); !(it == end); ++it) {
    vecMasters.push_back(*it);
  }
  return vecMasters;
}

/// Moves an attribute into the owner's scope with a new element id.
void st_MoveAttribute(const AttrPtr& pzAttr, const OwnerPtr& pzNewOwner) {
  const KxmSmartPtr<KxmElementOwnerScope> pzScope = pzNewOwner->OnGetChildScope();
  st_Check(!pzScope.IsNull(), "!pzScope.IsNull()", __LINE__);
  pzAttr->DetachFromElementOwner();
  pzScope->InsertAttribute(nullptr, pzAttr);
}

class st_CameraOwnerReplacer {
 public:
  bool Execute(const KxuRefCountPtr<KxmModelSession>& pzSession, KxmUnloadedCompRepHandler* pzHandler);

 private:
  using CamerasByOwner = std::map<OwnerPtr, std::vector<AttrPtr>>;

  bool ChangeOwner(const OwnerPtr& pzNewOwner, const AttrPtr& pzCamera);
  OwnerPtr GetOwner(const AttrPtr& pzCamera) const;
  void CopyLayerFilterToNewOwner(const AttrPtr& pzCamera, const OwnerPtr& pzNewOwner);
  void ReconnectReferenceFromAttr(const AttrPtr& pzCamera) const;
  void GroupCamerasByNewOwner(const std::vector<AttrPtr>& vecCameras, CamerasByOwner& mapCameras) const;
  void GroupRootFoldersByNewOwner(const KxuRefCountPtr<KxmModelSession>& pzSession, CamerasByOwner& mapFolders) const;
  void RemoveFromForeignFolders(const AttrPtr& pzCamera) const;
  bool RewireReferences(const OwnerPtr& pzNewOwner, const AttrPtr& pzCamera) const;

  /// (new owner, original filter) -> the filter's copy in that owner.
  std::map<std::pair<OwnerPtr, AttrPtr>, AttrPtr> m_mapFilterCopy;
};

bool st_CameraOwnerReplacer::Execute(const KxuRefCountPtr<KxmModelSession>& pzSession,
                                     KxmUnloadedCompRepHandler* pzHandler) {
  try {
    const OwnerPtr pzModelComp = st_ModelComponent(pzSession);
    st_Check(!pzModelComp.IsNull(), "!pzModelComp.IsNull()", __LINE__);
    st_UnshareCameras(pzModelComp);

    CamerasByOwner mapCameras;
    for (const int32_t iType : {AX_CAMERA, AX_CAPTURE}) {
      std::vector<AttrPtr> vecCameras;
      pzModelComp->GetAllAttributeOfType(iType, &vecCameras);
      GroupCamerasByNewOwner(vecCameras, mapCameras);
    }
    CamerasByOwner mapFolders;
    GroupRootFoldersByNewOwner(pzSession, mapFolders);

    for (const auto& [pzOwner, vecCameras] : mapCameras) {
      const KxmSmartPtr<KxmCompRep> pzUnloaded = st_Cast<KxmCompRep>(pzOwner);
      const bool bUnloaded = !pzUnloaded.IsNull() && !pzUnloaded->IsLoaded();
      if (bUnloaded) {
        // Moving into an unloaded representation without anyone to load it
        // would lose what is moved when it is loaded again.
        st_Check(pzHandler != nullptr, "pzHandler != NULL", __LINE__);
        pzHandler->BeforeChange(pzUnloaded);
      }
      const auto itFolders = mapFolders.find(pzOwner);
      if (itFolders != mapFolders.end()) {
        for (const AttrPtr& pzFolder : itFolders->second) st_MoveAttribute(pzFolder, pzOwner);
      }
      for (const AttrPtr& pzCamera : vecCameras) {
        if (!ChangeOwner(pzOwner, pzCamera)) return false;
      }
      if (bUnloaded) pzHandler->AfterChange(pzUnloaded);
    }
    return true;
  }
  KXU_CATCH_RETHROW("st_CameraOwnerReplacer::Execute", kSrc)
}

void st_CameraOwnerReplacer::GroupCamerasByNewOwner(const std::vector<AttrPtr>& vecCameras,
                                                    CamerasByOwner& mapCameras) const {
  try {
    for (const AttrPtr& pzCamera : vecCameras) {
      const OwnerPtr pzNewOwner = GetOwner(pzCamera);
      if (!pzNewOwner.IsNull()) mapCameras[pzNewOwner].push_back(pzCamera);
    }
  }
  KXU_CATCH_RETHROW("st_CameraOwnerReplacer::GroupCamerasByNewOwner", kSrc)
}

void st_CameraOwnerReplacer::GroupRootFoldersByNewOwner(const KxuRefCountPtr<KxmModelSession>& pzSession,
                                                        CamerasByOwner& mapFolders) const {
  try {
    std::vector<AttrPtr> vecRoots;
    KxmCameraFolder::GetAllRootCameraFolderInModel(pzSession, &vecRoots);
    for (const AttrPtr& pzRoot : vecRoots) {
      const KxmCameraFolder zFolder(pzRoot);
      std::vector<AttrPtr> vecChildFolders;
      zFolder.GetChildFolder(&vecChildFolders);
      if (!vecChildFolders.empty()) continue;
      std::vector<AttrPtr> vecCameras;
      zFolder.GetChildCamera(&vecCameras);
      if (vecCameras.empty()) continue;
      OwnerPtr pzCommon = GetOwner(vecCameras.front());
      for (size_t i = 1; i < vecCameras.size() && !pzCommon.IsNull(); ++i) {
        if (!(GetOwner(vecCameras[i]) == pzCommon)) pzCommon = nullptr;
      }
      if (!pzCommon.IsNull()) mapFolders[pzCommon].push_back(pzRoot);
    }
  }
  KXU_CATCH_RETHROW("st_CameraOwnerReplacer::GroupRootFoldersByNewOwner", kSrc)
}

OwnerPtr st_CameraOwnerReplacer::GetOwner(const AttrPtr& pzCamera) const {
  try {
    std::vector<ElemPtr> vecElements;
    pzCamera->GetElementPropertyAsElement(KFX_REL_ELEM_KEY, nullptr, &vecElements);
    if (vecElements.empty()) return nullptr;
    const KxmSmartPtr<KxmComponent> pzOwnerComp = st_Cast<KxmComponent>(vecElements.front());
    st_Check(!pzOwnerComp.IsNull(), "!pzOwnerComp.IsNull()", __LINE__);
    return st_GetAttrOwnerFromComponent(pzOwnerComp);
  }
  KXU_CATCH_RETHROW("st_CameraOwnerReplacer::GetOwner", kSrc)
}

bool st_CameraOwnerReplacer::ChangeOwner(const OwnerPtr& pzNewOwner, const AttrPtr& pzCamera) {
  try {
    pzCamera->RemoveAllMasterGruhPairByMeaningCode(pzCamera->PrepareGruhMeaningCodeFromText(KFX_REL_ELEM_KEY));
    st_MoveAttribute(pzCamera, pzNewOwner);
    if (!RewireReferences(pzNewOwner, pzCamera)) return false;
    CopyLayerFilterToNewOwner(pzCamera, pzNewOwner);
    if (pzCamera->GetAttributeType() == AX_CAMERA) RemoveFromForeignFolders(pzCamera);
    ReconnectReferenceFromAttr(pzCamera);
    return true;
  }
  KXU_CATCH_RETHROW("st_CameraOwnerReplacer::ChangeOwner", kSrc)
}

/// The camera's element references (visibility lists, hatching) made from the
/// model component: direct relations where the element now shares the
/// camera's owner, kept imported elements where the new occurrence tree sees
/// the element, and nothing where the new owner cannot reach it.
bool st_CameraOwnerReplacer::RewireReferences(const OwnerPtr& pzNewOwner, const AttrPtr& pzCamera) const {
  std::vector<std::string> vecKeys;
  for (const char* acBase : {"$ElementVisibility", "$PmiVisibility"}) {
    for (const char* acVisibility : {"AsIs", "Visible", "Invisible"}) {
      vecKeys.push_back(KfxJoinPropertyPath(acBase, acVisibility).GetString());
    }
  }
  vecKeys.emplace_back("$RelatedHatching");

  const bool bIntoOccTree = !st_Cast<KxmOccTree>(pzNewOwner).IsNull();
  const bool bIntoCompRep = !st_Cast<KxmCompRep>(pzNewOwner).IsNull();
  std::set<KxmSmartPtr<KxmComponent>> setDescendants;
  if (bIntoOccTree) {
    const KxmSmartPtr<KxmOccurrence> pzRoot = st_Cast<KxmOccTree>(pzNewOwner)->GetRootOccurrence();
    st_DescendantComponentCollector zCollector(setDescendants);
    if (!pzRoot.IsNull()) zCollector.VisitOccurrence(pzRoot);
  }
  const KxmSmartPtr<KxmElementOwnerScope> pzNewScope = pzNewOwner->OnGetChildScope();
  for (const std::string& strKey : vecKeys) {
    const int32_t iCode = pzCamera->PrepareGruhMeaningCodeFromText(strKey.c_str());
    for (const ElemPtr& pzSlave : st_Slaves(*pzCamera, iCode)) {
      const KxmSmartPtr<KxmImportedElementBase> pzImported = st_Cast<KxmImportedElementBase>(pzSlave);
      if (pzImported.IsNull()) return false;
      const KxmSmartPtr<KxmElementAlias> pzAlias = pzImported->GetReferredElementAlias();
      if (pzAlias.IsNull()) continue;
      std::vector<ElemPtr> vecResolved;
      pzAlias->Resolve(&vecResolved);
      if (vecResolved.empty() || vecResolved.front().IsNull()) continue;
      const ElemPtr& pzTarget = vecResolved.front();
      if (pzTarget->GetElementOwner() == pzNewOwner) {
        const KxmGenericRUHListRelation* const pzOld = pzCamera->FindConnectingRelation(iCode, pzSlave);
        const bool bHoldMaster = pzOld != nullptr && pzOld->m_bHoldMaster;
        const bool bHoldSlave = pzOld == nullptr || pzOld->m_bHoldSlave;
        pzCamera->AddSlaveGruhPair(pzTarget, iCode, bHoldMaster, bHoldSlave);
        pzImported->DeleteElement();
      } else if (bIntoCompRep) {
        pzImported->DeleteElement();
      } else if (setDescendants.count(st_Cast<KxmComponent>(st_GetOwnerComponent(pzTarget))) != 0) {
        pzImported->DetachFromElementOwner();
        pzNewScope->AddImportedElement(pzImported);
      } else {
        pzImported->DeleteElement();
      }
    }
  }
  return true;
}

void st_CameraOwnerReplacer::CopyLayerFilterToNewOwner(const AttrPtr& pzCamera, const OwnerPtr& pzNewOwner) {
  try {
    KxmCameraBase zCamera(pzCamera);
    AttrPtr pzFilter;
    if (!zCamera.GetLayerFilter(&pzFilter)) return;
    const auto zKey = std::make_pair(pzNewOwner, pzFilter);
    auto it = m_mapFilterCopy.find(zKey);
    if (it == m_mapFilterCopy.end()) {
      const AttrPtr pzCopy = pzNewOwner->CreateAttribute();
      pzCopy->SetAttributeType(pzFilter->GetAttributeType());
      pzCopy->CopyPropertiesFrom(pzFilter);
      it = m_mapFilterCopy.emplace(zKey, pzCopy).first;
    }
    zCamera.SetLayerFilter(it->second);
  }
  KXU_CATCH_RETHROW("st_CameraOwnerReplacer::CopyLayerFilterToNewOwner", kSrc)
}

void st_CameraOwnerReplacer::RemoveFromForeignFolders(const AttrPtr& pzCamera) const {
  try {
    const OwnerPtr pzOwner = pzCamera->GetElementOwner();
    const int32_t iCode = pzCamera->PrepareGruhMeaningCodeFromText(KXM_CAMERA_FOLDER_CHILDREN_KEY);
    for (const ElemPtr& pzMaster : st_Masters(*pzCamera, iCode)) {
      const AttrPtr pzFolder = st_Cast<KxmAttribute>(pzMaster);
      if (pzFolder.IsNull() || pzFolder->GetAttributeType() != AX_CAMERA_FOLDER) continue;
      if (pzFolder->GetElementOwner() == pzOwner) continue;
      KxmCameraFolder(pzFolder).RemoveChild(pzCamera);
    }
  }
  KXU_CATCH_RETHROW("st_CameraOwnerReplacer::RemoveFromForeignFolders", kSrc)
}

/// User attributes of other owners that named the camera directly now reach it
/// through an imported element in their own owner.
void st_CameraOwnerReplacer::ReconnectReferenceFromAttr(const AttrPtr& pzCamera) const {
  try {
    const OwnerPtr pzOwner = pzCamera->GetElementOwner();
    const int32_t iCode = pzCamera->PrepareGruhMeaningCodeFromText(KFX_REL_ELEM_KEY);
    for (const ElemPtr& pzMaster : st_Masters(*pzCamera, iCode)) {
      const AttrPtr pzAttr = st_Cast<KxmAttribute>(pzMaster);
      if (pzAttr.IsNull() || pzAttr->GetAttributeType() != AX_USER_ATTR) continue;
      if (pzAttr->GetElementOwner() == pzOwner) continue;
      pzAttr->RemoveSlaveGruhPair(pzCamera, iCode);
      pzAttr->InsertElementProperty(KFX_REL_ELEM_KEY, pzCamera);
    }
  }
  KXU_CATCH_RETHROW("st_CameraOwnerReplacer::ReconnectReferenceFromAttr", kSrc)
}
}  // namespace KxmCamera_cpp

namespace kfc {

// ---- KxmCameraBase: name, target, view field, zoom, category ---------------------

KxmCameraBase::KxmCameraBase(KxmAttribute* pzAttribute) : m_pzAttribute(pzAttribute) {}
KxmCameraBase::KxmCameraBase(const KxmSmartPtr<KxmAttribute>& pzAttribute) : m_pzAttribute(pzAttribute) {}
KxmCameraBase::~KxmCameraBase() = default;

void KxmCameraBase::SetName(const std::string& strName) {
  using namespace KxmCamera_cpp;
  try {
    st_SetAttributeProperty(m_pzAttribute, "ID", strName);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetName", kSrc)
}

bool KxmCameraBase::GetName(std::string* pstrName) const {
  using namespace KxmCamera_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    st_Check(st_IsCameraType(m_pzAttribute->GetAttributeType()), "invalid type", __LINE__);
    return st_GetAttributeProperty(m_pzAttribute, "ID", pstrName);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetName", kSrc)
}

void KxmCameraBase::SetTarget(const double adTarget[3]) {
  using namespace KxmCamera_cpp;
  try {
    st_Check(adTarget != nullptr, "adTarget != NULL", __LINE__);
    st_SetAttributeProperty(m_pzAttribute, "TARGET", st_Format3(adTarget));
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetTarget", kSrc)
}

bool KxmCameraBase::GetTarget(double adTarget[3]) const {
  using namespace KxmCamera_cpp;
  try {
    st_Check(adTarget != nullptr, "adTarget != NULL", __LINE__);
    std::string strContent;
    if (!st_GetAttributeProperty(m_pzAttribute, "TARGET", &strContent)) return false;
    double adRead[3] = {};
    const int iRcF = kfx_sscanf3(strContent.c_str(), "%lf%lf%lf", &adRead[0], &adRead[1], &adRead[2]);
    st_Check(iRcF == 3, "iRcF == 3", __LINE__);
    for (int i = 0; i < 3; ++i) adTarget[i] = adRead[i];
    return true;
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetTarget", kSrc)
}

void KxmCameraBase::SetViewField(double dAngle) {
  using namespace KxmCamera_cpp;
  try {
    char acBuffer[kRecordBuffer] = {};
    kfx_sprintf(acBuffer, "%25.16E", dAngle);
    st_SetAttributeProperty(m_pzAttribute, "VIEW_FIELD", acBuffer);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetViewField", kSrc)
}

void KxmCameraBase::GetViewField(double* pdAngle) const {
  using namespace KxmCamera_cpp;
  try {
    st_Check(pdAngle != nullptr, "pdAngle != NULL", __LINE__);
    *pdAngle = -1.0;
    std::string strContent;
    if (!st_GetAttributeProperty(m_pzAttribute, "VIEW_FIELD", &strContent)) return;
    double dRead = 0.0;
    const int iRcF = kfx_sscanf1(strContent.c_str(), "%lf", &dRead);
    st_Check(iRcF == 1, "iRcF == 1", __LINE__);
    *pdAngle = dRead;
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetViewField", kSrc)
}

void KxmCameraBase::SetZoom2Dir(double dWidthHorizontal, double dWidthVertical) {
  using namespace KxmCamera_cpp;
  try {
    st_SetAttributeProperty(m_pzAttribute, "ZOOM", st_FormatZoom(dWidthHorizontal, dWidthVertical));
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetZoom2Dir", kSrc)
}

void KxmCameraBase::SetZoomHorizontal(double dWidthHorizontal) {
  using namespace KxmCamera_cpp;
  try {
    st_SetAttributeProperty(m_pzAttribute, "ZOOM", st_FormatZoom(dWidthHorizontal, -1.0));
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetZoomHorizontal", kSrc)
}

void KxmCameraBase::SetZoomVertical(double dWidthVertical) {
  using namespace KxmCamera_cpp;
  try {
    st_SetAttributeProperty(m_pzAttribute, "ZOOM", st_FormatZoom(-1.0, dWidthVertical));
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetZoomVertical", kSrc)
}

void KxmCameraBase::GetZoom(double* pdWidthHorizontal, double* pdWidthVertical) const {
  using namespace KxmCamera_cpp;
  try {
    st_Check(pdWidthHorizontal != nullptr, "pdWidthHorizontal != NULL", __LINE__);
    st_Check(pdWidthVertical != nullptr, "pdWidthVertical != NULL", __LINE__);
    *pdWidthHorizontal = -1.0;
    *pdWidthVertical = -1.0;
    std::string strContent;
    if (!st_GetAttributeProperty(m_pzAttribute, "ZOOM", &strContent)) return;
    double dHorizontal = 0.0;
    double dVertical = 0.0;
    const int iRcF = kfx_sscanf2(strContent.c_str(), "%lf%lf", &dHorizontal, &dVertical);
    st_Check(iRcF == 2, "iRcF == 2", __LINE__);
    *pdWidthHorizontal = dHorizontal;
    *pdWidthVertical = dVertical;
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetZoom", kSrc)
}

void KxmCameraBase::SetCameraCategory(const std::string& strCategory) {
  using namespace KxmCamera_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    m_pzAttribute->SetTextProperty(kCameraCategoryKey, strCategory);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetCameraCategory", kSrc)
}

bool KxmCameraBase::GetCameraCategory(std::string* pzCameraCategory) const {
  using namespace KxmCamera_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    st_Check(pzCameraCategory != nullptr, "pzCameraCategory != NULL", __LINE__);
    return m_pzAttribute->GetTextProperty(kCameraCategoryKey, pzCameraCategory);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetCameraCategory", kSrc)
}

// ---- KxmCamera ------------------------------------------------------------------------

KxmCamera::KxmCamera(KxmAttribute* pzAttribute) : KxmCamera(KxmSmartPtr<KxmAttribute>(pzAttribute)) {}

KxmCamera::KxmCamera(const KxmSmartPtr<KxmAttribute>& pzAttribute) : KxmCameraBase(pzAttribute) {
  using namespace KxmCamera_cpp;
  st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
  st_Check(m_pzAttribute->GetAttributeType() == AX_CAMERA, "m_pzAttribute->GetAttributeType() == AX_CAMERA", __LINE__);
}

KxmCamera::~KxmCamera() = default;

KxmSmartPtr<KxmAttribute> KxmCamera::CreateCamera(const KxuRefCountPtr<KxmModelSession>& pzSession, int32_t iActiveFlag,
                                                  int32_t iCameraType, const double adRotation[9],
                                                  const double adTransformation[3]) {
  using namespace KxmCamera_cpp;
  try {
    return CreateCamera3(st_ModelComponent(pzSession), iActiveFlag, iCameraType, adRotation, adTransformation);
  }
  KXU_CATCH_RETHROW("KxmCamera::CreateCamera", kSrc)
}

KxmSmartPtr<KxmAttribute> KxmCamera::CreateCamera3(const KxmSmartPtr<KxmElementOwner>& pzOwner3, int32_t iActiveFlag,
                                                   int32_t iCameraType, const double adRotation[9],
                                                   const double adTransformation[3]) {
  using namespace KxmCamera_cpp;
  try {
    st_Check(!pzOwner3.IsNull(), "!pzOwner3.IsNull()", __LINE__);
    st_Check(adRotation != nullptr, "adRotation != NULL", __LINE__);
    st_Check(adTransformation != nullptr, "adTransformation != NULL", __LINE__);
    const KxmSmartPtr<KxmAttribute> pzCamera = pzOwner3->CreateAttribute();
    pzCamera->SetAttributeType(AX_CAMERA);
    const std::string astrRecords[kRecordCount] = {
        st_FormatFlags(iActiveFlag, iCameraType),
        st_Format3(adRotation),
        st_Format3(adRotation + 3),
        st_Format3(adRotation + 6),
        st_Format3(adTransformation),
    };
    pzCamera->ReserveYrf2Data(kRecordCount);
    for (int32_t i = 0; i < kRecordCount; ++i) {
      pzCamera->SetYrf2DataAt(i, astrRecords[i]);
      pzCamera->ResizeYrf2Data(i + 1);
    }
    return pzCamera;
  }
  KXU_CATCH_RETHROW("KxmCamera::CreateCamera3", kSrc)
}

void KxmCamera::SetActiveFlag(int32_t iActiveFlag) {
  using namespace KxmCamera_cpp;
  try {
    int32_t iCameraType = 0;
    GetCameraType(&iCameraType);
    m_pzAttribute->SetYrf2DataAt(0, st_FormatFlags(iActiveFlag, iCameraType));
  }
  KXU_CATCH_RETHROW("KxmCamera::SetActiveFlag", kSrc)
}

void KxmCamera::GetActiveFlag(int32_t* piActiveFlag) const {
  using namespace KxmCamera_cpp;
  try {
    st_Check(piActiveFlag != nullptr, "piActiveFlag != NULL", __LINE__);
    *piActiveFlag = static_cast<int32_t>(st_ReadFlags(*m_pzAttribute).lActive);
  }
  KXU_CATCH_RETHROW("KxmCamera::GetActiveFlag", kSrc)
}

void KxmCamera::SetCameraType(int32_t iCameraType) {
  using namespace KxmCamera_cpp;
  try {
    int32_t iActiveFlag = 0;
    GetActiveFlag(&iActiveFlag);
    m_pzAttribute->SetYrf2DataAt(0, st_FormatFlags(iActiveFlag, iCameraType));
  }
  KXU_CATCH_RETHROW("KxmCamera::SetCameraType", kSrc)
}

void KxmCamera::GetCameraType(int32_t* piCameraType) const {
  using namespace KxmCamera_cpp;
  try {
    st_Check(piCameraType != nullptr, "piCameraType != NULL", __LINE__);
    *piCameraType = static_cast<int32_t>(st_ReadFlags(*m_pzAttribute).lType);
  }
  KXU_CATCH_RETHROW("KxmCamera::GetCameraType", kSrc)
}

void KxmCamera::SetRotationMatrix(const double adRotation[9]) {
  using namespace KxmCamera_cpp;
  try {
    st_Check(adRotation != nullptr, "adRotation != NULL", __LINE__);
    for (int32_t i = 0; i < 3; ++i) m_pzAttribute->SetYrf2DataAt(i + 1, st_Format3(adRotation + 3 * i));
  }
  KXU_CATCH_RETHROW("KxmCamera::SetRotationMatrix", kSrc)
}

void KxmCamera::GetRotationMatrix(double adRotation[9]) const {
  using namespace KxmCamera_cpp;
  try {
    st_Check(adRotation != nullptr, "adRotation != NULL", __LINE__);
    double adRead[9] = {};
    for (int32_t i = 0; i < 3; ++i) st_ReadVector(*m_pzAttribute, i + 1, adRead + 3 * i);
    for (int i = 0; i < 9; ++i) adRotation[i] = adRead[i];
  }
  KXU_CATCH_RETHROW("KxmCamera::GetRotationMatrix", kSrc)
}

void KxmCamera::SetTransformationVector(const double adVector[3]) {
  using namespace KxmCamera_cpp;
  try {
    st_Check(adVector != nullptr, "adVector != NULL", __LINE__);
    m_pzAttribute->SetYrf2DataAt(4, st_Format3(adVector));
  }
  KXU_CATCH_RETHROW("KxmCamera::SetTransformationVector", kSrc)
}

void KxmCamera::GetTransformationVector(double adVector[3]) const {
  using namespace KxmCamera_cpp;
  try {
    st_Check(adVector != nullptr, "adVector != NULL", __LINE__);
    st_ReadVector(*m_pzAttribute, 4, adVector);
  }
  KXU_CATCH_RETHROW("KxmCamera::GetTransformationVector", kSrc)
}

void KxmCamera::SetValidPositionFlag(int32_t iFlag) {
  using namespace KxmCamera_cpp;
  try {
    m_pzAttribute->SetIntegerProperty(kValidPositionKey, iFlag);
  }
  KXU_CATCH_RETHROW("KxmCamera::SetValidPositionFlag", kSrc)
}

bool KxmCamera::GetValidPositionFlag(int32_t* piFlag) const {
  using namespace KxmCamera_cpp;
  try {
    st_Check(piFlag != nullptr, "piFlag != NULL", __LINE__);
    return m_pzAttribute->GetIntegerProperty(kValidPositionKey, piFlag);
  }
  KXU_CATCH_RETHROW("KxmCamera::GetValidPositionFlag", kSrc)
}

KxmSmartPtr<KxmAttribute> KxmCamera::GetParentFolder() const {
  using namespace KxmCamera_cpp;
  try {
    const int32_t iCode = m_pzAttribute->PrepareGruhMeaningCodeFromText(KXM_CAMERA_FOLDER_CHILDREN_KEY);
    const std::vector<ElemPtr> vecMasters = st_Masters(*m_pzAttribute, iCode);
    if (vecMasters.size() != 1) return nullptr;
    return st_Cast<KxmAttribute>(vecMasters.front());
  }
  KXU_CATCH_RETHROW("KxmCamera::GetParentFolder", kSrc)
}

bool KxmCamera::IsSetParentFolder() const {
  using namespace KxmCamera_cpp;
  try {
    const int32_t iCode = m_pzAttribute->PrepareGruhMeaningCodeFromText(KXM_CAMERA_FOLDER_CHILDREN_KEY);
    return m_pzAttribute->GetGruhListSize(iCode, false, true) == 1;
  }
  KXU_CATCH_RETHROW("KxmCamera::IsSetParentFolder", kSrc)
}

// ---- KxmCapture -------------------------------------------------------------------------

KxmCapture::KxmCapture(KxmAttribute* pzAttribute) : KxmCapture(KxmSmartPtr<KxmAttribute>(pzAttribute)) {}

KxmCapture::KxmCapture(const KxmSmartPtr<KxmAttribute>& pzAttribute) : KxmCameraBase(pzAttribute) {
  using namespace KxmCamera_cpp;
  st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
  st_Check(m_pzAttribute->GetAttributeType() == AX_CAPTURE, "m_pzAttribute->GetAttributeType() == AX_CAPTURE",
           __LINE__);
}

KxmCapture::~KxmCapture() = default;

KxmSmartPtr<KxmAttribute> KxmCapture::CreateCapture(const KxuRefCountPtr<KxmModelSession>& pzSession,
                                                    int32_t iActiveFlag) {
  using namespace KxmCamera_cpp;
  try {
    return CreateCapture3(st_ModelComponent(pzSession), iActiveFlag);
  }
  KXU_CATCH_RETHROW("KxmCapture::CreateCapture", kSrc)
}

KxmSmartPtr<KxmAttribute> KxmCapture::CreateCapture3(const KxmSmartPtr<KxmElementOwner>& pzOwner3,
                                                     int32_t iActiveFlag) {
  using namespace KxmCamera_cpp;
  try {
    // Checked, unlike the camera's creator was meant to be: a null owner
    // would otherwise be dereferenced.
    st_Check(!pzOwner3.IsNull(), "!pzOwner3.IsNull()", __LINE__);
    const KxmSmartPtr<KxmAttribute> pzCapture = pzOwner3->CreateAttribute();
    pzCapture->SetAttributeType(AX_CAPTURE);
    KxmCapture(pzCapture).SetActiveFlag(iActiveFlag);
    return pzCapture;
  }
  KXU_CATCH_RETHROW("KxmCapture::CreateCapture3", kSrc)
}

void KxmCapture::SetActiveFlag(int32_t iActiveFlag) {
  using namespace KxmCamera_cpp;
  try {
    m_pzAttribute->SetBoolProperty(kActiveKey, iActiveFlag != 0);
  }
  KXU_CATCH_RETHROW("KxmCapture::SetActiveFlag", kSrc)
}

bool KxmCapture::GetActiveFlag(int32_t* pbActiveFlag) const {
  using namespace KxmCamera_cpp;
  try {
    st_Check(pbActiveFlag != nullptr, "pbActiveFlag != NULL", __LINE__);
    bool bActive = false;
    if (!m_pzAttribute->GetBoolProperty(kActiveKey, &bActive)) return false;
    *pbActiveFlag = bActive ? 1 : 0;
    return true;
  }
  KXU_CATCH_RETHROW("KxmCapture::GetActiveFlag", kSrc)
}

// ---- owner change -------------------------------------------------------------------------

bool KxmCameraUtil::ChangeCameraOwnerFromModelIntoEachComponent(KxuRefCountPtr<KxmModelSession> pzSession,
                                                                KxmUnloadedCompRepHandler* pzHandler) {
  using namespace KxmCamera_cpp;
  try {
    st_CameraOwnerReplacer zReplacer;
    return zReplacer.Execute(pzSession, pzHandler);
  }
  KXU_CATCH_RETHROW_AT("KxmCameraUtil::ChangeCameraOwnerFromModelIntoEachComponent", kSrc, 2207)
}

}  // namespace kfc
