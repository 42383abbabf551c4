// The attribute queries of the owner side: every attribute of the model, of one
// type, of one owner, in the kernel and in the data-model form.
#include "zuk_element/ax_GetAllAttribute.h"

#include <cstdint>
#include <vector>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/KelElementCast.h"
#include "zuk_access/ax_GetAllAssembly.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetAllAttribute_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GetAllAttribute";
constexpr int kModelAttributeList = 29;
constexpr int kBodyAttributeList = 30;
constexpr int kModelBodyList = 31;
constexpr int kAssemblyAttributeList = 41;
constexpr int kUserAttributeType = 23;
constexpr int kLargeModificationType = 19;

/// The attribute lists of a row of owners: a count and an array per owner.
struct OwnerAttributes {
  int nOwner = 0;
  KutAutoPtr<int> zCounts;
  KutAutoPtr<void**> zArrays;
  OwnerAttributes() = default;
  OwnerAttributes(const OwnerAttributes&) = delete;
  OwnerAttributes& operator=(const OwnerAttributes&) = delete;
  ~OwnerAttributes() { ax_FreePointerArray(nOwner, &zArrays.Ref()); }
  /// Status: 0; iCountCode or iArrayCode after the report of a failed allocation.
  int Allocate(const char* acName, int n, int iCountCode, int iArrayCode) {
    if (const int iStatus = ax_calloc(static_cast<std::size_t>(n), sizeof(int), &zCounts.Ref()); iStatus != 0) {
      ax_ReportError(acName, iCountCode, "ax_calloc", kSrc, __LINE__);
      return iCountCode;
    }
    if (const int iStatus = ax_calloc(static_cast<std::size_t>(n), sizeof(void**), &zArrays.Ref()); iStatus != 0) {
      ax_ReportError(acName, iArrayCode, "ax_calloc", kSrc, __LINE__);
      return iArrayCode;
    }
    nOwner = n;
    return 0;
  }
  int Sum() const {
    int n = 0;
    for (int i = 0; i < nOwner; ++i) n += zCounts[i];
    return n;
  }
  void CopyTo(_AX_ATTRIBUTE** apOut, int* piNext) const {
    for (int i = 0; i < nOwner; ++i)
      for (int k = 0; k < zCounts[i]; ++k) apOut[(*piNext)++] = static_cast<_AX_ATTRIBUTE*>(zArrays[i][k]);
  }
};

/// Reads the attribute list of each owner. Status: 0; iCode after the report.
int st_ReadOwnerLists(const char* acName, void** apOwner, int iListType, const char* acStep, int iCode,
                      OwnerAttributes* pzOut) {
  for (int i = 0; i < pzOut->nOwner; ++i) {
    if (ax_GetAllElement(apOwner[i], iListType, &pzOut->zCounts[i], &pzOut->zArrays[i]) != 0) {
      ax_ReportError(acName, iCode, acStep, kSrc, __LINE__);
      return iCode;
    }
  }
  return 0;
}
}  // namespace ax_GetAllAttribute_cpp

int ax_GetAllAttribute(int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  using namespace ax_GetAllAttribute_cpp;
  constexpr const char* kName = "ax_GetAllAttribute";
  if (pnAttr == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  _AX_MODEL* const pzModel = ax_GetModel();
  int nBody = 0;
  KutAutoPtr<void*> zBodies;
  if (ax_GetAllElement(pzModel, kModelBodyList, &nBody, &zBodies.Ref()) != 0) {
    ax_ReportError(kName, 2, "ax_GetModelAllBody", kSrc, __LINE__);
    return 2;
  }
  OwnerAttributes zBodyAttrs;
  if (const int iCode = zBodyAttrs.Allocate(kName, nBody, 3, 4); iCode != 0) return iCode;
  int nAssembly = 0;
  KutAutoPtr<_AX_ASSEMBLY*> zAssemblies;
  if (ax_GetAllAssembly(&nAssembly, &zAssemblies.Ref()) != 0) {
    ax_ReportError(kName, 5, "ax_GetAllAssembly", kSrc, __LINE__);
    return 5;
  }
  OwnerAttributes zAssemblyAttrs;
  if (const int iCode = zAssemblyAttrs.Allocate(kName, nAssembly, 6, 7); iCode != 0) return iCode;

  int nModelAttr = 0;
  KutAutoPtr<void*> zModelAttrs;
  if (ax_GetAllElement(pzModel, kModelAttributeList, &nModelAttr, &zModelAttrs.Ref()) != 0) {
    ax_ReportError(kName, 11, "ax_GetModelAllAttribute", kSrc, __LINE__);
    return 11;
  }
  if (const int iCode = st_ReadOwnerLists(kName, zBodies.Ref(), kBodyAttributeList, "ax_GetBodyAttributes", 15, &zBodyAttrs);
      iCode != 0)
    return iCode;
  if (const int iCode = st_ReadOwnerLists(kName, reinterpret_cast<void**>(zAssemblies.Ref()), kAssemblyAttributeList,
                                          "ax_GetAllElement", 16, &zAssemblyAttrs);
      iCode != 0)
    return iCode;

  const int nAll = nModelAttr + zBodyAttrs.Sum() + zAssemblyAttrs.Sum();
  if (papAttr != nullptr) {
    KutAutoPtr<_AX_ATTRIBUTE*> zAll;
    if (ax_calloc(static_cast<std::size_t>(nAll), sizeof(_AX_ATTRIBUTE*), &zAll.Ref()) != 0) {
      ax_ReportError(kName, 20, "ax_calloc", kSrc, __LINE__);
      return 20;
    }
    int iNext = 0;
    for (int i = 0; i < nModelAttr; ++i) zAll[iNext++] = static_cast<_AX_ATTRIBUTE*>(zModelAttrs[i]);
    zBodyAttrs.CopyTo(zAll.Ref(), &iNext);
    zAssemblyAttrs.CopyTo(zAll.Ref(), &iNext);
    *papAttr = zAll.Release();
  }
  *pnAttr = nAll;
  return 0;
}

int ax_GetAllAttributeType(int iType, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  using namespace ax_GetAllAttribute_cpp;
  constexpr const char* kName = "ax_GetAllAttributeType";
  int nAll = 0;
  KutAutoPtr<_AX_ATTRIBUTE*> zAll;
  if (const int iStatus = ax_GetAllAttribute(&nAll, &zAll.Ref()); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetAllAttribute", kSrc, __LINE__);
    return 1;
  }
  KutAutoPtr<_AX_ATTRIBUTE*> zMatch;
  if (const int iStatus = ax_calloc(static_cast<std::size_t>(nAll), sizeof(_AX_ATTRIBUTE*), &zMatch.Ref()); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_calloc", kSrc, __LINE__);
    return 2;
  }
  int nMatch = 0;
  for (int i = 0; i < nAll; ++i) {
    int iAttrType = 0;
    if (const int iStatus = ax_GetAttrType(zAll[i], &iAttrType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrType", kSrc, __LINE__);
      return 3;
    }
    if (iAttrType == iType) zMatch[nMatch++] = zAll[i];
  }
  if (pnAttr != nullptr) *pnAttr = nMatch;
  if (papAttr != nullptr) *papAttr = nMatch == 0 ? nullptr : zMatch.Release();
  return 0;
}

int ax_GetAllAttributeTypeOwner(void* pOwner, int iType, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  using namespace ax_GetAllAttribute_cpp;
  constexpr const char* kName = "ax_GetAllAttributeTypeOwner";
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (const int iStatus = ax_GetElementType(pOwner, &eType); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetElementType", kSrc, __LINE__);
    return 1;
  }
  int iListType = 0;
  int iReadCode = 0;
  const char* acStep = nullptr;
  switch (eType) {
    case AX_BODY_TYPE: iListType = kBodyAttributeList; iReadCode = 2; acStep = "ax_GetBodyAllAttribute"; break;
    case AX_MODEL_TYPE: iListType = kModelAttributeList; iReadCode = 3; acStep = "ax_GetModelAllAttribute"; break;
    case AX_ASSEMBLY_TYPE:
      iListType = kAssemblyAttributeList; iReadCode = 4; acStep = "ax_GetAssemblyAllAttribute"; break;
    default:
      ax_ReportError(kName, 99, "Invalid Owner Type", kSrc, __LINE__);
      return 99;
  }
  int nOwned = 0;
  KutAutoPtr<void*> zOwned;
  if (const int iStatus = ax_GetAllElement(pOwner, iListType, &nOwned, &zOwned.Ref()); iStatus != 0) {
    ax_ReportError(kName, iStatus, acStep, kSrc, __LINE__);
    return iReadCode;
  }
  KutAutoPtr<_AX_ATTRIBUTE*> zMatch;
  int nMatch = 0;
  if (nOwned > 0) {
    if (const int iStatus = ax_calloc(static_cast<std::size_t>(nOwned), sizeof(_AX_ATTRIBUTE*), &zMatch.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_calloc", kSrc, __LINE__);
      return 11;
    }
    for (int i = 0; i < nOwned; ++i) {
      auto* const pzAttr = static_cast<_AX_ATTRIBUTE*>(zOwned[i]);
      int iAttrType = 0;
      if (const int iStatus = ax_GetAttrType(pzAttr, &iAttrType); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetAttrType", kSrc, __LINE__);
        return 3;
      }
      if (iAttrType == iType) zMatch[nMatch++] = pzAttr;
    }
  }
  if (pnAttr != nullptr) *pnAttr = nMatch;
  if (papAttr != nullptr) *papAttr = zMatch.Release();
  return 0;
}

int ax_GetAllUserAttribute(int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  return ax_GetAllAttributeType(ax_GetAllAttribute_cpp::kUserAttributeType, pnAttr, papAttr);
}

int ax_GetOwnerUserAttribute(void* pOwner, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  return ax_GetAllAttributeTypeOwner(pOwner, ax_GetAllAttribute_cpp::kUserAttributeType, pnAttr, papAttr);
}

int ax_GetAllLargeMdfElmAttrInBody(void* pBody, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  return ax_GetAllAttributeTypeOwner(pBody, ax_GetAllAttribute_cpp::kLargeModificationType, pnAttr, papAttr);
}

int e3_GetAllAttributeTypeInOwner(const kfc::KxmSmartPtr<kfc::KxmElementOwner>& pzOwner, int iType, int* pnAttr,
                                  _AX_ATTRIBUTE*** papAttr) {
  using namespace ax_GetAllAttribute_cpp;
  try {
    if (pzOwner.IsNull()) throw kfc::KxuRuntimeError("!pzOwner.IsNull()", kSrc, __LINE__);
    if (pnAttr == nullptr) throw kfc::KxuRuntimeError("pnAttr != 0", kSrc, __LINE__);
    if (papAttr != nullptr) *papAttr = nullptr;
    *pnAttr = 0;
    std::vector<_AX_ATTRIBUTE*> vecMatch;
    if (const kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope(); !pzScope.IsNull()) {
      for (const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzYrf3Attr : pzScope->GetAllAttribute()) {
        auto* const pzAttr = static_cast<_AX_ATTRIBUTE*>(zuk::KelElementCast::GetYrf2Attribute(pzYrf3Attr));
        int iAttrType = 0;
        if (ax_GetAttrType(pzAttr, &iAttrType) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrType", kSrc, __LINE__);
        if (iAttrType == iType) vecMatch.push_back(pzAttr);
      }
    }
    if (!vecMatch.empty() && papAttr != nullptr) {
      KutAutoPtr<_AX_ATTRIBUTE*> zOut;
      if (ax_calloc(vecMatch.size(), sizeof(_AX_ATTRIBUTE*), &zOut.Ref()) != 0)
        throw kfc::KxuRuntimeErrorWithMsg("ax_calloc", kSrc, __LINE__);
      for (std::size_t i = 0; i < vecMatch.size(); ++i) zOut[i] = vecMatch[i];
      *papAttr = zOut.Release();
    }
    *pnAttr = static_cast<int>(vecMatch.size());
    return 0;
  }
  KXU_CATCH_STATUS("e3_GetAllAttributeTypeInOwner", ax_GetAllAttribute_cpp::kSrc)
}
