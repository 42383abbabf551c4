// The list objects of list types 0 to 7 and their start-up registration.
#include "zuk_env/KliBrepListInterfaceImpl.h"

#include <cstdint>

#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepTFace.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/st_InitializeZukList.h"
#include "zuk_env/KliLinkCast.h"

namespace KliBrepListInterfaceImpl_cpp {
constexpr const char* kSrc = "src/zuk_env/KliBrepListInterfaceImpl";
// The reports of one list type's relation steps share one line.
constexpr int TraitsLine(int N) { return 933 + 11 * N; }

template <class T>
using Ptr = kfc::KxmSmartPtr<T>;

// Per list type: owner and member classes, their type codes, the member's link
// to the owner, the owner's ring and edit operations, and whether the owner is
// a use owner that the scope holds while it has no uses.
template <class O, class M, uint8_t List, uint8_t Link, bool UseOwner>
struct BrepRow {
  using Owner = O;
  using Member = M;
  static constexpr uint8_t kList = List, kLink = Link;
  static constexpr bool kUseOwner = UseOwner;
};

template <int N>
struct BrepTraits;

template <>
struct BrepTraits<0> : BrepRow<kfc::KxmBrepVertex, kfc::KxmBrepTVertex, 0, 1, true> {
  static auto& Link(Member* p) { return p->GetVertexRUH(); }
  static auto& Ring(Owner* p) { return p->GetTVertexRing(); }
  static void Insert(Owner* o, const Ptr<Member>& pos, const Ptr<Member>& m) { o->InsertTVertex(pos, m); }
  static void Remove(Owner* o, const Ptr<Member>& m) { o->RemoveTVertex(m); }
  static void SetFirst(Owner* o, const Ptr<Member>& m) { o->SetFirstTVertexAsRing(m); }
};

template <>
struct BrepTraits<1> : BrepRow<kfc::KxmBrepEdge, kfc::KxmBrepTEdge, 2, 3, true> {
  static auto& Link(Member* p) { return p->GetEdgeRUH(); }
  static auto& Ring(Owner* p) { return p->GetTEdgeRing(); }
  static void Insert(Owner* o, const Ptr<Member>& pos, const Ptr<Member>& m) { o->InsertTEdge(pos, m); }
  static void Remove(Owner* o, const Ptr<Member>& m) { o->RemoveTEdge(m); }
  static void SetFirst(Owner* o, const Ptr<Member>& m) { o->SetFirstTEdgeAsRing(m); }
};

template <>
struct BrepTraits<2> : BrepRow<kfc::KxmBrepTSurface, kfc::KxmBrepFace, 4, 6, true> {
  static auto& Link(Member* p) { return p->GetTSurfaceRUH(); }
  static auto& Ring(Owner* p) { return p->GetFaceRing(); }
  static void Insert(Owner* o, const Ptr<Member>& pos, const Ptr<Member>& m) { o->InsertFace(pos, m); }
  static void Remove(Owner* o, const Ptr<Member>& m) { o->RemoveFace(m); }
  static void SetFirst(Owner* o, const Ptr<Member>& m) { o->SetFirstFaceAsRing(m); }
};

template <>
struct BrepTraits<3> : BrepRow<kfc::KxmBrepLoop, kfc::KxmBrepTEdge, 5, 3, false> {
  static auto& Link(Member* p) { return p->GetLoopRUH(); }
  static auto& Ring(Owner* p) { return p->GetTEdgeRing(); }
  static void Insert(Owner* o, const Ptr<Member>& pos, const Ptr<Member>& m) { o->InsertTEdge(pos, m); }
  static void Remove(Owner* o, const Ptr<Member>& m) { o->RemoveTEdge(m); }
  static void SetFirst(Owner* o, const Ptr<Member>& m) { o->SetFirstTEdgeAsRing(m); }
};

template <>
struct BrepTraits<4> : BrepRow<kfc::KxmBrepFace, kfc::KxmBrepLoop, 6, 5, false> {
  static auto& Link(Member* p) { return p->GetFaceRUH(); }
  static auto& Ring(Owner* p) { return p->GetLoopRing(); }
  static void Insert(Owner* o, const Ptr<Member>& pos, const Ptr<Member>& m) { o->InsertLoop(pos, m); }
  static void Remove(Owner* o, const Ptr<Member>& m) { o->RemoveLoop(m); }
  static void SetFirst(Owner* o, const Ptr<Member>& m) { o->SetFirstLoopAsRing(m); }
};

template <>
struct BrepTraits<5> : BrepRow<kfc::KxmBrepFace, kfc::KxmBrepTFace, 6, 7, true> {
  static auto& Link(Member* p) { return p->GetFaceRUH(); }
  static auto& Ring(Owner* p) { return p->GetTFaceRing(); }
  static void Insert(Owner* o, const Ptr<Member>& pos, const Ptr<Member>& m) { o->InsertTFace(pos, m); }
  static void Remove(Owner* o, const Ptr<Member>& m) { o->RemoveTFace(m); }
  static void SetFirst(Owner* o, const Ptr<Member>& m) { o->SetFirstTFaceAsRing(m); }
};

template <>
struct BrepTraits<6> : BrepRow<kfc::KxmBrepShell, kfc::KxmBrepTFace, 8, 7, false> {
  static auto& Link(Member* p) { return p->GetShellRUH(); }
  static auto& Ring(Owner* p) { return p->GetTFaceRing(); }
  static void Insert(Owner* o, const Ptr<Member>& pos, const Ptr<Member>& m) { o->InsertTFace(pos, m); }
  static void Remove(Owner* o, const Ptr<Member>& m) { o->RemoveTFace(m); }
  static void SetFirst(Owner* o, const Ptr<Member>& m) { o->SetFirstTFaceAsRing(m); }
};

template <>
struct BrepTraits<7> : BrepRow<kfc::KxmBrepVolume, kfc::KxmBrepShell, 9, 8, false> {
  static auto& Link(Member* p) { return p->GetVolumeRUH(); }
  static auto& Ring(Owner* p) { return p->GetShellRing(); }
  static void Insert(Owner* o, const Ptr<Member>& pos, const Ptr<Member>& m) { o->InsertShell(pos, m); }
  static void Remove(Owner* o, const Ptr<Member>& m) { o->RemoveShell(m); }
  static void SetFirst(Owner* o, const Ptr<Member>& m) { o->SetFirstShellAsRing(m); }
};

template <int N>
struct Funcs {
  using T = BrepTraits<N>;
  using Owner = typename T::Owner;
  using Member = typename T::Member;

  static Member* Link(void* pzLink) { return KliLinkCast_h::GetLinkElement<Member>(pzLink, T::kLink); }
  static Owner* List(void* pzList) { return KliLinkCast_h::GetListElement<Owner>(pzList, T::kList); }

  static Ptr<Owner> GetParentPtr(Member* pzMember) {
    Ptr<Owner> pzOwner;
    T::Link(pzMember).GetPairElement(pzOwner);
    return pzOwner;
  }

  static Ptr<Member> GetFirstPtr(Owner* pzOwner) {
    const auto* const pzFirst = T::Ring(pzOwner).GetFirstRUH();
    return pzFirst == nullptr ? Ptr<Member>() : Ptr<Member>(pzFirst->GetObject());
  }

  // A use owner still held by its scope leaves it first: the owner's insert
  // refuses a direct scope child, and from now on its uses hold it.
  static void InsertAt(Ptr<Owner> pzOwner, Ptr<Member> pzPos, Ptr<Member> pzMember) {
    if constexpr (T::kUseOwner) {
      if (pzOwner->GetOwnerScopeRUH().IsPairSet()) pzOwner->RemoveFromOwnerCompRepScope();
    }
    T::Insert(pzOwner.GetPointer(), pzPos, pzMember);
  }

  /// The owner of a member that must have one.
  static Ptr<Owner> RequireParentPtr(Member* pzMember, const char* acCondition) {
    Ptr<Owner> pzOwner = GetParentPtr(pzMember);
    if (pzOwner.IsNull()) throw kfc::KxuRuntimeError(acCondition, kSrc, TraitsLine(N));
    return pzOwner;
  }

  // Before the first member is the end of the ring; the first stays first.
  static void InsertAhead(const Ptr<Owner>& pzOwner, Ptr<Member> pzPos, Member* pzMember) {
    if (pzPos == GetFirstPtr(pzOwner.GetPointer())) pzPos = nullptr;
    InsertAt(pzOwner, pzPos, pzMember);
  }

  // After the reference means ahead of its ring successor.
  static void InsertNear(void* pElement, void* pReference, bool bAfter) {
    Member* const pzReference = Link(pReference);
    Member* const pzMember = Link(pElement);
    Ptr<Member> pzNext;
    if (bAfter) T::Link(pzReference).GetNextElementAsRing(pzNext);
    const Ptr<Owner> pzOwner = RequireParentPtr(pzReference, "!pzListElement.IsNull()");
    InsertAhead(pzOwner, bAfter ? pzNext : Ptr<Member>(pzReference), pzMember);
  }

  static void* Neighbour(void* pElement, bool bNext) {
    auto& zLink = T::Link(Link(pElement));
    if (!zLink.IsPairSet()) return nullptr;
    Ptr<Member> pzNeighbour;
    if (bNext)
      zLink.GetNextElementAsRing(pzNeighbour);
    else
      zLink.GetPrevElementAsRing(pzNeighbour);
    return KliLinkCast_h::HandleOf(pzNeighbour);
  }

  // The last use is gone: the scope that the owner's back net names holds it again.
  static void ReturnOwnerToCompRepScope(const Ptr<Owner>& pzOwner) {
    kfc::KxmCompRepBackNet* const pzBackNet = pzOwner->GetCompRepBackNet();
    if (pzBackNet == nullptr) return;
    const Ptr<kfc::KxmCompRep> pzCompRep = pzBackNet->GetBackNetOwner()->GetOwnerCompRep();
    if (pzCompRep.IsNull()) return;
    pzCompRep->GetCompRepScope()->AddChildElement(Ptr<kfc::KxmCompRepChildElement>(pzOwner));
  }
};

}  // namespace KliBrepListInterfaceImpl_cpp

namespace zuk {

#define KLI_BREP_CATCH(op) KXU_CATCH_RETHROW("KliBrepListInterfaceImpl::" op, KliBrepListInterfaceImpl_cpp::kSrc)

template <int N>
void* KliBrepListInterfaceImpl<N>::GetParentElement(void* pElement) const {
  using F = KliBrepListInterfaceImpl_cpp::Funcs<N>;
  try {
    return KliLinkCast_h::HandleOf(F::GetParentPtr(F::Link(pElement)));
  }
  KLI_BREP_CATCH("GetParentElement")
}

template <int N>
void* KliBrepListInterfaceImpl<N>::GetNextElement(void* pElement) const {
  try {
    return KliBrepListInterfaceImpl_cpp::Funcs<N>::Neighbour(pElement, true);
  }
  KLI_BREP_CATCH("GetNextElement")
}

template <int N>
void* KliBrepListInterfaceImpl<N>::GetPrevElement(void* pElement) const {
  try {
    return KliBrepListInterfaceImpl_cpp::Funcs<N>::Neighbour(pElement, false);
  }
  KLI_BREP_CATCH("GetPrevElement")
}

template <int N>
void* KliBrepListInterfaceImpl<N>::GetFirstElement(void* pOwner) const {
  using F = KliBrepListInterfaceImpl_cpp::Funcs<N>;
  try {
    return KliLinkCast_h::HandleOf(F::GetFirstPtr(F::List(pOwner)));
  }
  KLI_BREP_CATCH("GetFirstElement")
}

template <int N>
int KliBrepListInterfaceImpl<N>::GetElementNumber(void* pOwner) const {
  using F = KliBrepListInterfaceImpl_cpp::Funcs<N>;
  try {
    return static_cast<int>(F::T::Ring(F::List(pOwner)).GetSize());
  }
  KLI_BREP_CATCH("GetElementNumber")
}

template <int N>
void KliBrepListInterfaceImpl<N>::PushBack(void* pElement, void* pOwner) const {
  using F = KliBrepListInterfaceImpl_cpp::Funcs<N>;
  try {
    typename F::Owner* const pzOwner = F::List(pOwner);
    F::InsertAt(pzOwner, nullptr, F::Link(pElement));
  }
  KLI_BREP_CATCH("PushBack")
}

template <int N>
void KliBrepListInterfaceImpl<N>::PushFront(void* pElement, void* pOwner) const {
  using F = KliBrepListInterfaceImpl_cpp::Funcs<N>;
  try {
    typename F::Owner* const pzOwner = F::List(pOwner);
    typename F::Member* const pzMember = F::Link(pElement);
    F::InsertAt(pzOwner, F::GetFirstPtr(pzOwner), pzMember);
  }
  KLI_BREP_CATCH("PushFront")
}

template <int N>
void KliBrepListInterfaceImpl<N>::InsertBefore(void* pElement, void* pReference) const {
  try {
    KliBrepListInterfaceImpl_cpp::Funcs<N>::InsertNear(pElement, pReference, false);
  }
  KLI_BREP_CATCH("InsertBefore")
}

template <int N>
void KliBrepListInterfaceImpl<N>::InsertAfter(void* pElement, void* pReference) const {
  try {
    KliBrepListInterfaceImpl_cpp::Funcs<N>::InsertNear(pElement, pReference, true);
  }
  KLI_BREP_CATCH("InsertAfter")
}

template <int N>
void KliBrepListInterfaceImpl<N>::SetFirstElement(void* pElement) const {
  using F = KliBrepListInterfaceImpl_cpp::Funcs<N>;
  try {
    const kfc::KxmSmartPtr<typename F::Member> pzMember(F::Link(pElement));
    const kfc::KxmSmartPtr<typename F::Owner> pzParent =
        F::RequireParentPtr(pzMember.GetPointer(), "!pzParent.IsNull()");
    F::T::SetFirst(pzParent.GetPointer(), pzMember);
  }
  KLI_BREP_CATCH("SetFirstElement")
}

template <int N>
bool KliBrepListInterfaceImpl<N>::RemoveFromList(void* pElement) const {
  using F = KliBrepListInterfaceImpl_cpp::Funcs<N>;
  try {
    const kfc::KxmSmartPtr<typename F::Member> pzMember(F::Link(pElement));
    // Held here: a use owner loses the reference of the use it gives up.
    const kfc::KxmSmartPtr<typename F::Owner> pzOwner = F::GetParentPtr(pzMember.GetPointer());
    if (pzOwner.IsNull()) return false;
    F::T::Remove(pzOwner.GetPointer(), pzMember);
    if (F::T::Ring(pzOwner.GetPointer()).GetSize() != 0) return false;
    if constexpr (F::T::kUseOwner) F::ReturnOwnerToCompRepScope(pzOwner);
    return true;
  }
  KLI_BREP_CATCH("RemoveFromList")
}

#undef KLI_BREP_CATCH

template class KliBrepListInterfaceImpl<0>;
template class KliBrepListInterfaceImpl<1>;
template class KliBrepListInterfaceImpl<2>;
template class KliBrepListInterfaceImpl<3>;
template class KliBrepListInterfaceImpl<4>;
template class KliBrepListInterfaceImpl<5>;
template class KliBrepListInterfaceImpl<6>;
template class KliBrepListInterfaceImpl<7>;

}  // namespace zuk

namespace KliBrepListInterfaceImpl_cpp {
const zuk::KliBrepListInterfaceImpl<0> g_zList0;
const zuk::KliBrepListInterfaceImpl<1> g_zList1;
const zuk::KliBrepListInterfaceImpl<2> g_zList2;
const zuk::KliBrepListInterfaceImpl<3> g_zList3;
const zuk::KliBrepListInterfaceImpl<4> g_zList4;
const zuk::KliBrepListInterfaceImpl<5> g_zList5;
const zuk::KliBrepListInterfaceImpl<6> g_zList6;
const zuk::KliBrepListInterfaceImpl<7> g_zList7;
const zuk::KliListSingletonRegistrar g_azReg[] = {
    zuk::KliListSingletonRegistrar(&g_zList0), zuk::KliListSingletonRegistrar(&g_zList1),
    zuk::KliListSingletonRegistrar(&g_zList2), zuk::KliListSingletonRegistrar(&g_zList3),
    zuk::KliListSingletonRegistrar(&g_zList4), zuk::KliListSingletonRegistrar(&g_zList5),
    zuk::KliListSingletonRegistrar(&g_zList6), zuk::KliListSingletonRegistrar(&g_zList7),
};
}  // namespace KliBrepListInterfaceImpl_cpp
