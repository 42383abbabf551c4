// Linking the model's top elements to the model component for undo.
#include "zuk_access/ax_ConnectModelTopAssemblyElements.h"

#include <vector>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccTreeScope.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuString.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_free.h"

namespace ax_ConnectModelTopAssemblyElements_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_ConnectModelTopAssemblyElements";
constexpr const char* kTopAssemblyKey = "$ZukUndo/ModelTopAssembly";
constexpr const char* kTopBodyKey = "$ZukUndo/ModelTopBody";
constexpr int kModelBodyList = 31;

using Session = kfc::KxuRefCountPtr<kfc::KxmModelSession>;

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

Session st_GetSession(const _AX_MODEL* pzModel) {
  Session pzModelSession;
  if (ax_GetModelYrf3Model(pzModel, &pzModelSession) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetModelYrf3Model", kSrc, __LINE__);
  return pzModelSession;
}

// The model component and the meaning code of the key on it.
kfc::KxmSmartPtr<kfc::KxmComponent> st_ModelCompAndCode(const Session& pzModelSession,
                                                        const kfc::KxmSmartPtr<kfc::KxmElement>& pzTopAssemblyElement,
                                                        const char* acKey, int32_t* piCode) {
  Require(!pzModelSession.IsNull(), "!pzModelSession.IsNull()", __LINE__);
  Require(!pzTopAssemblyElement.IsNull(), "!pzTopAssemblyElement.IsNull()", __LINE__);
  kfc::KxmSmartPtr<kfc::KxmComponent> pzModelComp;
  st_GetModelComp(pzModelSession, &pzModelComp);
  Require(!pzModelComp.IsNull(), "!pzModelComp.IsNull()", __LINE__);
  *piCode = pzModelSession->PrepareMeaningCode(kfc::KxmSingleton::CODE_CATEGORY_RELATION_KEY,
                                               kfc::KxuString(acKey, kfc::KxuString::GetDefaultEncoding()));
  return pzModelComp;
}

void st_Link(const Session& pzModelSession, const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, const char* acKey) {
  int32_t iCode = 0;
  const kfc::KxmSmartPtr<kfc::KxmComponent> pzModelComp = st_ModelCompAndCode(pzModelSession, pzElement, acKey, &iCode);
  kfc::KxmGenericRUHList* const pzList = pzModelComp->GetGenericRUHList();
  if (pzList->FindMasterRelation(pzElement, iCode) != nullptr) return;
  // A plug-in that refuses the link is no error: the element simply stays unlinked.
  if (!pzModelComp->GetObjectPlugin()->OnCanLinkToGenericRUHList(pzModelComp, pzElement)) return;
  pzList->MakeRelation(pzElement, iCode, false, true, nullptr, nullptr, false, false);
}

void st_Unlink(const Session& pzModelSession, const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, const char* acKey) {
  int32_t iCode = 0;
  const kfc::KxmSmartPtr<kfc::KxmComponent> pzModelComp = st_ModelCompAndCode(pzModelSession, pzElement, acKey, &iCode);
  kfc::KxmGenericRUHList* const pzList = pzModelComp->GetGenericRUHListIfAny();
  if (pzList != nullptr && pzList->FindMasterRelation(pzElement, iCode) != nullptr)
    pzList->RemoveRelation(pzElement, iCode);
}

using Action = void (*)(const Session&, const kfc::KxmSmartPtr<kfc::KxmElement>&, const char*);

void st_WalkTopOccTrees(const _AX_MODEL* pzModel, Action pfAction) {
  const Session pzModelSession = st_GetSession(pzModel);
  Require(!pzModelSession.IsNull(), "!pzModelSession.IsNull()", __LINE__);
  std::vector<kfc::KxmSmartPtr<kfc::KxmOccTree>> vecTrees;
  pzModelSession->GetModel()->CollectTopComponentOccTree(&vecTrees);
  for (const kfc::KxmSmartPtr<kfc::KxmOccTree>& pzTopOccTree : vecTrees) {
    Require(!pzTopOccTree.IsNull(), "!pzTopOccTree.IsNull()", __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmOccurrence> pzRoot = pzTopOccTree->GetOccTreeScope()->GetRootOccurrence();
    const kfc::KxmSmartPtr<kfc::KxmAssembly> pzAssembly = kfc::KfxGetKxmAssemblyRelatedToOccurrence(pzRoot);
    if (!pzAssembly.IsNull()) pfAction(pzModelSession, pzAssembly, kTopAssemblyKey);
    const kfc::KxmSmartPtr<kfc::KxmBody> pzBody = kfc::KfxGetKxmBodyRelatedToOccurrence(pzRoot);
    if (!pzBody.IsNull()) pfAction(pzModelSession, pzBody, kTopBodyKey);
  }
}

struct BodyList {
  int nCount = 0;
  void** apBody = nullptr;
  ~BodyList() { ax_free(&apBody); }
};

void st_WalkBodies(_AX_MODEL* pzModel, Action pfAction) {
  BodyList zBodies;
  if (ax_GetAllElement(pzModel, kModelBodyList, &zBodies.nCount, &zBodies.apBody) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetModelAllBody", kSrc, __LINE__);
  for (int i = 0; i < zBodies.nCount; ++i) {
    kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody;
    if (ax_GetBodyKxmBody(static_cast<_AX_BODY*>(zBodies.apBody[i]), &pzKxmBody) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetBodyKxmBody", kSrc, __LINE__);
    pfAction(st_GetSession(pzModel), pzKxmBody, kTopBodyKey);
  }
}
}  // namespace ax_ConnectModelTopAssemblyElements_cpp

int ax_ConnectModelTopAssemblyElementsForUndo(_AX_MODEL* pzModel) {
  using namespace ax_ConnectModelTopAssemblyElements_cpp;
  try {
    st_WalkTopOccTrees(pzModel, &st_Link);
    return 0;
  }
  KXU_CATCH_STATUS("ax_ConnectModelTopAssemblyElementsForUndo", kSrc)
}

int ax_DisconnectModelTopAssemblyElementsForUndo(_AX_MODEL* pzModel) {
  using namespace ax_ConnectModelTopAssemblyElements_cpp;
  try {
    st_WalkTopOccTrees(pzModel, &st_Unlink);
    return 0;
  }
  KXU_CATCH_STATUS("ax_DisconnectModelTopAssemblyElementsForUndo", kSrc)
}

int ax_ConnectModelBodyElementsForUndo(_AX_MODEL* pzModel) {
  using namespace ax_ConnectModelTopAssemblyElements_cpp;
  try {
    st_WalkBodies(pzModel, &st_Link);
    return 0;
  }
  KXU_CATCH_STATUS("ax_ConnectModelBodyElementsForUndo", kSrc)
}

int ax_DisconnectModelBodyElementsForUndo(_AX_MODEL* pzModel) {
  using namespace ax_ConnectModelTopAssemblyElements_cpp;
  try {
    st_WalkBodies(pzModel, &st_Unlink);
    return 0;
  }
  KXU_CATCH_STATUS("ax_DisconnectModelBodyElementsForUndo", kSrc)
}
