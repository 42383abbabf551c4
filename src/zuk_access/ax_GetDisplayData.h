// Getters of what curves, edges, faces, TSurs, UV curves, loops and volumes keep
// besides geometry and topology: layer, display attributes, colour, name, counters.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"
#include "zuk_list/ax_ElementHandle.h"

// "Guarded" getters turn every failure ("NULL pointer" included) into 99;
// "plain" ones return 1 for a null element, 2 for a null output. A handle of
// another kind always gives 99. Edges and TSurs keep no display data of their
// own: the edge forms read the edge's curve, the TSur forms its surface.

/// The "$Layer" property, -1 when absent; a stored value below -1 fails
/// "(*piValue >= -1) && (*piValue <= (0x7fffffff))". Guarded.
int ax_GetCurveLayer(_AX_CURVE* pzCurve, int32_t* piValue);
int ax_GetEdgeLayer(_AX_EDGE* pzEdge, int32_t* piValue);
int ax_GetFaceLayer(_AX_FACE* pzFace, int32_t* piValue);
int ax_GetVolLayer(_AX_VOLUME* pzVolume, int32_t* piValue);
int ax_GetSurfLayer(_AX_SURFACE* pzSurface, int32_t* piValue);
/// The layer of the TSur's surface; failures of either step give 99
/// ("ax_GetTSurSurface", "ax_GetSurfLayer").
int ax_GetTSurLayer(_AX_TSUR* pzTSur, int32_t* piValue);

/// A copy of "$LayerText" in an ax_calloc block for the caller to ax_free.
/// Returns -1 without writing or reporting when there is none. Guarded.
int ax_GetCurveLayerText(_AX_CURVE* pzCurve, char** pacText);
int ax_GetEdgeLayerText(_AX_EDGE* pzEdge, char** pacText);
int ax_GetFaceLayerText(_AX_FACE* pzFace, char** pacText);
int ax_GetVolLayerText(_AX_VOLUME* pzVolume, char** pacText);
int ax_GetSurfLayerText(_AX_SURFACE* pzSurface, char** pacText);
/// The layer text of the TSur's surface (-1 passed on when it has none).
int ax_GetTSurLayerText(_AX_TSUR* pzTSur, char** pacText);

/// Display attribute by index 0..7 (6 and 7 always 0):
///   curve: layer, display, pick, line type, line width, colour id
///   face:  layer, display, pick, line type, colour id, transparency
///   volume: layer, display, pick, transparency, colour id, 0
/// Index 0 gives 0 for a layer outside 0..255. Display and pick default to 1,
/// line type and width to 0; without colour the id is -1, transparency 0.
/// Curve: 1 null curve or output, 2 "Invalid index", the layer getter's code.
/// Face and volume: guarded.
int ax_GetCurveDispAttr(_AX_CURVE* pzCurve, int32_t iIndex, int32_t* piValue);
int ax_GetFaceDispAttr(_AX_FACE* pzFace, int32_t iIndex, int32_t* piValue);
int ax_GetVolDispAttr(_AX_VOLUME* pzVolume, int32_t iIndex, int32_t* piValue);
/// Layer, display, pick, line type, transparency, colour id (the face's
/// colour pair swapped). Guarded.
int ax_GetSurfDispAttr(_AX_SURFACE* pzSurface, int32_t iIndex, int32_t* piValue);

/// *pbOk 1 and the record copied when the element has a colour, else 0.
/// Guarded: "NULL pointer", "pzColor != 0", "pbOk != 0".
int ax_GetCurveMaterialColor(_AX_CURVE* pzCurve, kfc::KxmMaterialColorDefinition* pzColor, int32_t* pbOk);
int ax_GetFaceMaterialColor(_AX_FACE* pzFace, kfc::KxmMaterialColorDefinition* pzColor, int32_t* pbOk);
int ax_GetVolMaterialColor(_AX_VOLUME* pzVolume, kfc::KxmMaterialColorDefinition* pzColor, int32_t* pbOk);
/// *pbOk 1 and red, green, blue (0..1) when the colour carries RGB. Guarded:
/// "NULL pointer", "adValue != 0", "pbOk != 0".
int ax_GetCurveMaterialColorRgb(_AX_CURVE* pzCurve, double adValue[3], int32_t* pbOk);
int ax_GetFaceMaterialColorRgb(_AX_FACE* pzFace, double adValue[3], int32_t* pbOk);
int ax_GetVolMaterialColorRgb(_AX_VOLUME* pzVolume, double adValue[3], int32_t* pbOk);
/// *pbOk 1 and the opacity when the face's colour carries one. Guarded.
int ax_GetFaceOpacity(_AX_FACE* pzFace, double* pdValue, int32_t* pbOk);
/// The surface's colour, its RGB and its opacity, as the face forms.
int ax_GetSurfMaterialColor(_AX_SURFACE* pzSurface, kfc::KxmMaterialColorDefinition* pzColor, int32_t* pbOk);
int ax_GetSurfMaterialColorRgb(_AX_SURFACE* pzSurface, double adValue[3], int32_t* pbOk);
int ax_GetSurfOpacity(_AX_SURFACE* pzSurface, double* pdValue, int32_t* pbOk);

/// "$Name": *pbOk 1, *pnLength (when given) its byte length, and when a buffer
/// and a non-zero size are given the name cut to fit (ax_CopyMbcsString);
/// *pbOk 0 without a name. Guarded: "NULL pointer", "pbOk != 0".
int ax_GetEdgeNameProperty(_AX_EDGE* pzEdge, int32_t nBuffer, int32_t* pnLength, char* acBuffer, int32_t* pbOk);
int ax_GetFaceName(_AX_FACE* pzFace, int32_t nBuffer, int32_t* pnLength, char* acBuffer, int32_t* pbOk);
/// The name of the curve's edge.
int ax_GetCurveName(_AX_CURVE* pzCurve, int32_t nBuffer, int32_t* pnLength, char* acBuffer, int32_t* pbOk);

/// Stored modification counters. Plain for curves, edges and faces; guarded
/// for TSurs.
int ax_GetCurveModifyNum(_AX_CURVE* pzCurve, int32_t* piValue);
int ax_GetCurveAllModifyNum(_AX_CURVE* pzCurve, int32_t* piValue);
int ax_GetEdgeModifyNum(_AX_EDGE* pzEdge, int32_t* piValue);
int ax_GetEdgeAllModifyNum(_AX_EDGE* pzEdge, int32_t* piValue);
int ax_GetFaceModifyNum(_AX_FACE* pzFace, int32_t* piValue);
int ax_GetFaceAllModifyNum(_AX_FACE* pzFace, int32_t* piValue);
int ax_GetTSurModifyNum(_AX_TSUR* pzTSur, int32_t* piValue);
int ax_GetTSurAllModifyNum(_AX_TSUR* pzTSur, int32_t* piValue);

/// Reserve integer 0 or 1 (a negative index is out of range). Curves, edges,
/// volumes: plain, 3 "Index is out of range". Faces, TSurs, UV curves, loops:
/// guarded.
int ax_GetCurveDummy(_AX_CURVE* pzCurve, int32_t iIndex, int32_t* piValue);
int ax_GetEdgeDummy(_AX_EDGE* pzEdge, int32_t iIndex, int32_t* piValue);
int ax_GetVolDummy(_AX_VOLUME* pzVolume, int32_t iIndex, int32_t* piValue);
int ax_GetFaceDummy(_AX_FACE* pzFace, int32_t iIndex, int32_t* piValue);
int ax_GetTSurDummy(_AX_TSUR* pzTSur, int32_t iIndex, int32_t* piValue);
int ax_GetUvcDummy(_AX_UVCRV* pzUvc, int32_t iIndex, int32_t* piValue);
int ax_GetLoopDummy(_AX_LOOP* pzLoop, int32_t iIndex, int32_t* piValue);

/// "$MinCurveLen", -1.0 when absent. Guarded.
int ax_GetVolCrvMinLen(_AX_VOLUME* pzVolume, double* pdValue);

/// A copy of the volume's text property acKey (ax_free); -1 without writing
/// when absent. Guarded ("NULL pointer" for a null volume or output).
int st_GetVolumeTextProperty(_AX_VOLUME* pzVolume, const char* acKey, char** pacText);
/// The material name "$Material", as st_GetVolumeTextProperty.
int ax_GetVolumeMaterial(_AX_VOLUME* pzVolume, char** pacText);
/// *pbOk 1 and the opacity when the volume's colour carries one. Guarded.
int ax_GetVolOpacity(_AX_VOLUME* pzVolume, double* pdValue, int32_t* pbOk);
/// "$CoincTol", -1.0 when absent. Guarded.
int ax_GetVolPointCoinc(_AX_VOLUME* pzVolume, double* pdValue);
