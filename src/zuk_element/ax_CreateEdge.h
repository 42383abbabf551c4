// Creation of vertices (with their points), curve elements and edges in the
// current body, and the attachment of vertices to the free ends of an edge.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"
#include "kfc_model/KxmMaterialColor.h"
#include "zuk_list/ax_ElementHandle.h"

// Every call returns 0 on success and writes its output handle only then; a
// failed step is reported (own name, code, failing step) and its code
// returned; 99 for a caught exception. A failed creation leaves what was done
// before the failing step. Ids below 1 are stored as 0.
//
// Curve codes of the geometry core ("core"): type 0 general, 1 line,
// 2 polyline, 3 circle, 4 ellipse, 5 parabola, 6 hyperbola, -1 undefined;
// closure 0 open, 1 closed, 2; planar and rational flags 0, 1 or -1.
// Values per control point: 2 (x, y), 3 (x, y, z; or u, v, weight when
// rational), 4 (x, y, z, weight).

/// A vertex with its point at adCoord in the current body (list 8), isolated.
/// Status: 0; 1 allocation; 2 no current body (nothing reported); the code of
/// the failing append, index registration or colour; the sum of the four
/// display-attribute codes.
int ax_AddVertex2(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iSymbol,
                  const kfc::KxmMaterialColorDefinition* pzColor, const double adCoord[3],
                  _AX_VERTEX** ppzVertex);
/// ax_AddVertex2 with a YRF2 colour id (transparency 0). Status: 0; 11 colour;
/// 12 ax_AddVertex2.
int ax_AddVertex(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iSymbol,
                 int32_t iColorId, const double adCoord[3], _AX_VERTEX** ppzVertex);
/// ax_AddVertex with the coordinates in the caller's unit (times the model
/// unit). ppzVertex may be null. Status: the unit query's code; 11; 12.
int ax_addvtx(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iSymbol,
              int32_t iColorId, const double adCoord[3], _AX_VERTEX** ppzVertex);

/// A curve element holding a copy of pzCurve (terminal knots duplicated when
/// needed, knots standardised; the caller's record may get standardised knots
/// too), locked and in no list until an edge takes it (ax_creedg).
/// Status: 0; the failing step's code.
int ax_CreateCurve2(int32_t iLayer, int32_t iDisplay, int32_t iPick,
                    const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType,
                    int32_t iLineWidth, int32_t iDegenFlag, NW_CURVE* pzCurve, _AX_CURVE** ppzCurve);
/// With a YRF2 colour id. Status: 0; 11 colour; 12 ax_CreateCurve2.
int ax_CreateCurve(int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
                   int32_t iLineType, int32_t iLineWidth, int32_t iDegenFlag, NW_CURVE* pzCurve,
                   _AX_CURVE** ppzCurve);
/// ax_CreateCurve2 on the record scaled by the model unit (a copy; none when
/// the unit is 1 within the underflow tolerance).
int ax_crecrv2(int32_t iLayer, int32_t iDisplay, int32_t iPick,
               const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType, int32_t iLineWidth,
               int32_t iDegenFlag, NW_CURVE* pzCurve, _AX_CURVE** ppzCurve);
/// With a YRF2 colour id. Status: 0; 11 colour; 12 ax_crecrv2.
int ax_crecrv(int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId, int32_t iLineType,
              int32_t iLineWidth, int32_t iDegenFlag, NW_CURVE* pzCurve, _AX_CURVE** ppzCurve);

/// An edge with id iId in the current body (list 9) taking the curve element
/// (may be null; it is unlocked), with free ends. ppzEdge may be null.
/// Status: 0; the failing step's code; 99.
int ax_creedg(int32_t iId, _AX_CURVE* pzCurve, _AX_EDGE** ppzEdge);

/// An edge with its curve: the record pzCurve, or one built from the control
/// points when it is null (with no record and fewer than one control point the
/// edge has no curve). The flags are written into the record. iScale 1 scales
/// by the model unit. iAnalytic not 0 (and iDegenFlag not 1) runs the analytic
/// recognition: a line or circle gets its record when the curve has that
/// shape, else type 0 (an ellipse is typed 0 too); when the recognition itself
/// fails, 2 sets type 0 and any other option keeps the requested type.
/// Status: 0; 1 no current body (or no record); the code of ap_SetNurbsCurve
/// (1 memory, 2 values per point, 3 record); the failing creation step's code.
int ax_CreateEdgeOpt(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
                     const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType,
                     int32_t iLineWidth, int32_t iCurveType, int32_t iDegenFlag, int32_t iClosure,
                     int32_t iPlanar, int32_t iRational, int32_t nValues, int32_t iOrder,
                     int32_t nCpnt, const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve,
                     int32_t iScale, int32_t iAnalytic, _AX_EDGE** ppzEdge);

/// ax_CreateEdgeOpt with the element layer's codes: type 2 line, 3 circle,
/// 4 ellipse, 5 parabola, 6 hyperbola, 7 degenerate, 8 two-dimensional control
/// points (never scaled), other general; closure 0, 1, 2, other -1; planar and
/// rational 0, 1, other -1. Status: 0; the code of ax_CreateEdgeOpt.
int ax_AddEdgeOpt(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
                  const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType,
                  int32_t iLineWidth, int32_t iCurveType, int32_t iClosure, int32_t iPlanar,
                  int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
                  const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, int32_t iScale,
                  int32_t iAnalytic, _AX_EDGE** ppzEdge);

/// Core codes, material colour, no scaling, analytic option 2.
/// Status: 0; 12 ax_CreateEdgeOpt.
int ax_CreateEdge3(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
                   const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType,
                   int32_t iLineWidth, int32_t iCurveType, int32_t iDegenFlag, int32_t iClosure,
                   int32_t iPlanar, int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
                   const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge);
/// The kernel's usual name of ax_CreateEdge3 (callers report it so).
int ax_addedg(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
              const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType, int32_t iLineWidth,
              int32_t iCurveType, int32_t iDegenFlag, int32_t iClosure, int32_t iPlanar,
              int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
              const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge);
/// Core codes with a YRF2 colour id: ax_CreateEdge scales (option 1),
/// ax_CreateEdge2 does not (through ax_CreateEdge3). Status: 0; 11 colour; 12.
int ax_CreateEdge(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
                  int32_t iLineType, int32_t iLineWidth, int32_t iCurveType, int32_t iDegenFlag,
                  int32_t iClosure, int32_t iPlanar, int32_t iRational, int32_t nValues,
                  int32_t iOrder, int32_t nCpnt, const double* adKnot, const double* adCpnt,
                  NW_CURVE* pzCurve, _AX_EDGE** ppzEdge);
int ax_CreateEdge2(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
                   int32_t iLineType, int32_t iLineWidth, int32_t iCurveType, int32_t iDegenFlag,
                   int32_t iClosure, int32_t iPlanar, int32_t iRational, int32_t nValues,
                   int32_t iOrder, int32_t nCpnt, const double* adKnot, const double* adCpnt,
                   NW_CURVE* pzCurve, _AX_EDGE** ppzEdge);

/// Element-layer codes, material colour, no scaling. Status: 0; 12.
int ax_AddEdge3(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
                const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType,
                int32_t iLineWidth, int32_t iCurveType, int32_t iClosure, int32_t iPlanar,
                int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
                const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge);
/// Element-layer codes with a YRF2 colour id, no scaling. Status: 0; 11; 12.
int ax_AddEdge(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
               int32_t iLineType, int32_t iLineWidth, int32_t iCurveType, int32_t iClosure,
               int32_t iPlanar, int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
               const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge);
int ax_AddEdge2(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
                int32_t iLineType, int32_t iLineWidth, int32_t iCurveType, int32_t iClosure,
                int32_t iPlanar, int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
                const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge);
/// Element-layer codes scaled by the model unit: ax_addedg3 with a material
/// colour, ax_addedg2 with a YRF2 colour id. Status: 0; (11;) 12.
int ax_addedg3(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
               const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType,
               int32_t iLineWidth, int32_t iCurveType, int32_t iClosure, int32_t iPlanar,
               int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
               const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge);
int ax_addedg2(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
               int32_t iLineType, int32_t iLineWidth, int32_t iCurveType, int32_t iClosure,
               int32_t iPlanar, int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
               const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge);

/// The record built from control points (four doubles per point in the
/// record). Status: 0; 1 memory; 2 values per point not 2, 3 or 4; 3 the record
/// (order outside 2..25, fewer points than the order, null arrays).
int ap_SetNurbsCurve(int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
                     const double* adKnot, const double* adCpnt, NW_CURVE** ppzCurve);

/// Attaches the vertices to the free ends of the edge: a vertex given for an
/// end that has none gets a use there (an isolated vertex leaves its body's
/// scope; its lock goes with its first use). An end that has a vertex is left
/// as it is. Either vertex may be null; both may be the same (closed edge).
/// Status: 0; 99 edge without data-model element, or a failed unlock.
int ax_AttachVertexToEdge(_AX_EDGE* pzEdge, _AX_VERTEX* pzStart, _AX_VERTEX* pzEnd);
