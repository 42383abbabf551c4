// The data-model assembly instance: its links, its pairing with an occurrence
// instance and its name and matrix on both forms.
#include "kfc_assembly/KxmAsmInst.h"

#include "kfc_assembly/KxmAssemblyPairing.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_utility/KxuException.h"

namespace KxmAsmInst_cpp {
constexpr const char* kSrc = "src/kfc_assembly/KxmAsmInst";
constexpr const char* kName = "$Name";
constexpr const char* kXform = "$Xform";

kfc::KxmModelSession& st_Session(const kfc::KxmObject* pzObject) {
  kfc::KxmModelSession* const pzSession = pzObject->GetModelSessionRaw();
  if (pzSession == nullptr) throw kfc::KxuRuntimeError("pzModelSession != NULL", kSrc, __LINE__);
  return *pzSession;
}
}  // namespace KxmAsmInst_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmAsmInst, KxmElement, &KfxNewObjectOfClass<KxmAsmInst>)

KxmAsmInst::KxmAsmInst() = default;

KxmAsmInst::~KxmAsmInst() = default;

void KxmAsmInst::OnFinalize() {
  using namespace KxmAsmInst_cpp;
  try {
    KxmElement::OnFinalize();
    const KxmSmartPtr<KxmAsmInst> pzSelf(this);
    if (const KxmSmartPtr<KxmAssembly> pzChild = GetChildAssembly(); !pzChild.IsNull())
      pzChild->RemoveParentAsmInst(pzSelf);
    if (const KxmSmartPtr<KxmAssembly> pzParent = GetParentAssembly(); !pzParent.IsNull())
      pzParent->RemoveChildAsmInst(pzSelf);
    if (const KxmSmartPtr<KxmBody> pzBody = GetChildBody(); !pzBody.IsNull()) pzBody->RemoveAsmInst(pzSelf);
  }
  KXU_CATCH_RETHROW("KxmAsmInst::OnFinalize", kSrc)
}

void KxmAsmInst::SerializeRelations(KxmArchive& ar) {
  using namespace KxmAsmInst_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zChildBodyRUH.DelaySerialize(ar);
    m_zParentAssemblyRUH.DelaySerialize(ar);
    m_zChildAssemblyRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmAsmInst::SerializeRelations", kSrc)
}

void KxmAsmInst::OnPostSerialize(KxmArchive& ar) {
  using namespace KxmAsmInst_cpp;
  try {
    KxmElement::OnPostSerialize(ar);
    const KxmSmartPtr<KxmOccInst> pzOccInst = GetPairOccInst();
    if (!pzOccInst.IsNull()) GetObjectPlugin()->OnPostSetPairOccInst(pzOccInst, KxmSmartPtr<KxmAsmInst>(this));
  }
  KXU_CATCH_RETHROW("KxmAsmInst::OnPostSerialize", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmAsmInst::GetElementOwnerScope() const {
  using namespace KxmAsmInst_cpp;
  try {
    const KxmSmartPtr<KxmOccInst> pzOccInst = GetPairOccInst();
    if (pzOccInst.IsNull()) return nullptr;
    return pzOccInst->GetElementOwnerScope();
  }
  KXU_CATCH_RETHROW("KxmAsmInst::GetElementOwnerScope", kSrc)
}

void KxmAsmInst::OnDeleteElement() {
  using namespace KxmAsmInst_cpp;
  try {
    const KxmSmartPtr<KxmAsmInst> pzSelf(this);
    KfxDeleteGenericRelations(this);
    if (const KxmSmartPtr<KxmAssembly> pzParent = GetParentAssembly(); !pzParent.IsNull())
      pzParent->RemoveChildAsmInst(pzSelf);
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmAsmInst::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmOccInst> KxmAsmInst::GetPairOccInst() const {
  using namespace KxmAsmInst_cpp;
  try {
    const int32_t iCode = st_Session(this).GetConnectOccinstAsminstMeaningCode();
    return KxmSmartPtr<KxmOccInst>(
        KfxGetOnlyPairMaster<KxmOccInst>(this, iCode, "nOccInst < 2", kSrc, __LINE__));
  }
  KXU_CATCH_RETHROW("KxmAsmInst::GetPairOccInst", kSrc)
}

void KxmAsmInst::SetPairOccInst(const KxmSmartPtr<KxmOccInst>& pzOccInst) {
  using namespace KxmAsmInst_cpp;
  try {
    const KxmSmartPtr<KxmAsmInst> pzSelf(this);
    KfxSetPairMaster(this, st_Session(this).GetConnectOccinstAsminstMeaningCode(), pzOccInst, "nOccInst < 2", kSrc);
    GetObjectPlugin()->OnPostSetPairOccInst(pzOccInst, pzSelf);
  }
  KXU_CATCH_RETHROW("KxmAsmInst::SetPairOccInst", kSrc)
}

KxmSmartPtr<KxmAssembly> KxmAsmInst::GetParentAssembly() const {
  return KfxGetRelationOwner<KxmAssembly>(m_zParentAssemblyRUH);
}

KxmSmartPtr<KxmAssembly> KxmAsmInst::GetChildAssembly() const {
  return KfxGetRelationOwner<KxmAssembly>(m_zChildAssemblyRUH);
}

KxmSmartPtr<KxmBody> KxmAsmInst::GetChildBody() const { return KfxGetRelationOwner<KxmBody>(m_zChildBodyRUH); }

bool KxmAsmInst::GetAsmInstName(std::string* pstrName) const {
  using namespace KxmAsmInst_cpp;
  try {
    const KxmSmartPtr<KxmOccInst> pzOccInst = GetPairOccInst();
    if (!pzOccInst.IsNull()) return pzOccInst->GetTextProperty(kName, pstrName);
    return GetTextProperty(kName, pstrName);
  }
  KXU_CATCH_RETHROW("KxmAsmInst::GetAsmInstName", kSrc)
}

void KxmAsmInst::SetAsmInstName(const std::string& strName) {
  using namespace KxmAsmInst_cpp;
  try {
    const auto st_Store = [&strName](KxmElement* pzElement) {
      if (strName.empty())
        pzElement->RemoveProperty(KxmPropertyKey(kName));
      else
        pzElement->SetTextProperty(kName, strName);
    };
    st_Store(this);
    const KxmSmartPtr<KxmOccInst> pzOccInst = GetPairOccInst();
    if (!pzOccInst.IsNull()) st_Store(pzOccInst->GetOriginalOccInst().GetPointer());
  }
  KXU_CATCH_RETHROW("KxmAsmInst::SetAsmInstName", kSrc)
}

bool KxmAsmInst::GetAsmInstMatrix(double aadMatrix[16]) const {
  using namespace KxmAsmInst_cpp;
  try {
    if (aadMatrix == nullptr) throw KxuRuntimeError("aadMatrix != NULL", kSrc, __LINE__);
    const KxmSmartPtr<KxmOccInst> pzOccInst = GetPairOccInst();
    const KxmElement* const pzSource = pzOccInst.IsNull() ? static_cast<const KxmElement*>(this) : pzOccInst.GetPointer();
    if (pzSource->GetTransformationProperty(kXform, aadMatrix)) return true;
    for (int i = 0; i < 16; ++i) aadMatrix[i] = i % 5 == 0 ? 1.0 : 0.0;
    return false;
  }
  KXU_CATCH_RETHROW("KxmAsmInst::GetAsmInstMatrix", kSrc)
}

void KxmAsmInst::SetAsmInstMatrix(const double aadMatrix[16]) {
  using namespace KxmAsmInst_cpp;
  try {
    if (aadMatrix == nullptr) throw KxuRuntimeError("aadMatrix != NULL", kSrc, __LINE__);
    const KxmSmartPtr<KxmOccInst> pzOccInst = GetPairOccInst();
    if (!pzOccInst.IsNull()) pzOccInst->GetOriginalOccInst()->SetTransformationProperty(kXform, aadMatrix);
    SetTransformationProperty(kXform, aadMatrix);
  }
  KXU_CATCH_RETHROW("KxmAsmInst::SetAsmInstMatrix", kSrc)
}

KxmSmartPtr<KxmAsmInst> KfxGetKxmAsmInstRelatedToOccInst(const KxmSmartPtr<KxmOccInst>& pzOccInst) {
  using namespace KxmAsmInst_cpp;
  try {
    if (pzOccInst.IsNull()) return nullptr;
    const int32_t iCode = st_Session(pzOccInst.GetPointer()).GetConnectOccinstAsminstMeaningCode();
    return KxmSmartPtr<KxmAsmInst>(
        KfxGetOnlyPairSlave<KxmAsmInst>(pzOccInst.GetPointer(), iCode, "nAsmInst < 2", kSrc, __LINE__));
  }
  KXU_CATCH_RETHROW("KfxGetKxmAsmInstRelatedToOccInst", kSrc)
}

}  // namespace kfc

namespace KxmAsmInst_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmAsmInst::StaticRuntimeClass);
}  // namespace KxmAsmInst_cpp
