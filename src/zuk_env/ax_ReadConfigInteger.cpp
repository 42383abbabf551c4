// An integer setting of the configuration file.
#include "zuk_env/ax_ReadConfigInteger.h"

#include <array>
#include <cstdint>

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_support/ax_ConfigFileText.h"

namespace ax_ReadConfigInteger_cpp {
constexpr int kNullOutput = 22;
constexpr int kEmptyValue = -2;
constexpr size_t kBufferBytes = 1024;
}  // namespace ax_ReadConfigInteger_cpp

int ax_ReadConfigInteger(const char* acSection, const char* acKey, int* piValue) {
  using namespace ax_ReadConfigInteger_cpp;
  if (piValue == nullptr) return kNullOutput;
  std::array<char, kBufferBytes> acBuffer{};
  if (const int iRead = ax_ReadConfigFileTextBuffer(acSection, acKey, static_cast<int32_t>(kBufferBytes),
                                                    acBuffer.data());
      iRead != 0)
    return iRead;
  if (acBuffer[0] == '\0') return kEmptyValue;
  *piValue = KxuStdAtoi(acBuffer.data());
  return 0;
}
