// Reference counting and self-deletion of counted objects.
#include "kfc_utility/KxuRefCountPointeeBase.h"

#include <cassert>

#include "kfc_utility/KxuException.h"

namespace KxuRefCountPointeeBase_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuRefCountPointeeBase";
}  // namespace KxuRefCountPointeeBase_cpp

namespace kfc {

KxuRefCountPointeeBase::~KxuRefCountPointeeBase() noexcept(false) = default;

void KxuRefCountPointeeBase::AddReference(KxuRefCountPointeeBase* pPointee) {
  if (pPointee == nullptr) return;
  pPointee->m_iRefCount.fetch_add(1, std::memory_order_relaxed);
}

void KxuRefCountPointeeBase::ReleaseReference(KxuRefCountPointeeBase* pPointee) {
  if (pPointee == nullptr) return;
  const int64_t previous = pPointee->m_iRefCount.fetch_sub(1, std::memory_order_acq_rel);
  assert(previous > 0 && "reference released more often than taken");
  if (previous != 1) return;
  pPointee->m_iRefCount.store(1, std::memory_order_relaxed);
  DeleteSelf(pPointee);
}

void KxuRefCountPointeeBase::DeleteSelf(KxuRefCountPointeeBase* pPointee) noexcept {
  using namespace KxuRefCountPointeeBase_cpp;
  constexpr const char* kName = "KxuRefCountPointeeBase::DeleteSelf";
  if (pPointee == nullptr) return;
  try {
    delete pPointee;
  }
  KXU_CATCH_LOG_FLUSH(kName, kSrc, "")
}

}  // namespace kfc
