// Read-only view of one side (master or slave) of one meaning code of an
// element's generic relations.
#pragma once

#include <cstdint>

#include "kfc_model/KxmGenericRUHListIterator.h"

namespace kfc {

class KxmGenericRUHList;
class KxmGenericRUHListRelationHook;

/// Copyable; owns nothing and holds no references, so it is valid only while the
/// element and its relation list are unchanged. A view without a hook is empty.
class KxmReadableGruhList {
 public:
  KxmReadableGruhList() = default;
  KxmReadableGruhList(KxmGenericRUHList* pzList, KxmGenericRUHListRelationHook* pzHook, bool bMasterSide);

  /// At the first relation of the side; the end when there is none.
  KxmGenericRUHListIterator begin() const;
  KxmGenericRUHListIterator end() const;
  /// Number of relations on the side; 0 without a hook.
  uint32_t size() const;

 private:
  KxmGenericRUHList* m_pzList = nullptr;
  KxmGenericRUHListRelationHook* m_pzHook = nullptr;
  bool m_bMasterSide = true;
};

}  // namespace kfc
