// The shared pairing rule of the assembly form.
#include "kfc_assembly/KxmAssemblyPairing.h"

#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_utility/KxuException.h"

namespace KxmAssemblyPairing_cpp {
constexpr const char* kSrc = "src/kfc_assembly/KxmAssemblyPairing";
}  // namespace KxmAssemblyPairing_cpp

namespace kfc {

uint64_t KfxCountPairAsSlave(const KxmElement* pzElement, int32_t iMeaningCode) {
  const KxmGenericRUHList* const pzList = pzElement->GetGenericRUHListIfAny();
  return pzList == nullptr ? 0 : pzList->GetListSize(iMeaningCode, false, true);
}

uint64_t KfxCountPairAsMaster(const KxmElement* pzElement, int32_t iMeaningCode) {
  const KxmGenericRUHList* const pzList = pzElement->GetGenericRUHListIfAny();
  return pzList == nullptr ? 0 : pzList->GetListSize(iMeaningCode, true, false);
}

KxmElement* KfxGetFirstPairMaster(const KxmElement* pzElement, int32_t iMeaningCode) {
  const KxmGenericRUHList* const pzList = pzElement->GetGenericRUHListIfAny();
  if (pzList == nullptr) return nullptr;
  const KxmGenericRUHListRelation* const pzRelation = pzList->GetFirstSlaveRelation(iMeaningCode);
  return pzRelation == nullptr ? nullptr : pzRelation->GetMasterElement();
}

KxmElement* KfxGetFirstPairSlave(const KxmElement* pzElement, int32_t iMeaningCode) {
  const KxmGenericRUHList* const pzList = pzElement->GetGenericRUHListIfAny();
  if (pzList == nullptr) return nullptr;
  const KxmGenericRUHListRelation* const pzRelation = pzList->GetFirstMasterRelation(iMeaningCode);
  return pzRelation == nullptr ? nullptr : pzRelation->GetSlaveElement();
}

void KfxSetPairMaster(KxmElement* pzElement, int32_t iMeaningCode, const KxmSmartPtr<KxmElement>& pzNewMaster,
                      const char* acCondition, const char* acSourcePath) {
  const KxmSmartPtr<KxmElement> pzSelf(pzElement);
  const uint64_t nPair = KfxCountPairAsSlave(pzElement, iMeaningCode);
  if (!(nPair < 2)) throw KxuRuntimeError(acCondition, acSourcePath, __LINE__);
  if (nPair == 1) {
    const KxmSmartPtr<KxmElement> pzOldMaster(KfxGetFirstPairMaster(pzElement, iMeaningCode));
    if (!pzOldMaster.IsNull()) pzOldMaster->GetGenericRUHList()->RemoveRelation(pzSelf, iMeaningCode);
  }
  if (pzNewMaster.IsNull()) return;
  // The partner keeps the assembly-form element alive, as every slave relation does.
  pzNewMaster->GetGenericRUHList()->MakeRelation(pzSelf, iMeaningCode, false, true, nullptr, nullptr, false, false);
}

void KfxDeleteGenericRelations(KxmElement* pzElement) {
  if (KxmGenericRUHList* const pzList = pzElement->GetGenericRUHListIfAny(); pzList != nullptr)
    pzList->RemoveAllRelation();
}

}  // namespace kfc
