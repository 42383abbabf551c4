// Removal of selected attributes of an owner, and the type-wise clear-outs built
// on it and on the attribute queries.
#include "zuk_element/KelAttributeRemover.h"

#include <cstdint>
#include <vector>

#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/KelElementCast.h"
#include "zuk_access/ax_DoForAllLoadedBodyInModel.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_element/ax_GetAllAttribute.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace KelAttributeRemover_cpp {
constexpr const char* kSrc = "src/zuk_element/KelAttributeRemover";
constexpr int kGapAttributeType1 = 1000003;
constexpr int kGapAttributeType2 = 1000004;

/// Selects the attributes of one type.
class AttributeRemoverByType : public zuk::KelAttributeRemover {
 public:
  explicit AttributeRemoverByType(int32_t iType) : m_iType(iType) {}
  bool IsDelete(const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzAttr) const override {
    return pzAttr->GetAttributeType() == m_iType;
  }

 private:
  int32_t m_iType;
};

/// An ax_calloc block of attribute handles freed on every way out.
struct AttributeArray {
  _AX_ATTRIBUTE** p = nullptr;
  AttributeArray() = default;
  AttributeArray(const AttributeArray&) = delete;
  AttributeArray& operator=(const AttributeArray&) = delete;
  ~AttributeArray() { ax_free(&p); }
};

int st_RemoveOwnerAllOfType(void* pOwner, int iType) { return ax_RemoveAttributeOwnerAll(pOwner, iType); }
int st_RemoveGapAttributeInBody(void* pBody, int /*iUnused*/) { return ax_RemoveGapAttributeInBody(pBody); }
}  // namespace KelAttributeRemover_cpp

namespace zuk {

KelAttributeRemover::~KelAttributeRemover() = default;

bool KelAttributeRemover::IsDeleteNoThrow(const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzAttr) const {
  try {
    return IsDelete(pzAttr);
  }
  KXU_CATCH_LOG("KelAttributeRemover::IsDeleteNoThrow", KelAttributeRemover_cpp::kSrc)
  return false;
}

int KelAttributeRemover::RemoveAllFrom(const kfc::KxmSmartPtr<kfc::KxmElementOwner>& pzOwner) const {
  using namespace KelAttributeRemover_cpp;
  constexpr const char* kName = "KelAttributeRemover::RemoveAllFrom";
  try {
    if (pzOwner.IsNull()) throw kfc::KxuRuntimeError("!pzOwner.IsNull()", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope();
    if (pzScope.IsNull()) return 0;
    // Select first: deleting attributes changes the list being walked.
    std::vector<kfc::KxmSmartPtr<kfc::KxmAttribute>> vecSelected;
    for (const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzAttr : pzScope->GetAllAttribute()) {
      if (!pzAttr.IsNull() && IsDeleteNoThrow(pzAttr)) vecSelected.push_back(pzAttr);
    }
    for (const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzAttr : vecSelected) {
      // An earlier deletion may have taken a dependent attribute with it.
      if (pzAttr->IsDeletedObject()) continue;
      auto* pzYrf2Attr = static_cast<_AX_ATTRIBUTE*>(KelElementCast::GetYrf2Attribute(pzAttr));
      if (const int iStatus = ax_delatr(&pzYrf2Attr); iStatus != 0)
        ax_ReportCalleeError(kName, iStatus, "ax_delatr", kSrc, __LINE__);
    }
    return static_cast<int>(vecSelected.size());
  }
  KXU_CATCH_RETHROW(kName, KelAttributeRemover_cpp::kSrc)
}

int KelAttributeRemover::RemoveAllFrom(void* pOwner) const {
  using namespace KelAttributeRemover_cpp;
  try {
    kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner;
    if (ax_GetAttrOwnerYrf3AttributeOwner(pOwner, &pzOwner) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrOwnerYrf3AttributeOwner", kSrc, __LINE__);
    return RemoveAllFrom(pzOwner);
  }
  KXU_CATCH_RETHROW("KelAttributeRemover::RemoveAllFrom", KelAttributeRemover_cpp::kSrc)
}

}  // namespace zuk

int ax_RemoveAttributeOwnerAll(void* pOwner, int iType) {
  using namespace KelAttributeRemover_cpp;
  try {
    const AttributeRemoverByType zRemover(iType);
    zRemover.RemoveAllFrom(pOwner);
    return 0;
  }
  KXU_CATCH_STATUS("ax_RemoveAttributeOwnerAll", KelAttributeRemover_cpp::kSrc)
}

int ax_RemoveModelAttributeAll(int iType) {
  using namespace KelAttributeRemover_cpp;
  constexpr const char* kName = "ax_RemoveModelAttributeAll";
  int nAttr = 0;
  AttributeArray zAttrs;
  if (const int iStatus = ax_GetAllAttribute(&nAttr, &zAttrs.p); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetAllAttribute", kSrc, __LINE__);
    return 1;
  }
  // Read every type before the first deletion: deleting one attribute can take
  // dependent ones of the array with it.
  std::vector<kfc::KxmSmartPtr<kfc::KxmAttribute>> vecSelected;
  for (int i = 0; i < nAttr; ++i) {
    int iAttrType = 0;
    if (const int iStatus = ax_GetAttrType(zAttrs.p[i], &iAttrType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrType", kSrc, __LINE__);
      return 2;
    }
    if (iAttrType != iType) continue;
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
    if (ax_GetAttrYrf3Attribute(zAttrs.p[i], &pzYrf3Attr) == 0 && !pzYrf3Attr.IsNull())
      vecSelected.push_back(pzYrf3Attr);
  }
  for (const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzYrf3Attr : vecSelected) {
    if (pzYrf3Attr->IsDeletedObject()) continue;
    auto* pzAttr = static_cast<_AX_ATTRIBUTE*>(zuk::KelElementCast::GetYrf2Attribute(pzYrf3Attr));
    if (const int iStatus = ax_delatr(&pzAttr); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_delatr", kSrc, __LINE__);
      return 3;
    }
  }
  return 0;
}

int ax_RemoveLoadedBodyAttributeAll(int iType) {
  return ax_DoForAllLoadedBodyInModel(ax_GetModel(), KelAttributeRemover_cpp::st_RemoveOwnerAllOfType, iType);
}

int ax_RemoveGapAttributeInBody(void* pBody) {
  using namespace KelAttributeRemover_cpp;
  constexpr const char* kName = "ax_RemoveGapAttributeInBody";
  if (const int iStatus = ax_RemoveAttributeOwnerAll(pBody, kGapAttributeType1); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_RemoveAttributeOwnerAll", kSrc, __LINE__);
    return 11;
  }
  if (const int iStatus = ax_RemoveAttributeOwnerAll(pBody, kGapAttributeType2); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_RemoveAttributeOwnerAll", kSrc, __LINE__);
    return 12;
  }
  return 0;
}

int ax_RemoveGapAttributeInModel() {
  return ax_DoForAllLoadedBodyInModel(ax_GetModel(), KelAttributeRemover_cpp::st_RemoveGapAttributeInBody, 0);
}

int ax_RemoveRelatedAttribute(void* pElement, int iType) {
  using namespace KelAttributeRemover_cpp;
  constexpr const char* kName = "ax_RemoveRelatedAttribute";
  int nAttr = 0;
  AttributeArray zAttrs;
  if (const int iStatus = ax_GetElmRelatedAttribute(pElement, iType, &nAttr, &zAttrs.p); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetElmRelatedAttribute", kSrc, __LINE__);
    return 11;
  }
  std::vector<kfc::KxmSmartPtr<kfc::KxmAttribute>> vecAttr;
  for (int i = 0; i < nAttr; ++i) {
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
    if (ax_GetAttrYrf3Attribute(zAttrs.p[i], &pzYrf3Attr) == 0 && !pzYrf3Attr.IsNull()) vecAttr.push_back(pzYrf3Attr);
  }
  // An attribute related twice is listed twice, and a deletion can take
  // dependent attributes of the list with it: each live one goes once.
  for (const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzYrf3Attr : vecAttr) {
    if (pzYrf3Attr->IsDeletedObject()) continue;
    auto* pzAttr = static_cast<_AX_ATTRIBUTE*>(zuk::KelElementCast::GetYrf2Attribute(pzYrf3Attr));
    if (const int iStatus = ax_delatr(&pzAttr); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_delatr", kSrc, __LINE__);
      return 11;
    }
  }
  return 0;
}
