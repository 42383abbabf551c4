// The list objects of list types 8 to 14 and their start-up registration.
#include "zuk_env/KliBodyListInterfaceImpl.h"

#include <cstdint>

#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmRUHObserverForEfcBackNet.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/st_InitializeZukList.h"
#include "zuk_env/KliLinkCast.h"
#include "zuk_list/ax_ElementHandle.h"

namespace KliBodyListInterfaceImpl_cpp {
constexpr const char* kSrc = "src/zuk_env/KliBodyListInterfaceImpl";

template <class T>
using Ptr = kfc::KxmSmartPtr<T>;

/// Where an element that joins a representation is held.
enum class Hold {
  kByUses,    // a scope child while it has no uses, else only in the back net
  kBackNet,   // always only in the back net (loops, shells)
  kScope,     // always a scope child (volumes)
};

// Per list type: the element class, its type code and where it is held; an
// element held by its uses also counts them.
template <class E, uint8_t Link, Hold H>
struct BodyRow {
  using Element = E;
  static constexpr uint8_t kLink = Link;
  static constexpr Hold kHold = H;
  static uint64_t UseCount(Element*) { return 0; }
};

template <int N>
struct BodyTraits;

template <>
struct BodyTraits<8> : BodyRow<kfc::KxmBrepVertex, 0, Hold::kByUses> {
  static uint64_t UseCount(Element* p) { return p->GetTVertexRing().GetSize(); }
};
template <>
struct BodyTraits<9> : BodyRow<kfc::KxmBrepEdge, 2, Hold::kByUses> {
  static uint64_t UseCount(Element* p) { return p->GetTEdgeRing().GetSize(); }
};
template <>
struct BodyTraits<10> : BodyRow<kfc::KxmBrepTSurface, 4, Hold::kByUses> {
  static uint64_t UseCount(Element* p) { return p->GetFaceRing().GetSize(); }
};
template <>
struct BodyTraits<11> : BodyRow<kfc::KxmBrepLoop, 5, Hold::kBackNet> {};
template <>
struct BodyTraits<12> : BodyRow<kfc::KxmBrepFace, 6, Hold::kByUses> {
  static uint64_t UseCount(Element* p) { return p->GetTFaceRing().GetSize(); }
};
template <>
struct BodyTraits<13> : BodyRow<kfc::KxmBrepShell, 8, Hold::kBackNet> {};
template <>
struct BodyTraits<14> : BodyRow<kfc::KxmBrepVolume, 9, Hold::kScope> {};

template <int N>
struct Funcs {
  using T = BodyTraits<N>;
  using Element = typename T::Element;

  static Element* Link(void* pzLink) { return KliLinkCast_h::GetLinkElement<Element>(pzLink, T::kLink); }

  /// The body's representation. A body without one has no lists to reach.
  static Ptr<kfc::KxmCompRep> CompRepOfBody(void* pzListType) {
    if (!pzListType) throw kfc::KxuRuntimeError("pzListType", kSrc, 79);
    if (!(reinterpret_cast<kfc::KxmYrf2ElementHeadInfo*>(pzListType)->m_eTypeSelf == AX_BODY_TYPE))
      throw kfc::KxuRuntimeError(
          "reinterpret_cast<kfc::KxmYrf2ElementHeadInfo*>( pzListType )->m_eTypeSelf == BaseClass::ListEnumType",
          kSrc, 80);
    Ptr<kfc::KxmCompRep> pzCompRep;
    if (ax_GetBodyYrf3CompRep(static_cast<const _AX_BODY*>(pzListType), &pzCompRep) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetBodyYrf3CompRep", kSrc, 84);
    if (pzCompRep.IsNull()) throw kfc::KxuRuntimeError("!pzCompRep.IsNull()", kSrc, __LINE__);
    return pzCompRep;
  }

  static auto& ListOf(kfc::KxmCompRepScope* pzScope) { return pzScope->GetListOf(static_cast<Element*>(nullptr)); }

  /// The scope whose back net holds the element; null when none.
  static kfc::KxmCompRepScope* BackNetScope(Element* pzElement) {
    kfc::KxmCompRepBackNet* const pzBackNet = pzElement->GetCompRepBackNet();
    return pzBackNet == nullptr ? nullptr : pzBackNet->GetBackNetOwner();
  }

  static Ptr<kfc::KxmCompRep> GetCompRep(Element* pzElement) {
    kfc::KxmCompRepScope* const pzScope = BackNetScope(pzElement);
    return pzScope == nullptr ? Ptr<kfc::KxmCompRep>() : pzScope->GetOwnerCompRep();
  }

  static Ptr<kfc::KxmCompRepScope> ScopeOf(const Ptr<kfc::KxmCompRep>& pzCompRep) {
    Ptr<kfc::KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
    if (pzScope.IsNull()) throw kfc::KxuRuntimeError("!pzScope.IsNull()", kSrc, __LINE__);
    return pzScope;
  }

  static Element* GetFirst(const Ptr<kfc::KxmCompRep>& pzCompRep) {
    const auto* const pzFirst = ListOf(ScopeOf(pzCompRep).GetPointer()).GetFirstRUH();
    return pzFirst == nullptr ? nullptr : pzFirst->GetObject();
  }

  static void AttachToCompRep(const Ptr<kfc::KxmCompRep>& pzCompRep, Element* pzElement) {
    const Ptr<kfc::KxmCompRepScope> pzScope = ScopeOf(pzCompRep);
    bool bScopeChild = T::kHold == Hold::kScope;
    if (T::kHold == Hold::kByUses) bScopeChild = T::UseCount(pzElement) == 0;
    if constexpr (T::kHold != Hold::kBackNet) {
      if (bScopeChild) {
        // The scope's observer enters the element in the back net as well.
        pzScope->AddChildElement(Ptr<kfc::KxmCompRepChildElement>(pzElement));
        return;
      }
    }
    ListOf(pzScope.GetPointer()).Add(&pzElement->GetBackNetRUH());
  }

  static void PushBack(Element* pzElement, const Ptr<kfc::KxmCompRep>& pzCompRep) {
    if (GetCompRep(pzElement).IsNull()) AttachToCompRep(pzCompRep, pzElement);
    ListOf(ScopeOf(pzCompRep).GetPointer()).MoveBefore(nullptr, &pzElement->GetBackNetRUH());
  }

  /// The representation of an element that must be in a back net.
  static Ptr<kfc::KxmCompRep> RequireCompRep(Element* pzElement, const char* acCondition, int iLine) {
    Ptr<kfc::KxmCompRep> pzCompRep = GetCompRep(pzElement);
    if (pzCompRep.IsNull()) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
    return pzCompRep;
  }

  static void InsertBefore(Element* pzElement, Element* pzPosition) {
    const Ptr<kfc::KxmCompRep> pzCompRep = RequireCompRep(pzPosition, "!pzListElement.IsNull()", __LINE__);
    if (GetCompRep(pzElement).IsNull()) AttachToCompRep(pzCompRep, pzElement);
    ListOf(ScopeOf(pzCompRep).GetPointer()).MoveBefore(&pzPosition->GetBackNetRUH(), &pzElement->GetBackNetRUH());
  }

  // Before the first member is the end of the ring; the first stays first.
  static void InsertAhead(Element* pzElement, Element* pzPosition, const Ptr<kfc::KxmCompRep>& pzCompRep) {
    if (pzPosition == GetFirst(pzCompRep))
      PushBack(pzElement, pzCompRep);
    else
      InsertBefore(pzElement, pzPosition);
  }

  // After the reference means ahead of its ring successor.
  static void InsertNear(void* pElement, void* pReference, bool bAfter) {
    Element* const pzReference = Link(pReference);
    const Ptr<Element> pzElement(Link(pElement));
    const Ptr<kfc::KxmCompRep> pzCompRep = RequireCompRep(pzReference, "!pzListElement.IsNull()", __LINE__);
    Ptr<Element> pzNext;
    if (bAfter) pzReference->GetBackNetRUH().GetNextElementAsRing(pzNext);
    InsertAhead(pzElement.GetPointer(), bAfter ? pzNext.GetPointer() : pzReference, pzCompRep);
  }

  static void* Neighbour(void* pElement, bool bNext) {
    Element* const pzElement = Link(pElement);
    if (pzElement->GetCompRepBackNet() == nullptr) return nullptr;
    Ptr<Element> pzNeighbour;
    if (bNext)
      pzElement->GetBackNetRUH().GetNextElementAsRing(pzNeighbour);
    else
      pzElement->GetBackNetRUH().GetPrevElementAsRing(pzNeighbour);
    return KliLinkCast_h::HandleOf(pzNeighbour);
  }
};

}  // namespace KliBodyListInterfaceImpl_cpp

namespace zuk {

#define KLI_BODY_CATCH(op) KXU_CATCH_RETHROW("KliBodyListInterfaceImpl::" op, KliBodyListInterfaceImpl_cpp::kSrc)

template <int N>
void* KliBodyListInterfaceImpl<N>::GetParentElement(void* pElement) const {
  using F = KliBodyListInterfaceImpl_cpp::Funcs<N>;
  try {
    const kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep = F::GetCompRep(F::Link(pElement));
    return pzCompRep.IsNull() ? nullptr : pzCompRep->GetBody();
  }
  KLI_BODY_CATCH("GetParentElement")
}

template <int N>
void* KliBodyListInterfaceImpl<N>::GetNextElement(void* pElement) const {
  try {
    return KliBodyListInterfaceImpl_cpp::Funcs<N>::Neighbour(pElement, true);
  }
  KLI_BODY_CATCH("GetNextElement")
}

template <int N>
void* KliBodyListInterfaceImpl<N>::GetPrevElement(void* pElement) const {
  try {
    return KliBodyListInterfaceImpl_cpp::Funcs<N>::Neighbour(pElement, false);
  }
  KLI_BODY_CATCH("GetPrevElement")
}

template <int N>
void* KliBodyListInterfaceImpl<N>::GetFirstElement(void* pOwner) const {
  using F = KliBodyListInterfaceImpl_cpp::Funcs<N>;
  try {
    return KliLinkCast_h::HandleOf(F::GetFirst(F::CompRepOfBody(pOwner)));
  }
  KLI_BODY_CATCH("GetFirstElement")
}

template <int N>
int KliBodyListInterfaceImpl<N>::GetElementNumber(void* pOwner) const {
  using F = KliBodyListInterfaceImpl_cpp::Funcs<N>;
  try {
    const kfc::KxmSmartPtr<kfc::KxmCompRepScope> pzScope = F::ScopeOf(F::CompRepOfBody(pOwner));
    return static_cast<int>(F::ListOf(pzScope.GetPointer()).GetSize());
  }
  KLI_BODY_CATCH("GetElementNumber")
}

template <int N>
void KliBodyListInterfaceImpl<N>::PushBack(void* pElement, void* pOwner) const {
  using F = KliBodyListInterfaceImpl_cpp::Funcs<N>;
  try {
    const kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep = F::CompRepOfBody(pOwner);
    const kfc::KxmSmartPtr<typename F::Element> pzElement(F::Link(pElement));
    F::PushBack(pzElement.GetPointer(), pzCompRep);
  }
  KLI_BODY_CATCH("PushBack")
}

template <int N>
void KliBodyListInterfaceImpl<N>::PushFront(void* pElement, void* pOwner) const {
  using F = KliBodyListInterfaceImpl_cpp::Funcs<N>;
  try {
    const kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep = F::CompRepOfBody(pOwner);
    const kfc::KxmSmartPtr<typename F::Element> pzElement(F::Link(pElement));
    typename F::Element* const pzFirst = F::GetFirst(pzCompRep);
    if (pzFirst == nullptr)
      F::PushBack(pzElement.GetPointer(), pzCompRep);
    else
      F::InsertBefore(pzElement.GetPointer(), pzFirst);
  }
  KLI_BODY_CATCH("PushFront")
}

template <int N>
void KliBodyListInterfaceImpl<N>::InsertBefore(void* pElement, void* pReference) const {
  try {
    KliBodyListInterfaceImpl_cpp::Funcs<N>::InsertNear(pElement, pReference, false);
  }
  KLI_BODY_CATCH("InsertBefore")
}

template <int N>
void KliBodyListInterfaceImpl<N>::InsertAfter(void* pElement, void* pReference) const {
  try {
    KliBodyListInterfaceImpl_cpp::Funcs<N>::InsertNear(pElement, pReference, true);
  }
  KLI_BODY_CATCH("InsertAfter")
}

template <int N>
void KliBodyListInterfaceImpl<N>::SetFirstElement(void* pElement) const {
  using F = KliBodyListInterfaceImpl_cpp::Funcs<N>;
  try {
    typename F::Element* const pzElement = F::Link(pElement);
    const kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep = F::RequireCompRep(pzElement, "!pzParent.IsNull()", __LINE__);
    F::ListOf(F::ScopeOf(pzCompRep).GetPointer()).SetFirstAsRing(&pzElement->GetBackNetRUH());
  }
  KLI_BODY_CATCH("SetFirstElement")
}

template <int N>
bool KliBodyListInterfaceImpl<N>::RemoveFromList(void* pElement) const {
  using namespace KliBodyListInterfaceImpl_cpp;
  using F = Funcs<N>;
  try {
    typename F::Element* const pzElement = F::Link(pElement);
    const kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep = F::GetCompRep(pzElement);
    if (pzCompRep.IsNull()) return false;
    auto& zBackNetRUH = pzElement->GetBackNetRUH();
    if (zBackNetRUH.IsPairSet()) {
      // Notifications of the element and the scope, count, unlink; the back net
      // holds no reference, so the element stays.
      zBackNetRUH.Detach(false);
      kfc::KxmRUHObserverForEfcBackNet::OnPostAttach(pzElement);
    }
    // Giving up the scope's reference may delete the element: nothing below touches it.
    if constexpr (F::T::kHold != Hold::kBackNet) pzElement->RemoveFromOwnerCompRepScope();
    return F::ListOf(F::ScopeOf(pzCompRep).GetPointer()).GetSize() == 0;
  }
  KLI_BODY_CATCH("RemoveFromList")
}

#undef KLI_BODY_CATCH

template class KliBodyListInterfaceImpl<8>;
template class KliBodyListInterfaceImpl<9>;
template class KliBodyListInterfaceImpl<10>;
template class KliBodyListInterfaceImpl<11>;
template class KliBodyListInterfaceImpl<12>;
template class KliBodyListInterfaceImpl<13>;
template class KliBodyListInterfaceImpl<14>;

}  // namespace zuk

namespace KliBodyListInterfaceImpl_cpp {
const zuk::KliBodyListInterfaceImpl<8> g_zList8;
const zuk::KliBodyListInterfaceImpl<9> g_zList9;
const zuk::KliBodyListInterfaceImpl<10> g_zList10;
const zuk::KliBodyListInterfaceImpl<11> g_zList11;
const zuk::KliBodyListInterfaceImpl<12> g_zList12;
const zuk::KliBodyListInterfaceImpl<13> g_zList13;
const zuk::KliBodyListInterfaceImpl<14> g_zList14;
const zuk::KliListSingletonRegistrar g_azReg[] = {
    zuk::KliListSingletonRegistrar(&g_zList8),  zuk::KliListSingletonRegistrar(&g_zList9),
    zuk::KliListSingletonRegistrar(&g_zList10), zuk::KliListSingletonRegistrar(&g_zList11),
    zuk::KliListSingletonRegistrar(&g_zList12), zuk::KliListSingletonRegistrar(&g_zList13),
    zuk::KliListSingletonRegistrar(&g_zList14),
};
}  // namespace KliBodyListInterfaceImpl_cpp
