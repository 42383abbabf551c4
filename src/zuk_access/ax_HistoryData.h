// The history record: up to two operands (primitives or histories) combined
// under a history type, with its allocation and setters.
#pragma once

#include <cstdint>

#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmYrf2ElementHeadInfo.h"
#include "zuk_list/ax_ElementHandle.h"

namespace kfc {
class KxmElement;
}

/// Made by ax_AllocateHistory (value-initialised, so every field starts at
/// zero) and deleted by ax_FreeHistory.
struct _AX_HISTORY {
  kfc::KxmYrf2ElementHeadInfo zHead;
  /// Owner and neighbours in the owner's list (list operations).
  void* apLink[3];
  int32_t iHistoryType;
  int32_t iDummy1;
  /// Primitive or history handles, index 0 and 1.
  void* apOperand[2];
  int32_t aiDummy2[2];
  /// The data-model representative, made on demand.
  kfc::KxmSmartPtr<kfc::KxmElement> pzYrf3Element;
};

// Plain frame, "NULL pointer": 0; 1 null history; 3 "Index is out of range".
int ax_SetHistoryElementType(_AX_HISTORY* pzHistory, uint8_t eType);
int ax_SetHistoryIndex(_AX_HISTORY* pzHistory, int32_t iIndex);
int ax_SetHistoryType(_AX_HISTORY* pzHistory, int32_t iType);
int ax_SetHistoryDummy1(_AX_HISTORY* pzHistory, int32_t iValue);
int ax_SetHistoryDummy2(_AX_HISTORY* pzHistory, int32_t iIndex, int32_t iValue);
/// A null operand clears the slot. Also 4 "ax_GetElementType", 5 "Invalid
/// Operand Type" for an operand that is neither a primitive nor a history.
int ax_SetHistoryOperand(_AX_HISTORY* pzHistory, int32_t iIndex, void* pOperand);

// Getters, plain frame: 0; 1 null history, 2 null output (both "NULL pointer");
// 3 "Index is out of range" for an index other than 0 or 1; checked in that order.
int ax_GetHistoryElementType(const _AX_HISTORY* pzHistory, uint8_t* peType);
int ax_GetHistoryIndex(const _AX_HISTORY* pzHistory, int32_t* piIndex);
int ax_GetHistoryType(const _AX_HISTORY* pzHistory, int32_t* piType);
int ax_GetHistoryDummy1(const _AX_HISTORY* pzHistory, int32_t* piValue);
int ax_GetHistoryDummy2(const _AX_HISTORY* pzHistory, int32_t iIndex, int32_t* piValue);
/// The operand handle (null when unset); it stays with the model.
int ax_GetHistoryOperand(const _AX_HISTORY* pzHistory, int32_t iIndex, void** ppOperand);

/// Guarded frame ("pzHistory != 0"): the history refers to pzElement.
int ax_SetHistoryYrf3Element(_AX_HISTORY* pzHistory, const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement);
/// Guarded frame: *ppzElement := the history's element, or null. A stored
/// element whose object is gone or that reports itself deleted is dropped from
/// the history first. Status: 0; 99 ("pzHistory != 0", "ppzElement != 0").
int ax_GetHistoryYrf3Element(_AX_HISTORY* pzHistory, kfc::KxmSmartPtr<kfc::KxmElement>* ppzElement);

/// A new history of type code 13, index 0, no operands. Status (pushed): 0;
/// 1 "NULL pointer"; the code of ax_SetHistoryElementType; 99.
int ax_AllocateHistory(_AX_HISTORY** ppzHistory);
