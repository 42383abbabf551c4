// The back-net part and lookups of the B-rep shell.
#include "kfc_model/KxmBrepShell.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepShell_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepShell";
constexpr uint32_t kBackNetSchema = 50;
}  // namespace KxmBrepShell_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepShell, KxmElement, &KfxNewObjectOfClass<KxmBrepShell>)

KxmBrepShell::KxmBrepShell() = default;

KxmBrepShell::~KxmBrepShell() = default;

void KxmBrepShell::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepShell_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    const uint32_t nSchema = ar.GetObjectSchema(StaticRuntimeClass()) & 0x7FFFFFFFu;
    if (ar.IsRawArchive() || nSchema >= kBackNetSchema) m_zBackNetRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepShell::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepShell::GetElementOwnerScope() const {
  using namespace KxmBrepShell_cpp;
  try {
    return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope().GetPointer());
  }
  KXU_CATCH_RETHROW("KxmBrepShell::GetElementOwnerScope", kSrc)
}

void KxmBrepShell::OnDeleteElement() {
  using namespace KxmBrepShell_cpp;
  try {
    m_zBackNetRUH.Detach(false);
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepShell::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepShell::FindBelongingCompRepScope() const {
  using namespace KxmBrepShell_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zBackNetRUH.GetPairElement(pzScope);
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmBrepShell::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmBrepShell::FindBelongingCompRep() const {
  using namespace KxmBrepShell_cpp;
  try {
    const KxmSmartPtr<KxmCompRepScope> pzScope = FindBelongingCompRepScope();
    return pzScope.IsNull() ? KxmSmartPtr<KxmCompRep>() : pzScope->GetOwnerCompRep();
  }
  KXU_CATCH_RETHROW("KxmBrepShell::FindBelongingCompRep", kSrc)
}

KxmCompRepBackNet* KxmBrepShell::GetCompRepBackNet() const {
  using namespace KxmBrepShell_cpp;
  try {
    const auto* const pzList = m_zBackNetRUH.GetPairRUH();
    return pzList == nullptr ? nullptr : static_cast<KxmCompRepBackNet*>(pzList->GetOwner());
  }
  KXU_CATCH_RETHROW("KxmBrepShell::GetCompRepBackNet", kSrc)
}

}  // namespace kfc

namespace KxmBrepShell_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepShell::StaticRuntimeClass);
}  // namespace KxmBrepShell_cpp
