// The tessellator's private growable vector: the kernel vector's record, growth
// rule, codes and checks, with the tessellator's allocation and error report.
#pragma once

#include <cstdint>

/// The vector record, field for field the kernel's QVector.
struct TsQVector {
  void* pStorage;         ///< element block; null until the first insertion
  uint64_t nElementSize;  ///< bytes of one element, fixed at creation
  uint64_t nCount;        ///< elements held
  uint64_t nCapacity;     ///< elements the storage holds
  uint8_t bProtect;       ///< while set, Delete does nothing
};

/// The tessellator's error report: (function, code, message, source path, line).
using TsErrorReportFunc = void (*)(const char* pszFunc, int32_t lCode, const char* pszMsg,
                                   const char* pszFile, int32_t lLine);

/// Installs the report that the vector's failures go to (null: none, reports are
/// dropped). Set once at start-up, before any vector is used; returns the previous one.
TsErrorReportFunc ts_SetErrorReport(TsErrorReportFunc fpReport);

// Codes and messages are the kernel vector's, with "ts_calloc" and "ts_free" for
// the allocation steps; blocks are interchangeable with ts_calloc/ts_free ones.

/// Status: 0; 10 "NULL" (address null); 20 "ts_calloc".
int ts_QVectorNew(TsQVector** ppVector, int32_t lElementSize);
/// A null or protected vector: nothing, 0. Status: 10 "NULL"; 30, 40 "ts_free".
int ts_QVectorDelete(TsQVector** ppVector);
/// Status: 10 "NULL" (vector); 20 "NULL" (element); 25, 30 "ts_calloc" (first
/// block, growth; the vector unchanged).
int ts_QVectorPushBack(TsQVector* pVector, const void* pElement);
/// Status: 10 "NULL"; 20 "over bound" (index < 0 or >= count).
int ts_QVectorAt(const TsQVector* pVector, int32_t lIndex, void** ppElement);
/// A null vector counts as 0. Status: 20 "NULL" (count address null).
int ts_QVectorSize(const TsQVector* pVector, int32_t* plCount);
/// Hands the storage to the caller (free it with ts_free); the record then holds
/// nothing and is only deleted. Status: 1 "NULL pointer"; 20 "ts_QVectorSize";
/// 40 "ts_QVectorAt".
int ts_QVectorUnwrap(TsQVector* pVector, int32_t* plCount, void** ppArray);
