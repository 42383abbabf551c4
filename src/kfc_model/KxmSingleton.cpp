// The library singleton: its current and pinned instance, multi-thread mode with
// the library lock, the meaning-code registries and the relation-key registry form.
#include "kfc_model/KxmSingleton.h"

#include <atomic>
#include <mutex>
#include <new>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmMaterialColorContainer.h"
#include "kfc_model/KxuNonCopyable.h"
#include "kfc_utility/KxuException.h"

namespace KxmSingleton_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmSingleton";
constexpr std::size_t kMaxCodeCount = 0x7FFFFFFF;

std::atomic<kfc::KxmSingleton*> g_pCurrentInstance{nullptr};
std::atomic<bool> g_bMultiThread{false};

// The reference that multi-thread mode holds; changed only by SetMultiThreadMode.
kfc::KxuRefCountPtr<kfc::KxmSingleton>& st_KeptInstance() {
  static kfc::KxuRefCountPtr<kfc::KxmSingleton> s_pzKept;
  return s_pzKept;
}

// The library lock. Recursive: registering a key takes it and then makes the
// key's code under it again.
class KxmCriticalSection : public kfc::KxuNonCopyable {
 public:
  void Lock() { m_zMutex.lock(); }
  void Unlock() { m_zMutex.unlock(); }

 private:
  std::recursive_mutex m_zMutex;
};

KxmCriticalSection& st_LibraryLock() {
  static KxmCriticalSection s_zLock;
  return s_zLock;
}

// Takes the lock only in multi-thread mode; the mode is read once, at
// construction, so that a switch in between cannot unbalance the lock.
template <class Lock>
class KxmAutoLock : public kfc::KxuNonCopyable {
 public:
  explicit KxmAutoLock(Lock& zLock) : m_zLock(zLock), m_bMultiThread(g_bMultiThread.load()) {
    if (m_bMultiThread) m_zLock.Lock();
  }
  ~KxmAutoLock() override {
    if (m_bMultiThread) m_zLock.Unlock();
  }

 private:
  Lock& m_zLock;
  const bool m_bMultiThread;
};

using st_LibraryAutoLock = KxmAutoLock<KxmCriticalSection>;

void st_CheckCategory(int32_t eCategory) {
  if (!(0 <= eCategory && eCategory < kfc::KxmSingleton::CODE_CATEGORY_ENUM_COUNT))
    throw kfc::KxuRuntimeError("0 <= eCategory && eCategory < CODE_CATEGORY_ENUM_COUNT", kSrc, __LINE__);
}
}  // namespace KxmSingleton_cpp

namespace kfc {

KxmSingleton::~KxmSingleton() {
  KxmSingleton* pExpected = this;
  KxmSingleton_cpp::g_pCurrentInstance.compare_exchange_strong(pExpected, nullptr);
}

KxuRefCountPtr<KxmSingleton> KxmSingleton::GetInstance() {
  using namespace KxmSingleton_cpp;
  constexpr const char* kName = "KxmSingleton::GetInstance";
  try {
    KxmSingleton* pCurrent = g_pCurrentInstance.load();
    if (pCurrent != nullptr) return KxuRefCountPtr<KxmSingleton>(pCurrent);
    KxuRefCountPtr<KxmSingleton> pzNew(new KxmSingleton());
    // Two first callers at once: one instance wins, the other is released again.
    if (g_pCurrentInstance.compare_exchange_strong(pCurrent, pzNew.Get())) return pzNew;
    return KxuRefCountPtr<KxmSingleton>(pCurrent);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmSingleton::SetMultiThreadMode(bool bOn) {
  using namespace KxmSingleton_cpp;
  constexpr const char* kName = "KxmSingleton::SetMultiThreadMode";
  try {
    if (bOn == g_bMultiThread.load()) return;
    if (bOn) {
      st_KeptInstance() = GetInstance();
      g_bMultiThread.store(true);
      return;
    }
    g_bMultiThread.store(false);
    st_KeptInstance().Reset();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmMaterialColorContainer* KxmSingleton::GetMaterialColorContainer() {
  using namespace KxmSingleton_cpp;
  constexpr const char* kName = "KxmSingleton::GetMaterialColorContainer";
  try {
    KxmMaterialColorContainer* pContainer = m_pMaterialColorContainer.load();
    if (pContainer != nullptr) return pContainer;
    const st_LibraryAutoLock zLock(st_LibraryLock());
    if (m_pzMaterialColorContainer == nullptr) {
      m_pzMaterialColorContainer = std::make_unique<KxmMaterialColorContainer>();
      m_pMaterialColorContainer.store(m_pzMaterialColorContainer.get());
    }
    return m_pzMaterialColorContainer.get();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmSingleton::IsMultiThreadMode() { return KxmSingleton_cpp::g_bMultiThread.load(); }

int32_t KxmSingleton::PrepareMeaningCodeForKfcInternalUse(int32_t eCategory, const KxuString& strKey) {
  using namespace KxmSingleton_cpp;
  constexpr const char* kName = "KxmSingleton::PrepareMeaningCodeForKfcInternalUse";
  try {
    st_CheckCategory(eCategory);
    const std::string strUtf8 = strKey.GetUTF8String();
    const st_LibraryAutoLock zLock(st_LibraryLock());
    std::map<std::string, int32_t>& mapCodes = m_mapKeyToMeaningCode[eCategory];
    const auto it = mapCodes.find(strUtf8);
    if (it != mapCodes.end()) return it->second;
    const int32_t iCode = MakeNewMeaningCodeForKfcInternalUse(eCategory);
    mapCodes[strUtf8] = iCode;
    m_zMeaningCodeToPropertyKey[eCategory][static_cast<std::size_t>(iCode) - 1] = strKey;
    return iCode;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int32_t KxmSingleton::MakeNewMeaningCodeForKfcInternalUse(int32_t eCategory) {
  using namespace KxmSingleton_cpp;
  constexpr const char* kName = "KxmSingleton::MakeNewMeaningCodeForKfcInternalUse";
  try {
    st_CheckCategory(eCategory);
    const st_LibraryAutoLock zLock(st_LibraryLock());
    std::vector<KxuString>& vecKeys = m_zMeaningCodeToPropertyKey[eCategory];
    if (!(vecKeys.size() < kMaxCodeCount))
      throw KxuRuntimeError("(int32_t)m_zMeaningCodeToPropertyKey[eCategory].size() < 0x7FFFFFFF", kSrc,
                            __LINE__);
    vecKeys.emplace_back("", KxuString::GetDefaultEncoding());
    return static_cast<int32_t>(vecKeys.size());
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuString KxmSingleton::GetKeyFromMeaningCodeForKfcInternalUse(int32_t eCategory, int32_t iCode) const {
  using namespace KxmSingleton_cpp;
  constexpr const char* kName = "KxmSingleton::GetKeyFromMeaningCodeForKfcInternalUse";
  try {
    st_CheckCategory(eCategory);
    const st_LibraryAutoLock zLock(st_LibraryLock());
    const std::vector<KxuString>& vecKeys = m_zMeaningCodeToPropertyKey[eCategory];
    if (!(0 < iCode && static_cast<std::size_t>(iCode) <= vecKeys.size()))
      throw KxuRuntimeError("0 < iCode && iCode <= (int32_t)m_zMeaningCodeToPropertyKey[eCategory].size()", kSrc,
                            __LINE__);
    return vecKeys[static_cast<std::size_t>(iCode) - 1];
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmSingleton::WriteRelationKeyRegistry(KxmArchive& ar) const {
  using namespace KxmSingleton_cpp;
  constexpr const char* kName = "KxmSingleton::WriteRelationKeyRegistry";
  try {
    std::vector<KxuString> vecKeys;
    {
      const st_LibraryAutoLock zLock(st_LibraryLock());
      vecKeys = m_zMeaningCodeToPropertyKey[CODE_CATEGORY_RELATION_KEY];
    }
    ar.WriteCompactCount(static_cast<uint32_t>(vecKeys.size()));
    for (std::size_t i = 0; i < vecKeys.size(); ++i) {
      ar.WriteCompactCount(static_cast<uint32_t>(ar.MapMeaningCode(static_cast<int32_t>(i + 1))));
      ar << vecKeys[i];
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmSingleton::ReadRelationKeyRegistry(KxmArchive& ar) {
  using namespace KxmSingleton_cpp;
  constexpr const char* kName = "KxmSingleton::ReadRelationKeyRegistry";
  try {
    const uint32_t nKeys = ar.ReadCompactCount();
    for (uint32_t i = 0; i < nKeys; ++i) {
      const int32_t iCodeIndex = static_cast<int32_t>(ar.ReadCompactCount());
      KxuString strKey("", kKxuEncodingUTF8);
      ar >> strKey;
      const int32_t iCode = PrepareMeaningCodeForKfcInternalUse(CODE_CATEGORY_RELATION_KEY, strKey);
      if (iCodeIndex != ar.MapMeaningCode(iCode))
        throw KxuRuntimeError("iCodeIndex == ar.MapMeaningCode(iCode)", kSrc, __LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
