// The steps every check-error setter, getter and log writer shares: the new
// attribute on the element's body, the related-element checks, the line formats.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_support/ax_MessageFormat.h"

/// A new attribute of the category's type in the element's body, numbered
/// after the body's largest attribute id, related to the element.
/// Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (the attribute stays in the body). Reported under acName.
int ck_CreateErrorAttribute(const char* acName, const char* acSrc, void* pElement, int iCategory,
                            _AX_ATTRIBUTE** ppzAttr);

/// Checks that the attribute is of the category and related to exactly one
/// element of type eElementType, and hands that element out.
/// Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22, 24 "Illegal related element!"; 23
/// "ax_GetElementType". Reported under acName.
int ck_GetErrorRelatedElement(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                              uint8_t eElementType, void** ppElement);

/// The head of a surface-patch error record: the calculation tolerances are
/// read, the trimmed surface it names goes to *ppzTSur and its number of data
/// items to *pnItem. Status: 0; 1 "NULL pointer" (no *ppzTSur); 2 "ax_GetTol";
/// the codes of ck_GetErrorRelatedElement; 31 "ax_GetAttrDataLen". Reported
/// under acName.
int ck_GetErrorTSurAndItemCount(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                                _AX_TSUR** ppzTSur, int* pnItem);

/// Fills acBuffer (kAxMessageFormatSize bytes) with the format of message
/// iMsgNo from the format file, or with acDefault when the file has none. A
/// file's format is taken only when its conversions are those of acDefault, in
/// the same order and of the same kinds: the values are passed for the
/// built-in format, and a format file must not decide how they are read.
void ck_GetLogFormat(int iMsgNo, int bKeepLineBreak, const char* acDefault, char* acBuffer);

/// Writes the values with the format of iMsgNo (ck_GetLogFormat), whose
/// conversions are those of acDefault: the values must suit acDefault.
template <class... Args>
void ck_WriteLogLine(std::FILE* pzFile, int iMsgNo, int bKeepLineBreak, const char* acDefault, Args... args) {
  char acFormat[kAxMessageFormatSize] = {};
  ck_GetLogFormat(iMsgNo, bKeepLineBreak, acDefault, acFormat);
  kfx_fprintf(pzFile, acFormat, args...);
}
