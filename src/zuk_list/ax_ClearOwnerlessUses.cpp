#include "zuk_list/ax_ClearOwnerlessUses.h"

#include <type_traits>
#include <vector>

#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepTFace.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"
#include "zuk_list/ax_LockElement.h"

namespace ax_ClearOwnerlessUses_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_ClearOwnerlessUses";

template <class T>
using Ptr = kfc::KxmSmartPtr<T>;

/// The members of a ring, held: deleting one may take its owner, and with it
/// the ring, along.
template <class Ring>
auto Members(Ring& zRing) {
  using Member = std::remove_cvref_t<decltype(*zRing.Begin())>;
  std::vector<Member> vecHeld;
  vecHeld.reserve(static_cast<std::size_t>(zRing.GetSize()));
  for (auto it = zRing.Begin(); !(it == zRing.End()); ++it) vecHeld.push_back(*it);
  return vecHeld;
}

bool st_IsGone(const kfc::KxmObject* pzObject) { return pzObject == nullptr || pzObject->IsDeletedObject(); }

template <class Use>
void st_DeleteUse(const Ptr<Use>& pzUse) {
  pzUse->DeleteElement();
  if (ax_UnlockAllElement(Ptr<kfc::KxmObject>(pzUse)) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_UnlockAllElement", kSrc, __LINE__);
}

/// Deletes the uses of the ring whose owner link (to a loop or shell) is empty.
template <class Ring, class OwnerLinkOf>
void st_DeleteUsesWithoutOwner(Ring& zRing, OwnerLinkOf ownerLinkOf) {
  for (const auto& pzUse : Members(zRing)) {
    if (st_IsGone(pzUse.GetPointer())) continue;
    if (!ownerLinkOf(pzUse.GetPointer()).IsPairSet()) st_DeleteUse(pzUse);
  }
}

template <class List, class Visit>
void st_ForEachInList(List& zList, Visit visit) {
  for (const auto& pzElement : Members(zList)) {
    if (st_IsGone(pzElement.GetPointer())) continue;
    visit(pzElement.GetPointer());
  }
}

}  // namespace ax_ClearOwnerlessUses_cpp

int ax_ClearZukSpecificElement(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzCompRep) {
  using namespace ax_ClearOwnerlessUses_cpp;
  try {
    if (pzCompRep.IsNull()) throw kfc::KxuRuntimeError("!pzCompRep.IsNull()", kSrc, __LINE__);
    const Ptr<kfc::KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
    if (pzScope.IsNull()) return 0;
    auto loopOf = [](kfc::KxmBrepTEdge* p) -> auto& { return p->GetLoopRUH(); };
    auto shellOf = [](kfc::KxmBrepTFace* p) -> auto& { return p->GetShellRUH(); };
    st_ForEachInList(pzScope->GetEdgeList(),
                     [&](kfc::KxmBrepEdge* p) { st_DeleteUsesWithoutOwner(p->GetTEdgeRing(), loopOf); });
    st_ForEachInList(pzScope->GetFaceList(),
                     [&](kfc::KxmBrepFace* p) { st_DeleteUsesWithoutOwner(p->GetTFaceRing(), shellOf); });
    st_ForEachInList(pzScope->GetLoopList(),
                     [&](kfc::KxmBrepLoop* p) { st_DeleteUsesWithoutOwner(p->GetTEdgeRing(), loopOf); });
    st_ForEachInList(pzScope->GetShellList(),
                     [&](kfc::KxmBrepShell* p) { st_DeleteUsesWithoutOwner(p->GetTFaceRing(), shellOf); });
    return 0;
  }
  KXU_CATCH_STATUS("ax_ClearZukSpecificElement", kSrc)
}
