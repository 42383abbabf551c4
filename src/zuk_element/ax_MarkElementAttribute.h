// Mark attributes that repair and check passes leave on elements: the body's
// next attribute id, the marks themselves, their tests, queries and removal.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// A mark attribute lives in the body of the element it marks, under the
// body's largest attribute id + 1, and is attached to the element. Arrays
// handed out come from ax_calloc and are freed by the caller (ax_free).

constexpr int kAxRemovableEdgeAttrType = 1000006;
constexpr int kAxFaceGroupBorderEdgeAttrType = 1000007;
constexpr int kAxFreeEdgeByExtractionAttrType = 16;
constexpr int kAxPeriodicSurfaceFailureAttrType = 18;
constexpr int kAxSrfLargeDeviationAttrType = 53;
constexpr int kAxSelectedFilletFaceAttrType = 42;

/// *piMax := the largest id in use among the body's attributes, 0 without
/// any. Its status is that of ax_GetMaxElementIndexOwner.
int ax_MaxAttrIdBody(_AX_BODY* pzBody, int* piMax);

/// Create and attach a mark of the type; nothing prevents a second one.
/// Status: 0; 1 "ax_GetElementBody"; 11 "ax_CreateAttribute"; 12
/// "ax_AttachAttribute" (the attribute stays in the body, unattached).
int ax_MarkRemovableEdge(_AX_EDGE* pzEdge);
int ax_MarkEdgeOfFaceGroupBorder(_AX_EDGE* pzEdge);
int ax_MarkFreeEdgeByExtraction(_AX_EDGE* pzEdge);

/// *pbMarked := 1 when one of the edge's attribute uses leads to a removable
/// mark, else 0. Status: 0; 1 "NULL pointer" (output); 11 the walk over the
/// uses failed (*pbMarked untouched).
int ax_EdgeIsMarkedRemovable(_AX_EDGE* pzEdge, int* pbMarked);
/// Per-use step of ax_EdgeIsMarkedRemovable (pbFlag: int). Result: 0 go on; -1
/// found; 1 null flag; 11 "ax_GetAtuAttribute"; 12 "ax_GetAttrType".
int st_CheckOneAtu(void* pzAtu, void* pbFlag);

/// *pbBorder := 1 and *ppzAttr (may be null) := the first border mark when
/// one is related to the edge, else 0 and *ppzAttr untouched.
/// Status: 0; 1 "NULL pointer" (output); 11 "ax_GetElmRelatedAttribute".
int ax_IsEdgeOfFaceGroupBorder(_AX_EDGE* pzEdge, int* pbBorder, _AX_ATTRIBUTE** ppzAttr);

/// Validates a free-edge mark and hands out its edge (*ppzEdge may be null).
/// Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22 "invalid num of elements"; 23
/// "ax_GetElementType"; 24 "invalid element type".
int ax_GetInfoFreeEdgeByExtractionAttr(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge);
/// The edges of the body's valid free-edge marks; an invalid mark is reported
/// and passed over. *papEdge is null when the body has no such marks.
/// Status: 0; 1 "NULL pointer"; 11 "ax_GetAllAttributeTypeOwner"; 12
/// "ax_calloc".
int ax_GetAllFreeEdgeByExtractionInBody(_AX_BODY* pzBody, int* pnEdge, _AX_EDGE*** papEdge);

/// Marks the element once: an element marked already stays as it is.
/// Status: 0; 1 "NULL pointer"; 11 "ax_GetElmRelatedAttribute"; 12
/// "ax_GetElementBody"; 13 "ax_CreateAttribute"; 14 "ax_AttachAttribute".
int ax_MarkPeriodicSurfaceFailure(void* pElement);

/// One deviation mark shared by the nElement elements (trimmed surfaces of
/// one body), attached in array order; *ppzAttr (may be null) receives it and
/// is null otherwise. nElement 0 or below changes nothing.
/// Result: 0; -1 an element is marked already (nothing created); 1 "NULL
/// input"; 11 "ax_GetElmRelatedAttribute"; 12, 13 "ax_GetElementBody" (first,
/// another element); 14 "t-surface are not related to the same body"; 15
/// "ax_MaxAttrIdBody"; 16 "ax_CreateAttribute"; 17 "ax_AttachAttribute". After
/// a failed attach the new attribute is deleted again.
int ax_MarkSrfLargeDeviationFromOrgAttr2(int nElement, void* const* apElement, _AX_ATTRIBUTE** ppzAttr);
/// ax_MarkSrfLargeDeviationFromOrgAttr2 for one element; its result.
int ax_MarkSrfLargeDeviationFromOrgAttr(void* pElement);
/// *pbMarked := 1 when a deviation mark is related to the element, else 0.
/// Status: 0; 1 "NULL pointer" (output); 11 "ax_GetElmRelatedAttribute".
int ax_IsMarkSrfLargeDeviationFromOrgAttr(void* pElement, int* pbMarked);
/// Takes the element out of its deviation marks: a mark of this element alone
/// is deleted, one shared with others loses only this element. More than one
/// mark is noted ("Invalid number of attribute") and all are handled.
/// Status: 0; 11 "ax_GetElmRelatedAttribute"; 12 "ax_GetAttrAllElements"; 13
/// "ax_delatr" or "ax_SeparateAttribute".
int ax_DeleteSrfLargeDeviationFromOrgAttr(void* pElement);

/// The body's selected-fillet attribute, held by the body's data-model
/// attribute owner; created (type 42, no id) when missing and bCreate is not 0.
/// Result: 0; -1 missing and not created (*ppzAttr null); 99 a failed step.
int st_GetSelectedFilletFaceAttr(_AX_BODY* pzBody, int bCreate, _AX_ATTRIBUTE** ppzAttr);
/// The selected faces of the body: *pnFace 0 (and *papFace untouched) without
/// the attribute. Status: 0; 99.
int ax_GetSelectedFilletFaceInBody(_AX_BODY* pzBody, int* pnFace, _AX_FACE*** papFace);
/// Adds the face to its body's selection (the attribute made when missing);
/// a face selected already stays so. Status: 0; 99.
int ax_MarkSelectedFilletFace(_AX_FACE* pzFace);
/// Deletes the body's selected-fillet attribute when there is one.
/// Status: 0; 99.
int ax_RemoveSelectedFilletFaceAttr(_AX_BODY* pzBody);
