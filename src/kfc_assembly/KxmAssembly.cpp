// The data-model assembly: its pairing, its name, its instances on both sides
// and the creation of the occurrence-form instance.
#include "kfc_assembly/KxmAssembly.h"

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmAssemblyPairing.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"

namespace KxmAssembly_cpp {
constexpr const char* kSrc = "src/kfc_assembly/KxmAssembly";
constexpr const char* kName = "$Name";

kfc::KxmModelSession& st_Session(const kfc::KxmObject* pzObject) {
  kfc::KxmModelSession* const pzSession = pzObject->GetModelSessionRaw();
  if (pzSession == nullptr) throw kfc::KxuRuntimeError("pzModelSession != NULL", kSrc, __LINE__);
  return *pzSession;
}

kfc::KxmSmartPtr<kfc::KxmComponent> st_NameComponent(const kfc::KxmAssembly* pzAssembly) {
  const kfc::KxmSmartPtr<kfc::KxmOccurrence> pzOccurrence = pzAssembly->GetPairOccurrence();
  kfc::KxmSmartPtr<kfc::KxmComponent> pzComponent;
  if (!pzOccurrence.IsNull()) pzComponent = pzOccurrence->GetOriginalComponent();
  if (pzComponent.IsNull()) throw kfc::KxuRuntimeError("!pzComponent.IsNull()", kSrc, __LINE__);
  return pzComponent;
}
}  // namespace KxmAssembly_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmAssembly, KxmElement, &KfxNewObjectOfClass<KxmAssembly>)

KxmAssembly::KxmAssembly() = default;

KxmAssembly::~KxmAssembly() = default;

void KxmAssembly::OnFinalize() {
  using namespace KxmAssembly_cpp;
  try {
    KxmElement::OnFinalize();
    RemoveAllChildAsmInst();
    RemoveAllParentAsmInst();
  }
  KXU_CATCH_RETHROW("KxmAssembly::OnFinalize", kSrc)
}

void KxmAssembly::SerializeRelations(KxmArchive& ar) {
  using namespace KxmAssembly_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zChildAsmInstRUH.DelaySerialize(ar);
    m_zParentAsmInstRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmAssembly::SerializeRelations", kSrc)
}

void KxmAssembly::OnPostSerialize(KxmArchive& ar) {
  using namespace KxmAssembly_cpp;
  try {
    KxmElement::OnPostSerialize(ar);
    const KxmSmartPtr<KxmOccurrence> pzOccurrence = GetPairOccurrence();
    if (!pzOccurrence.IsNull())
      GetObjectPlugin()->OnPostSetPairOccurrence(pzOccurrence, KxmSmartPtr<KxmAssembly>(this));
  }
  KXU_CATCH_RETHROW("KxmAssembly::OnPostSerialize", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmAssembly::GetElementOwnerScope() const {
  using namespace KxmAssembly_cpp;
  try {
    const KxmSmartPtr<KxmOccurrence> pzOccurrence = GetPairOccurrence();
    if (pzOccurrence.IsNull()) return nullptr;
    return pzOccurrence->GetElementOwnerScope();
  }
  KXU_CATCH_RETHROW("KxmAssembly::GetElementOwnerScope", kSrc)
}

void KxmAssembly::OnDeleteElement() {
  using namespace KxmAssembly_cpp;
  try {
    KfxDeleteGenericRelations(this);
    RemoveAllParentAsmInst();
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmAssembly::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmOccurrence> KxmAssembly::GetPairOccurrence() const {
  using namespace KxmAssembly_cpp;
  try {
    const int32_t iCode = st_Session(this).GetConnectOccurrenceAssemblyMeaningCode();
    return KxmSmartPtr<KxmOccurrence>(
        KfxGetOnlyPairMaster<KxmOccurrence>(this, iCode, "nOccurrence < 2", kSrc, __LINE__));
  }
  KXU_CATCH_RETHROW("KxmAssembly::GetPairOccurrence", kSrc)
}

void KxmAssembly::SetPairOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence) {
  using namespace KxmAssembly_cpp;
  try {
    const KxmSmartPtr<KxmAssembly> pzSelf(this);
    KfxSetPairMaster(this, st_Session(this).GetConnectOccurrenceAssemblyMeaningCode(), pzOccurrence,
                     "nOccurrence < 2", kSrc);
    GetObjectPlugin()->OnPostSetPairOccurrence(pzOccurrence, pzSelf);
  }
  KXU_CATCH_RETHROW("KxmAssembly::SetPairOccurrence", kSrc)
}

bool KxmAssembly::GetAssemblyName(std::string* pstrName) const {
  using namespace KxmAssembly_cpp;
  try {
    return st_NameComponent(this)->GetTextProperty(kName, pstrName);
  }
  KXU_CATCH_RETHROW("KxmAssembly::GetAssemblyName", kSrc)
}

void KxmAssembly::SetAssemblyName(const std::string& strName) {
  using namespace KxmAssembly_cpp;
  try {
    const KxmSmartPtr<KxmComponent> pzComponent = st_NameComponent(this);
    if (strName.empty())
      pzComponent->RemoveProperty(KxmPropertyKey(kName));
    else
      pzComponent->SetTextProperty(kName, strName);
  }
  KXU_CATCH_RETHROW("KxmAssembly::SetAssemblyName", kSrc)
}

void KxmAssembly::AddChildAsmInst(const KxmSmartPtr<KxmAsmInst>& pzChildAsmInst) {
  using namespace KxmAssembly_cpp;
  try {
    if (pzChildAsmInst.IsNull()) throw KxuRuntimeError("!pzChildAsmInst.IsNull()", kSrc, __LINE__);
    m_zChildAsmInstRUH.Add(&pzChildAsmInst->GetParentAssemblyRUH());
    KxmObjectPlugin* const pzPlugin = GetObjectPlugin();
    pzPlugin->OnPostAddChildAsmInst(pzChildAsmInst, KxmSmartPtr<KxmAssembly>(this));
    if (pzPlugin->IsAutoCreateOccInst()) CreateOccurrenceInstanceForZukInternalUse(pzChildAsmInst);
  }
  KXU_CATCH_RETHROW("KxmAssembly::AddChildAsmInst", kSrc)
}

void KxmAssembly::AddParentAsmInst(const KxmSmartPtr<KxmAsmInst>& pzParentAsmInst) {
  using namespace KxmAssembly_cpp;
  try {
    if (pzParentAsmInst.IsNull()) throw KxuRuntimeError("!pzParentAsmInst.IsNull()", kSrc, __LINE__);
    m_zParentAsmInstRUH.Add(&pzParentAsmInst->GetChildAssemblyRUH());
    KxmObjectPlugin* const pzPlugin = GetObjectPlugin();
    pzPlugin->OnPostAddParentAsmInst(KxmSmartPtr<KxmAssembly>(this), pzParentAsmInst);
    if (pzPlugin->IsAutoCreateOccInst()) CreateOccurrenceInstanceForZukInternalUse(pzParentAsmInst);
  }
  KXU_CATCH_RETHROW("KxmAssembly::AddParentAsmInst", kSrc)
}

bool KxmAssembly::IsSetChildAsmInst(const KxmSmartPtr<KxmAsmInst>& pzChildAsmInst) const {
  using namespace KxmAssembly_cpp;
  try {
    if (pzChildAsmInst.IsNull()) throw KxuRuntimeError("!pzChildAsmInst.IsNull()", kSrc, __LINE__);
    return m_zChildAsmInstRUH.IsSet(&pzChildAsmInst->GetParentAssemblyRUH());
  }
  KXU_CATCH_RETHROW("KxmAssembly::IsSetChildAsmInst", kSrc)
}

bool KxmAssembly::IsSetParentAsmInst(const KxmSmartPtr<KxmAsmInst>& pzParentAsmInst) const {
  using namespace KxmAssembly_cpp;
  try {
    if (pzParentAsmInst.IsNull()) throw KxuRuntimeError("!pzParentAsmInst.IsNull()", kSrc, __LINE__);
    return m_zParentAsmInstRUH.IsSet(&pzParentAsmInst->GetChildAssemblyRUH());
  }
  KXU_CATCH_RETHROW("KxmAssembly::IsSetParentAsmInst", kSrc)
}

void KxmAssembly::RemoveChildAsmInst(const KxmSmartPtr<KxmAsmInst>& pzChildAsmInst) {
  using namespace KxmAssembly_cpp;
  try {
    if (pzChildAsmInst.IsNull() || !m_zChildAsmInstRUH.IsSet(&pzChildAsmInst->GetParentAssemblyRUH())) return;
    KxmObjectPlugin* const pzPlugin = GetObjectPlugin();
    pzPlugin->OnPreRemoveChildAsmInst(KxmSmartPtr<KxmAssembly>(this), pzChildAsmInst);
    if (pzPlugin->IsAutoCreateOccInst()) DeleteOccurrenceInstanceForZukInternalUse(pzChildAsmInst);
    pzChildAsmInst->GetParentAssemblyRUH().Detach(true);
  }
  KXU_CATCH_RETHROW("KxmAssembly::RemoveChildAsmInst", kSrc)
}

void KxmAssembly::RemoveParentAsmInst(const KxmSmartPtr<KxmAsmInst>& pzParentAsmInst) {
  using namespace KxmAssembly_cpp;
  try {
    if (pzParentAsmInst.IsNull() || !m_zParentAsmInstRUH.IsSet(&pzParentAsmInst->GetChildAssemblyRUH())) return;
    KxmObjectPlugin* const pzPlugin = GetObjectPlugin();
    pzPlugin->OnPreRemoveParentAsmInst(KxmSmartPtr<KxmAssembly>(this), pzParentAsmInst);
    if (pzPlugin->IsAutoCreateOccInst()) DeleteOccurrenceInstanceForZukInternalUse(pzParentAsmInst);
    pzParentAsmInst->GetChildAssemblyRUH().Detach(true);
  }
  KXU_CATCH_RETHROW("KxmAssembly::RemoveParentAsmInst", kSrc)
}

void KxmAssembly::RemoveAllChildAsmInst() {
  using namespace KxmAssembly_cpp;
  try {
    for (const KxmSmartPtr<KxmAsmInst>& pzAsmInst : KfxSnapshotMembers(m_zChildAsmInstRUH))
      RemoveChildAsmInst(pzAsmInst);
  }
  KXU_CATCH_RETHROW("KxmAssembly::RemoveAllChildAsmInst", kSrc)
}

void KxmAssembly::RemoveAllParentAsmInst() {
  using namespace KxmAssembly_cpp;
  try {
    for (const KxmSmartPtr<KxmAsmInst>& pzAsmInst : KfxSnapshotMembers(m_zParentAsmInstRUH))
      RemoveParentAsmInst(pzAsmInst);
  }
  KXU_CATCH_RETHROW("KxmAssembly::RemoveAllParentAsmInst", kSrc)
}

void KxmAssembly::CreateOccurrenceInstanceForZukInternalUse(const KxmSmartPtr<KxmAsmInst>& pzAsmInst) {
  using namespace KxmAssembly_cpp;
  try {
    if (pzAsmInst.IsNull()) throw KxuRuntimeError("!pzAsmInst.IsNull()", kSrc, __LINE__);
    const KxmSmartPtr<KxmAssembly> pzParent = pzAsmInst->GetParentAssembly();
    const KxmSmartPtr<KxmAssembly> pzAssembly = pzAsmInst->GetChildAssembly();
    const KxmSmartPtr<KxmBody> pzBody = pzAsmInst->GetChildBody();
    // Incomplete yet: the step runs again when the missing side is added.
    if (pzParent.IsNull() || (pzAssembly.IsNull() && pzBody.IsNull())) return;
    const KxmSmartPtr<KxmOccInst> pzOccInst = pzAsmInst->GetPairOccInst();
    if (!pzOccInst.IsNull()) throw KxuRuntimeError("pzOccInst.IsNull()", kSrc, __LINE__);
    const KxmSmartPtr<KxmOccurrence> pzParentOcc = pzParent->GetPairOccurrence();
    KxmSmartPtr<KxmOccurrence> pzChildOcc;
    if (!pzAssembly.IsNull()) {
      if (!pzBody.IsNull()) throw KxuRuntimeError("pzBody.IsNull()", kSrc, __LINE__);
      pzChildOcc = pzAssembly->GetPairOccurrence();
    } else {
      pzChildOcc = pzBody->GetPairOccurrence();
    }
    if (pzParentOcc.IsNull()) throw KxuRuntimeError("!pzParentOcc.IsNull()", kSrc, __LINE__);
    if (pzChildOcc.IsNull()) throw KxuRuntimeError("!pzChildOcc.IsNull()", kSrc, __LINE__);
    const KxmSmartPtr<KxmOccurrence> pzOriginal = pzChildOcc->GetOriginalOccurrence();
    const KxmSmartPtr<KxmOccTree> pzOccTree = pzOriginal->GetOwnerOccTree();
    const KxmSmartPtr<KxmOccInst> pzNewOccInst = pzParentOcc->AddChildOccurrenceFromOccTree(pzOccTree);
    pzNewOccInst->CopyPropertiesFrom(pzAsmInst);
    pzAsmInst->ClearValueMap();
    pzAsmInst->SetPairOccInst(pzNewOccInst);
  }
  KXU_CATCH_RETHROW("KxmAssembly::CreateOccurrenceInstanceForZukInternalUse", kSrc)
}

void KxmAssembly::DeleteOccurrenceInstanceForZukInternalUse(const KxmSmartPtr<KxmAsmInst>& pzAsmInst) {
  using namespace KxmAssembly_cpp;
  try {
    if (pzAsmInst.IsNull()) throw KxuRuntimeError("!pzAsmInst.IsNull()", kSrc, __LINE__);
    const KxmSmartPtr<KxmOccInst> pzOccInst = pzAsmInst->GetPairOccInst();
    if (pzOccInst.IsNull()) return;
    pzAsmInst->CopyPropertiesFrom(pzOccInst);
    pzAsmInst->SetPairOccInst(nullptr);
    // The occurrence instance takes its child occurrence with it.
    pzOccInst->DeleteElement();
  }
  KXU_CATCH_RETHROW("KxmAssembly::DeleteOccurrenceInstanceForZukInternalUse", kSrc)
}

KxmSmartPtr<KxmAssembly> KfxGetKxmAssemblyRelatedToOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence) {
  using namespace KxmAssembly_cpp;
  try {
    if (pzOccurrence.IsNull()) return nullptr;
    const int32_t iCode = st_Session(pzOccurrence.GetPointer()).GetConnectOccurrenceAssemblyMeaningCode();
    return KxmSmartPtr<KxmAssembly>(
        KfxGetOnlyPairSlave<KxmAssembly>(pzOccurrence.GetPointer(), iCode, "nAssembly < 2", kSrc, __LINE__));
  }
  KXU_CATCH_RETHROW("KfxGetKxmAssemblyRelatedToOccurrence", kSrc)
}

}  // namespace kfc

namespace KxmAssembly_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmAssembly::StaticRuntimeClass);
}  // namespace KxmAssembly_cpp
