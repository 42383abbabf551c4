#include "zuk_support/ax_CheckFileStatus.h"

#include <filesystem>
#include <system_error>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStringConverter.h"

namespace ax_CheckFileStatus_cpp {
constexpr const char* kSrc = "src/zuk_support/ax_CheckFileStatus";
}  // namespace ax_CheckFileStatus_cpp

int ax_CheckFileStatus(const char* acFilePath) {
  using namespace ax_CheckFileStatus_cpp;
  constexpr const char* kName = "st_CheckFileStatus";
  try {
    if (!(acFilePath != 0)) throw kfc::KxuRuntimeError("acFilePath != 0", kSrc, __LINE__);
    const kfc::KxuK2A zAcp(acFilePath);
    std::error_code zError;
    const std::filesystem::file_status zStatus =
        std::filesystem::status(static_cast<const char*>(zAcp), zError);
    if (zError || !std::filesystem::exists(zStatus)) return 1;
    return std::filesystem::is_directory(zStatus) ? 2 : 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
