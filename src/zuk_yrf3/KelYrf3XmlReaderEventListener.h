// Base of the listeners of the XML model reader: one handler per event kind,
// both empty here.
#pragma once

#include <cstdint>

#include "kfc_utility/KxuEventDispatcher.h"
#include "zuk_yrf3/KelYrf3XmlReaderEvent.h"

namespace zuk {

class KelYrf3XmlReaderEventListener : public kfc::KxuEventListener<KelYrf3XmlReaderEvent> {
 public:
  KelYrf3XmlReaderEventListener() = default;
  ~KelYrf3XmlReaderEventListener() override;

  /// Kind 0 to OnCreateComponent, kind 1 to OnCreateComponentAttribute; other
  /// kinds are ignored.
  void OnEvent(const KelYrf3XmlReaderEvent* pEvent) override;

  virtual void OnCreateComponent(int32_t iComponentId, const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent);
  virtual void OnCreateComponentAttribute(const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent,
                                          const kfc::KxmSmartPtr<kfc::KxmElement>& pzAttribute);
};

}  // namespace zuk
