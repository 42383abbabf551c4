// The older all-in-one getter of a UV curve.
#include "zuk_access/ax_gtuvdt2.h"

#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_gtuvdt2_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_gtuvdt2";

// Runs one getter when its output is wanted; 0, or its code once reported.
template <class Out>
int st_Fill(_AX_UVCRV* pzUvc, Out* pOut, int (*pfGet)(_AX_UVCRV*, Out*), const char* acCallee, int iLine) {
  if (pOut == nullptr) return 0;
  const int iStatus = pfGet(pzUvc, pOut);
  if (iStatus != 0) ax_ReportError("ax_gtuvdt2", iStatus, acCallee, kSrc, iLine);
  return iStatus;
}
}  // namespace ax_gtuvdt2_cpp

int ax_gtuvdt2(_AX_UVCRV* pzUvc, _AX_EDGE** ppzEdge, _AX_TSUR** ppzTSur, _AX_LOOP** ppzLoop, int* piBndFlag,
               int* piDirectionFlag) {
  using namespace ax_gtuvdt2_cpp;
  if (pzUvc == nullptr) return 1;
  if (const int i = st_Fill(pzUvc, ppzEdge, ax_GetUvcEdge, "ax_GetUvcEdge", __LINE__); i != 0) return i;
  if (const int i = st_Fill(pzUvc, ppzTSur, ax_GetUvcTSur, "ax_GetUvcTSur", __LINE__); i != 0) return i;
  if (const int i = st_Fill(pzUvc, ppzLoop, ax_GetUvcLoop, "ax_GetUvcLoop", __LINE__); i != 0) return i;
  if (const int i = st_Fill(pzUvc, piBndFlag, ax_GetUvcBndFlag, "ax_GetUvcBndFlag", __LINE__); i != 0) return i;
  return st_Fill(pzUvc, piDirectionFlag, ax_GetUvcDirectionFlag, "ax_GetUvcDirectionFlag", __LINE__);
}
