// Steps of the surface, gap, shape and segment categories' setters and getters
// that ck_ErrorAttributeCommon does not give: an attribute that goes again when
// its setter fails, item texts, and checked item reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_support/KutAutoPtr.h"

/// Every item text is built in a buffer of this size.
constexpr int kCkItemSize = 88;
/// Identification texts of elements are built in zeroed buffers of this size.
constexpr int kCkIdentificationSize = 1024;

/// The attribute a setter is filling. A setter that fails after creating it
/// would leave a half-filled record in the body, which the getters and the
/// file writer then meet; so it is deleted again unless Keep() was called.
class CkNewErrorAttribute {
 public:
  CkNewErrorAttribute() = default;
  ~CkNewErrorAttribute();
  CkNewErrorAttribute(const CkNewErrorAttribute&) = delete;
  CkNewErrorAttribute& operator=(const CkNewErrorAttribute&) = delete;

  _AX_ATTRIBUTE*& Ref() { return m_pzAttr; }
  _AX_ATTRIBUTE* Get() const { return m_pzAttr; }
  /// The setter succeeded: the attribute stays and goes to *ppzOut (may be null).
  void Keep(_AX_ATTRIBUTE** ppzOut);

 private:
  _AX_ATTRIBUTE* m_pzAttr = nullptr;
};

/// A new attribute of type iCategory owned by pzBody, numbered after the
/// body's largest attribute id and related to nothing yet.
/// Status: 0, or 1 for ax_CreateAttribute, reported under acName with iCode.
int ck_CreateErrorAttributeInBody(const char* acName, const char* acSrc, int iCode, _AX_BODY* pzBody,
                                  int iCategory, _AX_ATTRIBUTE** ppzAttr);

/// ck_CreateErrorAttribute's steps into a guard: the body of pElement, the
/// attribute, the relation to pElement. Status: 0 or the code aiCode gives
/// for the failed step (body, creation, attachment), reported under acName.
int ck_NewErrorAttributeOn(const char* acName, const char* acSrc, void* pElement, int iCategory,
                           const int (&aiCode)[3], CkNewErrorAttribute* pzNew);

/// Relates the attribute to one more element. Status: 0, or 1 reported under
/// acName with iCode ("ax_AttachAttribute").
int ck_AttachErrorElement(const char* acName, const char* acSrc, int iCode, void* pElement,
                          _AX_ATTRIBUTE* pzAttr);

/// The item texts of one record, appended in one ax_addatr call.
class CkItemTexts {
 public:
  /// Adds one item built by kfx_snprintf into a zeroed kCkItemSize buffer.
  template <class... Args>
  void Add(const char* acFormat, Args... args);
  int Count() const { return static_cast<int>(m_vecItem.size()); }
  /// ax_addatr's status.
  int AppendTo(_AX_ATTRIBUTE* pzAttr) const;

 private:
  std::vector<std::string> m_vecItem;
};

/// Item i as text in *pzText; false (nothing reported) when it cannot be had.
bool ck_ReadErrorItem(_AX_ATTRIBUTE* pzAttr, int i, KutAutoPtr<char>* pzText);

/// A "%ld" value of an item given to an int output: only what fits.
bool ck_LongFitsInt(long iValue);

/// The related elements of the attribute in attachment order; false (nothing
/// reported) when they cannot be had. The array belongs to *pzElements.
bool ck_GetErrorElements(_AX_ATTRIBUTE* pzAttr, int* pnElement, KutAutoPtr<void*>* pzElements);

/// Whether the element is of element type eType; *pbCallFailed tells a failed
/// type query apart from another type.
bool ck_ElementIsOfType(void* pElement, uint8_t eType, bool* pbCallFailed);

/// The element's identification text into acText (kCkIdentificationSize bytes,
/// zeroed first); an element without one leaves it empty. ax_GetIdentification's status.
int ck_IdentificationText(void* pElement, char* acText);

/// ax_getidx's id as the long that "%ld" formats take; false when it fails.
bool ck_ElementId(const void* pElement, long* piId);

template <class... Args>
void CkItemTexts::Add(const char* acFormat, Args... args) {
  char acItem[kCkItemSize] = {};
  kfx_snprintf(acItem, sizeof(acItem), acFormat, args...);
  m_vecItem.emplace_back(acItem);
}
