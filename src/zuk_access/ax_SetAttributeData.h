// Setters of kernel attributes: type, the reservation and length of the data
// records, the records themselves, the layer, and the largest attribute id.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// A handle is the object header of its KxmAttribute. "Report" functions return
// 1 "NULL pointer" for a null handle; every failed check below ends in 99 after
// the report of the exception's text. A failed setter leaves the records as
// they were.

/// Status: 0; 1; 99 "pzKfcAttribute" (a handle without attribute).
int ax_SetAttrType(_AX_ATTRIBUTE* pzAttr, int iType);

/// Grows the record slots to n, keeping the records; never shrinks.
/// Status: 0; 1; 99 "pzKfcAttribute".
int ax_ReallocAttrData2(_AX_ATTRIBUTE* pzAttr, int n);
/// ax_ReallocAttrData2 with the reservation + 10. Status: 0; 1; its failed code
/// (reported "ax_ReallocAttrData2"); 99.
int ax_ReallocAttrData(_AX_ATTRIBUTE* pzAttr);
/// Records n and above are discarded; the data length becomes n. A length above
/// the reservation is refused: callers grow the reservation first.
/// Status: 0; 1; 99 "0 <= iNewDataLength",
/// "iNewDataLength <= GetYrf2DataAllocationLength()", "pzKfcAttribute".
int ax_SetAttrDataLen(_AX_ATTRIBUTE* pzAttr, int n);
/// The records from index n on are discarded. Status: 0; 1 "ax_GetAttrDataLen";
/// 2 "Over Range of data record" (n outside 0 .. data length - 1); 99.
int ax_FreeAttrDataAdditional(_AX_ATTRIBUTE* pzAttr, int n);
/// Every record and slot goes; both lengths become 0. Status: 0; 1; 99.
int ax_FreeAttrData(_AX_ATTRIBUTE* pzAttr);

/// Record i := the text without its trailing spaces (code 32 only; tabs stay).
/// The data length does not change. Status: 0; 99 "pzAttr != 0", "acData != 0",
/// "0 <= i", "i < GetYrf2DataAllocationLength()".
int ax_SetAttrData(_AX_ATTRIBUTE* pzAttr, int i, const char* acData);
/// Record i := the text as given. Statuses as ax_SetAttrData.
int ax_SetAttrDataNoCut(_AX_ATTRIBUTE* pzAttr, int i, const char* acData);
/// Record i := exactly 87 bytes from pcData (zeros among them stay) and a
/// terminator; the caller provides 87 readable bytes. Status: 0; 1; 99
/// "pcData != NULL" and the index checks.
int ax_SetAttrDataRiskily(_AX_ATTRIBUTE* pzAttr, int i, const char* pcData);
/// Replaces the text of record i, which must be in use. Status: 0; 99
/// "pzAttribute != 0", "acData != 0", "ax_GetAttrDataLen", "Over Range of data record".
int ax_ReplaceAttrData(_AX_ATTRIBUTE* pzAttr, int i, const char* acData);

/// For attribute types 1, 40 and 41: "$Layer" := iLayer (removed for a layer
/// below 0) and bit 0 of "$ExtendDispAttr" set, its other bits kept. Status: 0;
/// 99 "NULL pointer", "ax_GetAttrType", "not supported attribute type",
/// "ax_GetAttrYrf3Attribute", "!pzYrf3Attr.IsNull()". A failure after "$Layer"
/// changed leaves "$ExtendDispAttr" as it was.
int ax_SetAttrYRF3Layer(_AX_ATTRIBUTE* pzAttr, int iLayer);

/// The largest attribute id in use in the owner (model, body or assembly), 0
/// when there is none; a new attribute takes this + 1. Statuses of
/// ax_GetMaxElementIndexOwner.
int ax_MaxAttrIdOwner(void* pOwner, int* piMax);
