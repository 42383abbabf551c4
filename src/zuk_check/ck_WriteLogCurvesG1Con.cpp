// The check-log line of the CurvesG1Con category.
#include "zuk_check/ck_WriteLogCurvesG1Con.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_GetErrorInfoCurvesG1Con.h"
#include "zuk_check/ck_VertexEdgePairError.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogCurvesG1Con_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogCurvesG1Con";
constexpr const char* kName = "ck_WriteLogCurvesG1Con";
}  // namespace ck_WriteLogCurvesG1Con_cpp

int ck_WriteLogCurvesG1Con(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogCurvesG1Con_cpp;
  try {
    return ck_WriteLogVertexEdgePair(kName, kSrc, &ck_GetErrorInfoCurvesG1Con, "ck_GetErrorInfoCurvesG1Con", 12, 6301,
                                     "    Vertex ID[%ld]  Edge ID[%ld]-[%ld]  Angle = (%lf)[DEG]\n", pzAttr, pzFile);
  }
  KXU_CATCH_STATUS(ck_WriteLogCurvesG1Con_cpp::kName, ck_WriteLogCurvesG1Con_cpp::kSrc)
}
