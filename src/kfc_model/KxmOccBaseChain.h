// The load-time steps that occurrences and occurrence instances share: a base
// chain that closes on itself is cut, and an unnumbered element takes its id.
#pragma once

#include <cstdint>
#include <set>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"

namespace kfc {

/// fnBaseLinkOf(pzElement) gives the element's own end of its link to its base,
/// for const and non-const elements alike.
class KxmOccBaseChain {
 public:
  /// The base chain from pzStart comes back to an element it has met. Chains
  /// are acyclic by construction; only archives can bring a circle in.
  template <class Element, class BaseLinkOf>
  static bool HasCircle(const Element* pzStart, BaseLinkOf fnBaseLinkOf) {
    std::set<const Element*> setSeen;
    for (const Element* pzElement = pzStart; pzElement != nullptr;) {
      if (!setSeen.insert(pzElement).second) return true;
      const auto* const pzBaseRUH = fnBaseLinkOf(pzElement).GetPairRUH();
      pzElement = pzBaseRUH != nullptr ? pzBaseRUH->GetOwner() : nullptr;
    }
    return false;
  }

  /// Every walk up the base chain would run forever on a circle: a stream that
  /// makes one is damaged, so the element's base link is cut and the archive
  /// fails with badIndex. Then an element still without id (below 0) in a
  /// scope takes fnNextId(scope).
  template <class Element, class BaseLinkOf, class ScopeRUH, class NextId>
  static void OnPostSerialize(Element* pzElement, KxmArchive& ar, BaseLinkOf fnBaseLinkOf, ScopeRUH& zScopeRUH,
                              NextId fnNextId) {
    if (HasCircle<Element>(pzElement, fnBaseLinkOf)) {
      fnBaseLinkOf(pzElement).Detach(false);
      KfxThrowArchiveException(KxmArchiveException::badIndex, ar);
    }
    if (pzElement->GetElementId() < 0 && zScopeRUH.IsPairSet()) {
      const int32_t nId = fnNextId(zScopeRUH.GetPairRUH()->GetOwner());
      pzElement->NotifyChanged();
      pzElement->SetElementId(nId);
    }
  }
};

}  // namespace kfc
