// Steps shared by the surface, gap, shape and segment check categories.
#include "zuk_check/ck_ErrorRecordSteps.h"

#include <climits>

#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetIdentification.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_MarkElementAttribute.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"

CkNewErrorAttribute::~CkNewErrorAttribute() {
  if (m_pzAttr != nullptr) ax_delatr(&m_pzAttr);
}

void CkNewErrorAttribute::Keep(_AX_ATTRIBUTE** ppzOut) {
  if (ppzOut != nullptr) *ppzOut = m_pzAttr;
  m_pzAttr = nullptr;
}

int ck_CreateErrorAttributeInBody(const char* acName, const char* acSrc, int iCode, _AX_BODY* pzBody,
                                  int iCategory, _AX_ATTRIBUTE** ppzAttr) {
  int iMaxId = 0;
  ax_MaxAttrIdBody(pzBody, &iMaxId);  // a body without attributes answers its default
  if (const int iStatus = ax_CreateAttribute(iMaxId + 1, iCategory, pzBody, ppzAttr); iStatus != 0) {
    ax_ReportError(acName, iCode, "ax_CreateAttribute", acSrc, __LINE__);
    return 1;
  }
  return 0;
}

int ck_NewErrorAttributeOn(const char* acName, const char* acSrc, void* pElement, int iCategory,
                           const int (&aiCode)[3], CkNewErrorAttribute* pzNew) {
  _AX_BODY* pzBody = nullptr;
  if (ax_GetElementBody(pElement, &pzBody) != 0 || pzBody == nullptr) {
    ax_ReportError(acName, aiCode[0], "ax_GetElementBody", acSrc, __LINE__);
    return aiCode[0];
  }
  if (ck_CreateErrorAttributeInBody(acName, acSrc, aiCode[1], pzBody, iCategory, &pzNew->Ref()) != 0)
    return aiCode[1];
  if (ck_AttachErrorElement(acName, acSrc, aiCode[2], pElement, pzNew->Get()) != 0) return aiCode[2];
  return 0;
}

int ck_AttachErrorElement(const char* acName, const char* acSrc, int iCode, void* pElement,
                          _AX_ATTRIBUTE* pzAttr) {
  if (ax_AttachAttribute(pElement, pzAttr) != 0) {
    ax_ReportError(acName, iCode, "ax_AttachAttribute", acSrc, __LINE__);
    return 1;
  }
  return 0;
}

int CkItemTexts::AppendTo(_AX_ATTRIBUTE* pzAttr) const {
  std::vector<const char*> vecText;
  vecText.reserve(m_vecItem.size());
  for (const std::string& str : m_vecItem) vecText.push_back(str.c_str());
  return ax_addatr(pzAttr, static_cast<int32_t>(vecText.size()), vecText.data());
}

bool ck_ReadErrorItem(_AX_ATTRIBUTE* pzAttr, int i, KutAutoPtr<char>* pzText) {
  if (pzText->Get() != nullptr) pzText->Reset(0);
  return ax_GetAttrData(pzAttr, i, &pzText->Ref()) == 0 && pzText->Get() != nullptr;
}

bool ck_LongFitsInt(long iValue) { return iValue >= INT_MIN && iValue <= INT_MAX; }

bool ck_GetErrorElements(_AX_ATTRIBUTE* pzAttr, int* pnElement, KutAutoPtr<void*>* pzElements) {
  if (pzElements->Get() != nullptr) pzElements->Reset(0);
  return ax_GetAttrAllElements(pzAttr, pnElement, &pzElements->Ref()) == 0 &&
         (*pnElement == 0 || pzElements->Get() != nullptr);
}

bool ck_ElementIsOfType(void* pElement, uint8_t eType, bool* pbCallFailed) {
  uint8_t eFound = AX_NO_ELEMENT_TYPE;
  *pbCallFailed = ax_GetElementType(pElement, &eFound) != 0;
  return !*pbCallFailed && eFound == eType;
}

int ck_IdentificationText(void* pElement, char* acText) {
  for (int i = 0; i < kCkIdentificationSize; ++i) acText[i] = '\0';
  if (pElement == nullptr) return 0;
  return ax_GetIdentification(pElement, acText);
}

bool ck_ElementId(const void* pElement, long* piId) {
  int iId = 0;
  if (ax_getidx(pElement, &iId) != 0) return false;
  *piId = iId;
  return true;
}
