// Shorthands of the list calls for the common lists: counts, first members,
// neighbours and owners under a fixed list type.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// Each passes the status of the list call it names through (ax_GetAllElement,
// ax_GetFirstElement, ax_GetNextElement, ax_GetPrevElement,
// ax_GetParentElement, ax_SetFirstElement); the output is null after a failure.

// Counts and snapshots (ax_GetAllElement).
/// The body's attributes (list 30); papAttr may be null for the count only.
int ax_GetBodyAllAttribute(_AX_BODY* pzBody, int* pnAttr, _AX_ATTRIBUTE*** papAttr);
/// The model's attributes (list 29); papAttr may be null for the count only.
int ax_GetModelAllAttribute(_AX_MODEL* pzModel, int* pnAttr, _AX_ATTRIBUTE*** papAttr);
int ax_GetBodyAtuNum(_AX_BODY* pzBody, int* pnAtu);          // list 26
int ax_GetBodyFaceNum(_AX_BODY* pzBody, int* pnFace);        // list 12
int ax_GetBodyLoopNum(_AX_BODY* pzBody, int* pnLoop);        // list 11
int ax_GetBodyPrimitiveNum(_AX_BODY* pzBody, int* pnPrim);   // list 15
int ax_GetBodyHistoryNum(_AX_BODY* pzBody, int* pnHistory);  // list 16

// First members (ax_GetFirstElement).
int ax_GetModelFirstBody(_AX_MODEL* pzModel, _AX_BODY** ppzBody);                     // list 31
int ax_GetModelFirstAssembly(_AX_MODEL* pzModel, _AX_ASSEMBLY** ppzAssembly);         // list 35
int ax_GetModelFirstAttribute(_AX_MODEL* pzModel, _AX_ATTRIBUTE** ppzAttr);           // list 29
int ax_GetBodyFirstVertex(_AX_BODY* pzBody, _AX_VERTEX** ppzVertex);                   // list 8
int ax_GetBodyFirstLoop(_AX_BODY* pzBody, _AX_LOOP** ppzLoop);                         // list 11
int ax_GetBodyFirstShell(_AX_BODY* pzBody, _AX_SHELL** ppzShell);                      // list 13
int ax_GetBodyFirstVolume(_AX_BODY* pzBody, _AX_VOLUME** ppzVolume);                   // list 14
int ax_GetBodyFirstAttribute(_AX_BODY* pzBody, _AX_ATTRIBUTE** ppzAttr);               // list 30
int ax_GetAssemblyFirstAttribute(_AX_ASSEMBLY* pzAssembly, _AX_ATTRIBUTE** ppzAttr);   // list 41

// Neighbours (ax_GetNextElement, ax_GetPrevElement).
int ax_GetNextBodyInModel(_AX_BODY* pzBody, _AX_BODY** ppzNext);                 // list 31
int ax_GetPrevBodyInModel(_AX_BODY* pzBody, _AX_BODY** ppzPrev);
int ax_GetAttrNextInModel(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE** ppzNext);       // list 29
int ax_GetAttrPrevInModel(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE** ppzPrev);
int ax_GetAttrNextInBody(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE** ppzNext);        // list 30
int ax_GetAttrPrevInBody(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE** ppzPrev);
int ax_GetAtuPrevInAttribute(void* pAtu, void** ppPrevAtu);                     // list 28
int ax_GetAtuPrevInVertex(void* pAtu, void** ppPrevAtu);                        // list 17
/// The previous vertex use around the use's vertex (list 0).
int ax_GetVxePrev(_AX_VTXEDG* pzVxe, _AX_VTXEDG** ppzPrev);
int ax_GetFacePrevOnTSur(_AX_FACE* pzFace, _AX_FACE** ppzPrev);                  // list 2
int ax_GetLoopPrevInFace(_AX_LOOP* pzLoop, _AX_LOOP** ppzPrev);                  // list 4
int ax_GetTFaceNextInFace(_AX_TFACE* pzTFace, _AX_TFACE** ppzNext);              // list 5
int ax_GetTFacePrevInFace(_AX_TFACE* pzTFace, _AX_TFACE** ppzPrev);
int ax_GetTFaceNextInShell(_AX_TFACE* pzTFace, _AX_TFACE** ppzNext);             // list 6
int ax_GetTFacePrevInShell(_AX_TFACE* pzTFace, _AX_TFACE** ppzPrev);
int ax_GetShellPrevInVolume(_AX_SHELL* pzShell, _AX_SHELL** ppzPrev);            // list 7
int ax_GetVertexPrevInBody(_AX_VERTEX* pzVertex, _AX_VERTEX** ppzPrev);          // list 8
/// The neighbouring vertex of the body (list 8), null at a failure.
_AX_VERTEX* st_GetVertexNextInBody(_AX_VERTEX* pzVertex);
_AX_VERTEX* st_GetVertexPrevInBody(_AX_VERTEX* pzVertex);
int ax_GetEdgePrevInBody(_AX_EDGE* pzEdge, _AX_EDGE** ppzPrev);                  // list 9
int ax_GetTSurPrevInBody(_AX_TSUR* pzTSur, _AX_TSUR** ppzPrev);                  // list 10
int ax_GetLoopNextInBody(_AX_LOOP* pzLoop, _AX_LOOP** ppzNext);                  // list 11
int ax_GetLoopPrevInBody(_AX_LOOP* pzLoop, _AX_LOOP** ppzPrev);
int ax_GetFacePrevInBody(_AX_FACE* pzFace, _AX_FACE** ppzPrev);                  // list 12
int ax_GetShellNextInBody(_AX_SHELL* pzShell, _AX_SHELL** ppzNext);              // list 13
int ax_GetVolNextInBody(_AX_VOLUME* pzVolume, _AX_VOLUME** ppzNext);             // list 14
int ax_GetVolPrevInBody(_AX_VOLUME* pzVolume, _AX_VOLUME** ppzPrev);

/// The body of a vertex (its parent in list 8); null for a vertex in no body.
int ax_GetVertexBody(_AX_VERTEX* pzVertex, _AX_BODY** ppzBody);

/// Makes the loop the face's first loop (ax_SetFirstElement, list 4).
int ax_SetFaceFirstLoop(_AX_FACE* pzFace, _AX_LOOP* pzLoop);
