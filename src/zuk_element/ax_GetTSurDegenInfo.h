// The poles of a surface (boundary sides collapsed to a point) with their
// coordinates, for the checks and repairs that must keep clear of them.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "zuk_list/ax_ElementHandle.h"

/// Side codes of a pole: the parameter boundary that collapses.
enum : int32_t { AX_POLE_U_START = 1, AX_POLE_U_END = 2, AX_POLE_V_START = 3, AX_POLE_V_END = 4 };

/// The pole record. iMode belongs to the caller and is never touched here.
struct AX_DEGEN_INFO {
  int32_t iMode = 0;
  const NF_SURFACE* pzSurface = nullptr;
  int32_t iNumPole = 0;        ///< 0, 1 or 2
  double aadPole[2][3] = {};   ///< model coordinates of the poles
  int32_t aiSide[2] = {};      ///< AX_POLE_* of each pole
};

/// The pole record of the surface of pzTSur, with the model's calculation
/// tolerances. Status: 0; a failing callee's code (ax_GetTol,
/// ax_GetTSurGeometryPtr, or the surface query, reported as "ax_GetNbfDegenInfo").
int ax_GetTSurDegenInfo(_AX_TSUR* pzTSur, AX_DEGEN_INFO* pzInfo);

/// The pole record of pzSurface. A stored pole flag of -1 (not yet known) is
/// computed first (ax_CheckDgnOfNbf). Status: 0; 1 null record
/// ("NULL pointer"); a failing callee's code.
int ax_ax_GetTSurDegenInfo(const double adTol[3], NF_SURFACE* pzSurface, AX_DEGEN_INFO* pzInfo);

/// Fills the poles from the pole flags (0 none, 1 start, 2 end, 3 both) of u
/// and v; the v flag wins when both are set (reported, code 1, not a failure).
/// Status: 0; 2 null record; a failing callee's code (nfGetInt; a control
/// point, reported as "ac_GetNbfCptOrd").
int GetPoleCoordinates(const NF_SURFACE* pzSurface, int32_t iPoleU, int32_t iPoleV, AX_DEGEN_INFO* pzInfo);
