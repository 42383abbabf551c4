// The model session's undo manager: it listens to the session's model events
// and is switched on and off by the kernel's undo functions.
#pragma once

#include <cstdint>

#include "kfc_model/KxmModelEvent.h"
#include "kfc_model/KxmUndoEvent.h"

namespace kfc {

class KxmModelSession;

/// Owned by its session, which registers it with its model-event dispatcher.
/// Here the switch and the session link that the session and the model rest
/// on; the recording of mementos comes with the mementos.
class KxmUndoManager : public KxmUndoEventDispatcher, public KxuEventListener<KxmModelEvent> {
 public:
  /// iLimit: the largest number of undo points kept (the session passes 8).
  explicit KxmUndoManager(int32_t iLimit) : m_iLimit(iLimit) {}
  KxmUndoManager(const KxmUndoManager&) = delete;
  KxmUndoManager& operator=(const KxmUndoManager&) = delete;
  ~KxmUndoManager() override;

  bool IsEnable() const { return m_bEnabled; }
  /// Unconditional; returns the previous state.
  bool SetEnable(bool bOn);
  int32_t GetLimit() const { return m_iLimit; }

  KxmModelSession* GetModelSession() const { return m_pzModelSession; }
  /// Set by the session right after construction; not counted.
  void SetModelSession(KxmModelSession* pzModelSession) { m_pzModelSession = pzModelSession; }

 private:
  int32_t m_iLimit;
  bool m_bEnabled = false;
  KxmModelSession* m_pzModelSession = nullptr;
};

}  // namespace kfc
