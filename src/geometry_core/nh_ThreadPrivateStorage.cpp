// The process's storage object and the two ways of keeping per-thread records.
#include "geometry_core/nh_ThreadPrivateStorage.h"

#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

#include "platform/pf_Thread.h"

namespace nh_ThreadPrivateStorage_cpp {

// Every record handed to a thread, with the storage that made it. Freeing the
// slot runs no destructor for the other threads (worker pools outlive it), so
// their records are freed from here; whoever removes a record frees it.
struct RecordRegistry {
  std::mutex zLock;
  std::unordered_map<NhThreadPrivate*, const void*> mapOwner;
};

// Never destroyed: threads may end after static destruction has begun.
RecordRegistry& st_Registry() {
  static RecordRegistry* const pzRegistry = new RecordRegistry();
  return *pzRegistry;
}

// Runs when a thread ends and when the slot is freed.
void st_FreeRecord(void* pValue) {
  NhThreadPrivate* pzRecord = static_cast<NhThreadPrivate*>(pValue);
  RecordRegistry& zRegistry = st_Registry();
  {
    const std::lock_guard<std::mutex> zGuard(zRegistry.zLock);
    if (zRegistry.mapOwner.erase(pzRecord) == 0) return;  // freed by its storage
  }
  nhFreeThreadPrivate(&pzRecord);
}

class NhMultiThreadingImpl final : public NhThreadPrivateStorageImpl {
 public:
  ~NhMultiThreadingImpl() override { Finalize(); }

  void Initialize() override {
    if (m_zSlot.bAllocated == 0) pfThreadSlotAlloc(st_FreeRecord, &m_zSlot);
  }

  // The main thread's record would otherwise outlive the slot: POSIX runs no
  // destructor for the thread that calls exit(), nor for other live threads.
  void Finalize() override {
    pfThreadSlotFree(&m_zSlot);
    std::vector<NhThreadPrivate*> vecOwn;
    RecordRegistry& zRegistry = st_Registry();
    {
      const std::lock_guard<std::mutex> zGuard(zRegistry.zLock);
      for (auto it = zRegistry.mapOwner.begin(); it != zRegistry.mapOwner.end();) {
        if (it->second == this) {
          vecOwn.push_back(it->first);
          it = zRegistry.mapOwner.erase(it);
        } else {
          ++it;
        }
      }
    }
    for (NhThreadPrivate* pzRecord : vecOwn) nhFreeThreadPrivate(&pzRecord);
  }

  NhThreadPrivate* GetThreadPrivate() override {
    if (void* const pValue = pfThreadSlotGet(&m_zSlot); pValue != nullptr)
      return static_cast<NhThreadPrivate*>(pValue);
    NhThreadPrivate* pzRecord = nhDupThreadPrivate(nullptr);
    if (pzRecord == nullptr) return nullptr;
    {
      RecordRegistry& zRegistry = st_Registry();
      const std::lock_guard<std::mutex> zGuard(zRegistry.zLock);
      zRegistry.mapOwner.emplace(pzRecord, this);
    }
    // A failed store leaves the slot empty, so the next access tries again.
    if (pfThreadSlotSet(&m_zSlot, pzRecord) != 0) {
      st_FreeRecord(pzRecord);
      return nullptr;
    }
    return pzRecord;
  }

 private:
  PfThreadSlot m_zSlot;
};

class NhSingleThreadingImpl final : public NhThreadPrivateStorageImpl {
 public:
  ~NhSingleThreadingImpl() override { nhFreeThreadLocalBuffers(&m_zRecord); }

  void Initialize() override {
    nhSetThreadPrivate(nullptr, &m_zRecord);
    nhFreeThreadLocalBuffers(&m_zRecord);
    m_zRecord.iOwnerThreadId = pfGetCurrentThreadId();
  }

  void Finalize() override { nhFreeThreadLocalBuffers(&m_zRecord); }

  NhThreadPrivate* GetThreadPrivate() override { return &m_zRecord; }

 private:
  NhThreadPrivate m_zRecord{};
};

// Keeps the compiler from destroying the storage object: see Instance().
union StorageHolder {
  constexpr StorageHolder() noexcept : zStorage() {}
  ~StorageHolder() {}
  NhThreadPrivateStorage zStorage;
};

constinit StorageHolder g_zStorageHolder;

}  // namespace nh_ThreadPrivateStorage_cpp

std::unique_ptr<NhThreadPrivateStorageImpl> nhNewMultiThreadingImpl() {
  return std::unique_ptr<NhThreadPrivateStorageImpl>(
      new (std::nothrow) nh_ThreadPrivateStorage_cpp::NhMultiThreadingImpl());
}

std::unique_ptr<NhThreadPrivateStorageImpl> nhNewSingleThreadingImpl() {
  return std::unique_ptr<NhThreadPrivateStorageImpl>(
      new (std::nothrow) nh_ThreadPrivateStorage_cpp::NhSingleThreadingImpl());
}

void NhThreadPrivateStorage::SetImpl(std::unique_ptr<NhThreadPrivateStorageImpl> pzImpl) {
  Reset();
  m_pzImpl = std::move(pzImpl);
}

void NhThreadPrivateStorage::Reset() {
  // Detached first, so that an access while it finalises finds no records.
  const std::unique_ptr<NhThreadPrivateStorageImpl> pzImpl = std::move(m_pzImpl);
  if (pzImpl != nullptr) pzImpl->Finalize();
}

NhThreadPrivate* NhThreadPrivateStorage::GetThreadPrivate() const {
  return m_pzImpl != nullptr ? m_pzImpl->GetThreadPrivate() : nullptr;
}

NhThreadPrivateStorage& NhThreadPrivateStorage::Instance() {
  return nh_ThreadPrivateStorage_cpp::g_zStorageHolder.zStorage;
}
