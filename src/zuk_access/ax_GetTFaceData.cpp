// Getters of a face use (TFace).
#include "zuk_access/ax_GetTFaceData.h"

#include "zuk_list/ax_ElementListCalls.h"

namespace ax_GetTFaceData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetTFaceData";
constexpr int kShellTFaceList = 6;
}  // namespace ax_GetTFaceData_cpp

int ax_GetTFaceShell(_AX_TFACE* pzTFace, _AX_SHELL** ppzShell) {
  using namespace ax_GetTFaceData_cpp;
  return ax_GetParentElement(pzTFace, kShellTFaceList, reinterpret_cast<void**>(ppzShell));
}
