// Allocation and release of kernel element records: the model record, and the
// release of elements that the kernel handles through their object headers.
#pragma once

#include "zuk_env/ax_ElementHandle.h"
#include "zuk_env/ax_ModelRecord.h"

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
