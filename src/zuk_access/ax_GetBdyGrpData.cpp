// The contents of a body.
#include "zuk_access/ax_GetBdyGrpData.h"

#include <memory>

#include "zuk_access/ax_GetAllIsoElm.h"
#include "zuk_access/ax_GetAllVolume.h"
#include "zuk_access/ax_GetBodyName.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetBdyGrpData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetBdyGrpData";

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

struct AxFreeArray {
  void operator()(void** ap) const { ax_free(&ap); }
};

// One kind of content: its collector, its type code and the failure it reports.
struct Part {
  int (*pfCollect)(_AX_BODY*, int*, void***);
  uint8_t eType;
  int iCode;
  const char* acCallee;
};
}  // namespace ax_GetBdyGrpData_cpp

int ax_GetBodyData(_AX_BODY* pzBody, char* acName, int* pnElement, uint8_t** paeType, void*** papElement) {
  using namespace ax_GetBdyGrpData_cpp;
  constexpr const char* kName = "ax_GetBodyData";
  if (pnElement == nullptr) return Fail(kName, 1, "NULL Input", __LINE__);
  if (acName != nullptr && ax_GetBodyName(pzBody, acName) != 0) return Fail(kName, 1, "ax_GetBodyName", __LINE__);
  const Part azParts[] = {
      {&ax_GetAllVolume, AX_VOLUME_TYPE, 2, "ax_GetAllVolume"},
      {&ax_GetAllIsoShell, AX_SHELL_TYPE, 3, "ax_GetAllIsoShell"},
      {&ax_GetAllIsoFace, AX_FACE_TYPE, 4, "ax_GetAllIsoFace"},
      {&ax_GetAllIsoSurf, AX_TSUR_TYPE, 5, "ax_GetAllIsoTSur"},
      {&ax_GetAllIsoEdge, AX_EDGE_TYPE, 6, "ax_GetAllIsoEdge"},
      {&ax_GetAllIsoVertex, AX_VERTEX_TYPE, 7, "ax_GetAllIsoVertex"},
  };
  constexpr int kParts = 6;
  int anCount[kParts] = {};
  std::unique_ptr<void*, AxFreeArray> apzArrays[kParts];
  int nTotal = 0;
  for (int k = 0; k < kParts; ++k) {
    void** apRaw = nullptr;
    if (azParts[k].pfCollect(pzBody, &anCount[k], &apRaw) != 0)
      return Fail(kName, azParts[k].iCode, azParts[k].acCallee, __LINE__);
    apzArrays[k].reset(apRaw);
    nTotal += anCount[k];
  }
  *pnElement = nTotal;
  if (paeType != nullptr) {
    uint8_t* aeType = nullptr;
    if (ax_calloc(static_cast<std::size_t>(nTotal), 1, &aeType) != 0) return Fail(kName, 11, "ax_calloc", __LINE__);
    *paeType = aeType;
    for (int k = 0, i = 0; k < kParts; ++k)
      for (int j = 0; j < anCount[k]; ++j) aeType[i++] = azParts[k].eType;
  }
  if (papElement != nullptr) {
    void** apElement = nullptr;
    if (ax_calloc(static_cast<std::size_t>(nTotal), sizeof(void*), &apElement) != 0)
      return Fail(kName, 7, "ax_calloc", __LINE__);
    for (int k = 0, i = 0; k < kParts; ++k)
      for (int j = 0; j < anCount[k]; ++j) apElement[i++] = apzArrays[k].get()[j];
    *papElement = apElement;
  }
  return 0;
}
