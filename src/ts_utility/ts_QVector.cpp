// The tessellator's private growable vector.
#include "ts_utility/ts_QVector.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace ts_QVector_cpp {
constexpr const char* kSrc = "src/ts_utility/ts_QVector";
constexpr uint64_t kFirstBlock = 128;

std::atomic<TsErrorReportFunc> s_fpReport{nullptr};

int Fail(const char* name, int code, const char* message, int line) {
  if (const TsErrorReportFunc fp = s_fpReport.load(std::memory_order_acquire); fp != nullptr)
    fp(name, code, message, kSrc, line);
  return code;
}

// The tessellator's zeroed allocation (the contract of ts_calloc, which lives
// above this folder): null for an empty request, refused when the product overflows.
bool st_Calloc(uint64_t nCount, uint64_t nSize, void** ppOut) {
  *ppOut = nullptr;
  if (nCount == 0 || nSize == 0) return false;
  if (nCount > std::numeric_limits<std::size_t>::max() / nSize) return false;
  *ppOut = std::calloc(nCount, nSize);
  return *ppOut != nullptr;
}

uint64_t st_Held(const TsQVector* v) { return v->pStorage == nullptr ? 0 : v->nCount; }
}  // namespace ts_QVector_cpp

TsErrorReportFunc ts_SetErrorReport(TsErrorReportFunc fpReport) {
  return ts_QVector_cpp::s_fpReport.exchange(fpReport, std::memory_order_acq_rel);
}

int ts_QVectorNew(TsQVector** ppVector, int32_t lElementSize) {
  using namespace ts_QVector_cpp;
  constexpr const char* kName = "ts_QVectorNew";
  if (ppVector == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  *ppVector = nullptr;
  void* pNew = nullptr;
  if (!st_Calloc(1, sizeof(TsQVector), &pNew)) return Fail(kName, 20, "ts_calloc", __LINE__);
  TsQVector* v = static_cast<TsQVector*>(pNew);
  v->nElementSize = static_cast<uint64_t>(static_cast<int64_t>(lElementSize));
  *ppVector = v;
  return 0;
}

int ts_QVectorDelete(TsQVector** ppVector) {
  using namespace ts_QVector_cpp;
  if (ppVector == nullptr) return Fail("ts_QVectorDelete", 10, "NULL", __LINE__);
  TsQVector* v = *ppVector;
  if (v == nullptr || v->bProtect != 0) return 0;
  std::free(v->pStorage);
  std::free(v);
  *ppVector = nullptr;
  return 0;
}

int ts_QVectorPushBack(TsQVector* pVector, const void* pElement) {
  using namespace ts_QVector_cpp;
  constexpr const char* kName = "ts_QVectorPushBack";
  if (pVector == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  if (pElement == nullptr) return Fail(kName, 20, "NULL", __LINE__);
  TsQVector* v = pVector;
  const uint64_t nSize = v->nElementSize;
  const uint64_t n = st_Held(v);
  if (v->pStorage == nullptr || n == v->nCapacity) {
    const bool bFirst = v->pStorage == nullptr;
    const uint64_t nNewCap = bFirst || v->nCapacity == 0 ? std::max(v->nCapacity, kFirstBlock)
                                                         : 2 * v->nCapacity;
    void* pNew = nullptr;
    if (!st_Calloc(nNewCap, nSize, &pNew)) return Fail(kName, bFirst ? 25 : 30, "ts_calloc", __LINE__);
    if (!bFirst) std::memcpy(pNew, v->pStorage, n * nSize);
    // The element is copied before the old block goes: it may lie in it.
    std::memcpy(static_cast<unsigned char*>(pNew) + n * nSize, pElement, nSize);
    std::free(v->pStorage);
    v->pStorage = pNew;
    v->nCapacity = nNewCap;
  } else {
    std::memmove(static_cast<unsigned char*>(v->pStorage) + n * nSize, pElement, nSize);
  }
  v->nCount = n + 1;
  return 0;
}

int ts_QVectorAt(const TsQVector* pVector, int32_t lIndex, void** ppElement) {
  using namespace ts_QVector_cpp;
  constexpr const char* kName = "ts_QVectorAt";
  if (pVector == nullptr || ppElement == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  if (lIndex < 0 || static_cast<uint64_t>(lIndex) >= st_Held(pVector))
    return Fail(kName, 20, "over bound", __LINE__);
  *ppElement = static_cast<unsigned char*>(pVector->pStorage) + static_cast<uint64_t>(lIndex) * pVector->nElementSize;
  return 0;
}

int ts_QVectorSize(const TsQVector* pVector, int32_t* plCount) {
  using namespace ts_QVector_cpp;
  if (plCount == nullptr) return Fail("ts_QVectorSize", 20, "NULL", __LINE__);
  *plCount = pVector == nullptr ? 0 : static_cast<int32_t>(st_Held(pVector));
  return 0;
}

int ts_QVectorUnwrap(TsQVector* pVector, int32_t* plCount, void** ppArray) {
  using namespace ts_QVector_cpp;
  constexpr const char* kName = "ts_QVectorUnwrap";
  if (plCount == nullptr || ppArray == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  *plCount = 0;
  *ppArray = nullptr;
  if (pVector == nullptr) return 0;
  if (ts_QVectorSize(pVector, plCount) != 0) return Fail(kName, 20, "ts_QVectorSize", __LINE__);
  if (*plCount <= 0) return 0;
  if (ts_QVectorAt(pVector, 0, ppArray) != 0) return Fail(kName, 40, "ts_QVectorAt", __LINE__);
  pVector->pStorage = nullptr;
  return 0;
}
