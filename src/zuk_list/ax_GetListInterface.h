// The list access table: the list object and the element-check function of
// every list type 0..41, filled once at start-up and only read afterwards.
#pragma once

#include <cstdint>

namespace zuk {
class KliListInterface;
}

/// Number of list types; types are 0 .. kAxNumListType - 1.
constexpr int kAxNumListType = 42;

/// Finds the member with id iId in pOwner's list of the function's type: stores
/// it (or null) in *ppElm; 0 found, non-zero not found.
using AxFncCheckIndex = int (*)(void* pOwner, int32_t iId, void** ppElm);

/// 0 and the list object of the type; 1 when none is registered (types outside
/// 0..41 and a null out pointer included). Reports nothing: callers report
/// "ax_GetListInterface" under their own name.
int ax_GetListInterface(int iListType, const zuk::KliListInterface** ppzList);

/// Status: 0 and the check function; 1 "NULL pointer"; 2 "Illegal type, %d"
/// outside 0..41; 3 "not supported list type" for an empty entry.
int ax_GetFncCheckIndex(int iListType, AxFncCheckIndex* ppfFunc);

/// The first nCount functions become those of list types 0 .. nCount - 1; higher
/// entries keep theirs; nCount <= 0 copies nothing.
/// Status: 0; 1 "invalid size of array." for nCount above 42, "NULL pointer" for
/// a null array with nCount above 0 (table unchanged).
int ax_SetAllFncCheckIndex(int nCount, const AxFncCheckIndex* apfFunc);

/// Empties all entries of the table. Always 0.
int ax_InitializeListInterface();

/// Stores pzList as the list object of the type; the previous one goes to
/// *ppzPrevious when that is given.
/// Status: 0; 1 "Illegal type, %d" outside 0..41 (nothing stored).
int ax_SetListInterface(int iListType, const zuk::KliListInterface* pzList,
                        const zuk::KliListInterface** ppzPrevious);

/// *pbAttrUse = 1 for the attribute-use list types 17..28, 32..34, 39 and 40,
/// else 0. Status: 0; 1 "NULL pointer".
int ax_IsAttrUseListType(int iListType, int* pbAttrUse);
