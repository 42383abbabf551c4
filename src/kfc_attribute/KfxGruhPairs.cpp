#include "kfc_attribute/KfxGruhPairs.h"

#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuString.h"
#include "kfc_utility/KxuUnicodeUtil.h"

namespace KfxGruhPairs_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxGruhPairs";
constexpr int32_t kRelationKeyCategory = 0;
}  // namespace KfxGruhPairs_cpp

namespace kfc {

int32_t KfxPrepareGruhMeaningCode(const KxmElement& zElement, const char* acKey) {
  using namespace KfxGruhPairs_cpp;
  try {
    KxmModelSession* const pzSession = zElement.GetModelSessionRaw();
    if (pzSession == nullptr) throw KxuRuntimeError("pzSession != NULL", kSrc, __LINE__);
    if (acKey == nullptr) throw KxuRuntimeError("acKey != NULL", kSrc, __LINE__);
    const std::string strKey(acKey);
    const int32_t iEncoding =
        KxuUnicodeUtil::IsProcessableAsUTF8String(strKey) ? kKxuEncodingUTF8 : KxuString::GetDefaultEncoding();
    return pzSession->PrepareMeaningCode(kRelationKeyCategory, KxuString(strKey, iEncoding));
  }
  KXU_CATCH_RETHROW("KfxPrepareGruhMeaningCode", kSrc)
}

KxmGenericRUHListRelation* KfxAddSlaveGruhPair(const KxmSmartPtr<KxmElement>& pzMaster,
                                               const KxmSmartPtr<KxmElement>& pzSlave, int32_t iCode) {
  using namespace KfxGruhPairs_cpp;
  try {
    if (pzMaster.IsNull()) throw KxuRuntimeError("!pzMaster.IsNull()", kSrc, __LINE__);
    if (pzSlave.IsNull()) throw KxuRuntimeError("!pzSlaveElem.IsNull()", kSrc, __LINE__);
    KxmGenericRUHList* const pzList = pzMaster->GetGenericRUHList();
    KxmGenericRUHListRelation* const pzExisting = pzList->FindMasterRelation(pzSlave, iCode);
    if (pzExisting != nullptr) return pzExisting;
    return pzList->MakeRelation(pzSlave, iCode, false, false, nullptr, nullptr, false, false);
  }
  KXU_CATCH_RETHROW("KfxAddSlaveGruhPair", kSrc)
}

KxmGenericRUHListRelation* KfxFindConnectingRelation(const KxmElement& zMaster, int32_t iCode,
                                                     const KxmSmartPtr<KxmElement>& pzOther) {
  using namespace KfxGruhPairs_cpp;
  try {
    if (pzOther.IsNull()) return nullptr;
    const KxmGenericRUHList* const pzList = zMaster.GetGenericRUHListIfAny();
    if (pzList == nullptr) return nullptr;
    return pzList->FindMasterRelation(pzOther, iCode);
  }
  KXU_CATCH_RETHROW("KfxFindConnectingRelation", kSrc)
}

void KfxCollectMasterAttributeOfType(const KxmElement& zElement, int32_t iCode, int32_t iType,
                                     std::vector<KxmSmartPtr<KxmAttribute>>& vecAttributes) {
  using namespace KfxGruhPairs_cpp;
  try {
    const KxmGenericRUHList* const pzList = zElement.GetGenericRUHListIfAny();
    if (pzList == nullptr) return;
    const KxmGenericRUHListRelationHook* const pzHook = pzList->FindRelationHook(iCode);
    if (pzHook == nullptr) return;
    KxmGenericRUHListRelation* pzRel = pzHook->GetFirstSlaveRelation();
    const uint64_t nSlave = pzHook->GetSlaveCount();
    for (uint64_t i = 0; i < nSlave; ++i, pzRel = pzRel->KxmGenericRUHListSlaveNode::GetNextAsRing()) {
      KxmAttribute* const pzAttr = KfxDynamicCast<KxmAttribute>(pzRel->GetMasterElement());
      if (pzAttr == nullptr || static_cast<int32_t>(pzAttr->GetAttributeType()) != iType) continue;
      vecAttributes.emplace_back(pzAttr);
    }
  }
  KXU_CATCH_RETHROW("KfxCollectMasterAttributeOfType", kSrc)
}

}  // namespace kfc
