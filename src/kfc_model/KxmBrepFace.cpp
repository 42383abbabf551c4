// The back-net part and lookups of the B-rep face.
#include "kfc_model/KxmBrepFace.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepFace_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepFace";
constexpr uint32_t kBackNetSchema = 50;
}  // namespace KxmBrepFace_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepFace, KxmCompRepChildElement, &KfxNewObjectOfClass<KxmBrepFace>)

KxmBrepFace::KxmBrepFace() = default;

KxmBrepFace::~KxmBrepFace() = default;

void KxmBrepFace::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepFace_cpp;
  try {
    KxmCompRepChildElement::SerializeRelations(ar);
    const uint32_t nSchema = ar.GetObjectSchema(StaticRuntimeClass()) & 0x7FFFFFFFu;
    if (ar.IsRawArchive() || nSchema >= kBackNetSchema) m_zBackNetRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepFace::SerializeRelations", kSrc)
}

void KxmBrepFace::OnDeleteElement() {
  using namespace KxmBrepFace_cpp;
  try {
    m_zBackNetRUH.Detach(false);
    KxmCompRepChildElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepFace::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepFace::FindBelongingCompRepScope() const {
  using namespace KxmBrepFace_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zBackNetRUH.GetPairElement(pzScope);
    if (pzScope.IsNull()) pzScope = GetOwnerCompRepScope();
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmBrepFace::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmBrepFace::FindBelongingCompRep() const {
  using namespace KxmBrepFace_cpp;
  try {
    const KxmSmartPtr<KxmCompRepScope> pzScope = FindBelongingCompRepScope();
    return pzScope.IsNull() ? KxmSmartPtr<KxmCompRep>() : pzScope->GetOwnerCompRep();
  }
  KXU_CATCH_RETHROW("KxmBrepFace::FindBelongingCompRep", kSrc)
}

KxmCompRepBackNet* KxmBrepFace::GetCompRepBackNet() const {
  using namespace KxmBrepFace_cpp;
  try {
    const auto* const pzList = m_zBackNetRUH.GetPairRUH();
    return pzList == nullptr ? nullptr : static_cast<KxmCompRepBackNet*>(pzList->GetOwner());
  }
  KXU_CATCH_RETHROW("KxmBrepFace::GetCompRepBackNet", kSrc)
}

}  // namespace kfc

namespace KxmBrepFace_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepFace::StaticRuntimeClass);
}  // namespace KxmBrepFace_cpp
