// The UUID map of object headers, with duplicate resolution and the unloaded
// state of component representations, and the keeping, deferring and freeing of
// headers whose objects are gone.
#include "kfc_model/KxmHeaderManager.h"

#include <algorithm>
#include <cstring>

#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_utility/KxuAutoRestoreLocale.h"
#include "kfc_utility/KxuException.h"

namespace KxmHeaderManager_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmHeaderManager";

kfc::KxmModelSession* st_SessionOf(const kfc::KxmObjectHeader* pzHeader) {
  const kfc::KxmObject* const pObject = pzHeader->GetObject();
  return pObject != nullptr ? pObject->GetModelSessionRaw() : nullptr;
}

bool st_HasObject(const kfc::KxmObjectHeader* pzHeader) { return pzHeader->GetObject() != nullptr; }

// The session's callbacks run with the user's numerics, not the kernel's "C".
template <class Callback>
void st_CallBack(Callback pfnCallback, kfc::KxmModelSession* pzSession, kfc::KxmObject* pObject,
                 const std::string& strOldId, const std::string& strNewId) {
  if (pfnCallback == nullptr || pzSession == nullptr) return;
  const kfc::KxuTempRollbackLocale zUserLocale;
  pfnCallback(pzSession, pObject, strOldId, strNewId);
}
}  // namespace KxmHeaderManager_cpp

namespace kfc {

KxmHeaderManager::~KxmHeaderManager() {
  using namespace KxmHeaderManager_cpp;
  try {
    ReleaseDeferredHeaders();
  }
  KXU_CATCH_LOG_FLUSH("KxmHeaderManager::~KxmHeaderManager", kSrc, "unexpected exception")
}

KxmHeaderManager& KxmHeaderManager::GetInstance() {
  static KxmHeaderManager s_zInstance;
  return s_zInstance;
}

std::size_t KxmHeaderManager::UuidHash::operator()(const Uuid& zUuid) const {
  uint64_t nKey = 0;
  for (int i = 7; i >= 0; --i) nKey = (nKey << 8) | zUuid[static_cast<std::size_t>(i)];
  return static_cast<std::size_t>(nKey);
}

KxmHeaderManager::Uuid KxmHeaderManager::KeyOf(const uint8_t* acUuid) {
  Uuid zKey{};
  std::memcpy(zKey.data(), acUuid, zKey.size());
  return zKey;
}

void KxmHeaderManager::SetSessionQueries(const SessionQueries& zQueries) {
  const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
  m_zSessionQueries = zQueries;
}

KxmHeaderManager::SessionQueries KxmHeaderManager::GetSessionQueries() const {
  const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
  return m_zSessionQueries;
}

bool KxmHeaderManager::AllowsDuplicatedUuid(KxmModelSession* pzSession) const {
  return pzSession != nullptr && m_zSessionQueries.pfnAllowsDuplicatedUuid != nullptr &&
         m_zSessionQueries.pfnAllowsDuplicatedUuid(pzSession);
}

KxmObjectHeader* KxmHeaderManager::GetLoadingCompRepHeader(KxmModelSession* pzSession) const {
  if (pzSession == nullptr || m_zSessionQueries.pfnGetLoadingCompRepHeader == nullptr) return nullptr;
  return m_zSessionQueries.pfnGetLoadingCompRepHeader(pzSession);
}

void KxmHeaderManager::AddToUuidMap(KxmObjectHeader* pzHeader, bool* pbDuplicated) {
  using namespace KxmHeaderManager_cpp;
  constexpr const char* kName = "KxmHeaderManager::AddToUuidMap";
  try {
    if (pbDuplicated != nullptr) *pbDuplicated = false;
    if (pzHeader == nullptr) throw KxuRuntimeError("pzHeader != NULL", kSrc, __LINE__);
    if (pzHeader->GetObject() == nullptr) throw KxuRuntimeError("pzAddElem != NULL", kSrc, __LINE__);
    if (pzHeader->GetUuid() == nullptr) throw KxuRuntimeError("pzHeader->GetUuid() != NULL", kSrc, __LINE__);
    const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
    AddLocked(pzHeader, pbDuplicated);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmHeaderManager::AddLocked(KxmObjectHeader* pzHeader, bool* pbDuplicated) {
  using namespace KxmHeaderManager_cpp;
  KxmModelSession* const pzSession = st_SessionOf(pzHeader);
  const Uuid zKey = KeyOf(pzHeader->GetUuid());
  std::vector<Entry>& vecEntries = m_zUuidMap[zKey];
  KxmObjectHeader* const pzLoadingRep = GetLoadingCompRepHeader(pzSession);
  bool bDuplicate = false;
  for (Entry& e : vecEntries) {
    if (e.m_eState == kRetired || !st_HasObject(e.m_pzHeader)) continue;
    // The representation being loaded again gets its element back.
    if (e.m_eState == kUnloaded && pzLoadingRep != nullptr && e.m_pzHeader == pzLoadingRep) {
      e.m_pzHeader = pzHeader;
      e.m_eState = kLive;
      return;
    }
    if (st_SessionOf(e.m_pzHeader) == pzSession) bDuplicate = true;
  }
  if (!bDuplicate) {
    vecEntries.push_back(Entry{pzHeader, kLive});
    return;
  }
  const bool bAllowed = AllowsDuplicatedUuid(pzSession);
  if (!bAllowed) {
    // The first object keeps the id; the newcomer is given a fresh one.
    KxmObjectHeader::DrawNewUuidForKfcInternalUse(pzHeader);
    AddLocked(pzHeader, nullptr);
    if (pbDuplicated != nullptr) *pbDuplicated = true;
  }
  KxmObject* const pObject = pzHeader->GetObject();
  st_CallBack(m_zSessionQueries.pfnOnDuplicatedUuid, pzSession, pObject, KfxPersistIdFromBinary(zKey.data()),
              pObject->GetPersistIdText());
  if (bAllowed) m_zUuidMap[zKey].push_back(Entry{pzHeader, kLive});
}

void KxmHeaderManager::RemoveEntryLocked(const Uuid& zKey, KxmObjectHeader* pzHeader, bool bUnloaded) {
  const auto it = m_zUuidMap.find(zKey);
  if (it == m_zUuidMap.end()) return;
  std::vector<Entry>& vecEntries = it->second;
  const auto itEntry = std::find_if(vecEntries.begin(), vecEntries.end(), [&](const Entry& e) {
    return (e.m_eState == kUnloaded) == bUnloaded && e.m_pzHeader == pzHeader;
  });
  if (itEntry == vecEntries.end()) return;
  vecEntries.erase(itEntry);
  if (vecEntries.empty()) m_zUuidMap.erase(it);
}

void KxmHeaderManager::RemoveFromUuidMap(KxmObjectHeader* pzHeader) {
  using namespace KxmHeaderManager_cpp;
  constexpr const char* kName = "KxmHeaderManager::RemoveFromUuidMap";
  try {
    if (pzHeader == nullptr) throw KxuRuntimeError("pzHeader != NULL", kSrc, __LINE__);
    if (pzHeader->GetUuid() == nullptr) return;
    const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
    RemoveEntryLocked(KeyOf(pzHeader->GetUuid()), pzHeader, false);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmObjectHeader* KxmHeaderManager::FindFromUuidMap(KxmModelSession* pzSession, const uint8_t* acUuid,
                                                   bool* pbMultiple) {
  using namespace KxmHeaderManager_cpp;
  constexpr const char* kName = "KxmHeaderManager::FindFromUuidMap";
  try {
    if (acUuid == nullptr) throw KxuRuntimeError("acUuid != NULL", kSrc, __LINE__);
    const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
    const auto it = m_zUuidMap.find(KeyOf(acUuid));
    if (it == m_zUuidMap.end()) return nullptr;
    if (pbMultiple != nullptr) *pbMultiple = false;
    KxmObjectHeader* pzFound = nullptr;
    for (const Entry& e : it->second) {
      if (e.m_eState != kLive || !st_HasObject(e.m_pzHeader)) continue;
      if (pzSession != nullptr && st_SessionOf(e.m_pzHeader) != pzSession) continue;
      if (pzFound != nullptr) {
        if (pbMultiple != nullptr) *pbMultiple = true;
        break;
      }
      pzFound = e.m_pzHeader;
    }
    return pzFound;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

std::vector<std::vector<KxmObjectHeader*>> KxmHeaderManager::CollectWithDuplicatedUuid(KxmModelSession* pzSession) {
  using namespace KxmHeaderManager_cpp;
  constexpr const char* kName = "KxmHeaderManager::CollectWithDuplicatedUuid";
  try {
    const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
    std::vector<std::vector<KxmObjectHeader*>> vecGroups;
    // Entries of one UUID are adjacent in map order: each run is one group.
    for (const auto& zRun : m_zUuidMap) {
      std::vector<KxmObjectHeader*> vecGroup;
      for (const Entry& e : zRun.second) {
        if (e.m_eState != kLive || !st_HasObject(e.m_pzHeader)) continue;
        if (pzSession != nullptr && st_SessionOf(e.m_pzHeader) != pzSession) continue;
        vecGroup.push_back(e.m_pzHeader);
      }
      if (vecGroup.size() >= 2) vecGroups.push_back(std::move(vecGroup));
    }
    return vecGroups;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmHeaderManager::AvoidDuplicatedPersistId(KxmModelSession* pzModelSession) {
  using namespace KxmHeaderManager_cpp;
  constexpr const char* kName = "KxmHeaderManager::AvoidDuplicatedPersistId";
  try {
    if (pzModelSession == nullptr) throw KxuRuntimeError("pzModelSession != NULL", kSrc, __LINE__);
    const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
    for (const std::vector<KxmObjectHeader*>& vecGroup : CollectWithDuplicatedUuid(pzModelSession)) {
      const std::string strFirstId = vecGroup.front()->GetObject()->GetPersistIdText();
      for (std::size_t i = 1; i < vecGroup.size(); ++i) {
        KxmObjectHeader* const pzHeader = vecGroup[i];
        KxmObject* const pObject = pzHeader->GetObject();
        KxmObjectHeader::RenewUuid(pzHeader);
        pObject->StorePersistIdFromObjHeaderToProperty(true);
        st_CallBack(m_zSessionQueries.pfnOnDuplicatedPersistId, pzModelSession, pObject, strFirstId,
                    pObject->GetPersistIdText());
      }
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmHeaderManager::RemoveFromUuidMapInModelToBeDestroyed(KxmModelSession* pzModelSession) {
  using namespace KxmHeaderManager_cpp;
  constexpr const char* kName = "KxmHeaderManager::RemoveFromUuidMapInModelToBeDestroyed";
  try {
    if (pzModelSession == nullptr) throw KxuRuntimeError("pzModelSession != NULL", kSrc, __LINE__);
    const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
    for (auto it = m_zUuidMap.begin(); it != m_zUuidMap.end();) {
      std::vector<Entry>& vecEntries = it->second;
      std::erase_if(vecEntries, [&](const Entry& e) {
        return st_HasObject(e.m_pzHeader) && st_SessionOf(e.m_pzHeader) == pzModelSession;
      });
      it = vecEntries.empty() ? m_zUuidMap.erase(it) : std::next(it);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmHeaderManager::RemoveFromUuidMapInUnloadedCompRep(const uint8_t* acUuid, KxmObject* pzUnloadedCompRep) {
  using namespace KxmHeaderManager_cpp;
  constexpr const char* kName = "KxmHeaderManager::RemoveFromUuidMapInUnloadedCompRep";
  try {
    if (acUuid == nullptr) throw KxuRuntimeError("acUuid != NULL", kSrc, __LINE__);
    if (pzUnloadedCompRep == nullptr) throw KxuRuntimeError("pzUnloadedCompRep != NULL", kSrc, __LINE__);
    KxmObjectHeader* const pzRepHeader = pzUnloadedCompRep->GetObjectHeader();
    if (pzRepHeader == nullptr) return;
    const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
    RemoveEntryLocked(KeyOf(acUuid), pzRepHeader, true);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmHeaderManager::SwitchUuidMapStateToUnloaded(KxmObjectHeader* pzHeader, KxmObject* pzUnloadedCompRep) {
  using namespace KxmHeaderManager_cpp;
  constexpr const char* kName = "KxmHeaderManager::SwitchUuidMapStateToUnloaded";
  try {
    if (pzHeader == nullptr) throw KxuRuntimeError("pzHeader != NULL", kSrc, __LINE__);
    if (pzUnloadedCompRep == nullptr) throw KxuRuntimeError("pzUnloadedCompRep != NULL", kSrc, __LINE__);
    if (pzHeader->GetUuid() == nullptr) return;
    KxmObjectHeader* const pzRepHeader = pzUnloadedCompRep->CreateObjectHeader(false);
    if (pzRepHeader == nullptr) throw KxuRuntimeError("pzRepHeader != NULL", kSrc, __LINE__);
    const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
    const auto it = m_zUuidMap.find(KeyOf(pzHeader->GetUuid()));
    if (it == m_zUuidMap.end()) return;
    std::vector<Entry>& vecEntries = it->second;
    const auto itEntry = std::find_if(vecEntries.begin(), vecEntries.end(), [&](const Entry& e) {
      return e.m_eState == kLive && e.m_pzHeader == pzHeader;
    });
    if (itEntry == vecEntries.end()) return;
    itEntry->m_eState = kRetired;
    vecEntries.push_back(Entry{pzRepHeader, kUnloaded});
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmHeaderManager::PinHeader(KxmObjectHeader* pzHeader) {
  const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
  m_setPinnedHeaders.insert(pzHeader);
}

bool KxmHeaderManager::UnpinHeader(KxmObjectHeader* pzHeader) {
  const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
  const auto it = m_setPinnedHeaders.find(pzHeader);
  if (it != m_setPinnedHeaders.end()) m_setPinnedHeaders.erase(it);
  if (m_setPinnedHeaders.count(pzHeader) != 0) return false;
  if (pzHeader == nullptr || pzHeader->GetObject() != nullptr) return false;
  Dispose(pzHeader);
  return true;
}

void KxmHeaderManager::SetDeferFreeing(bool bDefer) {
  const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
  m_bDeferFreeing = bDefer;
}

void KxmHeaderManager::OnReleaseHeader(KxmObjectHeader* pzHeader) {
  const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
  if (m_setPinnedHeaders.count(pzHeader) != 0) return;
  Dispose(pzHeader);
}

void KxmHeaderManager::Dispose(KxmObjectHeader* pzHeader) {
  if (m_bDeferFreeing) {
    m_vecDeferredHeaders.push_back(pzHeader);
    return;
  }
  KxmObjectHeader::Destroy(pzHeader);
}

void KxmHeaderManager::ReleaseDeferredHeaders() {
  const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
  std::vector<KxmObjectHeader*> vecDeferred;
  vecDeferred.swap(m_vecDeferredHeaders);
  for (KxmObjectHeader* const pzHeader : vecDeferred) KxmObjectHeader::Destroy(pzHeader);
}

uint64_t KxmHeaderManager::GetUuidEntryCount() const {
  const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
  uint64_t nCount = 0;
  for (const auto& zPair : m_zUuidMap) nCount += zPair.second.size();
  return nCount;
}

uint64_t KxmHeaderManager::GetDeferredHeaderCount() const {
  const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
  return m_vecDeferredHeaders.size();
}

bool KxmHeaderManager::GetEntryState(const uint8_t* acUuid, const KxmObjectHeader* pzHeader,
                                     EntryState* peState) const {
  if (acUuid == nullptr) return false;
  const std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
  const auto it = m_zUuidMap.find(KeyOf(acUuid));
  if (it == m_zUuidMap.end()) return false;
  for (const Entry& e : it->second) {
    if (e.m_pzHeader != pzHeader) continue;
    if (peState != nullptr) *peState = e.m_eState;
    return true;
  }
  return false;
}

std::vector<std::vector<KxmObjectHeader*>> KfxCollectHeadersWithDuplicatedUuid(KxmModelSession* pzSession) {
  return KxmHeaderManager::GetInstance().CollectWithDuplicatedUuid(pzSession);
}

std::vector<std::vector<KxmSmartPtr<KxmObject>>> KfxCollectObjectsWithDuplicatedUuid(KxmModelSession* pzSession) {
  std::vector<std::vector<KxmSmartPtr<KxmObject>>> vecGroups;
  for (const std::vector<KxmObjectHeader*>& vecHeaders : KfxCollectHeadersWithDuplicatedUuid(pzSession)) {
    std::vector<KxmSmartPtr<KxmObject>> vecObjects;
    for (KxmObjectHeader* const pzHeader : vecHeaders) vecObjects.emplace_back(pzHeader->GetObject());
    vecGroups.push_back(std::move(vecObjects));
  }
  return vecGroups;
}

}  // namespace kfc
