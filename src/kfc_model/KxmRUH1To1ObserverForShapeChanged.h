// Pre-change hook of the one-to-one relations whose held element is the
// geometry of the holding element: a change of the link is a change of shape.
#pragma once

namespace kfc {

class KxmObject;

class KxmRUH1To1ObserverForShapeChanged {
 public:
  /// KxmObject::NotifyChanged of the element, then model event 7 for it. Throws
  /// "pzObject != NULL"; failures are reported under
  /// "KxmRUH1To1ObserverForShapeChanged::OnPreChange" and rethrown.
  static void OnPreChange(KxmObject* pzObject);
};

}  // namespace kfc
