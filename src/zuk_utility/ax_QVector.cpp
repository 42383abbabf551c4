// The kernel's growable vector of fixed-size elements.
#include "zuk_utility/ax_QVector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_QVector_cpp {
constexpr const char* kSrc = "src/zuk_utility/ax_QVector";
// Elements of the first block: small vectors are the common case, and growth
// doubles from here.
constexpr uint64_t kFirstBlock = 128;

int Fail(const char* name, int code, const char* message, int line) {
  ax_ReportError(name, code, message, kSrc, line);
  return code;
}

unsigned char* Bytes(const QVector* v) { return static_cast<unsigned char*>(v->pStorage); }
unsigned char* Slot(const QVector* v, uint64_t i) { return Bytes(v) + i * v->nElementSize; }

// A record whose storage was handed out keeps its count, but holds nothing.
uint64_t st_Held(const QVector* v) { return v->pStorage == nullptr ? 0 : v->nCount; }

bool st_InRange(const QVector* v, int32_t lIndex) {
  return lIndex >= 0 && static_cast<uint64_t>(lIndex) < st_Held(v);
}

bool st_Equal(const QVector* v, const void* pInVector, const void* pSearched, QVectorCompareFunc fp) {
  if (fp != nullptr) return fp(pInVector, pSearched) == 0;
  return std::memcmp(pInVector, pSearched, v->nElementSize) == 0;
}

// Index of the first element equal to *pElement, or -1.
int64_t st_IndexOf(const QVector* v, const void* pElement, QVectorCompareFunc fp) {
  const uint64_t n = st_Held(v);
  for (uint64_t i = 0; i < n; ++i)
    if (st_Equal(v, Slot(v, i), pElement, fp)) return static_cast<int64_t>(i);
  return -1;
}

// Puts a copy of *pElement at lIndex (0..count), growing the storage as needed.
// On a new block, the element is copied before the old block is freed, so an
// element taken from the vector itself stays readable. Returns 0, or 1 when the
// first block and 2 when a larger block could not be had (vector unchanged).
int st_InsertGrowing(QVector* v, uint64_t lIndex, const void* pElement) {
  const uint64_t nSize = v->nElementSize;
  const uint64_t n = st_Held(v);
  if (v->pStorage != nullptr && n < v->nCapacity) {
    unsigned char* pAt = Slot(v, lIndex);
    const unsigned char* pFrom = static_cast<const unsigned char*>(pElement);
    // An element that lies in the part being moved up moves with it.
    if (pFrom >= pAt && pFrom < Slot(v, n)) pFrom += nSize;
    std::memmove(pAt + nSize, pAt, (n - lIndex) * nSize);
    std::memmove(pAt, pFrom, nSize);
    v->nCount = n + 1;
    return 0;
  }
  const bool bFirst = v->pStorage == nullptr;
  // A wrapped empty array has capacity 0: it starts like a fresh vector.
  const uint64_t nNewCap = bFirst || v->nCapacity == 0 ? std::max(v->nCapacity, kFirstBlock)
                                                       : 2 * v->nCapacity;
  unsigned char* pNew = nullptr;
  if (ax_calloc(nNewCap, nSize, &pNew) != 0 || pNew == nullptr) return bFirst ? 1 : 2;
  if (!bFirst) {
    std::memcpy(pNew, Bytes(v), lIndex * nSize);
    std::memcpy(pNew + (lIndex + 1) * nSize, Slot(v, lIndex), (n - lIndex) * nSize);
  }
  std::memcpy(pNew + lIndex * nSize, pElement, nSize);
  void* pOld = v->pStorage;
  ax_free(&pOld);
  v->pStorage = pNew;
  v->nCapacity = nNewCap;
  v->nCount = n + 1;
  return 0;
}

void st_RemoveAt(QVector* v, uint64_t i) {
  const uint64_t nSize = v->nElementSize;
  std::memmove(Slot(v, i), Slot(v, i + 1), (v->nCount - i - 1) * nSize);
  --v->nCount;
}

int st_CompareInt32(const void* a, const void* b) {
  int32_t x = 0;
  int32_t y = 0;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  return x < y ? -1 : (x == y ? 0 : 1);
}

// A total order, not-a-number last: a comparison that calls both (1, NaN) and
// (NaN, 1) "greater" is no order, and the sort may then leave finite values
// out of order around a NaN.
int st_CompareDouble(const void* a, const void* b) {
  double x = 0;
  double y = 0;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  const bool bNanX = std::isnan(x);
  const bool bNanY = std::isnan(y);
  if (bNanX || bNanY) return bNanX == bNanY ? 0 : (bNanX ? 1 : -1);
  return x < y ? -1 : (x == y ? 0 : 1);
}
}  // namespace ax_QVector_cpp

int ax_QVectorNew(QVector** ppVector, int32_t lElementSize) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorNew";
  if (ppVector == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  *ppVector = nullptr;
  QVector* pNew = nullptr;
  if (ax_calloc(1, sizeof(QVector), &pNew) != 0 || pNew == nullptr)
    return Fail(kName, 20, "ax_calloc", __LINE__);
  pNew->nElementSize = static_cast<uint64_t>(static_cast<int64_t>(lElementSize));
  *ppVector = pNew;
  return 0;
}

int ax_QVectorDelete(QVector** ppVector) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorDelete";
  if (ppVector == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  QVector* v = *ppVector;
  if (v == nullptr || v->bProtect != 0) return 0;
  if (ax_free(&v->pStorage) != 0) return Fail(kName, 30, "ax_free", __LINE__);
  if (ax_free(ppVector) != 0) return Fail(kName, 40, "ax_free", __LINE__);
  return 0;
}

int ax_QVectorPushBack(QVector* pVector, const void* pElement) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorPushBack";
  if (pVector == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  if (pElement == nullptr) return Fail(kName, 20, "NULL", __LINE__);
  switch (st_InsertGrowing(pVector, st_Held(pVector), pElement)) {
    case 0: return 0;
    case 1: return Fail(kName, 25, "ax_calloc", __LINE__);
    default: return Fail(kName, 30, "ax_calloc", __LINE__);
  }
}

int ax_QVectorPushBackArray(QVector* pVector, int32_t lNum, const void* pArray) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorPushBackArray";
  if (lNum <= 0) return 0;
  const unsigned char* pBytes = static_cast<const unsigned char*>(pArray);
  for (int32_t i = 0; i < lNum; ++i) {
    const void* pElement = pVector != nullptr && pBytes != nullptr ? pBytes + i * pVector->nElementSize : nullptr;
    if (ax_QVectorPushBack(pVector, pElement) != 0) return Fail(kName, 10, "ax_QVectorPushBack", __LINE__);
  }
  return 0;
}

int ax_QVectorPushBackNoOverlap(QVector* pVector, const void* pElement, QVectorCompareFunc fpCompare) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorPushBackNoOverlap";
  void* pFound = nullptr;
  if (ax_QVectorFind(pVector, pElement, fpCompare, &pFound) != 0)
    return Fail(kName, 10, "ax_QVectorFind", __LINE__);
  if (pFound != nullptr) return 0;
  if (ax_QVectorPushBack(pVector, pElement) != 0) return Fail(kName, 20, "ax_QVectorPushBack", __LINE__);
  return 0;
}

int ax_QVectorPushBackArrayNoOverlap(QVector* pVector, int32_t lNum, const void* pArray,
                                     QVectorCompareFunc fpCompare) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorPushBackArrayNoOverlap";
  if (lNum <= 0) return 0;
  const unsigned char* pBytes = static_cast<const unsigned char*>(pArray);
  for (int32_t i = 0; i < lNum; ++i) {
    const void* pElement = pVector != nullptr && pBytes != nullptr ? pBytes + i * pVector->nElementSize : nullptr;
    if (ax_QVectorPushBackNoOverlap(pVector, pElement, fpCompare) != 0)
      return Fail(kName, 10, "ax_QVectorPushBackNoOverlap", __LINE__);
  }
  return 0;
}

int ax_QVectorInsertAt(QVector* pVector, int32_t lIndex, const void* pElement) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorInsertAt";
  if (pVector == nullptr || pElement == nullptr) return Fail(kName, 20, "NULL", __LINE__);
  if (lIndex < 0 || static_cast<uint64_t>(lIndex) > st_Held(pVector))
    return Fail(kName, 30, "over bound", __LINE__);
  switch (st_InsertGrowing(pVector, static_cast<uint64_t>(lIndex), pElement)) {
    case 0: return 0;
    case 1: return Fail(kName, 40, "ax_calloc", __LINE__);
    default: return Fail(kName, 60, "ax_calloc", __LINE__);
  }
}

int ax_QVectorAt(const QVector* pVector, int32_t lIndex, void** ppElement) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorAt";
  if (pVector == nullptr || ppElement == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  if (!st_InRange(pVector, lIndex)) return Fail(kName, 20, "over bound", __LINE__);
  *ppElement = Slot(pVector, static_cast<uint64_t>(lIndex));
  return 0;
}

int ax_QVectorGet(const QVector* pVector, int32_t lIndex, void* pDestination) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorGet";
  if (pVector == nullptr || pDestination == nullptr) return Fail(kName, 20, "NULL", __LINE__);
  if (!st_InRange(pVector, lIndex)) return Fail(kName, 30, "out of bound", __LINE__);
  std::memmove(pDestination, Slot(pVector, static_cast<uint64_t>(lIndex)), pVector->nElementSize);
  return 0;
}

int ax_QVectorReplace(QVector* pVector, int32_t lIndex, const void* pElement) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorReplace";
  if (pVector == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  if (pElement == nullptr) return Fail(kName, 20, "NULL", __LINE__);
  if (!st_InRange(pVector, lIndex)) return Fail(kName, 30, "ax_QVectorReplace", __LINE__);
  std::memmove(Slot(pVector, static_cast<uint64_t>(lIndex)), pElement, pVector->nElementSize);
  return 0;
}

int ax_QVectorFront(const QVector* pVector, void** ppElement) {
  using namespace ax_QVector_cpp;
  if (pVector == nullptr || ppElement == nullptr) return Fail("ax_QVectorFront", 20, "NULL", __LINE__);
  *ppElement = pVector->pStorage;
  return 0;
}

int ax_QVectorBack(const QVector* pVector, void** ppElement) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorBack";
  if (pVector == nullptr || ppElement == nullptr) return Fail(kName, 20, "NULL", __LINE__);
  const uint64_t n = st_Held(pVector);
  if (n == 0) return Fail(kName, 40, "vector empty", __LINE__);
  *ppElement = Slot(pVector, n - 1);
  return 0;
}

int ax_QVectorSize(const QVector* pVector, int32_t* plCount) {
  using namespace ax_QVector_cpp;
  if (plCount == nullptr) return Fail("ax_QVectorSize", 20, "NULL", __LINE__);
  *plCount = ax_QVectorSizeOrZero(pVector);
  return 0;
}

int ax_QVectorEmpty(const QVector* pVector, int32_t* pbEmpty) {
  using namespace ax_QVector_cpp;
  if (pVector == nullptr || pbEmpty == nullptr) return Fail("ax_QVectorEmpty", 10, "NULL", __LINE__);
  *pbEmpty = 0;
  if (st_Held(pVector) == 0) *pbEmpty = 1;
  return 0;
}

int ax_QVectorClear(QVector* pVector) {
  using namespace ax_QVector_cpp;
  if (pVector == nullptr) return Fail("ax_QVectorClear", 10, "NULL", __LINE__);
  pVector->nCount = 0;
  return 0;
}

int ax_QVectorReserve(QVector* pVector, int32_t lNum) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorReserve";
  if (pVector == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  if (lNum <= 0 || static_cast<uint64_t>(lNum) <= pVector->nCapacity) return 0;
  const uint64_t nNewCap = static_cast<uint64_t>(lNum);
  if (pVector->pStorage == nullptr) {
    pVector->nCapacity = nNewCap;
    return 0;
  }
  // Growth trusts the capacity to be the storage's size: raising one means the other.
  unsigned char* pNew = nullptr;
  if (ax_calloc(nNewCap, pVector->nElementSize, &pNew) != 0 || pNew == nullptr)
    return Fail(kName, 20, "ax_calloc", __LINE__);
  std::memcpy(pNew, pVector->pStorage, pVector->nCount * pVector->nElementSize);
  ax_free(&pVector->pStorage);
  pVector->pStorage = pNew;
  pVector->nCapacity = nNewCap;
  return 0;
}

int ax_QVectorFind(const QVector* pVector, const void* pElement, QVectorCompareFunc fpCompare,
                   void** ppFound) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorFind";
  if (ppFound == nullptr) return Fail(kName, 5, "NULL", __LINE__);
  *ppFound = nullptr;
  if (pVector == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  if (pElement == nullptr) return Fail(kName, 20, "NULL", __LINE__);
  const int64_t i = st_IndexOf(pVector, pElement, fpCompare);
  if (i >= 0) *ppFound = Slot(pVector, static_cast<uint64_t>(i));
  return 0;
}

int ax_QVectorFindIdx(const QVector* pVector, const void* pElement, QVectorCompareFunc fpCompare,
                      int32_t* plIndex) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorFindIdx";
  if (plIndex == nullptr) return Fail(kName, 11, "NULL", __LINE__);
  *plIndex = -1;
  if (pVector == nullptr) return Fail(kName, 21, "NULL", __LINE__);
  if (pElement == nullptr) return Fail(kName, 31, "NULL", __LINE__);
  *plIndex = static_cast<int32_t>(st_IndexOf(pVector, pElement, fpCompare));
  return 0;
}

int ax_QVectorErase(QVector* pVector, const void* pElement, QVectorCompareFunc fpCompare) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorErase";
  if (pVector == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  if (pElement == nullptr) return 0;
  int32_t lIndex = -1;
  if (ax_QVectorFindIdx(pVector, pElement, fpCompare, &lIndex) != 0) {
    ax_ReportError(kName, 0, "ax_QVectorFind", kSrc, __LINE__);
    return 0;
  }
  if (lIndex >= 0) st_RemoveAt(pVector, static_cast<uint64_t>(lIndex));
  return 0;
}

int ax_QVectorEraseAt(QVector* pVector, int32_t lIndex) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorEraseAt";
  if (pVector == nullptr) return Fail(kName, 20, "NULL", __LINE__);
  if (!st_InRange(pVector, lIndex)) return Fail(kName, 30, "over bound", __LINE__);
  st_RemoveAt(pVector, static_cast<uint64_t>(lIndex));
  return 0;
}

int ax_QVectorSubtract(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorSubtract";
  if (pVector == nullptr || pOther == nullptr) return 0;
  if (pVector->nElementSize != pOther->nElementSize) return Fail(kName, 10, "ax_QVectorSubtract", __LINE__);
  for (uint64_t i = 0; i < st_Held(pOther); ++i) ax_QVectorErase(pVector, Slot(pOther, i), fpCompare);
  return 0;
}

int ax_QVectorAND(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorAND";
  if (pVector == nullptr) return 0;
  uint64_t i = 0;
  while (i < st_Held(pVector)) {
    void* pFound = nullptr;
    if (ax_QVectorFind(pOther, Slot(pVector, i), fpCompare, &pFound) != 0)
      return Fail(kName, 20, "ax_QVectorFind", __LINE__);
    if (pFound != nullptr) {
      ++i;
      continue;
    }
    if (ax_QVectorEraseAt(pVector, static_cast<int32_t>(i)) != 0)
      return Fail(kName, 40, "ax_QVectorEraseAt", __LINE__);
  }
  return 0;
}

int ax_QVectorEqual(const QVector* pA, const QVector* pB, QVectorCompareFunc fpCompare, int32_t* pbEqual) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorEqual";
  if (pA == nullptr || pB == nullptr || pbEqual == nullptr) return Fail(kName, 20, "NULL", __LINE__);
  *pbEqual = 1;
  if (st_Held(pA) != st_Held(pB) || pA->nElementSize != pB->nElementSize) {
    *pbEqual = 0;
    return 0;
  }
  for (uint64_t i = 0; i < st_Held(pA); ++i) {
    void* pFound = nullptr;
    if (ax_QVectorFind(pB, Slot(pA, i), fpCompare, &pFound) != 0)
      return Fail(kName, 40, "ax_QVectorFind", __LINE__);
    if (pFound == nullptr) {
      *pbEqual = 0;
      return 0;
    }
  }
  return 0;
}

int ax_QVectorMerge(QVector* pDestination, const QVector* pSource) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorMerge";
  if (pDestination == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  if (pSource == nullptr) return 0;
  // Counted once: merging a vector into itself must not chase its own growth.
  const uint64_t n = st_Held(pSource);
  for (uint64_t i = 0; i < n; ++i)
    if (ax_QVectorPushBack(pDestination, Slot(pSource, i)) != 0)
      return Fail(kName, 30, "ax_QVectorPushBack", __LINE__);
  return 0;
}

int ax_QVectorMergeNoOverlap(QVector* pDestination, const QVector* pSource, QVectorCompareFunc fpCompare) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorMergeNoOverlap";
  if (pDestination == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  if (pSource == nullptr) return 0;
  const uint64_t n = st_Held(pSource);
  for (uint64_t i = 0; i < n; ++i)
    if (ax_QVectorPushBackNoOverlap(pDestination, Slot(pSource, i), fpCompare) != 0)
      return Fail(kName, 30, "ax_QVectorPushBackNoOverlap", __LINE__);
  return 0;
}

int ax_QVectorCopy(QVector* pDestination, const QVector* pSource) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorCopy";
  if (pDestination != nullptr && pDestination == pSource) return 0;  // clearing would lose it
  if (ax_QVectorClear(pDestination) != 0) return Fail(kName, 10, "ax_QVectorClear", __LINE__);
  if (ax_QVectorMerge(pDestination, pSource) != 0) return Fail(kName, 20, "ax_QVectorMerge", __LINE__);
  return 0;
}

int ax_QVectorReverse(QVector* pVector, int32_t lStart, int32_t lNum) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorReverse";
  if (pVector == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  const int64_t n = static_cast<int64_t>(st_Held(pVector));
  if (lStart < 0 || lStart > n) return Fail(kName, 20, "Out of bound", __LINE__);
  const int64_t nNum = lNum < 0 ? n - lStart : lNum;
  if (lStart + nNum > n) return Fail(kName, 30, "too many elements", __LINE__);
  const uint64_t nSize = pVector->nElementSize;
  void* pScratch = std::malloc(nSize == 0 ? 1 : nSize);
  if (pScratch == nullptr) return 0;
  const int64_t nEnd = lStart + nNum;
  const int64_t nMiddle = (lStart + nEnd) / 2;
  for (int64_t k = 0; lStart + k < nMiddle; ++k) {
    unsigned char* pLow = Slot(pVector, static_cast<uint64_t>(lStart + k));
    unsigned char* pHigh = Slot(pVector, static_cast<uint64_t>(nEnd - 1 - k));
    std::memcpy(pScratch, pLow, nSize);
    std::memcpy(pLow, pHigh, nSize);
    std::memcpy(pHigh, pScratch, nSize);
  }
  std::free(pScratch);
  return 0;
}

int ax_QVectorSort(QVector* pVector, QVectorCompareFunc fpCompare) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorSort";
  if (pVector == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  const uint64_t n = st_Held(pVector);
  if (n <= 1) return 0;
  QVectorCompareFunc fp = fpCompare;
  if (fp == nullptr && pVector->nElementSize == 4) fp = st_CompareInt32;
  if (fp == nullptr && pVector->nElementSize == 8) fp = st_CompareDouble;
  if (fp == nullptr) return Fail(kName, 20, "Uusupported basic type", __LINE__);
  std::qsort(pVector->pStorage, n, pVector->nElementSize, fp);
  return 0;
}

int ax_QVectorDoForAll(QVector* pVector, QVectorElementFunc fpCallBack, int32_t bStop, void* pUserData) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorDoForAll";
  if (pVector == nullptr) return Fail(kName, 5, "NULL", __LINE__);
  if (st_Held(pVector) == 0) return 0;
  if (fpCallBack == nullptr) return 10;
  for (uint64_t i = 0; i < st_Held(pVector); ++i) {
    const int r = fpCallBack(static_cast<int32_t>(i), Slot(pVector, i), pUserData);
    if (r == 0) continue;
    ax_ReportError(kName, r, "fpCallBack", kSrc, __LINE__);
    if (bStop != 0) return r;
    ax_ReportCalleeError(kName, r, "fpCallBack", kSrc, __LINE__);
  }
  return 0;
}

int ax_QVectorUnwrap(QVector* pVector, int32_t* plCount, void** ppArray) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorUnwrap";
  if (plCount == nullptr || ppArray == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  *plCount = 0;
  *ppArray = nullptr;
  if (pVector == nullptr) return 0;
  if (ax_QVectorSize(pVector, plCount) != 0) return Fail(kName, 20, "ax_QVectorSize", __LINE__);
  if (*plCount <= 0) return 0;
  if (ax_QVectorAt(pVector, 0, ppArray) != 0) return Fail(kName, 40, "ax_QVectorAt", __LINE__);
  pVector->pStorage = nullptr;
  return 0;
}

int ax_QVectorBuffer(QVector* pVector, void** ppArray) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorBuffer";
  void* pFirst = nullptr;
  if (ax_QVectorAt(pVector, 0, &pFirst) != 0 || ppArray == nullptr)
    return Fail(kName, 10, "ax_QVectorAt", __LINE__);
  *ppArray = pFirst;
  pVector->pStorage = nullptr;
  return 0;
}

int ax_QVectorWrap(QVector* pRecord, int32_t lElementSize, int32_t lNum, void* pArray) {
  using namespace ax_QVector_cpp;
  constexpr const char* kName = "ax_QVectorWrap";
  if (pRecord == nullptr) return Fail(kName, 10, "NULL", __LINE__);
  if (lNum < 0) return Fail(kName, 20, "lNum < 0", __LINE__);
  pRecord->pStorage = pArray;
  pRecord->nElementSize = static_cast<uint64_t>(static_cast<int64_t>(lElementSize));
  pRecord->nCount = static_cast<uint64_t>(lNum);
  pRecord->nCapacity = static_cast<uint64_t>(lNum);
  return 0;
}

int ax_QVectorProtect(QVector* pVector) {
  using namespace ax_QVector_cpp;
  if (pVector == nullptr) return Fail("ax_QVectorProtect", 20, "NULL", __LINE__);
  pVector->bProtect = 1;
  return 0;
}

int ax_QVectorUnprotect(QVector* pVector) {
  using namespace ax_QVector_cpp;
  if (pVector == nullptr) return Fail("ax_QVectorUnprotect", 20, "NULL", __LINE__);
  pVector->bProtect = 0;
  return 0;
}

void* ax_QVectorLookup(const QVector* pVector, const void* pElement) {
  using namespace ax_QVector_cpp;
  if (pVector == nullptr || pElement == nullptr) return nullptr;
  const int64_t i = st_IndexOf(pVector, pElement, nullptr);
  return i < 0 ? nullptr : Slot(pVector, static_cast<uint64_t>(i));
}
