// The check-error attribute of the FacesAcuteConnection category (type 129):
// two faces meet at an edge at an acute angle.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of FacesAcuteConnection.
constexpr int kCkFacesAcuteConnection = 129;

/// Records the angle in degrees, the edge curve's parameter where it was found
/// and the two triples the angle check delivers (adTriples: first, then
/// second). *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "ax_GetElementBody" or "NULL pointer" (no triples); 2 "No
/// Common Body"; 3 "ax_CreateAttribute"; 4 "ax_AttachAttribute"; 6
/// "ax_addatr". A failed call leaves no attribute.
int ck_SetErrorFacesAcuteConnection(_AX_EDGE* pzEdge, double dAngle, double dParam, const double adTriples[6],
                                    _AX_ATTRIBUTE** ppzAttr);

/// The edge (required) and, when asked, the angle, the parameter and the six
/// reals of the two triples.
/// Status: 0; 1 "NULL pointer"; 11, 12, 21 to 24 as every check-error getter;
/// 31 "ax_GetAttrDataLen"; 32 "Illegal attribute data" (not three items) or
/// an item unreadable.
int ck_GetErrorInfoFacesAcuteConnection(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, double* pdAngle, double* pdParam,
                                        double adTriples[6]);

/// Write-identification flag 0: one line of pieces 3001 (edge id, the two face
/// ids, angle), 3002 (parameter) and 3003 twice (the triples); 1: the ids, the
/// three identification texts and all values; 2: the texts, the edge curve's
/// point at the parameter and the angle; another flag writes nothing.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 13
/// "ax_GetEdgeAllFace"; 14 "more than 2 faces are related" (any count but
/// two); 15 a face's "ax_getidx"; 31, 32, 33 "ax_GetIdentification"; 35
/// "ax_GetTol"; 36 "ax_GetEdgeGeometryPtr". Nothing is written on failure.
int ck_WriteLogFacesAcuteConnection(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
