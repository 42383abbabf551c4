// Setters of an assembly instance (the object header of a KxmAsmInst) that
// keep its paired occurrence instance in step: name, placement, display
// attributes, colour, dummy values, and the pairing itself.
#pragma once

#include <cstdint>

#include "kfc_model/KxmSmartPtr.h"
#include "zuk_access/ax_AssemblyRecord.h"

namespace kfc {
class KxmMaterialColor;
class KxmOccInst;
}  // namespace kfc

// The name, placement, layer, display, pick and dummy values also go to the
// original occurrence instance of the pair; the colour goes to the paired
// occurrence instance itself. Every function catches at its boundary and
// returns 99 after logging under its own name.

/// A null name names the instance "Inst%ld" from a process-wide counter (Inst1
/// first); an empty name removes "$Name". Status: 0; 99 "pzInstance != 0".
int ax_SetInstanceName(_AX_INSTANCE* pzInstance, const char* acName);
/// Stores the matrix with its upper-left 3 x 3 block transposed (positions 1
/// and 4, 2 and 8, 6 and 9 swapped). Status: the pair query's (0 when it
/// worked; the instance's own "$Xform" is stored either way); 1, 2 "NULL pointer"; 99.
int ax_SetInstanceMatrix(_AX_INSTANCE* pzInstance, const double adMatrix[16]);
/// Multiplies the 3 x 3 block of the stored placement by dFactor. Status: 0; 1
/// "NULL pointer"; 2 "ax_GetInstanceMatrix44"; 3 "ax_SetInstanceMatrix44".
int ax_ScaleInstance(_AX_INSTANCE* pzInstance, double dFactor);
/// Kind 0 "$Layer", 1 "$Display", 2 "$Pick", 3 transparency, 4 colour id.
/// Status: the pair query's; 1 "NULL pointer"; 2 "Invalid index" (above 7,
/// unsigned); 99 "iIndex <= (4)" (kinds 5 to 7), "ax_GetInstanceDispAttr",
/// "ax_SetYrf2ColorIdAndTransparencyToKfcElement".
int ax_SetInstanceDispAttr(_AX_INSTANCE* pzInstance, int32_t iKind, int32_t iValue);
/// $Dummy/$0 or $Dummy/$1. Status: 0; 1 "NULL pointer"; 2 "Index is out of
/// range"; 3 "ax_GetInstanceYrf3OccInst"; 99.
int ax_SetInstanceDummy(_AX_INSTANCE* pzInstance, int32_t iIndex, int32_t iValue);
/// "$Color" := the shared colour. Status: 0 (also when the pair query fails); 99 "NULL pointer".
int ax_SetInstanceMaterialColor(_AX_INSTANCE* pzInstance, const kfc::KxmMaterialColor* pzColor);
/// Removes "$Color". Status: 0; 99 "NULL pointer".
int ax_RemoveInstanceMaterialColor(_AX_INSTANCE* pzInstance);
/// Pairs the instance with the occurrence instance (null unpairs). Status: 0;
/// 99 "pzInstance != 0".
int ax_SetInstanceYrf3OccInst(_AX_INSTANCE* pzInstance, const kfc::KxmSmartPtr<kfc::KxmOccInst>& pzOccInst);
/// Unpairs, takes name, placement (identity when absent), colour and display
/// attributes (layer 0, display 1, pick 1 when absent) over from the occurrence
/// instance onto the instance alone, then pairs them; a null occurrence
/// instance leaves the instance unpaired. Failures of the name, placement and
/// colour steps are logged and passed over. Status: 0; 99.
int ax_SetInstanceDataByYrf3OccInst(_AX_INSTANCE* pzInstance, const kfc::KxmSmartPtr<kfc::KxmOccInst>& pzOccInst);
