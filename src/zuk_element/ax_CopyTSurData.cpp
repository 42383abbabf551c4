// The data copy of a trimmed surface with its surface.
#include "zuk_element/ax_CopyTSurData.h"

#include <memory>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nf_WholeTransform.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_element/ax_CopySkeleton.h"
#include "zuk_element/ax_MappingArray.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CopyTSurData_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CopyTSurData";
using NfSurfacePtr = std::unique_ptr<NF_SURFACE, NfSurfaceFree>;
}  // namespace ax_CopyTSurData_cpp

int ax_CopyTSurData(_AX_TSUR* pzTSur, int /*bCopyMesh*/, AxCopyContext* pzContext, int* pbMadeNew) {
  using namespace ax_CopyTSurData_cpp;
  constexpr const char* kName = "ax_CopyTSurData";
  try {
    if (pzContext == nullptr || pbMadeNew == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *pbMadeNew = 0;
    int iId = 0;
    if (const int iStatus = ax_getidx(pzTSur, &iId); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_getidx", kSrc, __LINE__);
      return 1;
    }
    if (pzContext->pzMapping != nullptr) {
      if (void* const pFound = pzContext->pzMapping->Lookup(AX_MAPPING_ARRAY::kTSur, iId); pFound != nullptr) {
        pzContext->pResult = pFound;
        return 0;
      }
    }
    NF_SURFACE* pzRaw = nullptr;
    const int iCopied = ax_CopyTSurGeometry(pzTSur, &pzRaw);
    const NfSurfacePtr pzGeometry(pzRaw);  // released on every path: the skeleton keeps its own copy
    if (iCopied != 0) {
      ax_ReportError(kName, iCopied, "ax_CopyTSurGeometry", kSrc, __LINE__);
      return 2;
    }
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetTol", kSrc, __LINE__);
      return 3;
    }
    if (pzContext->adTransform != nullptr) {
      if (const int iStatus = nfMtxNbf(adTol, pzContext->adTransform, pzGeometry.get()); iStatus != 0) {
        ax_ReportError(kName, iStatus, "nfMtxNbf", kSrc, __LINE__);
        return 4;
      }
    }
    _AX_TSUR* pzNew = nullptr;
    if (const int iStatus = ax_CopyTSurAndSurfaceSkeleton(pzTSur, pzGeometry.get(), &pzNew); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_CopyTSurAndSurfaceSkeleton", kSrc, __LINE__);
      return 6;
    }
    pzContext->pResult = pzNew;
    *pbMadeNew = 1;
    if (pzContext->pzMapping != nullptr) pzContext->pzMapping->Store(AX_MAPPING_ARRAY::kTSur, iId, pzNew);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
