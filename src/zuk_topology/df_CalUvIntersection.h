// The dividing iso-line of a face division, in parameter space and in 3D, its
// crossings with the parameter curves of a loop and their 3D images.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_topology/df_InitIntCurveData.h"
#include "zuk_topology/df_InitIntPt.h"

/// The iso-line u = dParameter (iDirection 1) or v = dParameter (otherwise) of
/// pzSurface: *ppzLine the straight order-2 line in parameter space, running
/// 0.5 beyond the surface's range at both ends (parameter 0..1); *piClosed the
/// surface's open/closed flag along the line; *ppzIso the 3D iso-curve. The
/// curves are the caller's (nwFreNbs). Status: 0 or the failed call's code.
int df_SetIsoCrv(NF_SURFACE* pzSurface, int32_t iDirection, double dParameter, NW_CURVE** ppzLine,
                 int32_t* piClosed, NW_CURVE** ppzIso);

/// Appends to pIntPt the crossings of the straight parameter-space line pzLine
/// with the iNumUvc uvcs apzUvc of one loop (iLoop is written as ints_loop, the
/// array index as ints_pos); *piNint := the number appended. A uvc running
/// along the line adds nothing; a crossing repeating an earlier one within uv
/// tolerance 0 is dropped; both set *pbTouch (may be null). iOverlapMode 1
/// accepts a departure from the line within the model tolerance in 3D as
/// running along it. Status: 0; 1 loop, 2 surface, 3 face of the first uvc;
/// 4 precise-uv-curve query; 5, 6 creating the face's uv curves; 10 crossing
/// search; 20 2D curve of a uvc; 22 appending a crossing. Crossings appended
/// before a failure stay in the table.
int df_CalUvIntersection2(NW_CURVE* pzLine, int32_t iNumUvc, _AX_UVCRV** apzUvc, int32_t iLoop,
                          int32_t iOverlapMode, int32_t* pbTouch, int32_t* piNint, DF_INT_PT* pIntPt);

/// Sorts pIntPt by para1 and maps every crossing onto the 3D iso-curve pzIso
/// (entry k of pIntCurve). *pbSpan is 1 unless exactly two crossings bound a
/// part of the line that collapses to one 3D point: then *pbSpan is 0,
/// *pbCollapsed 1 and adUv1, adUv2 (three doubles each) the uv points of the
/// two crossings. Status: 0 or the failed call's code.
int df_MntIntPnt(NW_CURVE* pzLine, NF_SURFACE* pzSurface, NW_CURVE* pzIso, DF_INT_PT* pIntPt,
                 DF_INT_CURVE_DATA* pIntCurve, int32_t* pbSpan, double* adUv1, double* adUv2,
                 int32_t* pbCollapsed);
