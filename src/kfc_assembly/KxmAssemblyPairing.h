// The pairing rule that bodies, assemblies and assembly instances share: a
// generic relation from the occurrence-form partner (master) to the element.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"

namespace kfc {

/// Number of relations of the code in which the element is slave (master).
uint64_t KfxCountPairAsSlave(const KxmElement* pzElement, int32_t iMeaningCode);
uint64_t KfxCountPairAsMaster(const KxmElement* pzElement, int32_t iMeaningCode);
/// The master of the element's first slave relation of the code, or null.
KxmElement* KfxGetFirstPairMaster(const KxmElement* pzElement, int32_t iMeaningCode);
/// The slave of the element's first master relation of the code, or null.
KxmElement* KfxGetFirstPairSlave(const KxmElement* pzElement, int32_t iMeaningCode);
/// The element's only master (slave) of the code as a Target: null when there is
/// none or it is of another class; a second relation throws acCondition from
/// acSourcePath at iLine.
template <class Target>
Target* KfxGetOnlyPairMaster(const KxmElement* pzElement, int32_t iMeaningCode, const char* acCondition,
                             const char* acSourcePath, int32_t iLine) {
  if (!(KfxCountPairAsSlave(pzElement, iMeaningCode) < 2)) throw KxuRuntimeError(acCondition, acSourcePath, iLine);
  KxmElement* const pzMaster = KfxGetFirstPairMaster(pzElement, iMeaningCode);
  return pzMaster == nullptr ? nullptr : KfxDynamicCast<Target>(pzMaster);
}
template <class Target>
Target* KfxGetOnlyPairSlave(const KxmElement* pzElement, int32_t iMeaningCode, const char* acCondition,
                            const char* acSourcePath, int32_t iLine) {
  if (!(KfxCountPairAsMaster(pzElement, iMeaningCode) < 2)) throw KxuRuntimeError(acCondition, acSourcePath, iLine);
  KxmElement* const pzSlave = KfxGetFirstPairSlave(pzElement, iMeaningCode);
  return pzSlave == nullptr ? nullptr : KfxDynamicCast<Target>(pzSlave);
}
/// Slave-side set: more than one existing relation throws acCondition; the
/// existing one is dropped by its master; a non-null new master then holds the
/// element as its slave. A null master therefore unpairs.
void KfxSetPairMaster(KxmElement* pzElement, int32_t iMeaningCode, const KxmSmartPtr<KxmElement>& pzNewMaster,
                      const char* acCondition, const char* acSourcePath);
/// The members of a one-to-many relation in ring order, each counted, so that
/// the caller may detach them while walking the copy.
template <class RUH>
std::vector<KxmSmartPtr<typename RUH::Member>> KfxSnapshotMembers(RUH& zRUH) {
  std::vector<KxmSmartPtr<typename RUH::Member>> vecMembers;
  vecMembers.reserve(zRUH.GetSize());
  for (auto it = zRUH.Begin(); it != zRUH.End(); ++it) vecMembers.push_back(*it);
  return vecMembers;
}

/// The owner at the member's end of a many-to-one relation, counted; null when detached.
template <class Owner, class MemberRUH>
KxmSmartPtr<Owner> KfxGetRelationOwner(const MemberRUH& zRUH) {
  const auto* const pzPair = zRUH.GetPairRUH();
  return KxmSmartPtr<Owner>(pzPair == nullptr ? nullptr : pzPair->GetOwner());
}

/// Drops every generic relation of the element, on both sides.
void KfxDeleteGenericRelations(KxmElement* pzElement);

}  // namespace kfc
