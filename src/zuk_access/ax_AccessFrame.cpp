// Shared pieces of the access functions' call frames.
#include "zuk_access/ax_AccessFrame.h"

#include <cstdio>
#include <cstring>

#include "kfc_utility/KxuException.h"

namespace zuk {

void CopyTextToBoundedBuffer(const std::string& strText, int32_t nCapacity, char* acBuffer,
                             const char* acSourcePath, int32_t iLine) {
  const size_t nLength = strText.size();
  const size_t nCap = nCapacity > 0 ? static_cast<size_t>(nCapacity) : 0;
  if (nLength < nCap) {
    std::memcpy(acBuffer, strText.c_str(), nLength + 1);
    return;
  }
  char acMessage[64];
  std::snprintf(acMessage, sizeof(acMessage), "%dBytes_owerwrite",
                static_cast<int>(nLength - (nCap == 0 ? 0 : nCap - 1)));
  throw kfc::KxuRuntimeErrorWithMsg(acMessage, acSourcePath, iLine);
}

}  // namespace zuk
