// Loop data and face data of face division: the uvcs of each loop in loop
// order, and the loops gathered for each face a division builds.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// The uvcs of one loop in loop order. Owns uv_table, never the uvcs.
struct DF_LOOP_DATA {
  _AX_LOOP* loop;       ///< the loop read; null for loop data assembled by a division
  int32_t numuvc;       ///< uvcs held
  int32_t capacity;     ///< slots of uv_table
  _AX_UVCRV** uv_table; ///< the uvcs from the loop's first uvc
  int32_t nint;         ///< crossings of the current iso-line with this loop
};

/// The loops of a face to be built: slot 0 the outer loop, the others inner
/// loops. Owns the slot array and the loop data in it.
struct DF_FACE_DATA {
  int32_t count;         ///< slots in use
  int32_t capacity;      ///< slots allocated
  DF_LOOP_DATA** loops;  ///< unused slots are null
};

/// *ppData := empty loop data with iCapacity zeroed slots.
/// Status: 0; 1 when an allocation fails or the arguments are bad.
int df_AllocateLoopData(int32_t iCapacity, DF_LOOP_DATA** ppData);
/// Frees the slots and the record and nulls *ppData; the uvcs stay. Null ignored.
void df_FreeLoopData(DF_LOOP_DATA** ppData);
/// Appends pzUvc, doubling the slots when full. Status: 0; 1 growing failed.
int df_AddUVcpLoopData(_AX_UVCRV* pzUvc, DF_LOOP_DATA* pData);

/// *ppData := face data with count 0 and iCapacity null slots.
/// Status: 0; 1 when an allocation fails or the arguments are bad.
int df_AllocateFaceData(int32_t iCapacity, DF_FACE_DATA** ppData);
/// Frees the loop data of every slot, the slots and the record; nulls *ppData.
void df_FreeFaceData(DF_FACE_DATA** ppData);
/// Copies pLoopData into slot count (doubling the slots when full) and
/// increments count. Status: 0; 1 on any failure (face data unchanged).
int df_AddLoopDataToFaceData(DF_LOOP_DATA* pLoopData, DF_FACE_DATA* pFaceData);

/// Reverses the first iCount entries of apzUvc in place.
void df_ReverseUvcArray(int32_t iCount, _AX_UVCRV** apzUvc);

/// The loop table of pzFace: one loop data per loop, from the first (outer)
/// loop in face order, each with its loop and its uv_table. *piNumLoop and
/// *pppLoopTable are handed back on failure as well; the caller frees each
/// loop data (df_FreeLoopData) and the table (ax_free). Status: 0; ax_gnlpfc's code; 1 "No loop in the
/// face"; 2 "First loop is NULL"; the allocator's or ax_GetFaceFirstLoop's
/// code; df_CreateUvCurveTableInLoop's code (1: a uvc without 2D geometry).
int df_CreateLoopDataTable(_AX_FACE* pzFace, int32_t* piNumLoop, DF_LOOP_DATA*** pppLoopTable);

/// *piCount := number of loops of pzFace. Status: 0; the code of the count.
int ax_gnlpfc(_AX_FACE* pzFace, int32_t* piCount);
