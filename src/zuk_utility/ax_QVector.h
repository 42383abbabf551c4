// The kernel's growable vector of fixed-size elements: a plain record worked on
// by free functions that return status codes, with typed forms for doubles,
// pointers and 32-bit integers.
#pragma once

#include <cstdint>

/// The vector record. Record and storage are both blocks from ax_calloc.
struct QVector {
  void* pStorage;         ///< element block; null until the first insertion
  uint64_t nElementSize;  ///< bytes of one element, fixed at creation
  uint64_t nCount;        ///< elements held
  uint64_t nCapacity;     ///< elements the storage holds (may be set before it exists)
  uint8_t bProtect;       ///< while set, Delete does nothing
};

/// 0 when the element in the vector (first) equals the searched one (second);
/// for sorting, negative when the first goes before the second. Where no
/// comparison is given, elements are compared byte for byte.
using QVectorCompareFunc = int (*)(const void* pInVector, const void* pSearched);

/// Called per element by ax_QVectorDoForAll; 0 for success.
using QVectorElementFunc = int (*)(int32_t lIndex, void* pElement, void* pUserData);

// Every operation returns 0 on success; the codes and messages of each failure
// are those of the kernel's vector interface. Reports name the operation.

int ax_QVectorNew(QVector** ppVector, int32_t lElementSize);
/// A null or protected vector: nothing, 0. Clears *ppVector otherwise.
int ax_QVectorDelete(QVector** ppVector);
int ax_QVectorPushBack(QVector* pVector, const void* pElement);
int ax_QVectorPushBackArray(QVector* pVector, int32_t lNum, const void* pArray);
int ax_QVectorPushBackNoOverlap(QVector* pVector, const void* pElement, QVectorCompareFunc fpCompare);
int ax_QVectorPushBackArrayNoOverlap(QVector* pVector, int32_t lNum, const void* pArray,
                                     QVectorCompareFunc fpCompare);
/// lIndex from 0 to the count; anything else is refused with 30 "over bound".
int ax_QVectorInsertAt(QVector* pVector, int32_t lIndex, const void* pElement);
int ax_QVectorAt(const QVector* pVector, int32_t lIndex, void** ppElement);
int ax_QVectorGet(const QVector* pVector, int32_t lIndex, void* pDestination);
int ax_QVectorReplace(QVector* pVector, int32_t lIndex, const void* pElement);
int ax_QVectorFront(const QVector* pVector, void** ppElement);
int ax_QVectorBack(const QVector* pVector, void** ppElement);
/// A null vector counts as 0.
int ax_QVectorSize(const QVector* pVector, int32_t* plCount);
int ax_QVectorEmpty(const QVector* pVector, int32_t* pbEmpty);
int ax_QVectorClear(QVector* pVector);
/// Raises the capacity to at least lNum; a vector that already has storage gets
/// storage of that size at once (20 "ax_calloc" when it cannot be had).
int ax_QVectorReserve(QVector* pVector, int32_t lNum);
int ax_QVectorFind(const QVector* pVector, const void* pElement, QVectorCompareFunc fpCompare,
                   void** ppFound);
int ax_QVectorFindIdx(const QVector* pVector, const void* pElement, QVectorCompareFunc fpCompare,
                      int32_t* plIndex);
int ax_QVectorErase(QVector* pVector, const void* pElement, QVectorCompareFunc fpCompare);
/// lIndex below the count; anything else is refused with 30 "over bound".
int ax_QVectorEraseAt(QVector* pVector, int32_t lIndex);
int ax_QVectorSubtract(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare);
int ax_QVectorAND(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare);
int ax_QVectorEqual(const QVector* pA, const QVector* pB, QVectorCompareFunc fpCompare,
                    int32_t* pbEqual);
int ax_QVectorMerge(QVector* pDestination, const QVector* pSource);
int ax_QVectorMergeNoOverlap(QVector* pDestination, const QVector* pSource,
                             QVectorCompareFunc fpCompare);
/// Copying a vector onto itself leaves it as it is.
int ax_QVectorCopy(QVector* pDestination, const QVector* pSource);
/// lNum < 0 reverses up to the end.
int ax_QVectorReverse(QVector* pVector, int32_t lStart, int32_t lNum);
/// Not stable. Without a comparison: 4-byte elements as int32_t ascending, 8-byte
/// as doubles ascending with every not-a-number last.
int ax_QVectorSort(QVector* pVector, QVectorCompareFunc fpCompare);
int ax_QVectorDoForAll(QVector* pVector, QVectorElementFunc fpCallBack, int32_t bStop, void* pUserData);
/// Hands the storage to the caller (free it with ax_free); the record then owns
/// none and holds no elements, and is only deleted.
int ax_QVectorUnwrap(QVector* pVector, int32_t* plCount, void** ppArray);
int ax_QVectorBuffer(QVector* pVector, void** ppArray);
/// pArray (a block from ax_calloc, or null for none) becomes the storage of
/// lNum elements. A negative lNum is refused with 20 "lNum < 0".
int ax_QVectorWrap(QVector* pRecord, int32_t lElementSize, int32_t lNum, void* pArray);
int ax_QVectorProtect(QVector* pVector);
int ax_QVectorUnprotect(QVector* pVector);
/// Address of the first element whose bytes equal *pElement, or null.
void* ax_QVectorLookup(const QVector* pVector, const void* pElement);

/// The count, 0 for a null vector; no report.
inline int32_t ax_QVectorSizeOrZero(const QVector* pVector) {
  return pVector == nullptr || pVector->pStorage == nullptr ? 0 : static_cast<int32_t>(pVector->nCount);
}

/// Address of element lIndex, unchecked: for loops that already hold the count.
inline void* ax_QVectorItem(const QVector* pVector, int32_t lIndex) {
  return static_cast<unsigned char*>(pVector->pStorage) +
         static_cast<uint64_t>(lIndex) * pVector->nElementSize;
}
