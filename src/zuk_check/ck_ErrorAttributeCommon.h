// The steps every check-error setter, getter and log writer shares: the new
// attribute on the element's body, the related-element checks, the line formats.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_support/ax_MessageFormat.h"

/// Bytes of one value item, terminator included.
constexpr int kCkItemSize = 88;
/// Bytes of the zeroed buffer an identification text is built in.
constexpr int kCkIdentificationSize = 1024;

/// A new attribute of the category's type in the element's body, numbered
/// after the body's largest attribute id, related to the element.
/// Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (the attribute is deleted again). Reported under acName.
int ck_CreateErrorAttribute(const char* acName, const char* acSrc, void* pElement, int iCategory,
                            _AX_ATTRIBUTE** ppzAttr);

/// A new attribute of the category's type owned by the body, numbered after
/// the body's largest attribute id, related to nothing yet.
/// Status: 0; iCode "ax_CreateAttribute". Reported under acName.
int ck_CreateErrorAttributeInBody(const char* acName, const char* acSrc, _AX_BODY* pzBody, int iCategory, int iCode,
                                  _AX_ATTRIBUTE** ppzAttr);

/// Relates the attribute to one more element, after those already related.
/// Status: 0; iCode "ax_AttachAttribute". Reported under acName.
int ck_AttachErrorElement(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, void* pElement, int iCode);

/// A check-error attribute while its setter fills it: a setter that fails
/// after creating it must not leave a half-filled record in the body and in
/// the file, so the attribute is deleted unless Keep() was called.
class CkNewErrorAttribute {
 public:
  CkNewErrorAttribute() = default;
  ~CkNewErrorAttribute();
  CkNewErrorAttribute(const CkNewErrorAttribute&) = delete;
  CkNewErrorAttribute& operator=(const CkNewErrorAttribute&) = delete;

  _AX_ATTRIBUTE* Get() const { return m_pzAttr; }
  _AX_ATTRIBUTE** Ref() { return &m_pzAttr; }
  /// Ends the guard and stores the attribute in *ppzAttr when it is given.
  void Keep(_AX_ATTRIBUTE** ppzAttr);

 private:
  _AX_ATTRIBUTE* m_pzAttr = nullptr;
};

/// The value items of one record, each formatted under the "C" numeric locale
/// in a zeroed buffer of kCkItemSize bytes: reals as "%25.16E" (read back
/// exactly), integers as "%5ld", fields of one item concatenated.
class CkErrorItems {
 public:
  /// One item of the reals ("%25.16E" each).
  void AddReals(std::initializer_list<double> ldValue);
  /// One item of the integers ("%5ld" each).
  void AddLongs(std::initializer_list<long> liValue);
  /// One item: the real, then the integer ("%25.16E%5ld").
  void AddRealLong(double dValue, long iValue);
  /// One item: the integer, then the reals ("%5ld%25.16E...").
  void AddLongReals(long iValue, std::initializer_list<double> ldValue);
  /// One item as already formatted; cut to kCkItemSize - 1 bytes.
  void AddText(const char* acText);

  int Count() const { return static_cast<int>(m_vecItem.size()); }
  const char* Item(int i) const { return m_vecItem[static_cast<std::size_t>(i)].data(); }

 private:
  char* NewItem();
  std::vector<std::vector<char>> m_vecItem;
};

/// Appends the items to the attribute in one call; no items, no call.
/// Status: 0; iCode "ax_addatr". Reported under acName.
int ck_AddErrorItems(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, const CkErrorItems& zItems,
                     int iCode);

/// Setter of a category whose record is the element alone: ck_CreateErrorAttribute
/// (codes 1, 2, 3), then *ppzAttr (may be null) := the attribute.
int ck_SetErrorOnElement(const char* acName, const char* acSrc, void* pElement, int iCategory,
                         _AX_ATTRIBUTE** ppzAttr);

/// Checks that the attribute is of the category and related to nMin to nMax
/// elements (nMax < 0: no upper bound), and copies them in attachment order.
/// Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22 "Illegal related element!". Reported under acName.
int ck_GetErrorElements(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory, int nMin,
                        int nMax, std::vector<void*>* pvecElement);

/// Checks that the element is of type eElementType.
/// Status: 0; iCodeGet "ax_GetElementType"; iCodeWrong "Illegal related element!".
int ck_CheckErrorElementType(const char* acName, const char* acSrc, void* pElement, uint8_t eElementType,
                             int iCodeGet, int iCodeWrong);

/// Getter of a category whose record is one element of type eElementType:
/// 1 "NULL pointer" (ppElement), then the codes of ck_GetErrorRelatedElement.
int ck_GetErrorOneElement(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                          uint8_t eElementType, void** ppElement);

/// The attribute's number of items. Status: 0; iCode "ax_GetAttrDataLen".
int ck_GetErrorItemCount(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCode, int* pnItem);

/// Item i as text into acItem (kCkItemSize + 1 bytes, zero-terminated).
/// Status: 0; iCode "ax_GetAttrData".
int ck_ReadErrorItem(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int i, int iCode,
                     char* acItem);

/// Reads the fields of one value item in turn, as "%lf" and "%ld" under the
/// "C" numeric locale. A field that does not scan fails, and so does every
/// later one; an integer that does not fit an int output fails too (an item
/// comes from a model file).
class CkItemScanner {
 public:
  explicit CkItemScanner(const char* acItem) : m_pcNext(acItem) {}
  bool Real(double* pdValue);
  bool Long(long* piValue);
  bool Int(int* piValue);

 private:
  const char* m_pcNext;
};

/// Item i scanned as the reals asked for ("%lf" each).
/// Status: 0; iCodeRead "ax_GetAttrData"; iCodeScan "ax_sscanf".
int ck_ReadErrorReals(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int i, int iCodeRead,
                      int iCodeScan, std::initializer_list<double*> lpdValue);

/// The element's id as the log prints it. Status: 0; iCode "ax_getidx".
int ck_GetLogElementId(const char* acName, const char* acSrc, const void* pElement, int iCode, long* piId);

/// The element's identification text into acText (kCkIdentificationSize
/// bytes, zeroed first); empty when the element has none. Returns the
/// status of ax_GetIdentification (positive: failed).
int ck_GetIdentificationText(void* pElement, char* acText);

/// The write-identification flag. Status: 0; iCode "invalid flag" when it is
/// not 0, 1 or 2 (reported under acName).
int ck_GetWriteIdentificationMode(const char* acName, const char* acSrc, int iCode, int* piMode);

/// The one-element line of the identification modes: 0 the format of iMsgNo
/// (default acDefault, "%ld" the element id); 1 ",,%ld,%s\n" with id and
/// identification text; 2 acMode2Format (one "%s", the identification text).
/// Status: 0; iIdCode "ax_getidx"; iIdCode + 1 "invalid flag".
int ck_WriteElementLineByMode(const char* acName, const char* acSrc, std::FILE* pzFile, void* pElement,
                              int iIdCode, int iMsgNo, const char* acDefault, const char* acMode2Format);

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
