// The model events that relation handlers send after a link is made or cut:
// event 8 for both elements of a new link, event 9 for an element that lost one.
#pragma once

namespace kfc {

class KxmObject;

/// Static hooks; each reports a failure under "KxmRUHObserverForEfcBackNet::OnPostAttach"
/// and rethrows.
class KxmRUHObserverForEfcBackNet {
 public:
  /// After an attach: model event 8 for the owner (holding end), then for the
  /// member (held end). Throws "pzOwner != NULL" and "pzMember != NULL".
  static void OnPostAttach(KxmObject* pzOwner, KxmObject* pzMember);
  /// The one-element form, used after a detach: model event 9 for the element.
  /// Throws "pzElement != NULL".
  static void OnPostAttach(KxmObject* pzElement);
};

}  // namespace kfc
