// The data-model body: its two pairings, its name and its instances.
#include "kfc_assembly/KxmBody.h"

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmAssembly.h"
#include "kfc_assembly/KxmAssemblyPairing.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"

namespace KxmBody_cpp {
constexpr const char* kSrc = "src/kfc_assembly/KxmBody";
constexpr const char* kName = "$Name";

kfc::KxmModelSession& st_Session(const kfc::KxmObject* pzObject) {
  kfc::KxmModelSession* const pzSession = pzObject->GetModelSessionRaw();
  if (pzSession == nullptr) throw kfc::KxuRuntimeError("pzModelSession != NULL", kSrc, __LINE__);
  return *pzSession;
}

// The component whose "$Name" is the body's name.
kfc::KxmSmartPtr<kfc::KxmComponent> st_NameComponent(const kfc::KxmBody* pzBody) {
  const kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep = pzBody->GetPairCompRep();
  if (pzCompRep.IsNull()) throw kfc::KxuRuntimeError("!pzCompRep.IsNull()", kSrc, __LINE__);
  kfc::KxmSmartPtr<kfc::KxmComponent> pzComponent = pzCompRep->GetOwnerComponent();
  if (pzComponent.IsNull()) throw kfc::KxuRuntimeError("!pzComponent.IsNull()", kSrc, __LINE__);
  return pzComponent;
}
}  // namespace KxmBody_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBody, KxmElement, &KfxNewObjectOfClass<KxmBody>)

KxmBody::KxmBody() = default;

KxmBody::~KxmBody() = default;

void KxmBody::OnFinalize() {
  using namespace KxmBody_cpp;
  try {
    KxmElement::OnFinalize();
    RemoveAllAsmInst();
  }
  KXU_CATCH_RETHROW("KxmBody::OnFinalize", kSrc)
}

void KxmBody::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBody_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zAsmInstRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBody::SerializeRelations", kSrc)
}

void KxmBody::OnPostSerialize(KxmArchive& ar) {
  using namespace KxmBody_cpp;
  try {
    KxmElement::OnPostSerialize(ar);
    const KxmSmartPtr<KxmCompRep> pzCompRep = GetPairCompRep();
    if (!pzCompRep.IsNull()) GetObjectPlugin()->OnPostSetPairCompRep(pzCompRep, KxmSmartPtr<KxmBody>(this));
  }
  KXU_CATCH_RETHROW("KxmBody::OnPostSerialize", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmBody::GetElementOwnerScope() const {
  using namespace KxmBody_cpp;
  try {
    const KxmSmartPtr<KxmCompRep> pzCompRep = GetPairCompRep();
    if (pzCompRep.IsNull()) return nullptr;
    return pzCompRep->GetElementOwnerScope();
  }
  KXU_CATCH_RETHROW("KxmBody::GetElementOwnerScope", kSrc)
}

void KxmBody::OnDeleteElement() {
  using namespace KxmBody_cpp;
  try {
    KfxDeleteGenericRelations(this);
    RemoveAllAsmInst();
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBody::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmBody::GetPairCompRep() const {
  using namespace KxmBody_cpp;
  try {
    const int32_t iCode = st_Session(this).GetConnectComprepBodyMeaningCode();
    return KxmSmartPtr<KxmCompRep>(
        KfxGetOnlyPairMaster<KxmCompRep>(this, iCode, "nCompRep < 2", kSrc, __LINE__));
  }
  KXU_CATCH_RETHROW("KxmBody::GetPairCompRep", kSrc)
}

void KxmBody::SetPairCompRep(const KxmSmartPtr<KxmCompRep>& pzCompRep) {
  using namespace KxmBody_cpp;
  try {
    const KxmSmartPtr<KxmBody> pzSelf(this);
    KfxSetPairMaster(this, st_Session(this).GetConnectComprepBodyMeaningCode(), pzCompRep, "nCompRep < 2", kSrc);
    GetObjectPlugin()->OnPostSetPairCompRep(pzCompRep, pzSelf);
  }
  KXU_CATCH_RETHROW("KxmBody::SetPairCompRep", kSrc)
}

KxmSmartPtr<KxmOccurrence> KxmBody::GetPairOccurrence() const {
  using namespace KxmBody_cpp;
  try {
    const int32_t iCode = st_Session(this).GetConnectOcctreeBodyMeaningCode();
    KxmOccTree* const pzOccTree =
        KfxGetOnlyPairMaster<KxmOccTree>(this, iCode, "nOccTree < 2", kSrc, __LINE__);
    if (pzOccTree == nullptr) return nullptr;
    return pzOccTree->GetRootOccurrence();
  }
  KXU_CATCH_RETHROW("KxmBody::GetPairOccurrence", kSrc)
}

void KxmBody::SetPairOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence) {
  using namespace KxmBody_cpp;
  try {
    KxmSmartPtr<KxmOccTree> pzOccTree;
    if (!pzOccurrence.IsNull()) pzOccTree = pzOccurrence->GetOwnerOccTree();
    KfxSetPairMaster(this, st_Session(this).GetConnectOcctreeBodyMeaningCode(), pzOccTree, "nOccTree < 2", kSrc);
  }
  KXU_CATCH_RETHROW("KxmBody::SetPairOccurrence", kSrc)
}

bool KxmBody::GetBodyName(std::string* pstrName) const {
  using namespace KxmBody_cpp;
  try {
    return st_NameComponent(this)->GetTextProperty(kName, pstrName);
  }
  KXU_CATCH_RETHROW("KxmBody::GetBodyName", kSrc)
}

void KxmBody::SetBodyName(const std::string& strName) {
  using namespace KxmBody_cpp;
  try {
    const KxmSmartPtr<KxmComponent> pzComponent = st_NameComponent(this);
    if (strName.empty())
      pzComponent->RemoveProperty(KxmPropertyKey(kName));
    else
      pzComponent->SetTextProperty(kName, strName);
  }
  KXU_CATCH_RETHROW("KxmBody::SetBodyName", kSrc)
}

bool KxmBody::IsSetAsmInst(const KxmSmartPtr<KxmAsmInst>& pzAsmInst) const {
  using namespace KxmBody_cpp;
  try {
    if (pzAsmInst.IsNull()) throw KxuRuntimeError("!pzAsmInst.IsNull()", kSrc, __LINE__);
    return m_zAsmInstRUH.IsSet(&pzAsmInst->GetChildBodyRUH());
  }
  KXU_CATCH_RETHROW("KxmBody::IsSetAsmInst", kSrc)
}

void KxmBody::AddAsmInst(const KxmSmartPtr<KxmAsmInst>& pzAsmInst) {
  using namespace KxmBody_cpp;
  try {
    if (pzAsmInst.IsNull()) throw KxuRuntimeError("!pzAsmInst.IsNull()", kSrc, __LINE__);
    m_zAsmInstRUH.Add(&pzAsmInst->GetChildBodyRUH());
    KxmObjectPlugin* const pzPlugin = GetObjectPlugin();
    pzPlugin->OnPostAttachBodyToAsmInst(KxmSmartPtr<KxmBody>(this), pzAsmInst);
    if (pzPlugin->IsAutoCreateOccInst()) KxmAssembly::CreateOccurrenceInstanceForZukInternalUse(pzAsmInst);
  }
  KXU_CATCH_RETHROW("KxmBody::AddAsmInst", kSrc)
}

void KxmBody::RemoveAsmInst(const KxmSmartPtr<KxmAsmInst>& pzAsmInst) {
  using namespace KxmBody_cpp;
  try {
    if (pzAsmInst.IsNull() || !m_zAsmInstRUH.IsSet(&pzAsmInst->GetChildBodyRUH())) return;
    KxmObjectPlugin* const pzPlugin = GetObjectPlugin();
    pzPlugin->OnPreDetachBodyFromAsmInst(KxmSmartPtr<KxmBody>(this), pzAsmInst);
    if (pzPlugin->IsAutoCreateOccInst()) KxmAssembly::DeleteOccurrenceInstanceForZukInternalUse(pzAsmInst);
    pzAsmInst->GetChildBodyRUH().Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBody::RemoveAsmInst", kSrc)
}

void KxmBody::RemoveAllAsmInst() {
  using namespace KxmBody_cpp;
  try {
    for (const KxmSmartPtr<KxmAsmInst>& pzAsmInst : KfxSnapshotMembers(m_zAsmInstRUH)) RemoveAsmInst(pzAsmInst);
  }
  KXU_CATCH_RETHROW("KxmBody::RemoveAllAsmInst", kSrc)
}

KxmSmartPtr<KxmBody> KfxGetKxmBodyRelatedToCompRep(const KxmSmartPtr<KxmCompRep>& pzCompRep) {
  using namespace KxmBody_cpp;
  try {
    if (pzCompRep.IsNull()) return nullptr;
    const int32_t iCode = st_Session(pzCompRep.GetPointer()).GetConnectComprepBodyMeaningCode();
    return KxmSmartPtr<KxmBody>(
        KfxGetOnlyPairSlave<KxmBody>(pzCompRep.GetPointer(), iCode, "nBody < 2", kSrc, __LINE__));
  }
  KXU_CATCH_RETHROW("KfxGetKxmBodyRelatedToCompRep", kSrc)
}

KxmSmartPtr<KxmBody> KfxGetKxmBodyRelatedToOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence) {
  using namespace KxmBody_cpp;
  try {
    if (pzOccurrence.IsNull()) return nullptr;
    const KxmSmartPtr<KxmOccTree> pzOccTree = pzOccurrence->GetOwnerOccTree();
    if (pzOccTree.IsNull()) return nullptr;
    const int32_t iCode = st_Session(pzOccTree.GetPointer()).GetConnectOcctreeBodyMeaningCode();
    return KxmSmartPtr<KxmBody>(
        KfxGetOnlyPairSlave<KxmBody>(pzOccTree.GetPointer(), iCode, "nBody < 2", kSrc, __LINE__));
  }
  KXU_CATCH_RETHROW("KfxGetKxmBodyRelatedToOccurrence", kSrc)
}

}  // namespace kfc

namespace KxmBody_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBody::StaticRuntimeClass);
}  // namespace KxmBody_cpp
