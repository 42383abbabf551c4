// Steps of the mode-2 log lines that several gap and shape categories take:
// the point of an edge's 3D curve at a stored parameter.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The point of the edge's 3D curve at dT, evaluated with the model's
/// calculation tolerances, into adPoint. Status: 0; iCode "ax_GetTol"; iCode +
/// 1 "ax_GetEdgeGeometryPtr"; iCode + 2 "ax_gtptvc". Reported under acName.
int ck_GetEdgePointAt(const char* acName, const char* acSrc, _AX_EDGE* pzEdge, double dT, int iCode,
                      double adPoint[3]);
