// The assembly element reference: an imported element with the occurrence that
// specifies where in the assembly the referred element is seen.
#include "kfc_model/KxmAssyElement.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"

namespace KxmAssyElement_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmAssyElement";

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}
}  // namespace KxmAssyElement_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmAssyElement, KxmImportedElementBase, &KfxNewObjectOfClass<KxmAssyElement>)

KxmAssyElement::KxmAssyElement() = default;

KxmAssyElement::~KxmAssyElement() = default;

bool KxmAssyElement::NeedsSpecifyingOcc() const { return true; }

KxmSmartPtr<KxmOccurrence> KxmAssyElement::GetSpecifyingOcc() const { return m_pzSpecifyingOcc; }

void KxmAssyElement::SetLoadedAssyElementData(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                              const KxmSmartPtr<KxmElementAlias>& pzReferredAlias) {
  using namespace KxmAssyElement_cpp;
  try {
    st_Check(!pzOcc.IsNull(), "!pzOcc.IsNull()", __LINE__);
    st_Check(!pzReferredAlias.IsNull(), "!pzReferredAlias.IsNull()", __LINE__);
    st_Check(GetElementOwner() == pzOcc->GetOwnerOccTree(), "GetElementOwner() == pzOcc->GetOwnerOccTree()",
             __LINE__);
    const KxmSmartPtr<KxmElementOwnerScope> pzAliasScope = pzReferredAlias->GetBelongingScope();
    st_Check(!pzAliasScope.IsNull() && pzOcc->GetUsedRepresentation() == pzAliasScope->GetOwnerElement(),
             "pzOcc->GetUsedRepresentation() == pzReferredAlias->GetBelongingScope()->GetOwnerElement()", __LINE__);
    NotifyChanged();
    m_pzSpecifyingOcc = pzOcc;
    SetReferredElementAlias(pzReferredAlias);
  }
  KXU_CATCH_RETHROW("KxmAssyElement::SetLoadedAssyElementData", kSrc)
}

void KxmAssyElement::SetSpecifyingOcc(const KxmSmartPtr<KxmOccurrence>& pzOcc) {
  using namespace KxmAssyElement_cpp;
  try {
    st_Check(!pzOcc.IsNull(), "!pzOcc.IsNull()", __LINE__);
    st_Check(GetElementOwner() == pzOcc->GetOwnerOccTree(), "GetElementOwner() == pzOcc->GetOwnerOccTree()",
             __LINE__);
    NotifyChanged();
    m_pzSpecifyingOcc = pzOcc;
  }
  KXU_CATCH_RETHROW("KxmAssyElement::SetSpecifyingOcc", kSrc)
}

void KxmAssyElement::OnSetUnloadedAlias(const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc, const KxmAliasPath& zPath,
                                        const KxmSmartPtr<KxmElementOwner>& pzOwner) {
  using namespace KxmAssyElement_cpp;
  try {
    st_Check(zPath.IsValid(), "zPath.IsValid()", __LINE__);
    st_Check(!pzSpecifyingOcc.IsNull(), "!pzSpecifyingOcc.IsNull()", __LINE__);
    st_Check(!pzOwner.IsNull(), "!pzOwner.IsNull()", __LINE__);
    NotifyChanged();
    m_pzSpecifyingOcc = pzSpecifyingOcc;
    SetUnloadedElementAliasPath(zPath);
    RemovePairOfReferredUnloadedAlias();
    pzOwner->AddImportedElementOfReferredUnloadedAlias(this);
  }
  KXU_CATCH_RETHROW("KxmAssyElement::OnSetUnloadedAlias", kSrc)
}

void KxmAssyElement::SerializeSmartPtrs(KxmArchive& ar) {
  using namespace KxmAssyElement_cpp;
  try {
    KxmImportedElementBase::SerializeSmartPtrs(ar);
    if (ar.IsStoring()) {
      ar << m_pzSpecifyingOcc;
      return;
    }
    m_pzSpecifyingOcc.Release();
    KxmSmartPtr<KxmOccurrence> pzOcc;
    ar >> pzOcc;  // another class throws and leaves the occurrence null
    m_pzSpecifyingOcc = pzOcc;
  }
  KXU_CATCH_RETHROW("KxmAssyElement::SerializeSmartPtrs", kSrc)
}

}  // namespace kfc

namespace KxmAssyElement_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterAssyElement(&kfc::KxmAssyElement::StaticRuntimeClass);
}  // namespace KxmAssyElement_cpp
