// The whole knot vector of an edge's curve, for the small knot-gap lines.
#pragma once

#include <vector>

#include "zuk_list/ax_ElementHandle.h"

/// The knots of the edge's curve. Status (reported under acName): 0; iCode
/// "ax_GetEdgeGeometryPtr"; iCode + 1 "nwGetInt"; iCode + 3 "nwGetDbl".
int ck_GetCurveKnotVector(const char* acName, const char* acSrc, _AX_EDGE* pzEdge, int iCode,
                          std::vector<double>* pvecKnot);
