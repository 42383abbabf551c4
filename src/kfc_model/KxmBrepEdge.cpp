// The back-net part and lookups of the B-rep edge.
#include "kfc_model/KxmBrepEdge.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepEdge_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepEdge";
constexpr uint32_t kBackNetSchema = 50;
}  // namespace KxmBrepEdge_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepEdge, KxmCompRepChildElement, &KfxNewObjectOfClass<KxmBrepEdge>)

KxmBrepEdge::KxmBrepEdge() = default;

KxmBrepEdge::~KxmBrepEdge() = default;

void KxmBrepEdge::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepEdge_cpp;
  try {
    KxmCompRepChildElement::SerializeRelations(ar);
    const uint32_t nSchema = ar.GetObjectSchema(StaticRuntimeClass()) & 0x7FFFFFFFu;
    if (ar.IsRawArchive() || nSchema >= kBackNetSchema) m_zBackNetRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::SerializeRelations", kSrc)
}

void KxmBrepEdge::OnDeleteElement() {
  using namespace KxmBrepEdge_cpp;
  try {
    m_zBackNetRUH.Detach(false);
    KxmCompRepChildElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepEdge::FindBelongingCompRepScope() const {
  using namespace KxmBrepEdge_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zBackNetRUH.GetPairElement(pzScope);
    if (pzScope.IsNull()) pzScope = GetOwnerCompRepScope();
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmBrepEdge::FindBelongingCompRep() const {
  using namespace KxmBrepEdge_cpp;
  try {
    const KxmSmartPtr<KxmCompRepScope> pzScope = FindBelongingCompRepScope();
    return pzScope.IsNull() ? KxmSmartPtr<KxmCompRep>() : pzScope->GetOwnerCompRep();
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::FindBelongingCompRep", kSrc)
}

KxmCompRepBackNet* KxmBrepEdge::GetCompRepBackNet() const {
  using namespace KxmBrepEdge_cpp;
  try {
    const auto* const pzList = m_zBackNetRUH.GetPairRUH();
    return pzList == nullptr ? nullptr : static_cast<KxmCompRepBackNet*>(pzList->GetOwner());
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::GetCompRepBackNet", kSrc)
}

}  // namespace kfc

namespace KxmBrepEdge_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepEdge::StaticRuntimeClass);
}  // namespace KxmBrepEdge_cpp
