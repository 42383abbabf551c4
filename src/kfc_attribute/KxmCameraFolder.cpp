#include "kfc_attribute/KxmCameraFolder.h"

#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"

namespace KxmCameraFolder_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KxmCameraFolder";
constexpr const char* kIsRootKey = "$IsRoot";
constexpr const char* kNameKey = "$Name";

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

kfc::KxmSmartPtr<kfc::KxmElementOwner> st_ModelComponent(const kfc::KxuRefCountPtr<kfc::KxmModelSession>& pzModel) {
  const kfc::KxmSmartPtr<kfc::KxmModel> pzRoot = pzModel->GetModel();
  st_Check(!pzRoot.IsNull(), "!pzModel->GetModel().IsNull()", __LINE__);
  return pzRoot->GetModelComponentForZukInternalUse();
}

/// Children are cameras and folders of the folder's own element owner.
bool st_IsAllowedAsChild(const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzFolder,
                         const kfc::KxmSmartPtr<kfc::KxmElement>& pzCandidate) {
  using namespace kfc;
  try {
    const KxmAttribute* const pzAttr = KfxDynamicCast<KxmAttribute>(pzCandidate.GetPointer());
    if (pzAttr == nullptr) return false;
    const int32_t iType = pzAttr->GetAttributeType();
    if (iType != AX_CAMERA && iType != AX_CAMERA_FOLDER) return false;
    return pzCandidate->GetElementOwner() == pzFolder->GetElementOwner();
  }
  KXU_CATCH_RETHROW("st_IsAllowedAsChild", kSrc)
}

/// What AddChild and RemoveChild require, in the order they report it.
void st_CheckChildArguments(const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzFolder,
                            const kfc::KxmSmartPtr<kfc::KxmElement>& pzChild) {
  st_Check(!pzFolder.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
  st_Check(!pzChild.IsNull(), "!pzChild.IsNull()", __LINE__);
  st_Check(pzFolder->GetAttributeType() == kfc::AX_CAMERA_FOLDER,
           "m_pzAttribute->GetAttributeType() == AX_CAMERA_FOLDER", __LINE__);
}

/// The masters of the "$Children" relations in which the element is slave.
std::vector<kfc::KxmSmartPtr<kfc::KxmElement>> st_Parents(const kfc::KxmElement& zElement) {
  const int32_t iCode = zElement.PrepareGruhMeaningCodeFromText(kfc::KXM_CAMERA_FOLDER_CHILDREN_KEY);
  std::vector<kfc::KxmSmartPtr<kfc::KxmElement>> vecParents;
  for (auto it = zElement.GetGruhSlaveListBegin(iCode), end = zElement.GetGruhSlaveListEnd(iCode); !(it == end); ++it) {
    vecParents.push_back(*it);
  }
  return vecParents;
}
}  // namespace KxmCameraFolder_cpp

namespace kfc {

KxmCameraFolder::KxmCameraFolder(KxmElement* pzElement)
    : KxmCameraFolder(KxmSmartPtr<KxmAttribute>(pzElement == nullptr ? nullptr
                                                                     : KfxDynamicCast<KxmAttribute>(pzElement))) {}

KxmCameraFolder::KxmCameraFolder(const KxmSmartPtr<KxmAttribute>& pzAttribute) : m_pzAttribute(pzAttribute) {
  using namespace KxmCameraFolder_cpp;
  st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
  st_Check(m_pzAttribute->GetAttributeType() == AX_CAMERA_FOLDER,
           "m_pzAttribute->GetAttributeType() == AX_CAMERA_FOLDER", __LINE__);
}

KxmCameraFolder::~KxmCameraFolder() = default;

KxmSmartPtr<KxmAttribute> KxmCameraFolder::CreateCameraFolder(const KxuRefCountPtr<KxmModelSession>& pzModel,
                                                              const std::string& strName, bool bRoot) {
  using namespace KxmCameraFolder_cpp;
  try {
    st_Check(!pzModel.IsNull(), "!pzModel.IsNull()", __LINE__);
    return CreateCameraFolder(st_ModelComponent(pzModel), strName, bRoot);
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::CreateCameraFolder", kSrc)
}

KxmSmartPtr<KxmAttribute> KxmCameraFolder::CreateCameraFolder(const KxmSmartPtr<KxmElementOwner>& pzOwner3,
                                                              const std::string& strName, bool bRoot) {
  using namespace KxmCameraFolder_cpp;
  try {
    st_Check(!pzOwner3.IsNull(), "!pzOwner3.IsNull()", __LINE__);
    const KxmSmartPtr<KxmAttribute> pzAttr = pzOwner3->CreateAttribute();
    pzAttr->SetAttributeType(AX_CAMERA_FOLDER);
    pzAttr->SetBoolProperty(kIsRootKey, bRoot);
    if (!strName.empty()) pzAttr->SetTextProperty(kNameKey, strName);
    return pzAttr;
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::CreateCameraFolder3", kSrc)
}

void KxmCameraFolder::AddChild(const KxmSmartPtr<KxmElement>& pzChild) {
  using namespace KxmCameraFolder_cpp;
  try {
    st_CheckChildArguments(m_pzAttribute, pzChild);
    st_Check(st_IsAllowedAsChild(m_pzAttribute, pzChild), "pzChild is not allowed as child.", __LINE__);
    m_pzAttribute->InsertElementProperty(KXM_CAMERA_FOLDER_CHILDREN_KEY, pzChild);
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::AddChild", kSrc)
}

void KxmCameraFolder::RemoveChild(const KxmSmartPtr<KxmElement>& pzChild) {
  using namespace KxmCameraFolder_cpp;
  try {
    st_CheckChildArguments(m_pzAttribute, pzChild);
    const int32_t iCode = m_pzAttribute->PrepareGruhMeaningCodeFromText(KXM_CAMERA_FOLDER_CHILDREN_KEY);
    m_pzAttribute->RemoveSlaveGruhPair(pzChild, iCode);
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::RemoveChild", kSrc)
}

void KxmCameraFolder::GetAllRootCameraFolderInModel(const KxuRefCountPtr<KxmModelSession>& pzModel,
                                                    std::vector<KxmSmartPtr<KxmAttribute>>* pzAllRootCameraFolder) {
  using namespace KxmCameraFolder_cpp;
  try {
    st_Check(!pzModel.IsNull(), "!pzModel.IsNull()", __LINE__);
    st_Check(pzAllRootCameraFolder != nullptr, "pzAllRootCameraFolder != NULL", __LINE__);
    std::vector<KxmSmartPtr<KxmAttribute>> vecFolders;
    st_ModelComponent(pzModel)->GetAllAttributeOfType(AX_CAMERA_FOLDER, &vecFolders);
    for (const KxmSmartPtr<KxmAttribute>& pzFolder : vecFolders) {
      bool bRoot = false;
      const bool bOk = pzFolder->GetBoolProperty(kIsRootKey, &bRoot);
      st_Check(bOk, "bOk", __LINE__);
      if (bRoot) pzAllRootCameraFolder->push_back(pzFolder);
    }
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::GetAllRootCameraFolderInModel", kSrc)
}

void KxmCameraFolder::GetCameraFolderChildren(const KxmSmartPtr<KxmAttribute>& pzFolder,
                                              std::vector<KxmSmartPtr<KxmAttribute>>* pzChildren, bool bCamera,
                                              bool bFolder) {
  using namespace KxmCameraFolder_cpp;
  try {
    st_Check(!pzFolder.IsNull(), "!pzFolder.IsNull()", __LINE__);
    st_Check(pzChildren != nullptr, "pzChildren != NULL", __LINE__);
    const int32_t iCode = pzFolder->PrepareGruhMeaningCodeFromText(KXM_CAMERA_FOLDER_CHILDREN_KEY);
    std::vector<KxmSmartPtr<KxmElement>> vecSlaves;
    for (auto it = pzFolder->GetGruhMasterListBegin(iCode), end = pzFolder->GetGruhMasterListEnd(iCode);
         !(it == end); ++it) {
      vecSlaves.push_back(*it);
    }
    for (const KxmSmartPtr<KxmElement>& pzSlave : vecSlaves) {
      const KxmSmartPtr<KxmAttribute> pzChild(KfxDynamicCast<KxmAttribute>(pzSlave.GetPointer()));
      if (pzChild.IsNull() || !st_IsAllowedAsChild(pzFolder, pzSlave)) continue;
      const int32_t iType = pzChild->GetAttributeType();
      if ((iType == AX_CAMERA && bCamera) || (iType == AX_CAMERA_FOLDER && bFolder)) pzChildren->push_back(pzChild);
    }
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::GetCameraFolderChildren", kSrc)
}

void KxmCameraFolder::GetChildren(std::vector<KxmSmartPtr<KxmAttribute>>* pvecChildren) const {
  using namespace KxmCameraFolder_cpp;
  try {
    GetCameraFolderChildren(m_pzAttribute, pvecChildren, true, true);
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::GetChildren", kSrc)
}

void KxmCameraFolder::GetChildCamera(std::vector<KxmSmartPtr<KxmAttribute>>* pvecChildren) const {
  using namespace KxmCameraFolder_cpp;
  try {
    GetCameraFolderChildren(m_pzAttribute, pvecChildren, true, false);
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::GetChildCamera", kSrc)
}

void KxmCameraFolder::GetChildFolder(std::vector<KxmSmartPtr<KxmAttribute>>* pvecChildren) const {
  using namespace KxmCameraFolder_cpp;
  try {
    GetCameraFolderChildren(m_pzAttribute, pvecChildren, false, true);
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::GetChildFolder", kSrc)
}

KxmSmartPtr<KxmAttribute> KxmCameraFolder::GetParentFolder() const {
  using namespace KxmCameraFolder_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    const std::vector<KxmSmartPtr<KxmElement>> vecParents = st_Parents(*m_pzAttribute);
    if (vecParents.size() != 1) return nullptr;
    return KxmSmartPtr<KxmAttribute>(KfxDynamicCast<KxmAttribute>(vecParents.front().GetPointer()));
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::GetParentFolder", kSrc)
}

bool KxmCameraFolder::IsSetParentFolder() const {
  using namespace KxmCameraFolder_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    return st_Parents(*m_pzAttribute).size() == 1;
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::IsSetParentFolder", kSrc)
}

bool KxmCameraFolder::GetName(std::string* pstrName) const {
  using namespace KxmCameraFolder_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    return m_pzAttribute->GetTextProperty(kNameKey, pstrName);
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::GetName", kSrc)
}

void KxmCameraFolder::SetName(const std::string& strName) {
  using namespace KxmCameraFolder_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    m_pzAttribute->SetTextProperty(kNameKey, strName);
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::SetName", kSrc)
}

bool KxmCameraFolder::IsRootFolder() const {
  using namespace KxmCameraFolder_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    bool bRoot = false;
    return m_pzAttribute->GetBoolProperty(kIsRootKey, &bRoot) && bRoot;
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::IsRootFolder", kSrc)
}

void KxmCameraFolder::SetRootFolder(bool bRoot) {
  using namespace KxmCameraFolder_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    m_pzAttribute->SetBoolProperty(kIsRootKey, bRoot);
  }
  KXU_CATCH_RETHROW("KxmCameraFolder::SetRootFolder", kSrc)
}

}  // namespace kfc
