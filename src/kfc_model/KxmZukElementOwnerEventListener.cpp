// Dispatch of element-owner events to the listener's handlers.
#include "kfc_model/KxmZukElementOwnerEventListener.h"

#include "kfc_model/KxmElementOwner.h"

namespace kfc {

KxmZukElementOwnerEventListener::~KxmZukElementOwnerEventListener() = default;

void KxmZukElementOwnerEventListener::OnEvent(const KxmZukElementOwnerEvent* pEvent) {
  if (pEvent == nullptr) return;
  switch (pEvent->m_iKind) {
    case KxmZukElementOwnerEvent::kCopyAllAttribute:
      OnPostCopyAllAttribute(pEvent->m_pzOwner, pEvent->m_pzSource, pEvent->m_pzElementMap);
      break;
    case KxmZukElementOwnerEvent::kTransformAllAttribute:
      OnPostTransformAllAttribute(pEvent->m_pzOwner, pEvent->m_dScale, pEvent->m_adTransform);
      break;
    default: break;
  }
}

void KxmZukElementOwnerEventListener::OnPostCopyAllAttribute(const KxmSmartPtr<KxmElementOwner>&,
                                                             const KxmSmartPtr<KxmElementOwner>&, KxmElementMap*) {}

void KxmZukElementOwnerEventListener::OnPostTransformAllAttribute(const KxmSmartPtr<KxmElementOwner>&, double,
                                                                  const double[16]) {}

}  // namespace kfc
