// The check-log line of the CurvesG2Con category.
#include "zuk_check/ck_WriteLogCurvesG2Con.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_GetErrorInfoCurvesG2Con.h"
#include "zuk_check/ck_VertexEdgePairError.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogCurvesG2Con_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogCurvesG2Con";
constexpr const char* kName = "ck_WriteLogCurvesG2Con";
}  // namespace ck_WriteLogCurvesG2Con_cpp

int ck_WriteLogCurvesG2Con(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogCurvesG2Con_cpp;
  try {
    return ck_WriteLogVertexEdgePair(kName, kSrc, &ck_GetErrorInfoCurvesG2Con, "ck_GetErrorInfoCurvesG2Con", 11, 6401,
                                     "    Vertex ID[%ld]  Edge ID[%ld]-[%ld]  G2 Gap = (%lf)\n", pzAttr, pzFile);
  }
  KXU_CATCH_STATUS(ck_WriteLogCurvesG2Con_cpp::kName, ck_WriteLogCurvesG2Con_cpp::kSrc)
}
