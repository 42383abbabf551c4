// Reading back the LoopDirection check-error attribute.
#include "zuk_check/ck_GetErrorInfoLoopDirection.h"

#include <cstdint>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorLoopDirection.h"
#include "zuk_element/ax_GetLoopFromFaceAndEdge.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoLoopDirection_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoLoopDirection";
}  // namespace ck_GetErrorInfoLoopDirection_cpp

int ck_GetErrorInfoLoopDirection(_AX_ATTRIBUTE* pzAttr, _AX_LOOP** ppzLoop) {
  using namespace ck_GetErrorInfoLoopDirection_cpp;
  constexpr const char* kName = "ck_GetErrorInfoLoopDirection";
  try {
    if (ppzLoop == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    if (const int iStatus = ck_GetErrorElements(kName, kSrc, pzAttr, kCkLoopDirection, 2, -1, &vecElement);
        iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_CheckErrorElementType(kName, kSrc, vecElement[0], AX_FACE_TYPE, 23, 24); iStatus != 0)
      return iStatus;
    _AX_FACE* const pzFace = static_cast<_AX_FACE*>(vecElement[0]);
    for (std::size_t i = 1; i < vecElement.size(); ++i) {
      uint8_t eType = AX_NO_ELEMENT_TYPE;
      if (const int iStatus = ax_GetElementType(vecElement[i], &eType); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetElementType", kSrc, __LINE__);
        return 31;
      }
      if (eType != AX_EDGE_TYPE) continue;
      _AX_LOOP* pzLoop = nullptr;
      if (ax_GetLoopFromFaceAndEdge(pzFace, static_cast<_AX_EDGE*>(vecElement[i]), &pzLoop) == 0 &&
          pzLoop != nullptr) {
        *ppzLoop = pzLoop;
        return 0;
      }
    }
    ax_ReportError(kName, 40, "Invalid relation", kSrc, __LINE__);
    return 40;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
