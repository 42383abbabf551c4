// Recording EdgeBadDir check errors.
#include "zuk_check/ck_SetErrorEdgeBadDir.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorEdgeBadDir_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgeBadDir";
}  // namespace ck_SetErrorEdgeBadDir_cpp

int ck_SetErrorEdgeBadDir(_AX_UVCRV* pzUvc, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgeBadDir_cpp;
  constexpr const char* kName = "ck_SetErrorEdgeBadDir";
  try {
    // The same steps as every setter, numbered one later.
    if (const int iStatus = ck_SetErrorOnElement(kName, kSrc, pzUvc, kCkEdgeBadDir, ppzAttr); iStatus != 0)
      return iStatus + 1;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
