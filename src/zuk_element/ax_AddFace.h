// Creation of faces (with their use in a shell), loops, shells and face uses
// in the current body.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"
#include "zuk_list/ax_ElementHandle.h"

/// A face with id iId (below 1: 0) on pzTSur in the current body (list 12)
/// and the trimmed surface's ring, with its display attributes (layer,
/// display, pick, font; a negative display, pick or font is refused) and the
/// colour (none set for a null colour); trim status 0, create status 1; used
/// by pzShell with iDirection when a shell is given.
/// Status: 0; 1 "No Body"; 2 "No TSur"; 3 "NULL pointer"; 11 allocation;
/// 12 initialisation; 13 body list; 14 display attributes or colour; 21 the
/// trimmed surface's ring; 22 ax_addtfc; 23 index table; 24, 25 modification
/// counter; 99. From 21 on *ppzFace already holds the face.
int ax_addfac3(_AX_SHELL* pzShell, _AX_TSUR* pzTSur, int32_t iId, int32_t iDirection, int32_t iLayer,
               int32_t iDisplay, int32_t iPick, int32_t iFont, const kfc::KxmMaterialColorDefinition* pzColor,
               _AX_FACE** ppzFace);
/// ax_addfac3 with a YRF2 colour id (transparency 0). Status: 0; 11 colour;
/// 12 ax_addfac3.
int ax_addfac2(_AX_SHELL* pzShell, _AX_TSUR* pzTSur, int32_t iId, int32_t iDirection, int32_t iLayer,
               int32_t iDisplay, int32_t iPick, int32_t iFont, int32_t iColorId, _AX_FACE** ppzFace);

/// A loop with id iId in the current body (list 11, index table), type -1, in
/// pzFace's loops when a face is given, else locked until a face takes it.
/// Status: 0; the failing step's code; 99.
int ax_addlop2(_AX_FACE* pzFace, int32_t iId, _AX_LOOP** ppzLoop);

/// A volume with id iId in pzBody (list 14; expected to be the current body,
/// whose index table takes it), with its tolerances (scaled by the model unit
/// when positive; a negative one leaves none), name (null: "Vol%ld"), layer,
/// display, pick, colour (may be null) and dummies 0. When a volume of the
/// current body has the id already, nothing is done and *ppzVolume is not
/// written. Status: 0; 2 "NULL Body"; 11 allocation; 21 body list; 31
/// st_SetVolumeInfo; 32 st_SetVolumeDispAttr; 33 dummies; 41 index table; 99.
int ax_addvol3(_AX_BODY* pzBody, int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
               const kfc::KxmMaterialColorDefinition* pzColor, double dCoincTol, double dMinCurveLen,
               const char* acName, _AX_VOLUME** ppzVolume);
/// ax_addvol3 with a YRF2 colour id (transparency 0). Status: 0; 11 colour;
/// 12 ax_addvol3.
int ax_addvol2(_AX_BODY* pzBody, int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
               double dCoincTol, double dMinCurveLen, const char* acName, _AX_VOLUME** ppzVolume);
/// ax_addvol2 in the body with id iBodyId (a body not found gives a null body).
/// Failures are also pushed on the error stack. Status: ax_addvol2's.
int ax_addvol(int32_t iBodyId, int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
              double dCoincTol, double dMinCurveLen, const char* acName, _AX_VOLUME** ppzVolume);

/// A shell with id iId in the current body (list 13, index table) with the
/// open/closed flag, in pzVolume's shells, or locked without a volume. A shell
/// of the current body that has the id already is taken instead of a new one
/// (and appended to pzVolume again). Status: 0; the failing step's code; 2
/// index table; 99.
int ax_addshl2(_AX_VOLUME* pzVolume, int32_t iId, int32_t iOpenClose, _AX_SHELL** ppzShell);

/// ax_addshl2 on the volume with id iVolumeId (current body, or every body
/// while CHECK_ALL_INDEX is on); a volume not found gives a locked shell
/// without volume. Status: ax_addshl2's.
int ax_addshl(int32_t iVolumeId, int32_t iId, int32_t iOpenClose, _AX_SHELL** ppzShell);
/// The shell with id iId, searched as ax_addshl searches volumes.
/// Status: ax_SearchElementById's (0 found).
int ax_ckshid(int32_t iId, _AX_SHELL** ppzShell);

/// A face use of pzFace (its ring 5) in pzShell (list 6), or locked without a
/// shell, with direction iDirection (stored unchecked) and dummies 0. It has
/// no id and is in no index table.
/// Status: 0; the failing step's code ("Memory allocation error" for the
/// allocation, with a null output); 99. *ppzTFace is written on every path.
int ax_addtfc(_AX_FACE* pzFace, _AX_SHELL* pzShell, int32_t iDirection, _AX_TFACE** ppzTFace);
