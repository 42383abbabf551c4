// The event that element owners raise after all their attributes were copied to
// another owner or transformed, and the dispatcher that carries it.
#pragma once

#include <cstdint>

#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuEventDispatcher.h"

namespace kfc {

class KxmElementMap;
class KxmElementOwner;

/// Kind 0: the owner received a copy of all attributes of the source, through
/// the element map. Kind 1: all attributes of the owner were transformed by
/// the scale and the matrix.
struct KxmZukElementOwnerEvent {
  static constexpr int32_t kCopyAllAttribute = 0;
  static constexpr int32_t kTransformAllAttribute = 1;

  int32_t m_iKind = kCopyAllAttribute;
  KxmSmartPtr<KxmElementOwner> m_pzOwner;
  double m_dScale = 0.0;
  double m_adTransform[16] = {};
  KxmSmartPtr<KxmElementOwner> m_pzSource;
  KxmElementMap* m_pzElementMap = nullptr;
};

class KxmZukElementOwnerEventDispatcher : public KxuEventDispatcher<KxmZukElementOwnerEvent> {};

}  // namespace kfc
