// Folder-local: the record shared by the two categories whose defect is an
// edge with its length (CurveShort, EdgeSmallStep).
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Setter: the edge, one item "%25.16E" with the length. Status: 0; 1, 2, 3
/// as every setter; 5 "ax_addatr" (nothing left in the body).
int ck_SetEdgeLengthError(const char* acName, const char* acSrc, int iCategory, _AX_EDGE* pzEdge, double dLength,
                          _AX_ATTRIBUTE** ppzAttr);
/// Getter: the edge, and the length when pdLength is given. Status: 0; 1, 11,
/// 12, 21 to 24 as every getter; 41 "ax_GetAttrDataLen"; 42 "invalid number
/// of data"; 31 "ax_GetAttrData"; 32 "ax_sscanf".
int ck_GetEdgeLengthError(const char* acName, const char* acSrc, int iCategory, _AX_ATTRIBUTE* pzAttr,
                          _AX_EDGE** ppzEdge, double* pdLength);
/// Writer by the write-identification flag: 0 message iMsgNo ",,%ld,%lf"; 1
/// ",,%ld,%s,%lf"; 2 ",,<*%s>,<->,<->,,x,x,x,,Length: %lf [mm]". Status: 0;
/// 1 "NULL file pointer"; 11 the getter (acGetter); 12 "ax_getidx"; 13
/// "invalid flag".
int ck_WriteEdgeLengthError(const char* acName, const char* acSrc, const char* acGetter,
                            int (*pfGet)(_AX_ATTRIBUTE*, _AX_EDGE**, double*), int iMsgNo, _AX_ATTRIBUTE* pzAttr,
                            std::FILE* pzFile);
