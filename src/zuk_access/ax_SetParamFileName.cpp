#include "zuk_access/ax_SetParamFileName.h"

#include <cstring>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStringConverter.h"
#include "zuk_access/ax_GetModel.h"

namespace ax_SetParamFileName_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetParamFileName";
}  // namespace ax_SetParamFileName_cpp

int ax_SetParamFileName(const char* acFileName) {
  using namespace ax_SetParamFileName_cpp;
  try {
    if (!(acFileName != 0)) throw kfc::KxuRuntimeError("acFileName != 0", kSrc, __LINE__);
    const kfc::KxuK2A acAcp(acFileName);
    const size_t nLength = std::strlen(acAcp);
    if (nLength >= static_cast<size_t>(kAxFileNameSize))
      throw kfc::KxuRuntimeErrorWithMsg("Too long file name", kSrc, __LINE__);
    _AX_MODEL* const pzModel = ax_GetModel();
    if (pzModel == nullptr) throw kfc::KxuRuntimeErrorWithMsg("ax_GetModel", kSrc, __LINE__);
    std::memcpy(pzModel->acParamFileName, static_cast<const char*>(acAcp), nLength + 1);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetParamFileName", kSrc)
}
