// The kernel's object plug-in.
#include "zuk_env/KevObjectPlugin.h"

#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/KelElementCast.h"
#include "zuk_access/ax_BodyRecord.h"
#include "zuk_access/ax_FreeMeshData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KevObjectPlugin_cpp {
constexpr const char* kSrc = "src/zuk_env/KevObjectPlugin";

// The element's owner when that owner is a component representation, else null.
const kfc::KxmElementOwner* st_GetOwnerCompRep(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  const kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner = pzElement->GetElementOwner();
  if (pzOwner.IsNull() || !pzOwner->IsKindOf(kfc::KxmCompRep::StaticRuntimeClass())) return nullptr;
  return pzOwner.GetPointer();
}

// The body's available index table of the element's kind, else null.
_AX_INDEX_TABLE* st_GetIndexTableOfKind(void* pBody, const void* pElement) {
  if (pBody == nullptr || pElement == nullptr) return nullptr;
  uint8_t eType = 0;
  if (ax_GetElementType(pElement, &eType) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetElementType", kSrc, __LINE__);
  _AX_INDEX_TABLE* pzIndex = nullptr;
  if (ax_GetElementIndexTable(static_cast<_AX_BODY*>(pBody), eType, &pzIndex) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetElementIndexTable", kSrc, __LINE__);
  int bAvailable = 0;
  if (ax_IsIndexTableAvailable(pzIndex, &bAvailable) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_IsIndexTableAvailable", kSrc, __LINE__);
  return bAvailable != 0 ? pzIndex : nullptr;
}

bool st_IsBrepCompRep(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzCompRep) {
  return !pzCompRep.IsNull() && pzCompRep->GetCompRepType() == kfc::KxmCompRep::BREP_TYPE;
}

// Finds the element's representation and runs the index-table step; a failing
// step is reported and swallowed so that the data-model change goes ahead.
template <class Element>
void st_OnBackNet(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, bool bAttach) {
  if (pzElement.IsNull() || !pzElement->IsKindOf(Element::StaticRuntimeClass())) return;
  const kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep =
      static_cast<const Element*>(pzElement.GetPointer())->FindBelongingCompRep();
  if (bAttach) {
    if (const int iStatus = zuk::st_OnPostAttachElementToCompRep(pzElement, pzCompRep); iStatus != 0)
      ax_ReportCalleeError("st_OnPostAttachElementToCompRepBackNet", iStatus, "st_OnPostAttachElementToCompRep", kSrc,
                           __LINE__);
    return;
  }
  if (const int iStatus = zuk::st_OnPreDetachElementFromCompRep(pzElement, pzCompRep); iStatus != 0)
    ax_ReportCalleeError("st_OnPostDetachElementFromCompRepBackNet", iStatus, "st_OnPreDetachElementFromCompRep", kSrc,
                         __LINE__);
}

// The body's occurrence tree, when the body has exactly one instance and the
// plug-in is enabled; else null.
kfc::KxmSmartPtr<kfc::KxmOccTree> st_TreeOfSoleInstance(const kfc::KxmObjectPlugin& zPlugin,
                                                      const kfc::KxmSmartPtr<kfc::KxmBody>& pzBody) {
  if (pzBody.IsNull() || pzBody->GetAsmInstRUH().GetSize() != 1 || !zPlugin.IsEnabled()) return {};
  const kfc::KxmSmartPtr<kfc::KxmOccurrence> pzOccurrence = pzBody->GetPairOccurrence();
  if (pzOccurrence.IsNull()) return {};
  return pzOccurrence->GetOwnerOccTree();
}

kfc::KxmSmartPtr<kfc::KxmModel> st_ModelOf(const kfc::KxmSmartPtr<kfc::KxmBody>& pzBody) {
  const auto pzSession = pzBody->GetModelSession();
  if (pzSession.IsNull()) return {};
  return pzSession->GetModel();
}
}  // namespace KevObjectPlugin_cpp

namespace zuk {

void KevObjectPlugin::OnFreeMeshData(void* pMeshData) {
  using namespace KevObjectPlugin_cpp;
  try {
    _AX_MESH* pzMesh = static_cast<_AX_MESH*>(pMeshData);
    if (ax_FreeMeshData(&pzMesh) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_FreeMeshData", kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("KevObjectPlugin::OnFreeMeshData", kSrc)
}

bool KevObjectPlugin::OnCanLinkToGenericRUHList(kfc::KxmSmartPtr<kfc::KxmElement> pzMasterElement,
                                                kfc::KxmSmartPtr<kfc::KxmElement> pzSlaveElement) {
  using namespace KevObjectPlugin_cpp;
  constexpr const char* kName = "KevObjectPlugin::OnCanLinkToGenericRUHList";
  try {
    if (pzMasterElement.IsNull()) throw kfc::KxuRuntimeError("!pzMasterElement.IsNull()", kSrc, __LINE__);
    if (pzSlaveElement.IsNull()) throw kfc::KxuRuntimeError("!pzSlaveElement.IsNull()", kSrc, __LINE__);
    const kfc::KxmElementOwner* const pzMasterRep = st_GetOwnerCompRep(pzMasterElement);
    const kfc::KxmElementOwner* const pzSlaveRep = st_GetOwnerCompRep(pzSlaveElement);
    return pzMasterRep == nullptr || pzSlaveRep == nullptr || pzMasterRep == pzSlaveRep;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

#define KEV_BACK_NET_EVENTS(Kind, Class)                                                         \
  void KevObjectPlugin::OnPostAttach##Kind##ToCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) { \
    KevObjectPlugin_cpp::st_OnBackNet<kfc::Class>(pzElement, true);                              \
  }                                                                                              \
  void KevObjectPlugin::OnPreDetach##Kind##FromCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) { \
    KevObjectPlugin_cpp::st_OnBackNet<kfc::Class>(pzElement, false);                             \
  }
KEV_BACK_NET_EVENTS(Volume, KxmBrepVolume)
KEV_BACK_NET_EVENTS(Shell, KxmBrepShell)
KEV_BACK_NET_EVENTS(Face, KxmBrepFace)
KEV_BACK_NET_EVENTS(TSurface, KxmBrepTSurface)
KEV_BACK_NET_EVENTS(Loop, KxmBrepLoop)
KEV_BACK_NET_EVENTS(Edge, KxmBrepEdge)
KEV_BACK_NET_EVENTS(Vertex, KxmBrepVertex)
#undef KEV_BACK_NET_EVENTS

void KevObjectPlugin::OnPostAttachBodyToAsmInst(kfc::KxmSmartPtr<kfc::KxmBody> pzBody,
                                                kfc::KxmSmartPtr<kfc::KxmAsmInst> /*pzAsmInst*/) {
  using namespace KevObjectPlugin_cpp;
  try {
    const kfc::KxmSmartPtr<kfc::KxmOccTree> pzTree = st_TreeOfSoleInstance(*this, pzBody);
    if (pzTree.IsNull()) return;
    if (const kfc::KxmSmartPtr<kfc::KxmModel> pzModel = st_ModelOf(pzBody); !pzModel.IsNull())
      pzModel->DetachOccTree(pzTree);
  }
  KXU_CATCH_RETHROW("KevObjectPlugin::OnPostAttachBodyToAsmInst", kSrc)
}

void KevObjectPlugin::OnPreDetachBodyFromAsmInst(kfc::KxmSmartPtr<kfc::KxmBody> pzBody,
                                                 kfc::KxmSmartPtr<kfc::KxmAsmInst> /*pzAsmInst*/) {
  using namespace KevObjectPlugin_cpp;
  try {
    const kfc::KxmSmartPtr<kfc::KxmOccTree> pzTree = st_TreeOfSoleInstance(*this, pzBody);
    if (pzTree.IsNull()) return;
    if (const kfc::KxmSmartPtr<kfc::KxmModel> pzModel = st_ModelOf(pzBody); !pzModel.IsNull())
      pzModel->AttachOccTree(pzTree);
  }
  KXU_CATCH_RETHROW("KevObjectPlugin::OnPreDetachBodyFromAsmInst", kSrc)
}

int st_OnPostAttachElementToCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement,
                                    kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep) {
  using namespace KevObjectPlugin_cpp;
  try {
    if (!st_IsBrepCompRep(pzCompRep)) return 0;
    void* const pElement = pzElement.GetHeader();
    _AX_INDEX_TABLE* const pzIndex = st_GetIndexTableOfKind(KelElementCast::GetYrf2Body(pzCompRep), pElement);
    if (pzIndex == nullptr) return 0;
    int iId = 0;
    ax_getidx(pElement, &iId);
    if (ax_AddElementToIndexTable2(pzIndex, iId, pElement) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_AddElementToIndexTable2", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("st_OnPostAttachElementToCompRep", kSrc)
}

int st_OnPreDetachElementFromCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement,
                                     kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep) {
  using namespace KevObjectPlugin_cpp;
  try {
    if (!st_IsBrepCompRep(pzCompRep)) return 0;
    const void* const pElement = pzElement.GetHeader();
    _AX_INDEX_TABLE* const pzIndex = st_GetIndexTableOfKind(KelElementCast::GetYrf2Body(pzCompRep), pElement);
    if (pzIndex == nullptr) return 0;
    int iId = 0;
    ax_getidx(pElement, &iId);
    // A negative answer means the element was never in the table.
    if (ax_DeleteElementFromIndexTable2(pzIndex, iId, pElement) > 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_DeleteElementFromIndexTable2", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("st_OnPreDetachElementFromCompRep", kSrc)
}

}  // namespace zuk
