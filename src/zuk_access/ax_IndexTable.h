// Element index (id) tables: per owner and element type, the elements by their
// index, the largest index in use, and the re-indexing of one element.
#pragma once

#include <cstdint>
#include <set>

#include "zuk_access/ax_ModelRecord.h"

class AxIndexMap;
/// Elements whose index is -1, ordered by address.
using AxUnindexedSet = std::set<void*>;

/// Embedded in its owner's zero-filled record: uninitialised while both
/// pointers are null, available after ax_InitializeIndexTable. The table
/// never frees an element.
struct _AX_INDEX_TABLE {
  /// Largest index added since initialisation; never lowered by a deletion.
  int32_t iMaxIndex;
  AxIndexMap* pzIndexMap;
  AxUnindexedSet* pzUnindexedSet;
};

// Guarded frame: 0, or 99 after the report; a null table or element fails
// with "NULL pointer", a table that is not available with "NULL pointer(map)"
// or "NULL pointer(set)".

/// Makes the containers; on an available table the old ones are dropped
/// unfreed, so reset with ax_ResetIndexTable instead.
int ax_InitializeIndexTable(_AX_INDEX_TABLE* pzIndex);
/// Frees the containers (not the elements); largest index 0.
int ax_TerminateIndexTable(_AX_INDEX_TABLE* pzIndex);
int ax_ResetIndexTable(_AX_INDEX_TABLE* pzIndex);
/// *pbAvailable = 1 when both containers exist. Preconditions "pzIndex != 0",
/// "pbAvailable != 0".
int ax_IsIndexTableAvailable(const _AX_INDEX_TABLE* pzIndex, int* pbAvailable);
/// A negative index stands for the element's own index; -1 (after that)
/// enters it among the unindexed elements.
int ax_AddElementToIndexTable2(_AX_INDEX_TABLE* pzIndex, int32_t iIndex, void* pElement);
/// Into the owner's table of the element's type, under the element's index.
int ax_AddElementToIndexTable(void* pOwner, void* pElement);
/// 0 removed; -1 not in the table; 99.
int ax_DeleteElementFromIndexTable2(_AX_INDEX_TABLE* pzIndex, int32_t iIndex, const void* pElement);
int ax_DeleteElementFromIndexTable(void* pOwner, void* pElement);
/// 0 and the element added last under the index; -1 none (output untouched); 99.
int ax_CheckIndexTable2(const _AX_INDEX_TABLE* pzIndex, int32_t iIndex, void** ppElement);
/// The same in the owner's table of the type; pReserved is not read.
int ax_CheckIndexTable(void* pOwner, uint8_t eType, int32_t iIndex, void** ppElement, void* pReserved);
/// The table of the type in a body, the model or an assembly.
int ax_GetElementIndexTableOwner(void* pOwner, uint8_t eType, _AX_INDEX_TABLE** ppzIndex);
/// Sets each element of the owner's stored table of the type to its stored
/// index (ascending; the unindexed elements are not visited).
int ax_RestoreElementIndexByIDTableAll(void* pOwner, uint8_t eType);

// Plain frame, "NULL input".

/// The model's attribute table. Status: 0; 1 null model; 2 null output.
int ax_GetModelAttrIndex(_AX_MODEL* pzModel, _AX_INDEX_TABLE** ppzIndex);
/// Only the attribute type 14: -1 "Invalid type" otherwise; 8 when
/// ax_GetModelAttrIndex fails.
int ax_GetModelElementIndexTable(_AX_MODEL* pzModel, uint8_t eType, _AX_INDEX_TABLE** ppzIndex);

/// Gives the element a new index and moves it in its owner's table (when it
/// was entered there). Status: 0; 1 "NULL Pointer"; 2 "ax_GetElementType";
/// 4 "ax_AddElementToIndexTable"; 5 "ax_GetParentElement"; 6
/// "st_UpdateElementObjectHeader".
int ax_setidx(void* pElement, int32_t iIndex);
