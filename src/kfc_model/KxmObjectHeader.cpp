// Object headers: creation, the atomic reference word with its lock bit, the
// release of the object, UUIDs, and the memory-consume mode of stress runs.
#include "kfc_model/KxmObjectHeader.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <new>

#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmHeaderManager.h"
#include "kfc_model/KxmObject.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"

namespace KxmObjectHeader_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmObjectHeader";
constexpr const char* kConsumeVariable = "HOX_MEMORY_CONSUME_MODE";

// The long form: the short header followed by the UUID.
class st_LongHeader final : public kfc::KxmObjectHeader {
 public:
  explicit st_LongHeader(kfc::KxmObject* pObject) : KxmObjectHeader(pObject) {}
  uint8_t m_acUuid[kUuidSize] = {};
};

bool st_IsNil(const uint8_t* acUuid) {
  for (int i = 0; i < kfc::KxmObjectHeader::kUuidSize; ++i) {
    if (acUuid[i] != 0) return false;
  }
  return true;
}

// A version-4 UUID from the operating system's random source, opened once per
// process. The generator is not thread-safe, so draws are serialised.
void st_DrawRandomUuid(uint8_t* acUuid) {
  static std::mutex s_zMutex;
  const std::lock_guard<std::mutex> zLock(s_zMutex);
  static boost::uuids::random_generator s_zGenerator;
  const boost::uuids::uuid zUuid = s_zGenerator();
  std::memcpy(acUuid, zUuid.data, kfc::KxmObjectHeader::kUuidSize);
}

// Stress mode: every header bound holds an extra block of random size, so that
// the process uses far more memory than its objects need.
class st_ConsumeMode {
 public:
  // Decided at the first header bound or destroyed; later changes of the
  // variable have no effect.
  static st_ConsumeMode& Get() {
    static st_ConsumeMode s_zMode;
    return s_zMode;
  }

  void OnBind(const kfc::KxmObjectHeader* pzHeader) {
    if (!m_bOn) return;
    const std::lock_guard<std::mutex> zLock(m_zMutex);
    const uint64_t nSize = NextSize();
    Block zBlock{BlockPtr(std::malloc(static_cast<std::size_t>(nSize)), &std::free), 0};
    if (zBlock.m_pBlock != nullptr) {
      zBlock.m_nSize = nSize;
      m_nTotal += nSize;
    }
    m_mapBlocks.insert_or_assign(pzHeader, std::move(zBlock));
  }

  void OnDestroy(const kfc::KxmObjectHeader* pzHeader) {
    if (!m_bOn) return;
    const std::lock_guard<std::mutex> zLock(m_zMutex);
    const auto it = m_mapBlocks.find(pzHeader);
    if (it == m_mapBlocks.end()) return;
    m_nTotal -= it->second.m_nSize;
    m_mapBlocks.erase(it);
  }

 private:
  using BlockPtr = std::unique_ptr<void, decltype(&std::free)>;
  struct Block {
    BlockPtr m_pBlock;
    uint64_t m_nSize;
  };

  // The sizes were chosen for a run-time library whose rand() gives 15 bits;
  // the values are cut to 15 bits so that the sizes stay those of that design.
  static uint64_t Rand15() { return static_cast<uint64_t>(std::rand()) & 0x7FFF; }

  uint64_t NextSize() const {
    constexpr uint64_t kGranularity = 65536;
    constexpr uint64_t kLargeBlockLimit = 0x17FFE0000ULL;
    constexpr uint64_t kLargeBlockUnit = 32767;
    if ((m_nTotal / kGranularity) * kGranularity <= kLargeBlockLimit)
      return (Rand15() + Rand15() + Rand15() + Rand15()) * kLargeBlockUnit;
    return Rand15();
  }

  st_ConsumeMode() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_bOn = KxuStdAtoi(std::getenv(kConsumeVariable)) > 0;
  }

  bool m_bOn = false;
  std::mutex m_zMutex;
  std::map<const kfc::KxmObjectHeader*, Block> m_mapBlocks;
  uint64_t m_nTotal = 0;
};
}  // namespace KxmObjectHeader_cpp

namespace kfc {

KxmObjectHeader::KxmObjectHeader(KxmObject* pObject)
    : m_nTypeCode(pObject->GetElementTypeCode()), m_pObject(pObject) {
  // Last, so that nothing after it can throw and leave the block recorded.
  KxmObjectHeader_cpp::st_ConsumeMode::Get().OnBind(this);
}

const uint8_t* KxmObjectHeader::GetUuid() const {
  if (!IsLongForm()) return nullptr;
  return static_cast<const KxmObjectHeader_cpp::st_LongHeader*>(this)->m_acUuid;
}

KxmObjectHeader* KxmObjectHeader::Create(KxmObject* pObject, bool bNoNewUuid) {
  using namespace KxmObjectHeader_cpp;
  const bool bLongForm = !KfxIsPersistIdDisabled() && pObject->IsPersistIdSupported();
  KxmObjectHeader* const pzNew =
      bLongForm ? static_cast<KxmObjectHeader*>(new (std::nothrow) st_LongHeader(pObject))
                : new (std::nothrow) KxmObjectHeader(pObject);
  if (pzNew == nullptr) return nullptr;
  // Freed again, UUID entry included, when a later step throws.
  std::unique_ptr<KxmObjectHeader, void (*)(KxmObjectHeader*)> pzGuard(pzNew, &KxmObjectHeader::Destroy);
  const bool bDrawUuid = bLongForm && !bNoNewUuid && pObject->IsObjectWithPersistId();
  if (bLongForm) pzNew->m_nFlags |= kFlagLongForm;
  if (bDrawUuid) {
    DrawNewUuidForKfcInternalUse(pzNew);
    KxmHeaderManager::GetInstance().AddToUuidMap(pzNew, nullptr);
  }
  // Published only now, complete, for the threads that read it without the lock.
  pObject->m_pzHeader.store(pzNew, std::memory_order_release);
  try {
    if (bDrawUuid) pObject->StorePersistIdFromObjHeaderToProperty(true);
  } catch (...) {
    pObject->m_pzHeader.store(nullptr, std::memory_order_release);
    throw;
  }
  return pzGuard.release();
}

void KxmObjectHeader::Destroy(KxmObjectHeader* pzHeader) {
  using namespace KxmObjectHeader_cpp;
  if (pzHeader == nullptr) return;
  const uint8_t* const acUuid = pzHeader->GetUuid();
  if (acUuid != nullptr && !st_IsNil(acUuid)) KxmHeaderManager::GetInstance().RemoveFromUuidMap(pzHeader);
  st_ConsumeMode::Get().OnDestroy(pzHeader);
  // Headers are plain records freed only here, in the form they were made in.
  if (pzHeader->IsLongForm())
    delete static_cast<st_LongHeader*>(pzHeader);
  else
    delete pzHeader;
}

void KxmObjectHeader::DrawNewUuidForKfcInternalUse(KxmObjectHeader* pzHeader) {
  using namespace KxmObjectHeader_cpp;
  if (pzHeader == nullptr || !pzHeader->IsLongForm()) return;
  st_DrawRandomUuid(static_cast<st_LongHeader*>(pzHeader)->m_acUuid);
}

void KxmObjectHeader::BindObjectForKfcInternalUse(KxmObjectHeader* pzHeader, KxmObject* pObject) {
  using namespace KxmObjectHeader_cpp;
  if (pzHeader == nullptr) throw KxuRuntimeError("pzHeader != NULL", kSrc, __LINE__);
  if (pObject == nullptr) throw KxuRuntimeError("pObject != NULL", kSrc, __LINE__);
  if (pObject->GetObjectHeader() != nullptr)
    throw KxuRuntimeError("pObject->GetObjectHeader() == NULL", kSrc, __LINE__);
  pzHeader->m_pObject = pObject;
  pzHeader->m_nTypeCode = pObject->GetElementTypeCode();
  pObject->m_pzHeader.store(pzHeader, std::memory_order_release);
}

void KxmObjectHeader::AddReference() {
  m_nReferenceWord.fetch_add(kReferenceStep, std::memory_order_relaxed);
}

bool KxmObjectHeader::DropReference(uint32_t nStep) {
  const uint32_t nPrevious = m_nReferenceWord.fetch_sub(nStep, std::memory_order_acq_rel);
  assert(nPrevious >= nStep && "object reference released more often than taken");
  return (nPrevious & ~kLockBit) == kReferenceStep;
}

void KxmObjectHeader::ReleaseReferenceBySmartPtr() {
  using namespace KxmObjectHeader_cpp;
  if (!DropReference(kReferenceStep)) return;
  // Reached from destructors: a failed deletion is reported, not thrown.
  try {
    ReleaseObjectBySmartPtr(this);
  }
  KXU_CATCH_LOG_FLUSH("KxmObjectHeader::ReleaseReferenceBySmartPtr", kSrc, "unexpected exception")
}

void KxmObjectHeader::ReleaseReference() {
  using namespace KxmObjectHeader_cpp;
  if (!DropReference(kReferenceStep)) return;
  try {
    ReleaseObject(this);
  }
  KXU_CATCH_LOG_FLUSH("KxmObjectHeader::ReleaseReference", kSrc, "unexpected exception")
}

bool KxmObjectHeader::Lock() {
  uint32_t nWord = m_nReferenceWord.load(std::memory_order_relaxed);
  do {
    if ((nWord & kLockBit) != 0) return false;
  } while (!m_nReferenceWord.compare_exchange_weak(nWord, nWord + kReferenceStep + kLockBit,
                                                   std::memory_order_relaxed));
  return true;
}

bool KxmObjectHeader::Unlock() {
  using namespace KxmObjectHeader_cpp;
  uint32_t nWord = m_nReferenceWord.load(std::memory_order_relaxed);
  do {
    if ((nWord & kLockBit) == 0) return false;
  } while (!m_nReferenceWord.compare_exchange_weak(nWord, nWord - kReferenceStep - kLockBit,
                                                   std::memory_order_acq_rel));
  if ((nWord & ~kLockBit) != kReferenceStep) return true;
  try {
    ReleaseObjectBySmartPtr(this);
  }
  KXU_CATCH_LOG_FLUSH("KxmObjectHeader::Unlock", kSrc, "unexpected exception")
  return true;
}

template <class DeleteFunc>
void KxmObjectHeader::ReleaseObjectWith(KxmObjectHeader* pzHeader, DeleteFunc deleteObject) {
  if (pzHeader == nullptr || pzHeader->m_pObject == nullptr) return;
  // References made and dropped while the object goes must not release it again.
  pzHeader->m_nReferenceWord.fetch_add(kReferenceStep, std::memory_order_relaxed);
  try {
    deleteObject(pzHeader->m_pObject);
  } catch (...) {
    pzHeader->m_nReferenceWord.fetch_sub(kReferenceStep, std::memory_order_acq_rel);
    throw;
  }
  pzHeader->m_nReferenceWord.fetch_sub(kReferenceStep, std::memory_order_acq_rel);
  pzHeader->m_pObject = nullptr;
  KxmHeaderManager::GetInstance().OnReleaseHeader(pzHeader);
}

void KxmObjectHeader::ReleaseObjectBySmartPtr(KxmObjectHeader* pzHeader) {
  using namespace KxmObjectHeader_cpp;
  constexpr const char* kName = "KxmObjectHeader::ReleaseObjectBySmartPtr";
  try {
    ReleaseObjectWith(pzHeader, [](KxmObject* pObject) { pObject->DeleteThisBySmartPtr(); });
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmObjectHeader::ReleaseObject(KxmObjectHeader* pzHeader) {
  using namespace KxmObjectHeader_cpp;
  constexpr const char* kName = "KxmObjectHeader::ReleaseObject";
  try {
    ReleaseObjectWith(pzHeader, [](KxmObject* pObject) { pObject->DeleteThis(); });
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmObjectHeader::AssignNewUuid(KxmObjectHeader* pzHeader) {
  using namespace KxmObjectHeader_cpp;
  constexpr const char* kName = "KxmObjectHeader::AssignNewUuid";
  try {
    if (pzHeader == nullptr || !pzHeader->IsLongForm()) return;
    KxmHeaderManager& zManager = KxmHeaderManager::GetInstance();
    // An id drawn earlier leaves the map with its key, or the map would keep
    // the header under that key after the header is gone.
    if (!st_IsNil(static_cast<st_LongHeader*>(pzHeader)->m_acUuid)) zManager.RemoveFromUuidMap(pzHeader);
    DrawNewUuidForKfcInternalUse(pzHeader);
    zManager.AddToUuidMap(pzHeader, nullptr);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmObjectHeader::RenewUuid(KxmObjectHeader* pzHeader) {
  using namespace KxmObjectHeader_cpp;
  constexpr const char* kName = "KxmObjectHeader::RenewUuid";
  try {
    if (pzHeader == nullptr || !pzHeader->IsLongForm()) return;
    KxmHeaderManager& zManager = KxmHeaderManager::GetInstance();
    zManager.RemoveFromUuidMap(pzHeader);
    DrawNewUuidForKfcInternalUse(pzHeader);
    zManager.AddToUuidMap(pzHeader, nullptr);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmObjectHeader::SetUuid(KxmObjectHeader* pzHeader, const uint8_t* acUuid, bool* pbDuplicated) {
  using namespace KxmObjectHeader_cpp;
  constexpr const char* kName = "KxmObjectHeader::SetUuid";
  try {
    if (pbDuplicated != nullptr) *pbDuplicated = false;
    if (pzHeader == nullptr || !pzHeader->IsLongForm()) return;
    if (acUuid == nullptr) throw KxuRuntimeError("acUuid != NULL", kSrc, __LINE__);
    uint8_t* const acCurrent = static_cast<st_LongHeader*>(pzHeader)->m_acUuid;
    if (std::memcmp(acCurrent, acUuid, kUuidSize) == 0) return;
    KxmHeaderManager& zManager = KxmHeaderManager::GetInstance();
    if (!st_IsNil(acCurrent)) zManager.RemoveFromUuidMap(pzHeader);
    std::memcpy(acCurrent, acUuid, kUuidSize);
    zManager.AddToUuidMap(pzHeader, pbDuplicated);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmObjectHeader::HasUuid(const KxmObjectHeader* pzHeader) {
  if (pzHeader == nullptr) return false;
  const uint8_t* const acUuid = pzHeader->GetUuid();
  return acUuid != nullptr && !KxmObjectHeader_cpp::st_IsNil(acUuid);
}

KxmObject* KxmObjectHeader::FindObjectByUuid(KxmModelSession* pzSession, const uint8_t* acUuid,
                                             bool* pbMultiple) {
  using namespace KxmObjectHeader_cpp;
  constexpr const char* kName = "KxmObjectHeader::FindObjectByUuid";
  try {
    KxmObjectHeader* const pzFound =
        KxmHeaderManager::GetInstance().FindFromUuidMap(pzSession, acUuid, pbMultiple);
    return pzFound != nullptr ? pzFound->GetObject() : nullptr;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmObject* KxmObjectHeader::FindObjectByPersistId(KxmModelSession* pzSession, const std::string& strPersistId,
                                                  bool* pbMultiple) {
  using namespace KxmObjectHeader_cpp;
  constexpr const char* kName = "KxmObjectHeader::FindObjectByPersistId";
  try {
    const std::vector<uint8_t> vecUuid = KfxPersistIdToBinary(strPersistId);
    return FindObjectByUuid(pzSession, vecUuid.data(), pbMultiple);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
