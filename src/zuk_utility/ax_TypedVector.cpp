// Typed forms of the kernel's growable vector.
#include "zuk_utility/ax_TypedVector.h"

#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_TypedVector_cpp {
constexpr const char* kSrc = "src/zuk_utility/ax_TypedVector";

template <class T>
int st_PushBack(QVector* pVector, T value) {
  if (pVector == nullptr) {
    ax_ReportError("ax_QVectorPushBack", 20, "NULL", kSrc, __LINE__);
    return 20;
  }
  return ax_QVectorPushBack(pVector, &value);
}

template <class T>
T* st_Lookup(const QVector* pVector, T value) {
  const int32_t n = ax_QVectorSizeOrZero(pVector);
  for (int32_t i = 0; i < n; ++i) {
    T* pAt = static_cast<T*>(ax_QVectorItem(pVector, i));
    if (*pAt == value) return pAt;  // exact: the stored value itself is sought
  }
  return nullptr;
}
}  // namespace ax_TypedVector_cpp

// The double vector.
namespace ax_TypedVector_cpp {
constexpr int32_t kDSize = sizeof(double);
}  // namespace ax_TypedVector_cpp

int ax_DVectorNew(QVector** ppVector) { return ax_QVectorNew(ppVector, ax_TypedVector_cpp::kDSize); }
int ax_DVectorDelete(QVector** ppVector) { return ax_QVectorDelete(ppVector); }
int ax_DVectorPushBack(QVector* pVector, double value) {
  return ax_TypedVector_cpp::st_PushBack<double>(pVector, value);
}
int ax_DVectorPushBackArray(QVector* pVector, int32_t lNum, const double* pArray) {
  return ax_QVectorPushBackArray(pVector, lNum, pArray);
}
int ax_DVectorPushBackNoOverlap(QVector* pVector, double value, QVectorCompareFunc fpCompare) {
  return ax_QVectorPushBackNoOverlap(pVector, &value, fpCompare);
}
int ax_DVectorPushBackArrayNoOverlap(QVector* pVector, int32_t lNum, const double* pArray,
                                     QVectorCompareFunc fpCompare) {
  return ax_QVectorPushBackArrayNoOverlap(pVector, lNum, pArray, fpCompare);
}
int ax_DVectorInsertAt(QVector* pVector, int32_t lIndex, double value) {
  return ax_QVectorInsertAt(pVector, lIndex, &value);
}
int ax_DVectorAt(const QVector* pVector, int32_t lIndex, double** ppElement) {
  return ax_QVectorAt(pVector, lIndex, reinterpret_cast<void**>(ppElement));
}
int ax_DVectorGet(const QVector* pVector, int32_t lIndex, double* pDestination) {
  return ax_QVectorGet(pVector, lIndex, pDestination);
}
int ax_DVectorReplace(QVector* pVector, int32_t lIndex, double value) {
  return ax_QVectorReplace(pVector, lIndex, &value);
}
int ax_DVectorFront(const QVector* pVector, double** ppElement) {
  return ax_QVectorFront(pVector, reinterpret_cast<void**>(ppElement));
}
int ax_DVectorBack(const QVector* pVector, double** ppElement) {
  return ax_QVectorBack(pVector, reinterpret_cast<void**>(ppElement));
}
int ax_DVectorSize(const QVector* pVector, int32_t* plCount) { return ax_QVectorSize(pVector, plCount); }
int ax_DVectorEmpty(const QVector* pVector, int32_t* pbEmpty) { return ax_QVectorEmpty(pVector, pbEmpty); }
int ax_DVectorClear(QVector* pVector) { return ax_QVectorClear(pVector); }
int ax_DVectorReserve(QVector* pVector, int32_t lNum) { return ax_QVectorReserve(pVector, lNum); }
int ax_DVectorFind(const QVector* pVector, double value, QVectorCompareFunc fpCompare, double** ppFound) {
  return ax_QVectorFind(pVector, &value, fpCompare, reinterpret_cast<void**>(ppFound));
}
int ax_DVectorFindIdx(const QVector* pVector, const double* pElement, QVectorCompareFunc fpCompare,
                      int32_t* plIndex) {
  return ax_QVectorFindIdx(pVector, pElement, fpCompare, plIndex);
}
int ax_DVectorErase(QVector* pVector, double value, QVectorCompareFunc fpCompare) {
  return ax_QVectorErase(pVector, &value, fpCompare);
}
int ax_DVectorEraseAt(QVector* pVector, int32_t lIndex) { return ax_QVectorEraseAt(pVector, lIndex); }
int ax_DVectorSubtract(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare) {
  return ax_QVectorSubtract(pVector, pOther, fpCompare);
}
int ax_DVectorAND(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare) {
  return ax_QVectorAND(pVector, pOther, fpCompare);
}
int ax_DVectorEqual(const QVector* pA, const QVector* pB, QVectorCompareFunc fpCompare, int32_t* pbEqual) {
  return ax_QVectorEqual(pA, pB, fpCompare, pbEqual);
}
int ax_DVectorMerge(QVector* pDestination, const QVector* pSource) {
  return ax_QVectorMerge(pDestination, pSource);
}
int ax_DVectorMergeNoOverlap(QVector* pDestination, const QVector* pSource, QVectorCompareFunc fpCompare) {
  return ax_QVectorMergeNoOverlap(pDestination, pSource, fpCompare);
}
int ax_DVectorCopy(QVector* pDestination, const QVector* pSource) {
  return ax_QVectorCopy(pDestination, pSource);
}
int ax_DVectorReverse(QVector* pVector, int32_t lStart, int32_t lNum) {
  return ax_QVectorReverse(pVector, lStart, lNum);
}
int ax_DVectorSort(QVector* pVector, QVectorCompareFunc fpCompare) {
  return ax_QVectorSort(pVector, fpCompare);
}
int ax_DVectorDoForAll(QVector* pVector, QVectorElementFunc fpCallBack, int32_t bStop, void* pUserData) {
  return ax_QVectorDoForAll(pVector, fpCallBack, bStop, pUserData);
}
int ax_DVectorUnwrap(QVector* pVector, int32_t* plCount, double** ppArray) {
  return ax_QVectorUnwrap(pVector, plCount, reinterpret_cast<void**>(ppArray));
}
int ax_DVectorBuffer(QVector* pVector, double** ppArray) {
  return ax_QVectorBuffer(pVector, reinterpret_cast<void**>(ppArray));
}
int ax_DVectorWrap(QVector* pRecord, int32_t lNum, double* pArray) {
  return ax_QVectorWrap(pRecord, ax_TypedVector_cpp::kDSize, lNum, pArray);
}
int ax_DVectorProtect(QVector* pVector) { return ax_QVectorProtect(pVector); }
int ax_DVectorUnprotect(QVector* pVector) { return ax_QVectorUnprotect(pVector); }
double* ax_DVectorLookup(const QVector* pVector, double value) {
  return ax_TypedVector_cpp::st_Lookup<double>(pVector, value);
}

// The pointer vector.
namespace ax_TypedVector_cpp {
constexpr int32_t kPSize = sizeof(void*);
}  // namespace ax_TypedVector_cpp

int ax_PVectorNew(QVector** ppVector) { return ax_QVectorNew(ppVector, ax_TypedVector_cpp::kPSize); }
int ax_PVectorDelete(QVector** ppVector) { return ax_QVectorDelete(ppVector); }
int ax_PVectorPushBack(QVector* pVector, void* value) {
  return ax_TypedVector_cpp::st_PushBack<void*>(pVector, value);
}
int ax_PVectorPushBackArray(QVector* pVector, int32_t lNum, void* const* pArray) {
  return ax_QVectorPushBackArray(pVector, lNum, pArray);
}
int ax_PVectorPushBackNoOverlap(QVector* pVector, void* value, QVectorCompareFunc fpCompare) {
  return ax_QVectorPushBackNoOverlap(pVector, &value, fpCompare);
}
int ax_PVectorPushBackArrayNoOverlap(QVector* pVector, int32_t lNum, void* const* pArray,
                                     QVectorCompareFunc fpCompare) {
  return ax_QVectorPushBackArrayNoOverlap(pVector, lNum, pArray, fpCompare);
}
int ax_PVectorInsertAt(QVector* pVector, int32_t lIndex, void* value) {
  return ax_QVectorInsertAt(pVector, lIndex, &value);
}
int ax_PVectorAt(const QVector* pVector, int32_t lIndex, void*** ppElement) {
  return ax_QVectorAt(pVector, lIndex, reinterpret_cast<void**>(ppElement));
}
int ax_PVectorGet(const QVector* pVector, int32_t lIndex, void** pDestination) {
  return ax_QVectorGet(pVector, lIndex, pDestination);
}
int ax_PVectorReplace(QVector* pVector, int32_t lIndex, void* value) {
  return ax_QVectorReplace(pVector, lIndex, &value);
}
int ax_PVectorFront(const QVector* pVector, void*** ppElement) {
  return ax_QVectorFront(pVector, reinterpret_cast<void**>(ppElement));
}
int ax_PVectorBack(const QVector* pVector, void*** ppElement) {
  return ax_QVectorBack(pVector, reinterpret_cast<void**>(ppElement));
}
int ax_PVectorSize(const QVector* pVector, int32_t* plCount) { return ax_QVectorSize(pVector, plCount); }
int ax_PVectorEmpty(const QVector* pVector, int32_t* pbEmpty) { return ax_QVectorEmpty(pVector, pbEmpty); }
int ax_PVectorClear(QVector* pVector) { return ax_QVectorClear(pVector); }
int ax_PVectorReserve(QVector* pVector, int32_t lNum) { return ax_QVectorReserve(pVector, lNum); }
int ax_PVectorFind(const QVector* pVector, void* value, QVectorCompareFunc fpCompare, void*** ppFound) {
  return ax_QVectorFind(pVector, &value, fpCompare, reinterpret_cast<void**>(ppFound));
}
int ax_PVectorFindIdx(const QVector* pVector, void* const* pElement, QVectorCompareFunc fpCompare,
                      int32_t* plIndex) {
  return ax_QVectorFindIdx(pVector, pElement, fpCompare, plIndex);
}
int ax_PVectorErase(QVector* pVector, void* value, QVectorCompareFunc fpCompare) {
  return ax_QVectorErase(pVector, &value, fpCompare);
}
int ax_PVectorEraseAt(QVector* pVector, int32_t lIndex) { return ax_QVectorEraseAt(pVector, lIndex); }
int ax_PVectorSubtract(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare) {
  return ax_QVectorSubtract(pVector, pOther, fpCompare);
}
int ax_PVectorAND(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare) {
  return ax_QVectorAND(pVector, pOther, fpCompare);
}
int ax_PVectorEqual(const QVector* pA, const QVector* pB, QVectorCompareFunc fpCompare, int32_t* pbEqual) {
  return ax_QVectorEqual(pA, pB, fpCompare, pbEqual);
}
int ax_PVectorMerge(QVector* pDestination, const QVector* pSource) {
  return ax_QVectorMerge(pDestination, pSource);
}
int ax_PVectorMergeNoOverlap(QVector* pDestination, const QVector* pSource, QVectorCompareFunc fpCompare) {
  return ax_QVectorMergeNoOverlap(pDestination, pSource, fpCompare);
}
int ax_PVectorCopy(QVector* pDestination, const QVector* pSource) {
  return ax_QVectorCopy(pDestination, pSource);
}
int ax_PVectorReverse(QVector* pVector, int32_t lStart, int32_t lNum) {
  return ax_QVectorReverse(pVector, lStart, lNum);
}
int ax_PVectorSort(QVector* pVector, QVectorCompareFunc fpCompare) {
  return ax_QVectorSort(pVector, fpCompare);
}
int ax_PVectorDoForAll(QVector* pVector, QVectorElementFunc fpCallBack, int32_t bStop, void* pUserData) {
  return ax_QVectorDoForAll(pVector, fpCallBack, bStop, pUserData);
}
int ax_PVectorUnwrap(QVector* pVector, int32_t* plCount, void*** ppArray) {
  return ax_QVectorUnwrap(pVector, plCount, reinterpret_cast<void**>(ppArray));
}
int ax_PVectorBuffer(QVector* pVector, void*** ppArray) {
  return ax_QVectorBuffer(pVector, reinterpret_cast<void**>(ppArray));
}
int ax_PVectorWrap(QVector* pRecord, int32_t lNum, void** pArray) {
  return ax_QVectorWrap(pRecord, ax_TypedVector_cpp::kPSize, lNum, pArray);
}
int ax_PVectorProtect(QVector* pVector) { return ax_QVectorProtect(pVector); }
int ax_PVectorUnprotect(QVector* pVector) { return ax_QVectorUnprotect(pVector); }
void** ax_PVectorLookup(const QVector* pVector, void* value) {
  return ax_TypedVector_cpp::st_Lookup<void*>(pVector, value);
}

// The integer vector.
namespace ax_TypedVector_cpp {
constexpr int32_t kISize = sizeof(int32_t);
}  // namespace ax_TypedVector_cpp

int ax_IVectorNew(QVector** ppVector) { return ax_QVectorNew(ppVector, ax_TypedVector_cpp::kISize); }
int ax_IVectorDelete(QVector** ppVector) { return ax_QVectorDelete(ppVector); }
int ax_IVectorPushBack(QVector* pVector, int32_t value) {
  return ax_TypedVector_cpp::st_PushBack<int32_t>(pVector, value);
}
int ax_IVectorPushBackArray(QVector* pVector, int32_t lNum, const int32_t* pArray) {
  return ax_QVectorPushBackArray(pVector, lNum, pArray);
}
int ax_IVectorPushBackNoOverlap(QVector* pVector, int32_t value, QVectorCompareFunc fpCompare) {
  return ax_QVectorPushBackNoOverlap(pVector, &value, fpCompare);
}
int ax_IVectorPushBackArrayNoOverlap(QVector* pVector, int32_t lNum, const int32_t* pArray,
                                     QVectorCompareFunc fpCompare) {
  return ax_QVectorPushBackArrayNoOverlap(pVector, lNum, pArray, fpCompare);
}
int ax_IVectorInsertAt(QVector* pVector, int32_t lIndex, int32_t value) {
  return ax_QVectorInsertAt(pVector, lIndex, &value);
}
int ax_IVectorAt(const QVector* pVector, int32_t lIndex, int32_t** ppElement) {
  return ax_QVectorAt(pVector, lIndex, reinterpret_cast<void**>(ppElement));
}
int ax_IVectorGet(const QVector* pVector, int32_t lIndex, int32_t* pDestination) {
  return ax_QVectorGet(pVector, lIndex, pDestination);
}
int ax_IVectorReplace(QVector* pVector, int32_t lIndex, int32_t value) {
  return ax_QVectorReplace(pVector, lIndex, &value);
}
int ax_IVectorFront(const QVector* pVector, int32_t** ppElement) {
  return ax_QVectorFront(pVector, reinterpret_cast<void**>(ppElement));
}
int ax_IVectorBack(const QVector* pVector, int32_t** ppElement) {
  return ax_QVectorBack(pVector, reinterpret_cast<void**>(ppElement));
}
int ax_IVectorSize(const QVector* pVector, int32_t* plCount) { return ax_QVectorSize(pVector, plCount); }
int ax_IVectorEmpty(const QVector* pVector, int32_t* pbEmpty) { return ax_QVectorEmpty(pVector, pbEmpty); }
int ax_IVectorClear(QVector* pVector) { return ax_QVectorClear(pVector); }
int ax_IVectorReserve(QVector* pVector, int32_t lNum) { return ax_QVectorReserve(pVector, lNum); }
int ax_IVectorFind(const QVector* pVector, int32_t value, QVectorCompareFunc fpCompare, int32_t** ppFound) {
  return ax_QVectorFind(pVector, &value, fpCompare, reinterpret_cast<void**>(ppFound));
}
int ax_IVectorFindIdx(const QVector* pVector, const int32_t* pElement, QVectorCompareFunc fpCompare,
                      int32_t* plIndex) {
  return ax_QVectorFindIdx(pVector, pElement, fpCompare, plIndex);
}
int ax_IVectorErase(QVector* pVector, int32_t value, QVectorCompareFunc fpCompare) {
  return ax_QVectorErase(pVector, &value, fpCompare);
}
int ax_IVectorEraseAt(QVector* pVector, int32_t lIndex) { return ax_QVectorEraseAt(pVector, lIndex); }
int ax_IVectorSubtract(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare) {
  return ax_QVectorSubtract(pVector, pOther, fpCompare);
}
int ax_IVectorAND(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare) {
  return ax_QVectorAND(pVector, pOther, fpCompare);
}
int ax_IVectorEqual(const QVector* pA, const QVector* pB, QVectorCompareFunc fpCompare, int32_t* pbEqual) {
  return ax_QVectorEqual(pA, pB, fpCompare, pbEqual);
}
int ax_IVectorMerge(QVector* pDestination, const QVector* pSource) {
  return ax_QVectorMerge(pDestination, pSource);
}
int ax_IVectorMergeNoOverlap(QVector* pDestination, const QVector* pSource, QVectorCompareFunc fpCompare) {
  return ax_QVectorMergeNoOverlap(pDestination, pSource, fpCompare);
}
int ax_IVectorCopy(QVector* pDestination, const QVector* pSource) {
  return ax_QVectorCopy(pDestination, pSource);
}
int ax_IVectorReverse(QVector* pVector, int32_t lStart, int32_t lNum) {
  return ax_QVectorReverse(pVector, lStart, lNum);
}
int ax_IVectorSort(QVector* pVector, QVectorCompareFunc fpCompare) {
  return ax_QVectorSort(pVector, fpCompare);
}
int ax_IVectorDoForAll(QVector* pVector, QVectorElementFunc fpCallBack, int32_t bStop, void* pUserData) {
  return ax_QVectorDoForAll(pVector, fpCallBack, bStop, pUserData);
}
int ax_IVectorUnwrap(QVector* pVector, int32_t* plCount, int32_t** ppArray) {
  return ax_QVectorUnwrap(pVector, plCount, reinterpret_cast<void**>(ppArray));
}
int ax_IVectorBuffer(QVector* pVector, int32_t** ppArray) {
  return ax_QVectorBuffer(pVector, reinterpret_cast<void**>(ppArray));
}
int ax_IVectorWrap(QVector* pRecord, int32_t lNum, int32_t* pArray) {
  return ax_QVectorWrap(pRecord, ax_TypedVector_cpp::kISize, lNum, pArray);
}
int ax_IVectorProtect(QVector* pVector) { return ax_QVectorProtect(pVector); }
int ax_IVectorUnprotect(QVector* pVector) { return ax_QVectorUnprotect(pVector); }
int32_t* ax_IVectorLookup(const QVector* pVector, int32_t value) {
  return ax_TypedVector_cpp::st_Lookup<int32_t>(pVector, value);
}
