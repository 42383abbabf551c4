// Allocation and release of kernel element records: the model record, and the
// release of elements that the kernel handles through their object headers.
#pragma once

#include "kfc_model/KxmSmartPtr.h"
#include "zuk_access/ax_ModelRecord.h"
#include "zuk_list/ax_ElementHandle.h"

namespace kfc {
class KxmAssembly;
class KxmBrepCurve;
class KxmBrepEdge;
class KxmBrepFace;
class KxmBrepLoop;
class KxmBrepPoint;
class KxmBrepShell;
class KxmBrepSurface;
class KxmBrepTEdge;
class KxmBrepTFace;
class KxmBrepTSurface;
class KxmBrepTVertex;
class KxmBrepUVGeom;
class KxmBrepVertex;
class KxmBrepVolume;
}  // namespace kfc
struct _AX_HISTORY;

/// A zero-filled model record with its data-model link, callback lists and
/// name block ("Assembly-1", then 21 empty texts), type code 11.
/// Status: 0; 1 "NULL pointer"; the code of ax_calloc or ax_SetElementType; 99.
int ax_AllocateModel(_AX_MODEL** ppzModel);
/// Destroys the owned blocks and frees the record; null record: nothing.
/// Status: 0; 99 ("ppzModel != 0").
int ax_FreeModel(_AX_MODEL** ppzModel);

/// Drop the kernel's lock on the element and clear the handle; a null handle
/// is nothing to do (except for ax_FreeInstance, which fails with 99).
/// Status: 0; 99 (null pointer to the handle, or a failed unlock).
int ax_FreeVertex(_AX_VERTEX** ppzVertex);
int ax_FreeVtxEdg(_AX_VTXEDG** ppzVtxEdg);
int ax_FreeEdge(_AX_EDGE** ppzEdge);
int ax_FreeUVCrv(_AX_UVCRV** ppzUvc);
int ax_FreeTSur(_AX_TSUR** ppzTSur);
int ax_FreeLoop(_AX_LOOP** ppzLoop);
int ax_FreeFace(_AX_FACE** ppzFace);
int ax_FreeTFace(_AX_TFACE** ppzTFace);
int ax_FreeShell(_AX_SHELL** ppzShell);
int ax_FreeVolume(_AX_VOLUME** ppzVolume);
int ax_FreeInstance(_AX_INSTANCE** ppzInstance);

/// A new, bare element of the kind in the current model's data model (id 0,
/// no owner, no lock); the smart pointer holds the only reference. What it
/// held before is released first.
/// Status: 0; 99 ("NULL pointer", "ax_GetModelYrf3Model" without a session).
int ax_AllocateVertex(kfc::KxmSmartPtr<kfc::KxmBrepVertex>* ppzVertex);
int ax_AllocateVtxEdg(kfc::KxmSmartPtr<kfc::KxmBrepTVertex>* ppzVtxEdg);
int ax_AllocateEdge(kfc::KxmSmartPtr<kfc::KxmBrepEdge>* ppzEdge);
int ax_AllocateUVCrv(kfc::KxmSmartPtr<kfc::KxmBrepTEdge>* ppzUvc);
int ax_AllocateTSur(kfc::KxmSmartPtr<kfc::KxmBrepTSurface>* ppzTSur);
int ax_AllocateLoop(kfc::KxmSmartPtr<kfc::KxmBrepLoop>* ppzLoop);
int ax_AllocateFace(kfc::KxmSmartPtr<kfc::KxmBrepFace>* ppzFace);
int ax_AllocateTFace(kfc::KxmSmartPtr<kfc::KxmBrepTFace>* ppzTFace);
int ax_AllocateShell(kfc::KxmSmartPtr<kfc::KxmBrepShell>* ppzShell);
int ax_AllocateVolume(kfc::KxmSmartPtr<kfc::KxmBrepVolume>* ppzVolume);
int ax_AllocateCurve(kfc::KxmSmartPtr<kfc::KxmBrepCurve>* ppzCurve);
int ax_AllocatePoint(kfc::KxmSmartPtr<kfc::KxmBrepPoint>* ppzPoint);
int ax_AllocateSurface(kfc::KxmSmartPtr<kfc::KxmBrepSurface>* ppzSurface);
int ax_AllocateUVGeom(kfc::KxmSmartPtr<kfc::KxmBrepUVGeom>* ppzUVGeom);

/// A new instance, locked by the kernel; the lock is its only reference.
/// Status: 0; 99 ("NULL pointer", "ax_GetModelYrf3Model", "ax_LockElement").
int ax_AllocateInstance(_AX_INSTANCE** ppzInstance);
/// An assembly record tied to pzKxmAssembly, or to a new assembly when it is
/// null. The record is in *ppzAssembly from its allocation on, failures too.
/// Status: 0; 99 ("NULL pointer", "ax_SetElementType", "ax_GetModelYrf3Model").
int ax_AllocateAssembly2(const kfc::KxmSmartPtr<kfc::KxmAssembly>& pzKxmAssembly, _AX_ASSEMBLY** ppzAssembly);
int ax_AllocateAssembly(_AX_ASSEMBLY** ppzAssembly);
/// Id 0 and type code 14 on an attribute's header. Status: 0; 99.
int ax_InitializeAttribute(_AX_ATTRIBUTE* pzAttribute);
/// Deletes the relation that carries the attribute use, then each of its two
/// ends' hooks that takes part in no relation any more; clears the handle. A
/// null handle is an error here. Status: 0; 99 ("ppzAtu != 0", "*ppzAtu != 0",
/// "ax_GetAtuYrf3AttrUse").
int ax_FreeAttrUse(void** ppzAtu);

/// Release of the kernel records: the reference to the tied object goes, the
/// record is freed and the handle cleared; a null handle is nothing to do.
/// Status: 0; 99 ("ppzAssembly != 0" and the like).
int ax_FreeAssembly(_AX_ASSEMBLY** ppzAssembly);
int ax_FreeBody(_AX_BODY** ppzBody);
/// Also deletes the history's data-model representative from the data model.
int ax_FreeHistory(_AX_HISTORY** ppzHistory);
