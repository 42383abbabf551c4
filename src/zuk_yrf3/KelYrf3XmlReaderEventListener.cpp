// Dispatch of the XML model reader's events to the listener's handlers.
#include "zuk_yrf3/KelYrf3XmlReaderEventListener.h"

#include "kfc_model/KxmComponent.h"

namespace zuk {

KelYrf3XmlReaderEventListener::~KelYrf3XmlReaderEventListener() = default;

void KelYrf3XmlReaderEventListener::OnEvent(const KelYrf3XmlReaderEvent* pEvent) {
  if (pEvent == nullptr) return;
  switch (pEvent->m_iKind) {
    case KelYrf3XmlReaderEvent::kCreateComponent:
      OnCreateComponent(pEvent->m_iComponentId, pEvent->m_pzComponent);
      break;
    case KelYrf3XmlReaderEvent::kCreateComponentAttribute: {
      // A reference of the call's own keeps the attribute alive while a handler
      // changes the model.
      const kfc::KxmSmartPtr<kfc::KxmElement> pzAttribute = pEvent->m_pzAttribute;
      OnCreateComponentAttribute(pEvent->m_pzComponent, pzAttribute);
      break;
    }
    default: break;
  }
}

void KelYrf3XmlReaderEventListener::OnCreateComponent(int32_t, const kfc::KxmSmartPtr<kfc::KxmComponent>&) {}

void KelYrf3XmlReaderEventListener::OnCreateComponentAttribute(const kfc::KxmSmartPtr<kfc::KxmComponent>&,
                                                              const kfc::KxmSmartPtr<kfc::KxmElement>&) {}

}  // namespace zuk
