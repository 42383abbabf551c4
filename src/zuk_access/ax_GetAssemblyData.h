// Getters of the assembly record: data-model links, name, reserve integers,
// children, parents, top-level membership and the attribute index table.
#pragma once

#include <cstdint>

#include "kfc_model/KxmSmartPtr.h"
#include "zuk_access/ax_AssemblyRecord.h"
#include "zuk_access/ax_IndexTable.h"

namespace kfc {
class KxmAssembly;
class KxmComponent;
class KxmOccurrence;
}  // namespace kfc

// Guarded frame (0, or 99 after the report).

/// "pzAssembly != 0", "ppzKxmAssembly != 0".
int ax_GetAssemblyKxmAssembly(const _AX_ASSEMBLY* pzAssembly, kfc::KxmSmartPtr<kfc::KxmAssembly>* ppzKxmAssembly);
/// A deleted pair occurrence is unpaired and null returned. "ppzOcc != 0".
int ax_GetAssemblyYrf3Occurrence(const _AX_ASSEMBLY* pzAssembly, kfc::KxmSmartPtr<kfc::KxmOccurrence>* ppzOcc);
/// The pair occurrence's original component; out is assigned, then a null
/// result fails with "!(*ppzComp).IsNull()". "ppzComp != 0".
int ax_GetAssemblyYrf3Component(const _AX_ASSEMBLY* pzAssembly, kfc::KxmSmartPtr<kfc::KxmComponent>* ppzComp);
/// 1 "NULL pointer" for a null assembly; length (optional) and a bounded copy
/// (buffer and non-zero size given); without a name an empty text and 0.
int ax_GetAssemblyName2(const _AX_ASSEMBLY* pzAssembly, int nBuffer, int* pnLength, char* acBuffer);
/// ax_GetAssemblyName2 with an 80-byte buffer; a null argument gives 99.
int ax_GetAssemblyName(const _AX_ASSEMBLY* pzAssembly, char* acBuffer);
/// 1 "NULL pointer" (assembly), 2 "NULL pointer" (output), 3 "Index is out of
/// range"; the component's "$Dummy/$<index>", 0 when absent.
int ax_GetAssemblyDummy(const _AX_ASSEMBLY* pzAssembly, int iIndex, int* piValue);

// Plain frame, "NULL pointer".

/// List 36 (the instances it contains) and list 37 (the instances placing it),
/// into a caller-owned array (optional). 1 null assembly, 2 null count, 4
/// "ax_GetAllElement".
int ax_GetAssemblyChildInstance(_AX_ASSEMBLY* pzAssembly, int* pnInstance, _AX_INSTANCE*** papInstance);
int ax_GetAssemblyTransformedInstance(_AX_ASSEMBLY* pzAssembly, int* pnInstance, _AX_INSTANCE*** papInstance);
/// 1 when the assembly is in the model's list 35. 1 null flag; 2
/// "ax_GetParentElement".
int ax_IsTopAssembly(_AX_ASSEMBLY* pzAssembly, int* pbTop);
/// Type codes (16, 10) and contents of the child instances; both optional and
/// owned by the caller; null for no children. 1, 2 null arguments; 2
/// "ax_calloc"; 3 "ax_GetAssemblyChild" / "ax_GetContent"; 4 "Instance
/// without content".
int ax_GetAssemblyChildData(_AX_ASSEMBLY* pzAssembly, int* pnChild, char** paType, void*** papContent);
/// Type 11 and the model for a top assembly, else 16 and the parent assembly
/// of every instance placing it (once per instance). The parents array, when
/// asked for, must be null on entry. 1, 2 null arguments; 2
/// "st_GetAssemblyParentAssembly"; 4 "ax_IsTopAssembly"; 6 "ax_calloc"; 7
/// "ax_GetParentElement".
int ax_GetAssemblyParentData(_AX_ASSEMBLY* pzAssembly, char* peType, int* pnParent, void*** papParent);

/// The attribute table: 1 "NULL input", 2 "NULL input".
int ax_GetAssemblyAttrIndex(_AX_ASSEMBLY* pzAssembly, _AX_INDEX_TABLE** ppzIndex);
/// Only type 14 (-1 "Invalid type"); 8 "ax_GetAssemblyAttrIndex".
int ax_GetAssyElementIndexTable(_AX_ASSEMBLY* pzAssembly, int iType, _AX_INDEX_TABLE** ppzIndex);
