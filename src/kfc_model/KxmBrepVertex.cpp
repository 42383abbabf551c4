// The back-net part and lookups of the B-rep vertex.
#include "kfc_model/KxmBrepVertex.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepVertex_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepVertex";
constexpr uint32_t kBackNetSchema = 50;
}  // namespace KxmBrepVertex_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepVertex, KxmCompRepChildElement, &KfxNewObjectOfClass<KxmBrepVertex>)

KxmBrepVertex::KxmBrepVertex() = default;

KxmBrepVertex::~KxmBrepVertex() = default;

void KxmBrepVertex::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepVertex_cpp;
  try {
    KxmCompRepChildElement::SerializeRelations(ar);
    const uint32_t nSchema = ar.GetObjectSchema(StaticRuntimeClass()) & 0x7FFFFFFFu;
    if (ar.IsRawArchive() || nSchema >= kBackNetSchema) m_zBackNetRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::SerializeRelations", kSrc)
}

void KxmBrepVertex::OnDeleteElement() {
  using namespace KxmBrepVertex_cpp;
  try {
    m_zBackNetRUH.Detach(false);
    KxmCompRepChildElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepVertex::FindBelongingCompRepScope() const {
  using namespace KxmBrepVertex_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zBackNetRUH.GetPairElement(pzScope);
    if (pzScope.IsNull()) pzScope = GetOwnerCompRepScope();
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmBrepVertex::FindBelongingCompRep() const {
  using namespace KxmBrepVertex_cpp;
  try {
    const KxmSmartPtr<KxmCompRepScope> pzScope = FindBelongingCompRepScope();
    return pzScope.IsNull() ? KxmSmartPtr<KxmCompRep>() : pzScope->GetOwnerCompRep();
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::FindBelongingCompRep", kSrc)
}

KxmCompRepBackNet* KxmBrepVertex::GetCompRepBackNet() const {
  using namespace KxmBrepVertex_cpp;
  try {
    const auto* const pzList = m_zBackNetRUH.GetPairRUH();
    return pzList == nullptr ? nullptr : static_cast<KxmCompRepBackNet*>(pzList->GetOwner());
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::GetCompRepBackNet", kSrc)
}

}  // namespace kfc

namespace KxmBrepVertex_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepVertex::StaticRuntimeClass);
}  // namespace KxmBrepVertex_cpp
