// Setting the global model's model and body file extensions.
#include "zuk_access/ax_SetFileExtension.h"

#include <cstring>

#include "zuk_access/ax_GetModel.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetFileExtension_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetFileExtension";

int StoreExtension(const char* acName, const char* acExtension, bool bForBody) {
  if (acExtension == nullptr) {
    ax_ReportError(acName, 10, "NULL Input", kSrc, __LINE__);
    return 10;
  }
  const size_t nLength = strnlen(acExtension, kAxFileNameSize);
  if (nLength >= static_cast<size_t>(kAxFileNameSize)) {
    ax_ReportError(acName, 1, "Extention is too long", kSrc, __LINE__);
    return 1;
  }
  _AX_MODEL* const pzModel = ax_GetModel();
  if (pzModel == nullptr) {
    ax_ReportError(acName, 2, "ax_GetModel", kSrc, __LINE__);
    return 2;
  }
  char* const acStored = bForBody ? pzModel->acFileExtensionForBody : pzModel->acFileExtension;
  std::memcpy(acStored, acExtension, nLength + 1);
  return 0;
}
}  // namespace ax_SetFileExtension_cpp

int ax_SetFileExtension(const char* acExtension) {
  return ax_SetFileExtension_cpp::StoreExtension("ax_SetFileExtension", acExtension, false);
}

int ax_SetFileExtensionForBody(const char* acExtension) {
  return ax_SetFileExtension_cpp::StoreExtension("ax_SetFileExtensionForBody", acExtension, true);
}
