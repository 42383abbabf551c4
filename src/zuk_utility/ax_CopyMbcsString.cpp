// Bounded multibyte copy.
#include "zuk_utility/ax_CopyMbcsString.h"

#include <cstring>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuGlobalFuncs.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CopyMbcsString_cpp {
constexpr const char* kSrc = "src/zuk_utility/ax_CopyMbcsString";

bool st_IsContinuationByte(char c) {
  const unsigned char uc = static_cast<unsigned char>(c);
  return uc >= 0x80 && uc <= 0xBF;
}
}  // namespace ax_CopyMbcsString_cpp

int ax_CopyMbcsString(const char* acInput, int32_t nBuffer, char* acBuffer) {
  using namespace ax_CopyMbcsString_cpp;
  constexpr const char* kName = "ax_CopyMbcsString";
  if (acInput == nullptr) {
    ax_ReportError(kName, 1, "pcInput == NULL", kSrc, __LINE__);
    return 1;
  }
  if (acBuffer == nullptr) {
    ax_ReportError(kName, 2, "pcInput == NULL", kSrc, __LINE__);
    return 2;
  }
  if (nBuffer < 1) {
    ax_ReportError(kName, 3, "nBuffer < 1", kSrc, __LINE__);
    return 3;
  }
  const size_t nSize = static_cast<size_t>(nBuffer);
  const size_t nLength = std::strlen(acInput);
  if (nLength < nSize) {
    std::memcpy(acBuffer, acInput, nLength + 1);
    return 0;
  }
  // The ANSI code page is UTF-8 here, so both encodings cut alike: byte n - 1
  // must hold the terminator, and the character it falls in goes whole.
  std::memcpy(acBuffer, acInput, nSize);
  size_t nCut = nSize - 1;
  while (nCut > 0 && st_IsContinuationByte(acBuffer[nCut])) --nCut;
  std::memset(acBuffer + nCut, 0, nSize - nCut);
  return 0;
}

int ax_StrRightCut(int32_t nMaximum, char* acText) {
  using namespace ax_CopyMbcsString_cpp;
  constexpr const char* kName = "ax_StrRightCut";
  try {
    if (nMaximum <= 0) {
      ax_ReportError(kName, 1, "no max-length input", kSrc, __LINE__);
      return 1;
    }
    kfc::KfxStrRightCut(static_cast<uint64_t>(nMaximum), acText);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
