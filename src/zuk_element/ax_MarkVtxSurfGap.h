// The vertex-surface gap mark: the distance from a vertex to the surface of one
// of its faces and the foot parameters, kept as an attribute on both elements.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Attribute type of the mark. Its first use is on the vertex, the second on
/// the face; its one data item holds gap, u, v as raw little-endian doubles.
constexpr int kAxVertexSurfGapAttrType = 1000003;

/// Creates the mark in the vertex's body under the body's next attribute id
/// and attaches it to the vertex, then to the face; *ppzAttr (may be null)
/// receives it (null after a failure). Status: 0; 1 "NULL pointer" (vertex,
/// face or parameters missing; nothing created) or "ax_GetElementBody"; 2
/// "ax_CreateAttribute"; 3 "ax_addatr2"; 4, 5 "ax_AttachAttribute" (vertex,
/// face). From 3 on the attribute created so far stays in the body.
int ax_MarkVtxSurfGap(_AX_VERTEX* pzVertex, _AX_FACE* pzFace, double dGap, const double adUv[2],
                      _AX_ATTRIBUTE** ppzAttr);

/// The first mark of the pair in the order of the vertex's attribute uses:
/// *pbFound 1 and gap and (u, v) into the outputs given; without one *pbFound 0
/// and the outputs untouched. Marks of other types are passed over.
/// Status: 0; 1 "NULL pointer" (no found flag); 11 "ax_DoForAllWithData"
/// (the walk failed, also for a null vertex).
int ax_GetVertexSurfGap(_AX_VERTEX* pzVertex, _AX_FACE* pzFace, int* pbFound, double* pdGap, double adUv[2]);

/// Re-measures every mark of the vertex after it moved: the vertex point is
/// projected onto the mark's face from the stored (u, v), and the mark is
/// replaced by a new one (new id) with the new gap and foot parameters. A mark
/// that cannot be re-measured (its second use on no face, a face without
/// surface, a failed projection) is reported and deleted.
/// Status: 0; 1 null vertex ("NULL pointer"); 2 "ax_GetAllElement"; 3
/// "ax_GetAtuAttribute"; 4 "ax_GetAttrType"; 6 "ax_delatr" (deleting a mark
/// that could not be re-measured). Marks replaced before a failure stay so.
int ax_UpdateVertexGapAttr(_AX_VERTEX* pzVertex);

/// Per-use step of ax_GetVertexSurfGap (pLookup: the lookup record of the
/// file). Result: 0 go on; -1 found; 1 to 5 the attribute of the use, its
/// type, the next use, its element, the data could not be read.
int st_SearchGapData(void* pzAtu, void* pLookup);

/// Per-mark step of ax_UpdateVertexGapAttr: *ppzAttr is the mark on entry and
/// the new mark on success; after a failure it is the mark still to be deleted
/// (null when the old one is gone already). The geometry core's tolerances are
/// those of the model meanwhile and restored on every way out.
/// Status: 0; 1 "ax_GetTol"; 2 "nfSetTol"; 11 "ax_GetAtuNextInAttribute"; 12
/// "ax_GetAtuElement"; 13 "ax_GetElementType"; 14 "invalid type of related
/// element"; 15 "ax_GetFaceSurfGeometryPtr"; 22 "ax_GetAttrData2"; 25
/// "ax_GetVertexGeometry"; 31 "gm_SfPrp1"; 32 "ax_delatr"; 41
/// "ax_MarkVtxSurfGap".
int st_UpdateVtxSrfGapAttribute(_AX_VERTEX* pzVertex, void* pzAtu, _AX_ATTRIBUTE** ppzAttr);
