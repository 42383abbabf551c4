// The log entity container of an element owner.
#include "zuk_yrf3/KelLogEntityContainer.h"

#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuString.h"
#include "zuk_yrf3/KutLibInfoUtil.h"

namespace KelLogEntityContainer_cpp {
constexpr const char* kSrc = "src/zuk_yrf3/KelLogEntityContainer";
constexpr const char* kRelationKey = "$LogEntityContainer";
constexpr int32_t kRelationKeyCategory = 0;

void st_Add(zuk::KelLogEntityContainer::ErrorInfoList& vecList, std::unique_ptr<zuk::KelErrorInfoBase> pzLogEntity) {
  if (!(pzLogEntity != 0)) throw kfc::KxuRuntimeError("pzLogEntity != 0", kSrc, __LINE__);
  vecList.push_back(std::move(pzLogEntity));
}

void st_GetAll(const zuk::KelLogEntityContainer::ErrorInfoList& vecList,
               std::vector<zuk::KelErrorInfoBase*>* pvpzLogEntity) {
  if (!(pvpzLogEntity != 0)) throw kfc::KxuRuntimeError("pvpzLogEntity != 0", kSrc, __LINE__);
  std::vector<zuk::KelErrorInfoBase*> vecResult;
  vecResult.reserve(vecList.size());
  for (const auto& pzRecord : vecList) vecResult.push_back(pzRecord.get());
  pvpzLogEntity->swap(vecResult);
}

// Clones into a local list first, so that a failing clone leaves the target as it was.
void st_AppendClones(const zuk::KelLogEntityContainer::ErrorInfoList& vecSource,
                     const kfc::KxmElementMap* pzElementMap, zuk::KelLogEntityContainer::ErrorInfoList& vecTarget) {
  zuk::KelLogEntityContainer::ErrorInfoList vecClones;
  vecClones.reserve(vecSource.size());
  for (const auto& pzRecord : vecSource) vecClones.push_back(pzRecord->CopyErrorInfo(pzElementMap));
  for (auto& pzClone : vecClones) vecTarget.push_back(std::move(pzClone));
}
}  // namespace KelLogEntityContainer_cpp

namespace zuk {

KUT_IMPLEMENT_ZUK_RUNTIME_CLASS(KelLogEntityContainer, ::kfc::KxmElement, nullptr)

KelLogEntityContainer::KelLogEntityContainer() = default;

KelLogEntityContainer::~KelLogEntityContainer() = default;

int32_t KelLogEntityContainer::GetRelationCode(const kfc::KxmElement& zElement) {
  using namespace KelLogEntityContainer_cpp;
  kfc::KxmModelSession* const pzSession = zElement.GetModelSessionRaw();
  if (pzSession == nullptr) throw kfc::KxuRuntimeError("pzSession != NULL", kSrc, __LINE__);
  return pzSession->PrepareMeaningCode(kRelationKeyCategory, kfc::KxuString(kRelationKey, kfc::kKxuEncodingUTF8));
}

void KelLogEntityContainer::AttachTo(const kfc::KxmSmartPtr<kfc::KxmElement>& pzOwner) {
  using namespace KelLogEntityContainer_cpp;
  try {
    if (pzOwner.IsNull()) throw kfc::KxuRuntimeError("!pzOwner.IsNull()", kSrc, __LINE__);
    const int32_t iCode = GetRelationCode(*pzOwner);
    pzOwner->GetGenericRUHList()->MakeRelation(kfc::KxmSmartPtr<kfc::KxmElement>(this), iCode, false, true, nullptr,
                                               nullptr, false, false);
  }
  KXU_CATCH_RETHROW("KelLogEntityContainer::AttachTo", kSrc)
}

kfc::KxmSmartPtr<KelLogEntityContainer> KelLogEntityContainer::FindInstanceFor(
    const kfc::KxmSmartPtr<kfc::KxmElement>& pzOwner) {
  using namespace KelLogEntityContainer_cpp;
  try {
    if (pzOwner.IsNull()) throw kfc::KxuRuntimeError("!pzOwner.IsNull()", kSrc, __LINE__);
    const kfc::KxmGenericRUHList* const pzList = pzOwner->GetGenericRUHListIfAny();
    if (pzList == nullptr) return nullptr;
    kfc::KxmGenericRUHListRelation* const pzFirst = pzList->GetFirstMasterRelation(GetRelationCode(*pzOwner));
    if (pzFirst == nullptr) return nullptr;
    // Only the first related element counts: a container further down is not the owner's.
    kfc::KxmElement* const pzSlave = pzFirst->GetSlaveElement();
    if (pzSlave == nullptr) return nullptr;
    return kfc::KxmSmartPtr<KelLogEntityContainer>(kfc::KfxDynamicCast<KelLogEntityContainer>(pzSlave));
  }
  KXU_CATCH_RETHROW("KelLogEntityContainer::FindInstanceFor", kSrc)
}

void KelLogEntityContainer::AddErrorInfo(std::unique_ptr<KelErrorInfoBase> pzLogEntity) {
  using namespace KelLogEntityContainer_cpp;
  try {
    st_Add(m_vecErrorInfo, std::move(pzLogEntity));
  }
  KXU_CATCH_RETHROW("KelLogEntityContainer::AddErrorInfo", kSrc)
}

void KelLogEntityContainer::AddCacheErrorInfo(std::unique_ptr<KelErrorInfoBase> pzLogEntity) {
  using namespace KelLogEntityContainer_cpp;
  try {
    st_Add(m_vecCacheErrorInfo, std::move(pzLogEntity));
  }
  KXU_CATCH_RETHROW("KelLogEntityContainer::AddCacheErrorInfo", kSrc)
}

void KelLogEntityContainer::GetAllErrorInfo(std::vector<KelErrorInfoBase*>* pvpzLogEntity) const {
  using namespace KelLogEntityContainer_cpp;
  try {
    st_GetAll(m_vecErrorInfo, pvpzLogEntity);
  }
  KXU_CATCH_RETHROW("KelLogEntityContainer::GetAllErrorInfo", kSrc)
}

void KelLogEntityContainer::GetAllCacheErrorInfo(std::vector<KelErrorInfoBase*>* pvpzLogEntity) const {
  using namespace KelLogEntityContainer_cpp;
  try {
    st_GetAll(m_vecCacheErrorInfo, pvpzLogEntity);
  }
  KXU_CATCH_RETHROW("KelLogEntityContainer::GetAllCacheErrorInfo", kSrc)
}

void KelLogEntityContainer::ClearErrorInfo() { m_vecErrorInfo.clear(); }

void KelLogEntityContainer::ClearCacheErrorInfo() { m_vecCacheErrorInfo.clear(); }

void KelLogEntityContainer::CopyErrorInfoFrom(const kfc::KxmSmartPtr<KelLogEntityContainer>& pzOther,
                                              const kfc::KxmElementMap* pzElementMap) {
  using namespace KelLogEntityContainer_cpp;
  try {
    if (pzOther.IsNull()) throw kfc::KxuRuntimeError("!pzOther.IsNull()", kSrc, __LINE__);
    // Copying a container into itself must not walk a list while it grows.
    const ErrorInfoList& vecErrors = pzOther->m_vecErrorInfo;
    const ErrorInfoList& vecCache = pzOther->m_vecCacheErrorInfo;
    ErrorInfoList vecNewErrors;
    st_AppendClones(vecErrors, pzElementMap, vecNewErrors);
    ErrorInfoList vecNewCache;
    st_AppendClones(vecCache, pzElementMap, vecNewCache);
    for (auto& pzRecord : vecNewErrors) m_vecErrorInfo.push_back(std::move(pzRecord));
    for (auto& pzRecord : vecNewCache) m_vecCacheErrorInfo.push_back(std::move(pzRecord));
  }
  KXU_CATCH_RETHROW("KelLogEntityContainer::CopyErrorInfoFrom", kSrc)
}

void KelLogEntityContainer::Transform(double dTol, const double adTransform[16]) {
  using namespace KelLogEntityContainer_cpp;
  try {
    if (adTransform == nullptr) throw kfc::KxuRuntimeError("adTransform != NULL", kSrc, __LINE__);
    for (const auto& pzRecord : m_vecErrorInfo) pzRecord->TransformErrorInfo(dTol, adTransform);
    for (const auto& pzRecord : m_vecCacheErrorInfo) pzRecord->TransformErrorInfo(dTol, adTransform);
  }
  KXU_CATCH_RETHROW("KelLogEntityContainer::Transform", kSrc)
}

void KelLogEntityContainer::AddEntityNumberSet(const kfc::KxuRefCountPtr<KelEntityNumberSet>& pzSet) {
  using namespace KelLogEntityContainer_cpp;
  try {
    if (pzSet.IsNull()) throw kfc::KxuRuntimeError("!pzSet.IsNull()", kSrc, __LINE__);
    m_vecEntityNumberSets.push_back(pzSet);
  }
  KXU_CATCH_RETHROW("KelLogEntityContainer::AddEntityNumberSet", kSrc)
}

kfc::KxuRefCountPtr<KelEntityNumberSet> KelLogEntityContainer::FindFirstEntityNumberSet(int32_t iSetType) const {
  using namespace KelLogEntityContainer_cpp;
  try {
    for (const kfc::KxuRefCountPtr<KelEntityNumberSet>& pzSet : m_vecEntityNumberSets)
      if (pzSet->GetSetType() == iSetType) return pzSet;
    return {};
  }
  KXU_CATCH_RETHROW_AT("KelLogEntityContainer::FindFirstEntityNumberSet", kSrc, 203)
}

void KelLogEntityContainer::EraseEntityNumberSet(int32_t iSetType) {
  using namespace KelLogEntityContainer_cpp;
  try {
    const kfc::KxuRefCountPtr<KelEntityNumberSet> pzFirst = FindFirstEntityNumberSet(iSetType);
    if (pzFirst.IsNull()) return;
    std::erase_if(m_vecEntityNumberSets,
                  [&](const kfc::KxuRefCountPtr<KelEntityNumberSet>& pzSet) { return pzSet.Get() == pzFirst.Get(); });
  }
  KXU_CATCH_RETHROW_AT("KelLogEntityContainer::EraseEntityNumberSet", kSrc, 217)
}

kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> KelLogEntityContainer::GetElementOwnerScope() const {
  using namespace KelLogEntityContainer_cpp;
  try {
    const kfc::KxmGenericRUHList* const pzList = GetGenericRUHListIfAny();
    if (pzList == nullptr) return nullptr;
    kfc::KxmGenericRUHListRelation* const pzFirst = pzList->GetFirstSlaveRelation(GetRelationCode(*this));
    if (pzFirst == nullptr) return nullptr;
    kfc::KxmElement* const pzMaster = pzFirst->GetMasterElement();
    if (pzMaster == nullptr || !pzMaster->IsKindOf(kfc::KxmElementOwner::StaticRuntimeClass())) return nullptr;
    return static_cast<kfc::KxmElementOwner*>(pzMaster)->OnGetChildScope();
  }
  KXU_CATCH_RETHROW("KelLogEntityContainer::GetElementOwnerScope", kSrc)
}

void KelLogEntityContainer::OnDeleteElement() {
  using namespace KelLogEntityContainer_cpp;
  try {
    ClearErrorInfo();
    OnClearCacheLogEntities();
    m_vecEntityNumberSets.clear();
    kfc::KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KelLogEntityContainer::OnDeleteElement", kSrc)
}

void KelLogEntityContainer::OnClearCacheLogEntities() { ClearCacheErrorInfo(); }

}  // namespace zuk

namespace KelLogEntityContainer_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&zuk::KelLogEntityContainer::StaticRuntimeClass);
}  // namespace KelLogEntityContainer_cpp
