// Scope-bound owner of a growable vector whose elements are T: created with the
// holder, deleted when it goes out of scope (a protected vector survives).
#pragma once

#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_QVector.h"

namespace KutAutoQVectorPtr_h {
constexpr const char* kSrc = "src/zuk_support/KutAutoQVectorPtr";
}  // namespace KutAutoQVectorPtr_h

template <class T>
class KutAutoQVectorPtr {
 public:
  /// Throws KxuRuntimeErrorWithMsg "ax_QVectorNew" when the vector cannot be made.
  KutAutoQVectorPtr() {
    using KutAutoQVectorPtr_h::kSrc;
    try {
      if (ax_QVectorNew(&m_pVector, static_cast<int32_t>(sizeof(T))) != 0)
        throw kfc::KxuRuntimeErrorWithMsg("ax_QVectorNew", kSrc, __LINE__);
    }
    KXU_CATCH_RETHROW("KutAutoQVectorPtr::KutAutoQVectorPtr", kSrc)
  }
  /// Never throws: a failed delete is only reported.
  ~KutAutoQVectorPtr() {
    const int iStatus = ax_QVectorDelete(&m_pVector);
    if (iStatus != 0)
      ax_ReportCalleeError("KutAutoQVectorPtr::~KutAutoQVectorPtr", iStatus, "ax_QVectorDelete",
                           KutAutoQVectorPtr_h::kSrc, __LINE__);
  }
  KutAutoQVectorPtr(const KutAutoQVectorPtr&) = delete;
  KutAutoQVectorPtr& operator=(const KutAutoQVectorPtr&) = delete;

  QVector* Get() const { return m_pVector; }
  operator QVector*() const { return m_pVector; }

 private:
  QVector* m_pVector = nullptr;
};
