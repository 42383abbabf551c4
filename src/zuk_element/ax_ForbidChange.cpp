// Forbid-change marks on B-rep elements.
#include "zuk_element/ax_ForbidChange.h"

#include "kfc_model/KxmElement.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_element/ax_MarkElementAttribute.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_ForbidChange_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_ForbidChange";
constexpr int kForbidChangeAttrType = 1000008;
constexpr const char* kForbidTypeKey = "$ForbidType";

/// The attributes of the mark related to the element, into the holder.
void st_GetMarks(void* pElement, int* pnAttr, KutAutoPtr<_AX_ATTRIBUTE*>& zAttr) {
  *pnAttr = 0;
  if (ax_GetElmRelatedAttribute(pElement, kForbidChangeAttrType, pnAttr, &zAttr.Ref()) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetElmRelatedAttribute", kSrc, __LINE__);
}

kfc::KxmElement& st_MirrorOf(_AX_ATTRIBUTE* pzAttr) {
  if (pzAttr == nullptr || pzAttr->GetObject() == nullptr)
    throw kfc::KxuRuntimeError("!pzAttribute.IsNull()", kSrc, __LINE__);
  return ax_BrepHandle_h::st_BrepElementOf<kfc::KxmElement>(pzAttr, kSrc, __LINE__);
}
}  // namespace ax_ForbidChange_cpp

int ax_IsElementForbidChange(void* pElement, int32_t* pbForbid, int32_t* piType) {
  using namespace ax_ForbidChange_cpp;
  try {
    if (pElement == nullptr) throw kfc::KxuRuntimeError("pzElm != 0", kSrc, __LINE__);
    if (pbForbid == nullptr) throw kfc::KxuRuntimeError("pbForbidChange != 0", kSrc, __LINE__);
    *pbForbid = 0;
    int nAttr = 0;
    KutAutoPtr<_AX_ATTRIBUTE*> apAttr;
    st_GetMarks(pElement, &nAttr, apAttr);
    if (nAttr < 1) return 0;
    *pbForbid = 1;
    if (piType != nullptr) {
      *piType = 0;
      int32_t iType = 0;
      if (st_MirrorOf(apAttr[0]).GetIntegerProperty(kForbidTypeKey, &iType)) *piType = iType;
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_IsElementForbidChange", kSrc)
}

int ax_EdgeIsForbidChange(_AX_EDGE* pzEdge, int32_t* pbForbid, int32_t* piType) {
  return ax_IsElementForbidChange(pzEdge, pbForbid, piType);
}

int ax_MarkForbidChangeElement(void* pElement, int32_t iType) {
  using namespace ax_ForbidChange_cpp;
  try {
    if (pElement == nullptr) throw kfc::KxuRuntimeError("pzElm != 0", kSrc, __LINE__);
    int nAttr = 0;
    KutAutoPtr<_AX_ATTRIBUTE*> apAttr;
    st_GetMarks(pElement, &nAttr, apAttr);
    _AX_ATTRIBUTE* pzAttr = nAttr > 0 ? apAttr[0] : nullptr;
    if (pzAttr == nullptr) {
      _AX_BODY* pzBody = nullptr;
      if (ax_GetElementBody(pElement, &pzBody) != 0 || pzBody == nullptr)
        throw kfc::KxuRuntimeErrorWithMsg("ax_GetElementBody", kSrc, __LINE__);
      int iMaxId = 0;
      if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_MaxAttrIdBody", kSrc, __LINE__);
      if (ax_CreateAttribute(iMaxId + 1, kForbidChangeAttrType, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        throw kfc::KxuRuntimeErrorWithMsg("ax_CreateAttribute", kSrc, __LINE__);
      if (ax_AttachAttribute(pElement, pzAttr) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_AttachAttribute", kSrc, __LINE__);
    }
    st_MirrorOf(pzAttr).SetIntegerProperty(kForbidTypeKey, iType);
    return 0;
  }
  KXU_CATCH_STATUS("ax_MarkForbidChangeElement", kSrc)
}
