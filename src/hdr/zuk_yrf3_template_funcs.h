// Small helpers between counted pointers and the kernel's raw-pointer world:
// copies into caller arrays, link accessors, ordering and ordered collection.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepBackNet.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace zuk_yrf3_template_funcs_h {
constexpr const char* kSrc = "src/hdr/zuk_yrf3_template_funcs";
// Lines that the overflow report carries: the throw and the catch.
constexpr int kOverflowLine = 14;
constexpr int kCatchLine = 20;
constexpr const char* kListSrc = "src/zuk_env/KliListInterfaceTraits";
}  // namespace zuk_yrf3_template_funcs_h

/// Copies the raw object pointers of the counted pointers [first, end) into
/// apOut, which has room for nOut entries; a null counted pointer gives a null
/// entry. The references are borrowed, not taken. Returns 0, or 99 after one
/// report "nCopy < nOut" when the sequence is longer than nOut; the first nOut
/// entries are written then. An empty sequence returns 0 for any nOut.
///
///   std::vector<KxmSmartPtr<KxmComponent>> vec = ...;
///   std::vector<KxmComponent*> raw(vec.size());
///   int rc = ax_CopySmartPtrToRawPtr(vec.begin(), vec.end(), (int)raw.size(), raw.data());
template <class InputIt, class T>
int ax_CopySmartPtrToRawPtr(InputIt itFirst, InputIt itEnd, int nOut, T** apOut) {
  using namespace zuk_yrf3_template_funcs_h;
  constexpr const char* kName = "ax_CopySmartPtrToRawPtr";
  try {
    int nCopy = 0;
    for (InputIt it = itFirst; it != itEnd; ++it) {
      if (!(nCopy < nOut)) throw kfc::KxuRuntimeError("nCopy < nOut", kSrc, kOverflowLine);
      apOut[nCopy] = (*it).GetPointer();
      ++nCopy;
    }
    return 0;
  }
  KXU_CATCH_STATUS_AT(kName, kSrc, kCatchLine)
}

namespace kfc {

/// Order of counted pointers in ordered sets and maps: by the address of the
/// object header, a null pointer before every other; two pointers to one
/// object are equivalent.
struct KxmSmartPtrLess {
  template <class T, class U>
  bool operator()(const KxmSmartPtr<T>& a, const KxmSmartPtr<U>& b) const {
    if (b.IsNull()) return false;
    if (a.IsNull()) return true;
    return std::less<const KxmObjectHeader*>()(a.GetHeader(), b.GetHeader());
  }
  /// Pairs order by the first member, then by the second.
  template <class T1, class T2, class U1, class U2>
  bool operator()(const std::pair<KxmSmartPtr<T1>, KxmSmartPtr<T2>>& a,
                  const std::pair<KxmSmartPtr<U1>, KxmSmartPtr<U2>>& b) const {
    if ((*this)(a.first, b.first)) return true;
    if ((*this)(b.first, a.first)) return false;
    return (*this)(a.second, b.second);
  }
};

/// The owner at the other end of a member's link, or null while detached.
template <class Relation>
KxmSmartPtr<typename Relation::Owner> KfxGetLinkedObjectPtr(const KxmRUHNTo1<Relation>& zLink) {
  const auto* const pzOwnerRUH = zLink.GetPairRUH();
  if (pzOwnerRUH == nullptr) return nullptr;
  return KxmSmartPtr<typename Relation::Owner>(pzOwnerRUH->GetOwner());
}

/// The element at the other end of a one-to-one link, or null while unpaired.
template <class Relation, KxmRUH1To1End End>
auto KfxGetLinkedObjectPtr(const KxmRUH1To1<Relation, End>& zLink) {
  using Link = KxmRUH1To1<Relation, End>;
  KxmSmartPtr<typename Link::Other> pzOther;
  if (zLink.GetPair() == nullptr) return pzOther;
  zLink.GetPairElement(pzOther);
  return pzOther;
}

/// Collects distinct counted pointers in the order of their first insertion.
template <class T>
class st_OrderedElementSet {
 public:
  /// A pointer already collected changes nothing.
  void Insert(const KxmSmartPtr<T>& pzElement) {
    if (m_setElements.insert(pzElement).second) m_vecElements.push_back(pzElement);
  }
  const std::vector<KxmSmartPtr<T>>& GetElements() const { return m_vecElements; }

 private:
  std::set<KxmSmartPtr<T>, KxmSmartPtrLess> m_setElements;
  std::vector<KxmSmartPtr<T>> m_vecElements;
};

/// Frees *ppBlock with ax_free and nulls it when it holds a block; a null
/// variable, or no variable at all, is nothing to do.
template <class T>
void KfxFreeIfSet(T** ppBlock) {
  if (ppBlock != nullptr && *ppBlock != nullptr) ax_free(ppBlock);
}

}  // namespace kfc

namespace zuk {

/// The data-model side of the kernel's element lists: what a list link names
/// and which representation is the parent of a B-rep element.
struct KliListInterfaceTraits {
  /// Counted pointer to the element at the other end of a link; null for a
  /// null link or while the link is detached.
  template <class Link>
  static auto GetElementPtr(const Link* pzLink) -> decltype(kfc::KfxGetLinkedObjectPtr(*pzLink)) {
    if (pzLink == nullptr) return nullptr;
    return kfc::KfxGetLinkedObjectPtr(*pzLink);
  }

  /// The element that embeds the node a link points to, borrowed from the
  /// relation; null while the link is detached. The link itself must be given:
  /// throws "pzLink != NULL".
  template <class Relation>
  static typename Relation::Owner* GetLinkElement(const kfc::KxmRUHNTo1<Relation>* pzLink) {
    using namespace zuk_yrf3_template_funcs_h;
    if (pzLink == nullptr) throw kfc::KxuRuntimeError("pzLink != NULL", kListSrc, __LINE__);
    // Read straight from the relation: a counted pointer made and dropped here
    // could release an element that nothing else holds.
    const auto* const pzOwnerRUH = pzLink->GetPairRUH();
    return pzOwnerRUH == nullptr ? nullptr : pzOwnerRUH->GetOwner();
  }

  /// The representation whose scope's back net holds the B-rep element (vertex,
  /// edge, trimmed surface, loop, face, shell or volume), borrowed; null when
  /// the element is in no back net or the scope has no representation.
  template <class BrepElement>
  static kfc::KxmCompRep* GetOwnerCompRep(const BrepElement* pzElement) {
    if (pzElement == nullptr) return nullptr;
    const kfc::KxmCompRepBackNet* const pzBackNet = pzElement->GetCompRepBackNet();
    if (pzBackNet == nullptr) return nullptr;
    const kfc::KxmCompRepScope* const pzScope = pzBackNet->GetBackNetOwner();
    if (pzScope == nullptr) return nullptr;
    return pzScope->GetOwnerCompRep().GetPointer();
  }
};

}  // namespace zuk
