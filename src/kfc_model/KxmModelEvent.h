// The record of a model event (kind and object) and the model session's
// dispatcher that hands it to the session's model-event listeners.
#pragma once

#include <cstdint>

#include "kfc_utility/KxuEventDispatcher.h"

namespace kfc {

class KxmObject;

/// Kinds: 1 deleting, 2 deleting on the last reference, 3 about to change,
/// 6 property modified, 7 deleted silently or shape changed, 8 serialised or
/// attached, 9 detached, 10 persistent id changed.
struct KxmModelEvent {
  int32_t m_iKind;
  KxmObject* m_pObject;
};

class KxmModelEventDispatcher : public KxuEventDispatcher<KxmModelEvent> {};

}  // namespace kfc
