// Setters of the assembly record: data-model links, name and reserve integers.
#pragma once

#include "kfc_model/KxmSmartPtr.h"
#include "zuk_access/ax_AssemblyRecord.h"

namespace kfc {
class KxmAssembly;
class KxmOccurrence;
}  // namespace kfc

/// Guarded: "pzAssembly != 0"; the reference is replaced when it differs.
int ax_SetAssemblyKxmAssembly(_AX_ASSEMBLY* pzAssembly, const kfc::KxmSmartPtr<kfc::KxmAssembly>& pzKxmAssembly);
/// Guarded: "pzAssembly != 0"; null unpairs.
int ax_SetAssemblyYrf3Occurrence(_AX_ASSEMBLY* pzAssembly, const kfc::KxmSmartPtr<kfc::KxmOccurrence>& pzOccurrence);
/// 1 "NULL pointer"; a null name is replaced by "Assm%ld" of its own
/// process-wide counter (first 1); 99 after an exception.
int ax_SetAssemblyName(_AX_ASSEMBLY* pzAssembly, const char* acName);
/// 1 "NULL pointer"; 2 "Index is out of range" outside 0 and 1; 99.
int ax_SetAssemblyDummy(_AX_ASSEMBLY* pzAssembly, int iIndex, int iValue);
