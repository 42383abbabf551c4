// Recording FacesG1Con check errors.
#include "zuk_check/ck_SetErrorFacesG1Con.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorFacesG1Con_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFacesG1Con";
constexpr const char* kName = "ck_SetErrorFacesG1Con";
}  // namespace ck_SetErrorFacesG1Con_cpp

int ck_SetErrorFacesG1Con(_AX_EDGE* pzEdge, double dAngle, double dParam, const double* adNormal,
                          _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFacesG1Con_cpp;
  try {
    if (adNormal == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkErrorItems zItems;
    zItems.AddReals({dAngle, dParam});
    zItems.AddReals({adNormal[0], adNormal[1], adNormal[2]});
    zItems.AddReals({adNormal[3], adNormal[4], adNormal[5]});
    return ck_SetErrorElementItems(kName, kSrc, kCkFacesG1Con, pzEdge, zItems, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorFacesG1Con_cpp::kName, ck_SetErrorFacesG1Con_cpp::kSrc)
}
