// The kernel entries of the duplicate-curve test: they fix the tolerances
// and which curve goes first.
#include "zuk_geometry/ax_CheckDuplicateNbs.h"

#include <algorithm>

#include "geometry_core/ac_CurveAccessor.h"
#include "gr_geometry/gr_CheckDuplicateNbs.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CheckDuplicateNbs_cpp {
constexpr const char* kSrc = "src/zuk_geometry/ax_CheckDuplicateNbs";
// Model tolerances: 0 point coincidence, 6 merging.
constexpr int32_t kTolPointCoincident = 0;
constexpr int32_t kTolMerge = 6;

int st_Fail(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}
}  // namespace ax_CheckDuplicateNbs_cpp

int ax_CheckDuplicateNbs2(NW_CURVE* pzCrv1, NW_CURVE* pzCrv2, int32_t* pbDup) {
  using namespace ax_CheckDuplicateNbs_cpp;
  constexpr const char* kName = "ax_CheckDuplicateNbs2";
  try {
    const _AX_MODEL* const pzModel = ax_GetModel();
    double adTol[3] = {};
    if (const int rc = ax_GetModelCalcTolerances(pzModel, adTol); rc != 0)
      return st_Fail(kName, rc, "ax_GetModelCalcTolerances", __LINE__);
    double dTolPoint = 0.0, dTolMerge = 0.0;
    if (const int rc = ax_GetModelTolerance(pzModel, kTolPointCoincident, &dTolPoint); rc != 0)
      return st_Fail(kName, rc, "ax_GetModelTolerance", __LINE__);
    if (const int rc = ax_GetModelTolerance(pzModel, kTolMerge, &dTolMerge); rc != 0)
      return st_Fail(kName, rc, "ax_GetModelTolerance", __LINE__);
    if (const int rc = gm_CheckDuplicateNbs2(adTol, std::max(dTolPoint, dTolMerge), pzCrv1, pzCrv2, pbDup); rc != 0)
      return st_Fail(kName, rc, "gm_CheckDuplicateNbs2", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CheckDuplicateNbs(NW_CURVE* pzCrv1, NW_CURVE* pzCrv2, int32_t* pbDup) {
  using namespace ax_CheckDuplicateNbs_cpp;
  constexpr const char* kName = "ax_CheckDuplicateNbs";
  try {
    int32_t lOrder1 = 0, lOrder2 = 0;
    if (const int rc = ac_GetNbcOrder(pzCrv1, &lOrder1); rc != 0) return st_Fail(kName, rc, "ac_GetNbcOrder", __LINE__);
    if (const int rc = ac_GetNbcOrder(pzCrv2, &lOrder2); rc != 0) return st_Fail(kName, rc, "ac_GetNbcOrder", __LINE__);
    const bool bFirstLeads = lOrder1 > lOrder2;
    if (const int rc = ax_CheckDuplicateNbs2(bFirstLeads ? pzCrv1 : pzCrv2, bFirstLeads ? pzCrv2 : pzCrv1, pbDup);
        rc != 0)
      return st_Fail(kName, rc, "ax_CheckDuplicateNbs2", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
