// The plain imported element: bound to an alias, or waiting by path.
#include "kfc_model/KxmImportedElement.h"

#include "kfc_model/KxmElementOwner.h"
#include "kfc_utility/KxuException.h"

namespace KxmImportedElement_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmImportedElement";
}  // namespace KxmImportedElement_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmImportedElement, KxmImportedElementBase, &KfxNewObjectOfClass<KxmImportedElement>)

KxmImportedElement::KxmImportedElement() = default;

KxmImportedElement::~KxmImportedElement() = default;

void KxmImportedElement::OnSetUnloadedAlias(const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc,
                                            const KxmAliasPath& zPath, const KxmSmartPtr<KxmElementOwner>& pzOwner) {
  using namespace KxmImportedElement_cpp;
  try {
    if (!zPath.IsValid()) throw KxuRuntimeError("zPath.IsValid()", kSrc, __LINE__);
    if (!pzSpecifyingOcc.IsNull()) throw KxuRuntimeError("pzSpecifyingOcc.IsNull()", kSrc, __LINE__);
    if (pzOwner.IsNull()) throw KxuRuntimeError("!pzOwner.IsNull()", kSrc, __LINE__);
    SetUnloadedElementAliasPath(zPath);
    RemovePairOfReferredUnloadedAlias();
    pzOwner->AddImportedElementOfReferredUnloadedAlias(this);
  }
  KXU_CATCH_RETHROW("KxmImportedElement::OnSetUnloadedAlias", kSrc)
}

void KxmImportedElement::SetLoadedImportedElementData(const KxmSmartPtr<KxmElementAlias>& pzReferredAlias) {
  using namespace KxmImportedElement_cpp;
  try {
    if (pzReferredAlias.IsNull()) throw KxuRuntimeError("!pzReferredAlias.IsNull()", kSrc, __LINE__);
    SetReferredElementAlias(pzReferredAlias);
  }
  KXU_CATCH_RETHROW("KxmImportedElement::SetLoadedImportedElementData", kSrc)
}

}  // namespace kfc

namespace KxmImportedElement_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterImportedElement(&kfc::KxmImportedElement::StaticRuntimeClass);
}  // namespace KxmImportedElement_cpp
