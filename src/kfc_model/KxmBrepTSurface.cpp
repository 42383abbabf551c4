// The back-net part and lookups of the B-rep trimmed surface.
#include "kfc_model/KxmBrepTSurface.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepTSurface_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepTSurface";
constexpr uint32_t kBackNetSchema = 50;
}  // namespace KxmBrepTSurface_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepTSurface, KxmCompRepChildElement, &KfxNewObjectOfClass<KxmBrepTSurface>)

KxmBrepTSurface::KxmBrepTSurface() = default;

KxmBrepTSurface::~KxmBrepTSurface() = default;

void KxmBrepTSurface::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepTSurface_cpp;
  try {
    KxmCompRepChildElement::SerializeRelations(ar);
    const uint32_t nSchema = ar.GetObjectSchema(StaticRuntimeClass()) & 0x7FFFFFFFu;
    if (ar.IsRawArchive() || nSchema >= kBackNetSchema) m_zBackNetRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::SerializeRelations", kSrc)
}

void KxmBrepTSurface::OnDeleteElement() {
  using namespace KxmBrepTSurface_cpp;
  try {
    m_zBackNetRUH.Detach(false);
    KxmCompRepChildElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepTSurface::FindBelongingCompRepScope() const {
  using namespace KxmBrepTSurface_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zBackNetRUH.GetPairElement(pzScope);
    if (pzScope.IsNull()) pzScope = GetOwnerCompRepScope();
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmBrepTSurface::FindBelongingCompRep() const {
  using namespace KxmBrepTSurface_cpp;
  try {
    const KxmSmartPtr<KxmCompRepScope> pzScope = FindBelongingCompRepScope();
    return pzScope.IsNull() ? KxmSmartPtr<KxmCompRep>() : pzScope->GetOwnerCompRep();
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::FindBelongingCompRep", kSrc)
}

KxmCompRepBackNet* KxmBrepTSurface::GetCompRepBackNet() const {
  using namespace KxmBrepTSurface_cpp;
  try {
    const auto* const pzList = m_zBackNetRUH.GetPairRUH();
    return pzList == nullptr ? nullptr : static_cast<KxmCompRepBackNet*>(pzList->GetOwner());
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::GetCompRepBackNet", kSrc)
}

}  // namespace kfc

namespace KxmBrepTSurface_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepTSurface::StaticRuntimeClass);
}  // namespace KxmBrepTSurface_cpp
