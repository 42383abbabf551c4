// Getters of the instance (the object header of a KxmAsmInst): pairing with the
// occurrence form, content, parent, name, matrix, display data and colour.
#pragma once

#include "kfc_model/KxmSmartPtr.h"
#include "zuk_access/ax_AssemblyRecord.h"
#include "zuk_list/ax_ElementHandle.h"

namespace kfc {
class KxmAsmInst;
class KxmMaterialColor;
class KxmOccInst;
}  // namespace kfc

/// The instance's data-model element; null for a handle of another class.
kfc::KxmAsmInst* ax_GetInstanceKxmAsmInst(const _AX_INSTANCE* pzInstance);

/// Guarded: "pzInstance != 0", "ppzOccInst != 0"; a deleted pair is unpaired
/// and null returned.
int ax_GetInstanceYrf3OccInst(const _AX_INSTANCE* pzInstance, kfc::KxmSmartPtr<kfc::KxmOccInst>* ppzOccInst);
/// 0 found; 1 the parent component has no kernel record; 10 no child instance
/// pairs with it; 99.
int ax_GetInstanceFromYrf3OccInst(const kfc::KxmSmartPtr<kfc::KxmOccInst>& pzOccInst, _AX_INSTANCE** ppzInstance);

/// 16 and the assembly or 10 and the body; -1 (nothing written or reported)
/// without content. 1, 2, 3 "NULL pointer"; 4, 5 "ax_GetParentElement"; 99
/// "Invalid Instance" with both.
int ax_GetInstanceContent(_AX_INSTANCE* pzInstance, char* peType, void** ppContent);
/// The parent in list 36. 1 "NULL pointer" (null output); 2 "ax_GetParentElement".
int ax_GetInstanceParent(_AX_INSTANCE* pzInstance, _AX_ASSEMBLY** ppzParent);
/// A one-entry caller-owned array. 1 "NULL pointer"; 2 "ax_calloc"; 3 "ax_GetInstanceParent".
int ax_GetInstanceParents(_AX_INSTANCE* pzInstance, int* pnParent, _AX_ASSEMBLY*** papParent);
/// Name (80 bytes), content and the 12-value matrix, each optional. 1
/// "ax_GetInstanceName", 2 "ax_GetContent", 3 "ax_GetInstanceMatrix44".
int ax_GetInstanceData(_AX_INSTANCE* pzInstance, void** ppContent, char* acName, double adMatrix[12]);
/// As ax_GetAssemblyName2 / ax_GetAssemblyName.
int ax_GetInstanceName2(const _AX_INSTANCE* pzInstance, int nBuffer, int* pnLength, char* acBuffer);
int ax_GetInstanceName(const _AX_INSTANCE* pzInstance, char* acBuffer);
/// The 16 values as the KxmAsmInst keeps them; 1 "NULL pointer"; 99.
int ax_GetInstanceMatrix44(const _AX_INSTANCE* pzInstance, double adMatrix[16]);
/// The same with the upper-left 3 x 3 block transposed.
int ax_GetInstanceMatrix(const _AX_INSTANCE* pzInstance, double adMatrix[16]);
/// 0 "$Layer" (-1), 1 "$Display" (1), 2 "$Pick" (1), 3 transparency, 4 colour
/// id, 5..7 give 0. 1 "NULL pointer"; 2 "Invalid index"; 3
/// "ax_GetInstanceYrf3OccInst". Exceptions reach the caller.
int ax_GetInstanceDispAttr(const _AX_INSTANCE* pzInstance, int iIndex, int* piValue);
/// 1, 2 "NULL pointer"; 3 "Index is out of range"; 4 "ax_GetInstanceYrf3OccInst"; 99.
int ax_GetInstanceDummy(const _AX_INSTANCE* pzInstance, int iIndex, int* piValue);
/// Guarded: "NULL pointer" first; *pbOk 1 when the target has "$Color" in the
/// asked form.
int ax_GetInstanceMaterialColor(const _AX_INSTANCE* pzInstance, const kfc::KxmMaterialColor** ppzColor, int* pbOk);
int ax_GetInstanceMaterialColorRgb(const _AX_INSTANCE* pzInstance, double adValue[3], int* pbOk);
int ax_GetInstanceOpacity(const _AX_INSTANCE* pzInstance, double* pdValue, int* pbOk);
