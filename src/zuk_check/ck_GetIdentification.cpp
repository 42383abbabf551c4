// The identification texts of a parameter curve's edge and face.
#include "zuk_check/ck_GetIdentification.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_element/ax_GetIdentification.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetIdentification_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetIdentification";

void st_Identify(void* pElement, char* acText) {
  acText[0] = '\0';
  const int iStatus = ax_GetIdentification(pElement, acText);
  if (iStatus > 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetIdentification", kSrc, __LINE__);
  if (iStatus < 0) acText[0] = '\0';
}
}  // namespace ck_GetIdentification_cpp

int ck_GetUvcEdgeIdentification(_AX_UVCRV* pzUvc, char* acEdgeId) {
  using namespace ck_GetIdentification_cpp;
  try {
    if (!(pzUvc != 0)) throw kfc::KxuRuntimeError("pzUvc != 0", kSrc, __LINE__);
    if (!(acEdgeId != 0)) throw kfc::KxuRuntimeError("acEdgeId != 0", kSrc, __LINE__);
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetUvcEdge", kSrc, __LINE__);
    st_Identify(pzEdge, acEdgeId);
    return 0;
  }
  KXU_CATCH_STATUS("ck_GetUvcEdgeIdentification", ck_GetIdentification_cpp::kSrc)
}

int ck_GetUvcFaceIdentification(_AX_UVCRV* pzUvc, char* acFaceId) {
  using namespace ck_GetIdentification_cpp;
  try {
    if (!(pzUvc != 0)) throw kfc::KxuRuntimeError("pzUvc != 0", kSrc, __LINE__);
    if (!(acFaceId != 0)) throw kfc::KxuRuntimeError("acFaceId != 0", kSrc, __LINE__);
    _AX_FACE* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetUvcFace", kSrc, __LINE__);
    st_Identify(pzFace, acFaceId);
    return 0;
  }
  KXU_CATCH_STATUS("ck_GetUvcFaceIdentification", ck_GetIdentification_cpp::kSrc)
}
