// The record of an undo event and the dispatcher of undo listeners, through which
// a restored object tells the undo machinery's listeners about itself.
#pragma once

#include <cstdint>

#include "kfc_utility/KxuEventDispatcher.h"

namespace kfc {

class KxmObject;

/// Type 3: an object was restored (m_pObject). The other types belong to the
/// undo manager's steps (m_pbVeto for type 0, m_iTotal for type 6).
struct KxmUndoEvent {
  int32_t m_iType;
  bool* m_pbVeto;
  KxmObject* m_pObject;
  int32_t m_iTotal;
};

class KxmUndoEventDispatcher : public KxuEventDispatcher<KxmUndoEvent> {};

}  // namespace kfc
