// Replacing the 2D curve of a UV geometry; the 3D curve computed from the old
// one is dropped with it.
#pragma once

#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

/// A copy of pzCurve2D becomes the 2D curve of pzUvGeom, brought to two
/// coordinates with a decided rational flag; the UV geometry's 3D curve is
/// emptied, since it was the image of the old 2D curve. The caller keeps
/// pzCurve2D. Status: 0; 1 null UV geometry, 2 null curve ("NULL pointer");
/// the failing step's code, pushed with its name
/// ("ax_UpdateUvg2DGeometryInKeeping3D", "ax_UpdateUvg3DGeometry"); 99.
int ax_UpdateUvgGeometry(_AX_UVGEOM* pzUvGeom, const NW_CURVE* pzCurve2D);
