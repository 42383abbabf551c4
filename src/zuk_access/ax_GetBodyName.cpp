// The name of a body.
#include "zuk_access/ax_GetBodyName.h"

#include <string>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_utility/ax_CopyMbcsString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetBodyName_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetBodyName";
}  // namespace ax_GetBodyName_cpp

int ax_GetBodyName(_AX_BODY* pzBody, char* acName) {
  using namespace ax_GetBodyName_cpp;
  try {
    if (pzBody == nullptr || acName == nullptr) throw kfc::KxuRuntimeError("NULL pointer", kSrc, __LINE__);
    return ax_GetBodyName2(pzBody, kAxBodyNameSize, nullptr, acName);
  }
  KXU_CATCH_STATUS("ax_GetBodyName", kSrc)
}

int ax_GetBodyName2(_AX_BODY* pzBody, int32_t nBuffer, int32_t* pnLength, char* acName) {
  using namespace ax_GetBodyName_cpp;
  constexpr const char* kName = "ax_GetBodyName2";
  if (pzBody == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  try {
    kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody;
    if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetBodyKxmBody", kSrc, __LINE__);
    if (pzKxmBody.IsNull()) throw kfc::KxuRuntimeError("!pzKxmBody.IsNull()", kSrc, __LINE__);
    std::string strName;
    const bool bNamed = pzKxmBody->GetBodyName(&strName);
    if (!bNamed) strName.clear();
    if (pnLength != nullptr) *pnLength = static_cast<int32_t>(strName.size());
    if (acName == nullptr || nBuffer <= 0) return 0;
    if (!bNamed) {
      acName[0] = '\0';
      return 0;
    }
    if (ax_CopyMbcsString(strName.c_str(), nBuffer, acName) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_CopyMbcsString", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
