// The back-net part and lookups of the B-rep loop.
#include "kfc_model/KxmBrepLoop.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepLoop_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepLoop";
constexpr uint32_t kBackNetSchema = 50;
}  // namespace KxmBrepLoop_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepLoop, KxmElement, &KfxNewObjectOfClass<KxmBrepLoop>)

KxmBrepLoop::KxmBrepLoop() = default;

KxmBrepLoop::~KxmBrepLoop() = default;

void KxmBrepLoop::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepLoop_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    const uint32_t nSchema = ar.GetObjectSchema(StaticRuntimeClass()) & 0x7FFFFFFFu;
    if (ar.IsRawArchive() || nSchema >= kBackNetSchema) m_zBackNetRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepLoop::GetElementOwnerScope() const {
  using namespace KxmBrepLoop_cpp;
  try {
    return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope().GetPointer());
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::GetElementOwnerScope", kSrc)
}

void KxmBrepLoop::OnDeleteElement() {
  using namespace KxmBrepLoop_cpp;
  try {
    m_zBackNetRUH.Detach(false);
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepLoop::FindBelongingCompRepScope() const {
  using namespace KxmBrepLoop_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zBackNetRUH.GetPairElement(pzScope);
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmBrepLoop::FindBelongingCompRep() const {
  using namespace KxmBrepLoop_cpp;
  try {
    const KxmSmartPtr<KxmCompRepScope> pzScope = FindBelongingCompRepScope();
    return pzScope.IsNull() ? KxmSmartPtr<KxmCompRep>() : pzScope->GetOwnerCompRep();
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::FindBelongingCompRep", kSrc)
}

KxmCompRepBackNet* KxmBrepLoop::GetCompRepBackNet() const {
  using namespace KxmBrepLoop_cpp;
  try {
    const auto* const pzList = m_zBackNetRUH.GetPairRUH();
    return pzList == nullptr ? nullptr : static_cast<KxmCompRepBackNet*>(pzList->GetOwner());
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::GetCompRepBackNet", kSrc)
}

}  // namespace kfc

namespace KxmBrepLoop_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepLoop::StaticRuntimeClass);
}  // namespace KxmBrepLoop_cpp
