// Breaking a trimmed surface at u and v parameters of its surface: through the
// faces that lie on it, or directly when it carries none.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Breaks every face on the trimmed surface (ax_BreakFace4: trimming, all
/// parameters at a time, iBreakOption) and lists the trimmed surface of every
/// result face, once per face, in the order of the faces. The same adU and adV
/// go to every face's break, which may map them into a normalised space in
/// place. pnTSur and papzTSur may be null (papzTSur: ax_calloc, freed by the
/// caller with ax_free). Status: 0; 11 a face could not be broken
/// ("ax_BreakFace4"); 99 a failed step (logged with its name).
int ax_BreakTSur3(_AX_TSUR* pzTSur, int32_t nu, double* adU, int32_t nv, double* adV, int32_t iBreakOption,
                  int32_t* pnTSur, _AX_TSUR*** papzTSur);

/// ax_BreakTSur3 with break option 0.
int ax_BreakTSur(_AX_TSUR* pzTSur, int32_t nu, double* adU, int32_t nv, double* adV, int32_t* pnTSur,
                 _AX_TSUR*** papzTSur);

/// ax_BreakTSur3 (break option 0) when faces lie on the trimmed surface, else
/// ax_BreakIsolateTSur; the isolated result has (nu+1)(nv+1) slots, null for a
/// cut that failed. pnTSur is required; papzTSur may be null.
/// Status: 0; 1 "NULL pointer" (pnTSur) or the face query failed; 11
/// "ax_BreakTSur"; 21 allocation; 22 "ax_BreakIsolateTSur".
int ax_BreakTSur2(_AX_TSUR* pzTSur, int32_t nu, double* adU, int32_t nv, double* adV, int32_t* pnTSur,
                  _AX_TSUR*** papzTSur);
