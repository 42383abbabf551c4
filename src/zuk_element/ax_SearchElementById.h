// Finding an element again from its kind and id, in the current body, in every
// body of the model or in the model itself, and the largest id in use per kind.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// What the per-body step looks for and what it found.
struct AxSearchElementById {
  int8_t eType;
  int32_t iId;
  void* pElement;  // null until found
};

/// Kinds: vertex 0, edge 2, trimmed surface 4, loop 5, face 6, shell 8, volume
/// 9, primitive 12, history 13 in a body; body 10 and assembly 16 in the model;
/// attribute 14 in the model, then in the bodies. Vertex uses, parameter
/// curves, face uses and other kinds are refused ("Invalid Type").
/// bAllBodies non-zero searches every loaded body of the model, else only the
/// current body. The current body is the same afterwards. *ppElm is null first.
/// Result: 0 found; 1 "NULL pointer"; 11 no body with the id; 12 no assembly
/// with the id; 13 not found in any body; 14 not found in the current body
/// (also without a current body).
int ax_SearchElementById(int bAllBodies, int iType, int32_t iId, void** ppElm);

/// The per-body step as a do-for-all callback (pUserData: AxSearchElementById).
/// Result: -1 found (ends a walk); 2 or 1 not found; 99 "Invalid Type".
int st_SearchInBody(void* pBody, void* pUserData);

/// The model step for bodies, assemblies and attributes (model's own).
/// Result: -2 found by the list search (body, assembly); -3 found in the
/// model's attribute table; 0 not found; 99 "Invalid Type" for other kinds.
int st_SearchInModel(AxSearchElementById* pzSearch);

/// The body of a temporary component of the current model whose id is iId.
/// Status: 0 found; 2 not found; 99 after a caught exception (a null output:
/// "ppElm != 0"; no model session: "!pzModel.IsNull()").
int st_FindTemporaryBodyById(int32_t iId, _AX_BODY** ppElm);

/// The largest id of a kind over all bodies of the model: vertex, edge, loop,
/// face, shell, volume, trimmed surface. 0 without bodies. *piMax is -1 while
/// the search runs and stays so after a failure.
/// Status: 0; that of ax_GetAllElement ("ax_GetAllElement"); that of a body's
/// table ("ax_GetBodyMaxElementIndex").
int ax_mxvxid(int* piMax);
int ax_mxegid(int* piMax);
int ax_mxlpid(int* piMax);
int ax_mxfcid(int* piMax);
int ax_mxshid(int* piMax);
int ax_mxvlid(int* piMax);
int ax_mxtsid(int* piMax);
/// The same in the current body only. Status: 0; 1 no current body
/// ("ax_GetCurrentBody"); that of the body's table ("ax_GetBodyMaxElementIndex").
int ax_mxvxid2(int* piMax);
int ax_mxegid2(int* piMax);
int ax_mxlpid2(int* piMax);
int ax_mxfcid2(int* piMax);
int ax_mxshid2(int* piMax);
int ax_mxvlid2(int* piMax);
int ax_mxtsid2(int* piMax);

/// The largest attribute id held by the model itself. Status: 0; 1 "NULL
/// pointer"; that of the model's table.
int st_MaxAttributeIdInModel(int* piMax);
/// The largest attribute id in use: the model's, every body's, every
/// assembly's. *piMax is -1 until everything succeeded.
/// Status: 0; 1 "NULL pointer"; else the failed step's code, reported naming
/// it ("st_MaxAttributeIdInModel", "ax_GetAllElement", "ax_GetAllAssembly",
/// "ax_MaxAttributeIdInBody").
int ax_mxatid(int* piMax);

/// The attribute with the id in the owner's (model, body, assembly) attribute
/// table. Status: 0 found; 4 not there; 1 "NULL input" for a null output.
int ax_CheckAttrIdInOwner(int32_t iId, void* pOwner, _AX_ATTRIBUTE** ppzAttr);
/// The attribute with the id in any owner: the model, each body (list 31), each
/// assembly. Status: 0 found; 1 "NULL input"; 2 the body list cannot be had;
/// 3 no owner uses the id (also when the assembly list cannot be had, reported).
int ax_ckatid(int32_t iId, _AX_ATTRIBUTE** ppzAttr);

/// ax_SearchElementById for one kind, over all bodies when the switch
/// CHECK_ALL_INDEX is on, else in the current body; its result.
int ax_SearchPrimitiveById(int32_t iId, void** ppElm);
int ax_cksrid(int32_t iId, _AX_TSUR** ppzTSur);
int ax_ckegid(int32_t iId, _AX_EDGE** ppzEdge);
int ax_ckvxid(int32_t iId, _AX_VERTEX** ppzVertex);
