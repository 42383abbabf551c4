// Removal of check-error attributes.
#include "zuk_check/ck_RemoveUnnecessaryCheckAttr.h"

#include "geometry_core/er_ErrorStack.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_DoForAllLoadedBodyInModel.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_check/ck_CheckCategory.h"
#include "zuk_check/ck_ControlEnvironment.h"
#include "zuk_element/KelAttributeRemover.h"
#include "zuk_element/ax_GetAllAttribute.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_env/ax_ModelWideSteps.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_RemoveUnnecessaryCheckAttr_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_RemoveUnnecessaryCheckAttr";
constexpr int kModelCheckRecordType = 99;

/// Selects the check attributes: type 99 and the category ids.
class st_CheckAttributeRemover : public zuk::KelAttributeRemover {
 public:
  bool IsDelete(const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzAttr) const override {
    try {
      const int iType = pzAttr->GetAttributeType();
      return iType == kModelCheckRecordType || ck_IsCategoryIdInRange(iType);
    }
    KXU_CATCH_RETHROW("st_CheckAttributeRemover::IsDelete", kSrc)
  }
};

int st_RemoveAllCheckAttributeInBody(void* pBody, int /*iData*/) {
  try {
    const st_CheckAttributeRemover zRemover;
    zRemover.RemoveAllFrom(pBody);
    return 0;
  }
  KXU_CATCH_STATUS("st_RemoveAllCheckAttributeInBody", kSrc)
}

int st_RemoveUnnecessaryInBody(void* pBody, int /*iData*/) {
  return ck_RemoveUnnecessaryCheckAttrInBody(static_cast<_AX_BODY*>(pBody));
}
}  // namespace ck_RemoveUnnecessaryCheckAttr_cpp

int ck_RemoveAllCheckAttribute(int bWithModelRecords) {
  using namespace ck_RemoveUnnecessaryCheckAttr_cpp;
  constexpr const char* kName = "ck_RemoveAllCheckAttribute";
  if (const int iStatus = ax_DoForAllLoadedBodyInModel(ax_GetModel(), &st_RemoveAllCheckAttributeInBody, 0);
      iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_DoForAllLoadedBodyInModel", kSrc, __LINE__);
    return 1;
  }
  if (bWithModelRecords == 0) return 0;
  if (const int iStatus = ax_RemoveAttributeOwnerAll(ax_GetModel(), kModelCheckRecordType); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_RemoveAttributeOwnerAll", kSrc, __LINE__);
    return 2;
  }
  return 0;
}

int ck_RemoveAllCheckAttribute() { return ck_RemoveAllCheckAttribute(1); }

int ck_RemoveCheckAttrInBody(_AX_BODY* pzBody, int iType) {
  using namespace ck_RemoveUnnecessaryCheckAttr_cpp;
  constexpr const char* kName = "ck_RemoveCheckAttrInBody";
  int nAttr = 0;
  KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
  if (const int iStatus = ax_GetAllAttributeTypeOwner(pzBody, iType, &nAttr, &zAttrs.Ref()); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetAllAttributeTypeOwner", kSrc, __LINE__);
    return 11;
  }
  for (int i = 0; i < nAttr; ++i) {
    _AX_ATTRIBUTE* pzAttr = zAttrs.Get()[i];
    if (const int iStatus = ax_delatr(&pzAttr); iStatus != 0)
      ax_ReportCalleeError(kName, iStatus, "ax_delatr", kSrc, __LINE__);
  }
  return 0;
}

int ck_RemoveUnnecessaryCheckAttrInBody(_AX_BODY* pzBody) {
  using namespace ck_RemoveUnnecessaryCheckAttr_cpp;
  constexpr const char* kName = "ck_RemoveUnnecessaryCheckAttrInBody";
  for (int iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId) {
    int iSwitch = 0;
    if (const int iStatus = ck_GetCheckSwitch(iId, &iSwitch); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetCheckSwitch", kSrc, __LINE__);
      return 11;
    }
    if (iSwitch != 0) continue;
    if (ck_RemoveCheckAttrInBody(pzBody, iId) != 0) {
      ax_ReportError(kName, 11, "ck_RemoveCheckAttrInBody", kSrc, __LINE__);
      return 12;
    }
  }
  return 0;
}

int ck_RemoveUnnecessaryCheckAttr() {
  using namespace ck_RemoveUnnecessaryCheckAttr_cpp;
  return ax_DoForAllLoadedBodyInModel(ax_GetModel(), &st_RemoveUnnecessaryInBody, 0);
}

namespace ck_RemoveUnnecessaryCheckAttr_cpp {
int st_RemoveUnnecessaryCheckAttrInBodyEntry(void* pBody) {
  return ck_RemoveUnnecessaryCheckAttrInBody(static_cast<_AX_BODY*>(pBody));
}

// The environment's model-wide form reaches the removal through this entry.
const bool g_bRemovalEntryFilled =
    (ax_GetPerBodySteps().pfRemoveUnnecessaryCheckAttrInBody = &st_RemoveUnnecessaryCheckAttrInBodyEntry, true);
}  // namespace ck_RemoveUnnecessaryCheckAttr_cpp
