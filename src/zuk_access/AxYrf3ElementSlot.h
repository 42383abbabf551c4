// The slot in which a primitive or history record keeps its data-model
// representative: a stale representative is dropped when the slot is read.
#pragma once

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace zuk {

/// Empties the slot when its object is gone or reports itself deleted, so a
/// representative deleted from the data model leaves its record at the next read.
inline void AxDropDeletedYrf3Element(kfc::KxmSmartPtr<kfc::KxmElement>& pzSlot) {
  if (pzSlot.IsNull()) return;
  const kfc::KxmElement* const pzElement = pzSlot.GetPointer();
  if (pzElement == nullptr || pzElement->IsDeletedObject()) pzSlot.Release();
}

/// *ppzOut := the slot's reference, untouched when it already holds it.
inline void AxCopyYrf3Element(const kfc::KxmSmartPtr<kfc::KxmElement>& pzSlot,
                              kfc::KxmSmartPtr<kfc::KxmElement>* ppzOut) {
  if (*ppzOut == pzSlot) return;
  *ppzOut = pzSlot;
}

}  // namespace zuk
