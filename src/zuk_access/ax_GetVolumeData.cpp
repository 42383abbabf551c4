// Getters of a volume's bookkeeping data.
#include "zuk_access/ax_GetVolumeData.h"

#include <string>

#include "kfc_model/KxmBrepVolume.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_ListShorthands.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_CopyMbcsString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetVolumeData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetVolumeData";
constexpr int32_t kNameBufferSize = 80;
constexpr int kShellsOfVolume = 7;
constexpr int kVolumesOfBody = 14;
constexpr int kAttrUsesOfVolume = 25;
constexpr int kGroupAttrType = 3;
// Display attributes 0 to 2 (layer, display, pick) go into the byte buffer.
constexpr int32_t kDisplayBytes = 3;

void st_Require(bool bOk, const char* acCallee, int iLine) {
  if (!bOk) throw kfc::KxuRuntimeErrorWithMsg(acCallee, kSrc, iLine);
}

// The candidate array of a list walk, freed on every exit.
struct Candidates {
  int nCount = 0;
  void** apElement = nullptr;
  ~Candidates() { ax_free(&apElement); }
};
}  // namespace ax_GetVolumeData_cpp

int ax_GetVolName2(_AX_VOLUME* pzVolume, int32_t nBuffer, int32_t* pnLength, char* acBuffer) {
  using namespace ax_GetVolumeData_cpp;
  try {
    if (pzVolume == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    const auto& zVolume = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepVolume>(pzVolume, kSrc, __LINE__);
    std::string strName;
    const bool bFound = zVolume.GetTextProperty("$Name", &strName);
    if (!bFound) throw kfc::KxuRuntimeError("bFound", kSrc, __LINE__);
    if (pnLength != nullptr) *pnLength = static_cast<int32_t>(strName.size());
    if (acBuffer != nullptr && nBuffer != 0 && ax_CopyMbcsString(strName.c_str(), nBuffer, acBuffer) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_CopyMbcsString", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetVolName2", kSrc)
}

int ax_GetVolName(_AX_VOLUME* pzVolume, char* acBuffer) {
  using namespace ax_GetVolumeData_cpp;
  try {
    if (pzVolume == nullptr || acBuffer == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    return ax_GetVolName2(pzVolume, kNameBufferSize, nullptr, acBuffer);
  }
  KXU_CATCH_STATUS("ax_GetVolName", kSrc)
}

int ax_GetVolFirstShell(_AX_VOLUME* pzVolume, _AX_SHELL** ppzShell) {
  return ax_GetFirstElement(pzVolume, ax_GetVolumeData_cpp::kShellsOfVolume, reinterpret_cast<void**>(ppzShell));
}

int ax_GetVolBody(_AX_VOLUME* pzVolume, _AX_BODY** ppzBody) {
  return ax_GetParentElement(pzVolume, ax_GetVolumeData_cpp::kVolumesOfBody, reinterpret_cast<void**>(ppzBody));
}

int ax_GetVolumeAllGroup(_AX_VOLUME* pzVolume, int* pnGroup, _AX_ATTRIBUTE*** papzGroup) {
  using namespace ax_GetVolumeData_cpp;
  constexpr const char* kName = "ax_GetVolumeAllGroup";
  Candidates zUses;
  if (pnGroup == nullptr || ax_GetAllElement(pzVolume, kAttrUsesOfVolume, &zUses.nCount, &zUses.apElement) != 0) {
    ax_ReportError(kName, 1, "ax_GetAllElement", kSrc, __LINE__);
    return 1;
  }
  if (zUses.nCount <= 0) {
    *pnGroup = 0;
    if (papzGroup != nullptr) *papzGroup = nullptr;
    return 0;
  }
  _AX_ATTRIBUTE** apzGroup = nullptr;
  if (ax_calloc(static_cast<std::size_t>(zUses.nCount), sizeof(_AX_ATTRIBUTE*), &apzGroup) != 0 ||
      apzGroup == nullptr) {
    ax_ReportError(kName, 2, "ax_calloc", kSrc, __LINE__);
    return 2;
  }
  int nGroup = 0;
  for (int i = 0; i < zUses.nCount; ++i) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    int iType = 0;
    if (ax_GetAtuAttribute(zUses.apElement[i], &pzAttr) != 0) {
      ax_free(&apzGroup);
      ax_ReportError(kName, 3, "ax_GetAtuAttribute", kSrc, __LINE__);
      return 3;
    }
    if (ax_GetAttrType(pzAttr, &iType) != 0) {
      ax_free(&apzGroup);
      ax_ReportError(kName, 4, "ax_GetAttrType", kSrc, __LINE__);
      return 4;
    }
    if (iType == kGroupAttrType) apzGroup[nGroup++] = pzAttr;
  }
  *pnGroup = nGroup;
  if (papzGroup != nullptr)
    *papzGroup = apzGroup;
  else
    ax_free(&apzGroup);
  return 0;
}

int ax_gtvldt(_AX_VOLUME* pzVolume, int* piId, _AX_BODY** ppzBody, _AX_VOLUME** ppzPrev, _AX_VOLUME** ppzNext,
              double adTol[2], _AX_SHELL** ppzFirstShell, char* acDisplay, char* acName) {
  using namespace ax_GetVolumeData_cpp;
  try {
    if (adTol == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    st_Require(ax_getidx(pzVolume, piId) == 0, "ax_getidx", __LINE__);
    st_Require(ax_GetVolBody(pzVolume, ppzBody) == 0, "ax_GetVolBody", __LINE__);
    st_Require(ax_GetVolPrevInBody(pzVolume, ppzPrev) == 0, "ax_GetVolPrevInBody", __LINE__);
    st_Require(ax_GetVolNextInBody(pzVolume, ppzNext) == 0, "ax_GetVolNextInBody", __LINE__);
    st_Require(ax_GetVolPointCoinc(pzVolume, &adTol[0]) == 0, "ax_GetVolPointCoinc", __LINE__);
    st_Require(ax_GetVolCrvMinLen(pzVolume, &adTol[1]) == 0, "ax_GetVolCrvMinLen", __LINE__);
    st_Require(ax_GetVolFirstShell(pzVolume, ppzFirstShell) == 0, "ax_GetVolFirstShell", __LINE__);
    if (acDisplay != nullptr) {
      for (int32_t i = 0; i < kDisplayBytes; ++i) {
        int32_t iValue = 0;
        st_Require(ax_GetVolDispAttr(pzVolume, i, &iValue) == 0, "ax_GetVolDispAttr", __LINE__);
        acDisplay[i] = static_cast<char>(iValue);
      }
    }
    st_Require(ax_GetVolName(pzVolume, acName) == 0, "ax_GetVolName", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_gtvldt", kSrc)
}
