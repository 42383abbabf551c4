// Recording FacesG2Con check errors.
#include "zuk_check/ck_SetErrorFacesG2Con.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorFacesG2Con_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFacesG2Con";
constexpr const char* kName = "ck_SetErrorFacesG2Con";
}  // namespace ck_SetErrorFacesG2Con_cpp

int ck_SetErrorFacesG2Con(_AX_EDGE* pzEdge, double dGap, double dParam, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFacesG2Con_cpp;
  try {
    CkErrorItems zItems;
    zItems.AddReals({dParam, dGap});
    return ck_SetErrorElementItems(kName, kSrc, kCkFacesG2Con, pzEdge, zItems, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorFacesG2Con_cpp::kName, ck_SetErrorFacesG2Con_cpp::kSrc)
}
