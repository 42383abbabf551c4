// The hooks of the child-element relation of a representation scope: an
// element chained in is entered, with everything below it, in the back net.
#pragma once

#include "kfc_model/KxmRUHNTo1.h"

namespace kfc {

class KxmCompRepBackNet;
class KxmCompRepChildElement;
class KxmCompRepScope;
class KxmElement;

/// Observer of KxmCompRepChildElementRelation; the other hooks are the defaults.
class KxmRUHObserverForBackNet : public KxmRUHNTo1DefaultObserver {
 public:
  /// After a child element joined the scope: the back-net update walk over
  /// the element and everything below it, then element ids for those without one.
  static void OnPostAttach(KxmCompRepScope* pzScope, KxmCompRepChildElement* pzChild);

  /// Enters pzElement (any B-rep topology kind) and its subtree in pzBackNet,
  /// from the top down; a subtree already entered there is not walked again.
  /// Throws "pzElement != NULL" and "pzBackNet != NULL".
  static void SetBackNetUpToDown(KxmElement* pzElement, KxmCompRepBackNet* pzBackNet);
};

}  // namespace kfc
