// The process's storage object and the two ways of keeping per-thread records.
#include "geometry_core/nh_ThreadPrivateStorage.h"

#include <new>

#include "platform/pf_Thread.h"

namespace nh_ThreadPrivateStorage_cpp {

// Runs when a thread ends and when the slot is freed.
void st_FreeRecord(void* pValue) {
  NhThreadPrivate* pzRecord = static_cast<NhThreadPrivate*>(pValue);
  nhFreeThreadPrivate(&pzRecord);
}

class NhMultiThreadingImpl final : public NhThreadPrivateStorageImpl {
 public:
  ~NhMultiThreadingImpl() override { pfThreadSlotFree(&m_zSlot); }

  void Initialize() override {
    if (m_zSlot.bAllocated == 0) pfThreadSlotAlloc(st_FreeRecord, &m_zSlot);
  }

  // The main thread's record would otherwise outlive the slot: POSIX runs no
  // destructor for the thread that calls exit().
  void Finalize() override { pfThreadSlotFree(&m_zSlot); }

  NhThreadPrivate* GetThreadPrivate() override {
    if (void* const pValue = pfThreadSlotGet(&m_zSlot); pValue != nullptr)
      return static_cast<NhThreadPrivate*>(pValue);
    NhThreadPrivate* pzRecord = nhDupThreadPrivate(nullptr);
    // A failed allocation stores null as well, so the next access tries again.
    if (pfThreadSlotSet(&m_zSlot, pzRecord) != 0) nhFreeThreadPrivate(&pzRecord);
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
