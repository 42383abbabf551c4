// The event record through which the XML model reader announces each component
// it creates and each attribute it creates on a component.
#pragma once

#include <cstdint>

#include "kfc_model/KxmSmartPtr.h"

namespace kfc {
class KxmComponent;
class KxmElement;
}  // namespace kfc

namespace zuk {

struct KelYrf3XmlReaderEvent {
  static constexpr int32_t kCreateComponent = 0;
  static constexpr int32_t kCreateComponentAttribute = 1;

  int32_t m_iKind = kCreateComponent;
  /// Kind 0: the id under which the reader registered the component.
  int32_t m_iComponentId = 0;
  /// The component concerned (both kinds).
  kfc::KxmSmartPtr<kfc::KxmComponent> m_pzComponent;
  /// Kind 1: the attribute created.
  kfc::KxmSmartPtr<kfc::KxmElement> m_pzAttribute;
};

}  // namespace zuk
