#include "zuk_access/ax_GetTempDirectory.h"

#include <cstring>
#include <string>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStringConverter.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_utility/ax_CopyMbcsString.h"

namespace ax_GetTempDirectory_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetTempDirectory";
}  // namespace ax_GetTempDirectory_cpp

int ax_GetTempDirectory(char* acName) {
  using namespace ax_GetTempDirectory_cpp;
  try {
    if (!(acName != 0)) throw kfc::KxuRuntimeError("acName != 0", kSrc, __LINE__);
    const _AX_MODEL* const pzModel = ax_GetModel();
    if (pzModel == nullptr) throw kfc::KxuRuntimeErrorWithMsg("ax_GetModel", kSrc, __LINE__);
    // The field is read only up to its size: a full field has no terminator.
    const std::string strStored(pzModel->acTempDirectory, strnlen(pzModel->acTempDirectory, kAxFileNameSize - 1));
    const kfc::KxuA2K acText(strStored.c_str());
    if (ax_CopyMbcsString(acText, kAxFileNameSize, acName) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_CopyMbcsString", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetTempDirectory", kSrc)
}
