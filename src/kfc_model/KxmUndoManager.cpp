// The undo manager's switch and session link.
#include "kfc_model/KxmUndoManager.h"

namespace kfc {

KxmUndoManager::~KxmUndoManager() = default;

bool KxmUndoManager::SetEnable(bool bOn) {
  const bool bWasOn = m_bEnabled;
  m_bEnabled = bOn;
  return bWasOn;
}

}  // namespace kfc
