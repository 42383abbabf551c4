// Reading the global model's model and body file extensions.
#include "zuk_access/ax_GetFileExtension.h"

#include <cstring>

#include "zuk_access/ax_GetModel.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetFileExtension_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetFileExtension";

int CopyExtension(const char* acName, char* acExtension, bool bForBody) {
  if (acExtension == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  // Without a started kernel there is no record to read from.
  const _AX_MODEL* const pzModel = ax_GetModel();
  if (pzModel == nullptr) {
    ax_ReportError(acName, 2, "ax_GetModel", kSrc, __LINE__);
    return 2;
  }
  const char* const acStored = bForBody ? pzModel->acFileExtensionForBody : pzModel->acFileExtension;
  const size_t nLength = strnlen(acStored, kAxFileNameSize - 1);
  std::memcpy(acExtension, acStored, nLength);
  acExtension[nLength] = '\0';
  return 0;
}
}  // namespace ax_GetFileExtension_cpp

int ax_GetFileExtension(char* acExtension) {
  return ax_GetFileExtension_cpp::CopyExtension("ax_GetFileExtension", acExtension, false);
}

int ax_GetFileExtensionForBody(char* acExtension) {
  return ax_GetFileExtension_cpp::CopyExtension("ax_GetFileExtensionForBody", acExtension, true);
}
