// Body list controls, generation tag and load state.
#include "zuk_access/ax_BodyListData.h"

#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_BodyListData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_BodyListData";

bool st_Null(const void* p, const char* acName, int iLine) {
  if (p != nullptr) return false;
  ax_ReportError(acName, 1, "NULL pointer", kSrc, iLine);
  return true;
}
}  // namespace ax_BodyListData_cpp

int ax_GetBodyPrimitiveList(_AX_BODY* pzBody, AxListControl** ppzList) {
  using namespace ax_BodyListData_cpp;
  if (st_Null(pzBody, "ax_GetBodyPrimitiveList", __LINE__) || st_Null(ppzList, "ax_GetBodyPrimitiveList", __LINE__))
    return 1;
  *ppzList = &pzBody->zPrimitiveList;
  return 0;
}

int ax_GetBodyHistoryList(_AX_BODY* pzBody, AxListControl** ppzList) {
  using namespace ax_BodyListData_cpp;
  if (st_Null(pzBody, "ax_GetBodyHistoryList", __LINE__) || st_Null(ppzList, "ax_GetBodyHistoryList", __LINE__))
    return 1;
  *ppzList = &pzBody->zHistoryList;
  return 0;
}

int ax_SetBodyGeneration(_AX_BODY* pzBody, int32_t iGeneration) {
  using namespace ax_BodyListData_cpp;
  if (st_Null(pzBody, "ax_SetBodyGeneration", __LINE__)) return 1;
  pzBody->iGeneration = iGeneration;
  return 0;
}

int ax_GetBodyGeneration(const _AX_BODY* pzBody, int32_t* piGeneration) {
  using namespace ax_BodyListData_cpp;
  if (st_Null(pzBody, "ax_GetBodyGeneration", __LINE__) || st_Null(piGeneration, "ax_GetBodyGeneration", __LINE__))
    return 1;
  *piGeneration = pzBody->iGeneration;
  return 0;
}

int ax_SetBodyLoadF(_AX_BODY* pzBody, int32_t iLoadF) {
  using namespace ax_BodyListData_cpp;
  if (st_Null(pzBody, "ax_SetBodyLoadF", __LINE__)) return 1;
  pzBody->iLoadF = iLoadF;
  return 0;
}

int ax_GetBodyLoadF(const _AX_BODY* pzBody, int32_t* piLoadF) {
  using namespace ax_BodyListData_cpp;
  if (st_Null(pzBody, "ax_GetBodyLoadF", __LINE__) || st_Null(piLoadF, "ax_GetBodyLoadF", __LINE__)) return 1;
  *piLoadF = pzBody->iLoadF;
  return 0;
}
