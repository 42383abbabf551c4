#include "zuk_access/ax_SetInstanceMatrix44.h"

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetInstanceData.h"

namespace ax_SetInstanceMatrix44_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetInstanceMatrix44";
}  // namespace ax_SetInstanceMatrix44_cpp

int ax_SetInstanceMatrix44(_AX_INSTANCE* pzInstance, const double adMatrix[16]) {
  using namespace ax_SetInstanceMatrix44_cpp;
  constexpr const char* kName = "ax_SetInstanceMatrix44";
  try {
    if (pzInstance == nullptr) throw kfc::KxuRuntimeError("pzInstance != 0", kSrc, __LINE__);
    if (adMatrix == nullptr) throw kfc::KxuRuntimeError("adMatrix != 0", kSrc, __LINE__);
    kfc::KxmAsmInst* const pzAsmInst = ax_GetInstanceKxmAsmInst(pzInstance);
    if (pzAsmInst == nullptr) throw kfc::KxuRuntimeError("pzAsmInst != NULL", kSrc, __LINE__);
    pzAsmInst->SetAsmInstMatrix(adMatrix);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
