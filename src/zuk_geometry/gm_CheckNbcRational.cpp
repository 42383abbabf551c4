// The kernel's entry to the rational flag of a NURBS curve.
#include "zuk_geometry/gm_CheckNbcRational.h"

#include "gr_geometry/gr_CheckNbcRational.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_CheckNbcRational_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_CheckNbcRational";
}  // namespace gm_CheckNbcRational_cpp

int gm_CheckNbcRational(double dTolW, NW_CURVE* pzCurve, int32_t* plRational) {
  using namespace gm_CheckNbcRational_cpp;
  constexpr const char* kName = "gm_CheckNbcRational";
  try {
    double adTol[3] = {};
    const _AX_MODEL* const pzModel = ax_GetModel();
    if (pzModel == nullptr) {
      ax_ReportCalleeError(kName, 1, "ax_GetTol", kSrc, __LINE__);
      return 1;
    }
    if (const int rc = ax_GetModelCalcTolerances(pzModel, adTol); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_GetTol", kSrc, __LINE__);
      return rc;
    }
    if (const int rc = gr_CheckNbcRational(adTol, dTolW, pzCurve, plRational); rc != 0) {
      ax_ReportCalleeError(kName, rc, "gr_CheckNbcRational", kSrc, __LINE__);
      return rc;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
