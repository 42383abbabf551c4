// The extra element: its link into a scope, deletion and transformation.
#include "kfc_model/KxmExtraElement.h"

#include "kfc_utility/KxuException.h"

namespace KxmExtraElement_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmExtraElement";
}  // namespace KxmExtraElement_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmExtraElement, KxmElement, nullptr)

KxmExtraElement::KxmExtraElement() = default;

KxmExtraElement::~KxmExtraElement() = default;

void KxmExtraElement::SerializeRelations(KxmArchive& ar) {
  using namespace KxmExtraElement_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zScopeRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmExtraElement::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmExtraElement::GetElementOwnerScope() const {
  using namespace KxmExtraElement_cpp;
  try {
    KxmSmartPtr<KxmElementOwnerScope> pzScope;
    m_zScopeRUH.GetPairElement(pzScope);
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmExtraElement::GetElementOwnerScope", kSrc)
}

void KxmExtraElement::OnDeleteElement() {
  using namespace KxmExtraElement_cpp;
  try {
    const KxmSmartPtr<KxmExtraElement> pzKeep(this);
    KxmElement::OnDeleteElement();
    m_zScopeRUH.Detach(false);
  }
  KXU_CATCH_RETHROW("KxmExtraElement::OnDeleteElement", kSrc)
}

void KxmExtraElement::OnTransform(double dZeroTol, const double adTransform[16]) {
  using namespace KxmExtraElement_cpp;
  try {
    TransformProperties(dZeroTol, adTransform);
    OnPostTransformProperties(dZeroTol, adTransform);
  }
  KXU_CATCH_RETHROW("KxmExtraElement::OnTransform", kSrc)
}

}  // namespace kfc

namespace KxmExtraElement_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterExtraElement(&kfc::KxmExtraElement::StaticRuntimeClass);
}  // namespace KxmExtraElement_cpp
