#include "zuk_access/ax_SetTempDirectory.h"

#include <cstring>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStringConverter.h"
#include "zuk_access/ax_GetModel.h"

namespace ax_SetTempDirectory_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetTempDirectory";
}  // namespace ax_SetTempDirectory_cpp

int ax_SetTempDirectory(const char* acName) {
  using namespace ax_SetTempDirectory_cpp;
  try {
    if (!(acName != 0)) throw kfc::KxuRuntimeError("acName != 0", kSrc, __LINE__);
    const kfc::KxuK2A acAcp(acName);
    const size_t nLength = std::strlen(acAcp);
    if (nLength >= static_cast<size_t>(kAxFileNameSize))
      throw kfc::KxuRuntimeErrorWithMsg("Too long file name", kSrc, __LINE__);
    _AX_MODEL* const pzModel = ax_GetModel();
    if (pzModel == nullptr) throw kfc::KxuRuntimeErrorWithMsg("ax_GetModel", kSrc, __LINE__);
    std::memcpy(pzModel->acTempDirectory, static_cast<const char*>(acAcp), nLength + 1);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetTempDirectory", kSrc)
}
