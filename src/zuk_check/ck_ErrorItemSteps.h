// Steps of the check-error categories beside ck_ErrorAttributeCommon: the body
// common to several elements, a bare pair of elements, one element with
// items, the u/v counts of surface records, the first steps of one-element
// getters, the log of a group of elements, fixed element lists with their
// types, item scans into mixed fields, and arrays handed to the caller.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_utility/ax_calloc.h"

/// One value item of a format the item builder has no form for ("%10ld",
/// "%5ld%5ld%25.16E"), formatted under the "C" numeric locale.
template <class... Args>
void ck_AddFormattedItem(CkErrorItems* pzItems, const char* acFormat, Args... args) {
  char acItem[kCkItemSize] = {};
  kfx_snprintf(acItem, sizeof(acItem), acFormat, args...);
  pzItems->AddText(acItem);
}

/// Writes the values with the format of iMsgNo when the format file gives one
/// whose conversions are those of acValues (one per value), else with
/// acDefault, whose conversions are the first of them only (a built-in line
/// that shows fewer values than a file's may).
template <class... Args>
void ck_WriteLogLineOfValues(std::FILE* pzFile, int iMsgNo, int bKeepLineBreak, const char* acDefault,
                             const char* acValues, Args... args) {
  char acFormat[kAxMessageFormatSize] = {};
  ck_GetLogFormat(iMsgNo, bKeepLineBreak, acValues, acFormat);
  if (std::strcmp(acFormat, acValues) == 0) kfx_snprintf(acFormat, sizeof(acFormat), "%s", acDefault);
  kfx_fprintf(pzFile, acFormat, args...);
}

/// The body of the element. Status: 0; iCode "ax_GetElementBody" (also for no body).
int ck_GetErrorElementBody(const char* acName, const char* acSrc, void* pElement, int iCode, _AX_BODY** ppzBody);

/// The body common to all elements. Status: 0; iCodeFailed
/// "ax_GetElementCommonBody"; iCodeNone "No Common Body".
int ck_GetErrorCommonBody(const char* acName, const char* acSrc, std::span<void* const> apElement, int iCodeFailed,
                          int iCodeNone, _AX_BODY** ppzBody);

/// The setter of a category whose record is two elements and nothing else:
/// the attribute in their common body (1 "ax_GetElementCommonBody", 2 "No
/// Common Body"), 3 creating it, 4 relating each element. Nothing is left in
/// the body on failure.
int ck_SetErrorElementPair(const char* acName, const char* acSrc, int iCategory, void* pElement1, void* pElement2,
                           _AX_ATTRIBUTE** ppzAttr);

/// The setter of a category whose record is one element with items: the
/// attribute in the element's body (1 "ax_GetElementBody", 2 "No Common
/// Body"), 3 creating it, 4 relating the element, 6 adding the items. Nothing
/// is left in the body on failure.
int ck_SetErrorElementItems(const char* acName, const char* acSrc, int iCategory, void* pElement,
                            const CkErrorItems& zItems, _AX_ATTRIBUTE** ppzAttr);

/// A new attribute on the element with the items: the codes of
/// ck_CreateErrorAttribute, then iCodeItems "ax_addatr". Nothing is left on
/// the element on failure.
int ck_SetErrorOnElementWithItems(const char* acName, const char* acSrc, void* pElement, int iCategory,
                                  const CkErrorItems& zItems, int iCodeItems, _AX_ATTRIBUTE** ppzAttr);

/// The counts a setter stores as the "nU nV" lead of a surface record, a
/// negative one taken as 0. Status: 0; 1 "No crease parameter" (neither above
/// 0); 1 "NULL pointer" (bUMissing or bVMissing for a count above 0).
int ck_CheckErrorUvCounts(const char* acName, const char* acSrc, int* pnU, bool bUMissing, int* pnV,
                          bool bVMissing);

/// The first steps of a getter whose record is one element of type eType,
/// with the tolerance at hand: 1 "NULL pointer" (no output), 2 "ax_GetTol",
/// then those of ck_GetErrorOneElement.
int ck_GetErrorToleratedElement(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                                uint8_t eType, void** ppElement);

template <class T>
int ck_GetErrorToleratedElement(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                                uint8_t eType, T** ppzOut) {
  void* pElement = nullptr;
  if (const int iCode = ck_GetErrorToleratedElement(acName, acSrc, pzAttr, iCategory, eType,
                                                    ppzOut == nullptr ? nullptr : &pElement);
      iCode != 0)
    return iCode;
  *ppzOut = static_cast<T*>(pElement);
  return 0;
}

/// The counts of a surface record led by one item "nU nV" and followed by
/// one item per u and per v entry. Status: 0; 31 "ax_GetAttrDataLen"; 34
/// "Inconsistent data length" (not two items at least); 32 the first item
/// unreadable; 34 "Inconsistent crease number".
int ck_ReadErrorUvCounts(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int* pnU, int* pnV);

/// A record of exactly nItem items. Status: 0; 31 "ax_GetAttrDataLen"; 32
/// "Illegal Data Length".
int ck_CheckErrorItemCount(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int nItem);

/// How a check-log writer lays out a record that is a group of elements: a
/// head line with their number, then a line with the id of each.
struct CkGroupLogForm {
  int (*fGet)(_AX_ATTRIBUTE*, int*, void***);  // the category's getter
  const char* acGetName;                       // reported when it fails
  int iGetCode;                                // returned then
  int iIdCode;                                 // an element without an id
  int iHeadMsgNo;
  int bHeadKeepLineBreak;
  const char* acHead;
  int iItemMsgNo;
  int bItemKeepLineBreak;
  const char* acItem;
  bool bEndLine;  // a line break after the last id
};

/// Writes such a record. Status: 0; 1 "NULL file pointer"; iGetCode; iIdCode.
int ck_WriteLogElementGroup(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, std::FILE* pzFile,
                            const CkGroupLogForm& zForm);

/// The codes a getter returns for the first steps it shares with the others.
struct CkElementCodes {
  int iGetType = 11;    // ax_GetAttrType failed
  int iWrongType = 12;  // "Illegal attribute type!"
  int iElements = 21;   // ax_GetAttrAllElements failed
};

/// Checks the attribute's type (iCategory, or iCategory2 when that is not -1)
/// and copies its related elements in attachment order, whatever their number.
/// Status: 0 or one of the codes, reported under acName.
int ck_GetErrorElementsWithCodes(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                                 int iCategory2, const CkElementCodes& zCodes, std::vector<void*>* pvecElement);

/// The common getter steps for a fixed list of related elements: 11, 12, 21,
/// 22 as ck_GetErrorElements for exactly that many, then per element 23
/// "ax_GetElementType" and 24 "Illegal related element!".
int ck_GetErrorTypedElements(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                             std::initializer_list<uint8_t> aeType, std::vector<void*>* pvecElement);

/// The getter of a category whose record is a group of elements whose number
/// and types are not tested: 1 "NULL pointer" (pnCount), which is set to 0 on
/// entry when bClearCount; 11 "ax_GetAttrType"; 12 "Illegal attribute type!";
/// 21 "ax_GetAttrAllElements". The count goes to *pnCount and, when papElement
/// is given, the array to *papElement (the caller frees it with ax_free).
int ck_GetErrorGroup(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory, int bClearCount,
                     int* pnCount, void*** papElement);

/// The getter of a category whose record is one element of type eType and one
/// real: 1 "NULL pointer" (ppElement); 11, 12, 21, 22, 23, 24 as
/// ck_GetErrorTypedElements; without pdValue 0 here; 31 "ax_GetAttrDataLen";
/// 32 "Invalid data length" (not one item); 33 the item unreadable.
int ck_GetErrorElementAndValue(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                               uint8_t eType, void** ppElement, double* pdValue);

int ck_ReportScanFailure(const char* acName, const char* acSrc, int iCode);
void ck_ReportAllocationFailure(const char* acName, const char* acSrc, int iCode);

/// Item i scanned into the fields given in order, each an int* ("%ld",
/// range-checked) or a double* ("%lf"). Status: 0; iCode "ax_GetAttrData" or
/// "ax_sscanf".
template <class... Fields>
int ck_ScanErrorItem(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int i, int iCode,
                     Fields*... pFields) {
  char acItem[kCkItemSize + 1] = {};
  if (const int iStatus = ck_ReadErrorItem(acName, acSrc, pzAttr, i, iCode, acItem); iStatus != 0) return iStatus;
  CkItemScanner zScan(acItem);
  auto fRead = [&zScan](auto* pField) {
    if constexpr (std::is_same_v<std::remove_pointer_t<decltype(pField)>, int>)
      return zScan.Int(pField);
    else
      return zScan.Real(pField);
  };
  if (!(fRead(pFields) && ...)) return ck_ReportScanFailure(acName, acSrc, iCode);
  return 0;
}

/// Hands a caller-owned ax_calloc copy of the values out through *ppOut (null
/// for none). Status: 0; iCode "ax_calloc" (*ppOut untouched).
template <class T>
int ck_HandOutArray(const char* acName, const char* acSrc, const std::vector<T>& vec, int iCode, T** ppOut) {
  static_assert(std::is_trivially_copyable_v<T>, "the block is filled byte for byte");
  T* pBlock = nullptr;
  if (!vec.empty() && (ax_calloc(vec.size(), sizeof(T), &pBlock) != 0 || pBlock == nullptr)) {
    ck_ReportAllocationFailure(acName, acSrc, iCode);
    return iCode;
  }
  if (!vec.empty()) std::memcpy(pBlock, vec.data(), vec.size() * sizeof(T));
  *ppOut = pBlock;
  return 0;
}
