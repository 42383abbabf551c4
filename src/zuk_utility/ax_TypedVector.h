// Typed forms of the kernel's growable vector: doubles, untyped pointers and
// 32-bit integers, passing values where the generic form takes addresses.
#pragma once

#include <cstdint>

#include "zuk_utility/ax_QVector.h"

// Each function is the generic ax_QVector operation of the same suffix, with its
// codes and messages (reports name the generic operation). New and Wrap fix the
// element size; PushBack reports a null vector with 20 "NULL". Lookup gives the
// first element equal to the value (a NaN never matches), or null, unreported.

// The double vector: elements of double.
int ax_DVectorNew(QVector** ppVector);
int ax_DVectorDelete(QVector** ppVector);
int ax_DVectorPushBack(QVector* pVector, double value);
int ax_DVectorPushBackArray(QVector* pVector, int32_t lNum, const double* pArray);
int ax_DVectorPushBackNoOverlap(QVector* pVector, double value, QVectorCompareFunc fpCompare);
int ax_DVectorPushBackArrayNoOverlap(QVector* pVector, int32_t lNum, const double* pArray,
                                     QVectorCompareFunc fpCompare);
int ax_DVectorInsertAt(QVector* pVector, int32_t lIndex, double value);
int ax_DVectorAt(const QVector* pVector, int32_t lIndex, double** ppElement);
int ax_DVectorGet(const QVector* pVector, int32_t lIndex, double* pDestination);
int ax_DVectorReplace(QVector* pVector, int32_t lIndex, double value);
int ax_DVectorFront(const QVector* pVector, double** ppElement);
int ax_DVectorBack(const QVector* pVector, double** ppElement);
int ax_DVectorSize(const QVector* pVector, int32_t* plCount);
int ax_DVectorEmpty(const QVector* pVector, int32_t* pbEmpty);
int ax_DVectorClear(QVector* pVector);
int ax_DVectorReserve(QVector* pVector, int32_t lNum);
int ax_DVectorFind(const QVector* pVector, double value, QVectorCompareFunc fpCompare, double** ppFound);
int ax_DVectorFindIdx(const QVector* pVector, const double* pElement, QVectorCompareFunc fpCompare,
                      int32_t* plIndex);
int ax_DVectorErase(QVector* pVector, double value, QVectorCompareFunc fpCompare);
int ax_DVectorEraseAt(QVector* pVector, int32_t lIndex);
int ax_DVectorSubtract(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare);
int ax_DVectorAND(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare);
int ax_DVectorEqual(const QVector* pA, const QVector* pB, QVectorCompareFunc fpCompare, int32_t* pbEqual);
int ax_DVectorMerge(QVector* pDestination, const QVector* pSource);
int ax_DVectorMergeNoOverlap(QVector* pDestination, const QVector* pSource, QVectorCompareFunc fpCompare);
int ax_DVectorCopy(QVector* pDestination, const QVector* pSource);
int ax_DVectorReverse(QVector* pVector, int32_t lStart, int32_t lNum);
int ax_DVectorSort(QVector* pVector, QVectorCompareFunc fpCompare);
int ax_DVectorDoForAll(QVector* pVector, QVectorElementFunc fpCallBack, int32_t bStop, void* pUserData);
int ax_DVectorUnwrap(QVector* pVector, int32_t* plCount, double** ppArray);
int ax_DVectorBuffer(QVector* pVector, double** ppArray);
int ax_DVectorWrap(QVector* pRecord, int32_t lNum, double* pArray);
int ax_DVectorProtect(QVector* pVector);
int ax_DVectorUnprotect(QVector* pVector);
double* ax_DVectorLookup(const QVector* pVector, double value);

// The pointer vector: elements of void*.
int ax_PVectorNew(QVector** ppVector);
int ax_PVectorDelete(QVector** ppVector);
int ax_PVectorPushBack(QVector* pVector, void* value);
int ax_PVectorPushBackArray(QVector* pVector, int32_t lNum, void* const* pArray);
int ax_PVectorPushBackNoOverlap(QVector* pVector, void* value, QVectorCompareFunc fpCompare);
int ax_PVectorPushBackArrayNoOverlap(QVector* pVector, int32_t lNum, void* const* pArray,
                                     QVectorCompareFunc fpCompare);
int ax_PVectorInsertAt(QVector* pVector, int32_t lIndex, void* value);
int ax_PVectorAt(const QVector* pVector, int32_t lIndex, void*** ppElement);
int ax_PVectorGet(const QVector* pVector, int32_t lIndex, void** pDestination);
int ax_PVectorReplace(QVector* pVector, int32_t lIndex, void* value);
int ax_PVectorFront(const QVector* pVector, void*** ppElement);
int ax_PVectorBack(const QVector* pVector, void*** ppElement);
int ax_PVectorSize(const QVector* pVector, int32_t* plCount);
int ax_PVectorEmpty(const QVector* pVector, int32_t* pbEmpty);
int ax_PVectorClear(QVector* pVector);
int ax_PVectorReserve(QVector* pVector, int32_t lNum);
int ax_PVectorFind(const QVector* pVector, void* value, QVectorCompareFunc fpCompare, void*** ppFound);
int ax_PVectorFindIdx(const QVector* pVector, void* const* pElement, QVectorCompareFunc fpCompare,
                      int32_t* plIndex);
int ax_PVectorErase(QVector* pVector, void* value, QVectorCompareFunc fpCompare);
int ax_PVectorEraseAt(QVector* pVector, int32_t lIndex);
int ax_PVectorSubtract(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare);
int ax_PVectorAND(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare);
int ax_PVectorEqual(const QVector* pA, const QVector* pB, QVectorCompareFunc fpCompare, int32_t* pbEqual);
int ax_PVectorMerge(QVector* pDestination, const QVector* pSource);
int ax_PVectorMergeNoOverlap(QVector* pDestination, const QVector* pSource, QVectorCompareFunc fpCompare);
int ax_PVectorCopy(QVector* pDestination, const QVector* pSource);
int ax_PVectorReverse(QVector* pVector, int32_t lStart, int32_t lNum);
int ax_PVectorSort(QVector* pVector, QVectorCompareFunc fpCompare);
int ax_PVectorDoForAll(QVector* pVector, QVectorElementFunc fpCallBack, int32_t bStop, void* pUserData);
int ax_PVectorUnwrap(QVector* pVector, int32_t* plCount, void*** ppArray);
int ax_PVectorBuffer(QVector* pVector, void*** ppArray);
int ax_PVectorWrap(QVector* pRecord, int32_t lNum, void** pArray);
int ax_PVectorProtect(QVector* pVector);
int ax_PVectorUnprotect(QVector* pVector);
void** ax_PVectorLookup(const QVector* pVector, void* value);

// The integer vector: elements of int32_t.
int ax_IVectorNew(QVector** ppVector);
int ax_IVectorDelete(QVector** ppVector);
int ax_IVectorPushBack(QVector* pVector, int32_t value);
int ax_IVectorPushBackArray(QVector* pVector, int32_t lNum, const int32_t* pArray);
int ax_IVectorPushBackNoOverlap(QVector* pVector, int32_t value, QVectorCompareFunc fpCompare);
int ax_IVectorPushBackArrayNoOverlap(QVector* pVector, int32_t lNum, const int32_t* pArray,
                                     QVectorCompareFunc fpCompare);
int ax_IVectorInsertAt(QVector* pVector, int32_t lIndex, int32_t value);
int ax_IVectorAt(const QVector* pVector, int32_t lIndex, int32_t** ppElement);
int ax_IVectorGet(const QVector* pVector, int32_t lIndex, int32_t* pDestination);
int ax_IVectorReplace(QVector* pVector, int32_t lIndex, int32_t value);
int ax_IVectorFront(const QVector* pVector, int32_t** ppElement);
int ax_IVectorBack(const QVector* pVector, int32_t** ppElement);
int ax_IVectorSize(const QVector* pVector, int32_t* plCount);
int ax_IVectorEmpty(const QVector* pVector, int32_t* pbEmpty);
int ax_IVectorClear(QVector* pVector);
int ax_IVectorReserve(QVector* pVector, int32_t lNum);
int ax_IVectorFind(const QVector* pVector, int32_t value, QVectorCompareFunc fpCompare, int32_t** ppFound);
int ax_IVectorFindIdx(const QVector* pVector, const int32_t* pElement, QVectorCompareFunc fpCompare,
                      int32_t* plIndex);
int ax_IVectorErase(QVector* pVector, int32_t value, QVectorCompareFunc fpCompare);
int ax_IVectorEraseAt(QVector* pVector, int32_t lIndex);
int ax_IVectorSubtract(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare);
int ax_IVectorAND(QVector* pVector, const QVector* pOther, QVectorCompareFunc fpCompare);
int ax_IVectorEqual(const QVector* pA, const QVector* pB, QVectorCompareFunc fpCompare, int32_t* pbEqual);
int ax_IVectorMerge(QVector* pDestination, const QVector* pSource);
int ax_IVectorMergeNoOverlap(QVector* pDestination, const QVector* pSource, QVectorCompareFunc fpCompare);
int ax_IVectorCopy(QVector* pDestination, const QVector* pSource);
int ax_IVectorReverse(QVector* pVector, int32_t lStart, int32_t lNum);
int ax_IVectorSort(QVector* pVector, QVectorCompareFunc fpCompare);
int ax_IVectorDoForAll(QVector* pVector, QVectorElementFunc fpCallBack, int32_t bStop, void* pUserData);
int ax_IVectorUnwrap(QVector* pVector, int32_t* plCount, int32_t** ppArray);
int ax_IVectorBuffer(QVector* pVector, int32_t** ppArray);
int ax_IVectorWrap(QVector* pRecord, int32_t lNum, int32_t* pArray);
int ax_IVectorProtect(QVector* pVector);
int ax_IVectorUnprotect(QVector* pVector);
int32_t* ax_IVectorLookup(const QVector* pVector, int32_t value);
