// Removal of vertex-surface gap marks.
#include "zuk_element/ax_ClearVertexGapAttr.h"

#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/ax_MarkVtxSurfGap.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_ClearVertexGapAttr_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_ClearVertexGapAttr";
constexpr int kVertexAttrUseList = 17;

/// Deletes the vertex's gap marks; with a face only those whose second use is
/// on it. Codes as ax_ClearVtxSurfGapAttr, reported under acName.
int st_ClearMarks(const char* acName, _AX_VERTEX* pzVertex, const _AX_FACE* pzFace) {
  int nUse = 0;
  KutAutoPtr<void*> zUses;
  if (ax_GetAllElement(pzVertex, kVertexAttrUseList, &nUse, &zUses.Ref()) != 0) {
    ax_ReportCalleeError(acName, 2, "ax_GetAllElement", kSrc, __LINE__);
    return 2;
  }
  // Each use is read before its attribute goes; a deleted mark takes only its
  // own uses with it.
  for (int i = 0; i < nUse; ++i) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    if (ax_GetAtuAttribute(zUses[i], &pzAttr) != 0) {
      ax_ReportCalleeError(acName, 3, "ax_GetAtuAttribute", kSrc, __LINE__);
      return 3;
    }
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0) {
      ax_ReportCalleeError(acName, 4, "ax_GetAttrType", kSrc, __LINE__);
      return 4;
    }
    if (iType != kAxVertexSurfGapAttrType) continue;
    if (pzFace != nullptr) {
      void* pzNextAtu = nullptr;
      if (ax_GetAtuNextInAttribute(zUses[i], &pzNextAtu) != 0) {
        ax_ReportCalleeError(acName, 11, "ax_GetAtuNextInAttribute", kSrc, __LINE__);
        return 11;
      }
      void* pElement = nullptr;
      if (ax_GetAtuElement(pzNextAtu, &pElement) != 0) {
        ax_ReportCalleeError(acName, 4, "ax_GetAtuElement", kSrc, __LINE__);
        return 4;
      }
      if (pElement != pzFace) continue;
    }
    if (ax_delatr(&pzAttr) != 0) {
      ax_ReportCalleeError(acName, 5, "ax_delatr", kSrc, __LINE__);
      return 5;
    }
  }
  return 0;
}
}  // namespace ax_ClearVertexGapAttr_cpp

int ax_ClearVertexGapAttr(_AX_VERTEX* pzVertex) {
  using namespace ax_ClearVertexGapAttr_cpp;
  constexpr const char* kName = "ax_ClearVertexGapAttr";
  if (pzVertex == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  return st_ClearMarks(kName, pzVertex, nullptr);
}

int ax_ClearVtxSurfGapAttr(_AX_VERTEX* pzVertex, _AX_FACE* pzFace) {
  using namespace ax_ClearVertexGapAttr_cpp;
  constexpr const char* kName = "ax_ClearVtxSurfGapAttr";
  if (pzVertex == nullptr || pzFace == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  return st_ClearMarks(kName, pzVertex, pzFace);
}
