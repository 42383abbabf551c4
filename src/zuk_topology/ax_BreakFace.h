// Breaking one face of a body into a grid of faces along iso-parameter lines of
// its surface: all parameters of a direction at a time, or one after the other.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

// Every entry changes the body in place: the input face becomes one of the
// pieces, the division makes the others, degenerate pieces may be deleted and
// the surfaces of pieces may be replaced by trimmed, normalised copies. Break
// parameters are ascending, in the parameter space of the face's surface.
// Result arrays come from ax_calloc; the caller frees them with ax_free.

/// The at-a-time break: every piece at all u parameters (direction u), then every
/// result at all v parameters. With nu > 0 and nv > 0 the surface is first
/// normalised to [0,1]² and both arrays are mapped into that space in place.
/// iMode 0 leaves the surfaces of the pieces; 1 and 2 trim each piece's surface
/// to its parameter cell; 1 then trims it to the face (ax_trmsrf). bStrict and
/// iBreakOption go to every division. pbCannotBreak, pnFaceBroken and
/// papzFaceBroken may be null (without both outputs the result is freed).
/// Status: 0; 11 "cannot break face" (nothing was placed on either side of a
/// parameter: *pbCannotBreak = 1); 99 a failed step (logged with its name).
int ax_BreakFaceAtMultipleParamsAtATime2(_AX_FACE* pzFace, int32_t iMode, int32_t bStrict, int32_t iBreakOption,
                                         int32_t nu, double* adU, int32_t nv, double* adV, int32_t* pbCannotBreak,
                                         int32_t* pnFaceBroken, _AX_FACE*** papzFaceBroken);

/// The at-a-time break in mode 1, not strict, break option 0.
/// Status: that of ax_BreakFaceAtMultipleParamsAtATime2.
int ax_BreakFace2(_AX_FACE* pzFace, int32_t nu, double* adU, int32_t nv, double* adV, int32_t* pnFace,
                  _AX_FACE*** papzFace);

/// ax_BreakFace2 into the caller's array apzFace, which holds (nu+1)(nv+1)
/// handles; slots beyond the result keep what they held. Status: 0; 1 "NULL
/// pointer" (no array; nothing is broken); 11 ax_BreakFace2 failed; -1
/// "internal error" when more faces came back than the array holds (nothing
/// copied).
int ax_BreakFace(_AX_FACE* pzFace, int32_t nu, double* adU, int32_t nv, double* adV, _AX_FACE** apzFace);

/// bAtATime set: the at-a-time break (mode = bTrim != 0, not strict). Otherwise
/// the face is cut at one u parameter after the other and each piece at one v
/// parameter after the other; with bTrim each piece's base surface becomes the
/// matching slice of the uncut surface after every cut. pnFace and papzFace may
/// be null; the count is that of the faces handed out (0 without an array).
/// Status: 0; the failed step's status (reported with its name).
int ax_BreakFace4(_AX_FACE* pzFace, int32_t bTrim, int32_t nu, double* adU, int32_t nv, double* adV,
                  int32_t bAtATime, int32_t iBreakOption, int32_t* pnFace, _AX_FACE*** papzFace);

/// ax_BreakFace4 with trimming and break option 0.
int ax_BreakFace3(_AX_FACE* pzFace, int32_t nu, double* adU, int32_t nv, double* adV, int32_t bAtATime,
                  int32_t* pnFace, _AX_FACE*** papzFace);
