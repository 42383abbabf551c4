// The element head at the start of every block that a kernel element handle
// points to: the element type code, a flags byte and the element id.
#pragma once

#include <cstdint>

namespace kfc {

/// Eight bytes: type code, flags, two zero bytes, the element id.
struct KxmYrf2ElementHeadInfo {
  /// Element type code; 255 for an element without a type.
  uint8_t m_eTypeSelf = 0;
  uint8_t m_nFlags = 0;
  uint8_t m_anReserved[2] = {0, 0};
  int32_t m_iElementId = 0;
};

static_assert(sizeof(KxmYrf2ElementHeadInfo) == 8, "the element head is eight bytes");

}  // namespace kfc
