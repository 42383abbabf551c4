// Scope membership, transformation and cloning entry of the child elements.
#include "kfc_model/KxmCompRepChildElement.h"

#include <cmath>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmRUHObserverForEfcBackNet.h"
#include "kfc_utility/KxuException.h"

namespace KxmCompRepChildElement_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmCompRepChildElement";
}  // namespace KxmCompRepChildElement_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmCompRepChildElement, KxmElement, nullptr)

KxmCompRepChildElement::KxmCompRepChildElement() = default;

// The owner-scope node detaches itself (with the notifications of both ends).
KxmCompRepChildElement::~KxmCompRepChildElement() = default;

void KxmCompRepChildElement::SerializeRelations(KxmArchive& ar) {
  using namespace KxmCompRepChildElement_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zOwnerScopeRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmCompRepChildElement::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmCompRepChildElement::GetElementOwnerScope() const {
  using namespace KxmCompRepChildElement_cpp;
  try {
    return KxmSmartPtr<KxmElementOwnerScope>(GetOwnerCompRepScope().GetPointer());
  }
  KXU_CATCH_RETHROW("KxmCompRepChildElement::GetElementOwnerScope", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmCompRepChildElement::GetOwnerCompRepScope() const {
  using namespace KxmCompRepChildElement_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zOwnerScopeRUH.GetPairElement(pzScope);
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmCompRepChildElement::GetOwnerCompRepScope", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmCompRepChildElement::GetOwnerCompRep() const {
  using namespace KxmCompRepChildElement_cpp;
  try {
    const KxmSmartPtr<KxmCompRepScope> pzScope = GetOwnerCompRepScope();
    return pzScope.IsNull() ? KxmSmartPtr<KxmCompRep>() : pzScope->GetOwnerCompRep();
  }
  KXU_CATCH_RETHROW("KxmCompRepChildElement::GetOwnerCompRep", kSrc)
}

void KxmCompRepChildElement::DetachFromScope() {
  if (!m_zOwnerScopeRUH.IsPairSet()) return;
  // The scope's reference may be the last one; the detach notice comes first.
  const KxmSmartPtr<KxmCompRepChildElement> pzKeep(this);
  m_zOwnerScopeRUH.Detach(true);
  KxmRUHObserverForEfcBackNet::OnPostAttach(this);
}

void KxmCompRepChildElement::RemoveFromOwnerCompRepScope() {
  using namespace KxmCompRepChildElement_cpp;
  try {
    DetachFromScope();
  }
  KXU_CATCH_RETHROW("KxmCompRepChildElement::RemoveFromOwnerCompRepScope", kSrc)
}

void KxmCompRepChildElement::OnDeleteElement() {
  using namespace KxmCompRepChildElement_cpp;
  try {
    DetachFromScope();
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmCompRepChildElement::OnDeleteElement", kSrc)
}

void KxmCompRepChildElement::Transform(double dZeroTol, const double adTransform[16]) {
  using namespace KxmCompRepChildElement_cpp;
  try {
    if (!(dZeroTol > 0)) throw KxuRuntimeError("dZeroTol > 0", kSrc, __LINE__);
    if (adTransform == nullptr) throw KxuRuntimeError("adTransform != NULL", kSrc, __LINE__);
    OnTransform(dZeroTol, adTransform);
  }
  KXU_CATCH_RETHROW("KxmCompRepChildElement::Transform", kSrc)
}

void KxmCompRepChildElement::OnTransform(double dZeroTol, const double adTransform[16]) {
  using namespace KxmCompRepChildElement_cpp;
  try {
    TransformProperties(dZeroTol, adTransform);
    OnPostTransformProperties(dZeroTol, adTransform);
  }
  KXU_CATCH_RETHROW("KxmCompRepChildElement::OnTransform", kSrc)
}

KxmSmartPtr<KxmCompRepChildElement> KxmCompRepChildElement::CreateCloneInto(
    const KxmSmartPtr<KxmCompRepScope>& pzNewOwner, int32_t iPolicy) {
  using namespace KxmCompRepChildElement_cpp;
  try {
    if (pzNewOwner.IsNull()) throw KxuRuntimeError("!pzNewOwner.IsNull()", kSrc, __LINE__);
    return OnCreateCloneInto(pzNewOwner, iPolicy);
  }
  KXU_CATCH_RETHROW("KxmCompRepChildElement::CreateCloneInto", kSrc)
}

KxmSmartPtr<KxmCompRepChildElement> KxmCompRepChildElement::OnCreateCloneInto(
    const KxmSmartPtr<KxmCompRepScope>& /*pzNewOwner*/, int32_t /*iPolicy*/) {
  using namespace KxmCompRepChildElement_cpp;
  try {
    throw KxuRuntimeError("not implemented", kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("KxmCompRepChildElement::OnCreateCloneInto", kSrc)
}

}  // namespace kfc

namespace KxmCompRepChildElement_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmCompRepChildElement::StaticRuntimeClass);
}  // namespace KxmCompRepChildElement_cpp
