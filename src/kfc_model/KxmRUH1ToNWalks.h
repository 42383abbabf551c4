// Walks over every member of one one-to-many relation that owner classes share:
// collecting, scope look-up through users, transforms, numbering, picking by
// type, gathering log entity containers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"

// Each walk holds a counted pointer to the member it works on, so the member
// cannot disappear under it; a cut ring throws "m_pCurrentRUH != NULL" and
// leaves what was done to earlier members done. Deleting all members is the
// handler's own DeleteAllChildren.

namespace KxmRUH1ToNWalks_h {
constexpr const char* kSrc = "src/kfc_model/KxmRUH1ToNWalks";
}  // namespace KxmRUH1ToNWalks_h

namespace kfc {

class KxmElement;

/// Counted pointers to every member, in ring order, reserved exactly once.
template <class Relation>
std::vector<KxmSmartPtr<typename Relation::Member>> KfxCollectAllChildren(KxmRUH1ToN<Relation>& zRing) {
  std::vector<KxmSmartPtr<typename Relation::Member>> vecMembers;
  vecMembers.reserve(static_cast<std::size_t>(zRing.GetSize()));
  for (auto it = zRing.Begin(); !(it == zRing.End()); ++it) vecMembers.push_back(it.GetCurrent());
  return vecMembers;
}

/// The first non-null answer of the users' own FindBelongingCompRepScope, in
/// ring order; null when no user lies in a scope (or there is no user).
template <class Relation>
auto KfxFindFirstBelongingCompRepScope(KxmRUH1ToN<Relation>& zUsers)
    -> decltype(std::declval<typename Relation::Member&>().FindBelongingCompRepScope()) {
  for (auto it = zUsers.Begin(); !(it == zUsers.End()); ++it) {
    auto pzScope = it.GetCurrent()->FindBelongingCompRepScope();
    if (!pzScope.IsNull()) return pzScope;
  }
  return nullptr;
}

/// Transforms every member with its owner: its properties, then its
/// OnPostTransformProperties, both with the caller's zero tolerance and matrix.
/// The first failing member ends the walk.
template <class Relation>
void KfxTransformAllChildren(KxmRUH1ToN<Relation>& zRing, double dZeroTol, const double adTransform[16]) {
  for (auto it = zRing.Begin(); !(it == zRing.End()); ++it) {
    const KxmSmartPtr<typename Relation::Member> pzMember = it.GetCurrent();
    pzMember->TransformProperties(dZeroTol, adTransform);
    pzMember->OnPostTransformProperties(dZeroTol, adTransform);
  }
}

/// Gives every member whose element id is negative the next value of the
/// scope's counter, in ring order; ids of 0 or more stay. The scope and the
/// member each announce their change first. Throws "rnCounter < INT32_MAX"
/// instead of wrapping the counter.
template <class Relation, class Scope>
void KfxNumberChildrenWithoutId(KxmRUH1ToN<Relation>& zRing, Scope* pzScope, int32_t& rnCounter) {
  using namespace KxmRUH1ToNWalks_h;
  for (auto it = zRing.Begin(); !(it == zRing.End()); ++it) {
    const KxmSmartPtr<typename Relation::Member> pzMember = it.GetCurrent();
    if (pzMember->GetElementId() >= 0) continue;
    if (rnCounter == std::numeric_limits<int32_t>::max()) throw KxuRuntimeError("rnCounter < INT32_MAX", kSrc, __LINE__);
    pzScope->NotifyChanged();
    ++rnCounter;
    pzMember->NotifyChanged();
    pzMember->SetElementId(rnCounter);
  }
}

/// The number of members whose attribute type is iType; with a vector, it is
/// cleared first and receives them in ring order.
template <class Relation>
int64_t KfxCollectChildrenOfAttributeType(KxmRUH1ToN<Relation>& zRing, int32_t iType,
                                          std::vector<KxmSmartPtr<typename Relation::Member>>* pvecMembers) {
  if (pvecMembers != nullptr) pvecMembers->clear();
  int64_t nCount = 0;
  for (auto it = zRing.Begin(); !(it == zRing.End()); ++it) {
    KxmSmartPtr<typename Relation::Member> pzMember = it.GetCurrent();
    if (pzMember->GetAttributeType() != iType) continue;
    ++nCount;
    if (pvecMembers != nullptr) pvecMembers->push_back(std::move(pzMember));
  }
  return nCount;
}

/// Appends, in ring order, the log entity container that
/// Container::FindInstanceFor finds for each member; members without one add
/// nothing. The container class comes from the caller, above this library.
template <class Container, class Relation>
void KfxAppendChildLogEntityContainers(KxmRUH1ToN<Relation>& zRing, std::vector<KxmSmartPtr<Container>>& rvecContainers) {
  for (auto it = zRing.Begin(); !(it == zRing.End()); ++it) {
    KxmSmartPtr<Container> pzContainer = Container::FindInstanceFor(KxmSmartPtr<KxmElement>(it.GetCurrent()));
    if (!pzContainer.IsNull()) rvecContainers.push_back(std::move(pzContainer));
  }
}

/// Whether some member satisfies the predicate (given a counted pointer); the
/// walk stops at the first that does.
template <class Relation, class Predicate>
bool KfxAnyChildOf(KxmRUH1ToN<Relation>& zRing, Predicate&& fnPredicate) {
  for (auto it = zRing.Begin(); !(it == zRing.End()); ++it) {
    if (fnPredicate(it.GetCurrent())) return true;
  }
  return false;
}

}  // namespace kfc
