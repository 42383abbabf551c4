// String hash and keyed buffer coding.
#include "zuk_support/ax_CodeBuffer.h"

#include <bit>

#include "kfc_utility/KxuBufferCoding.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CodeBuffer_cpp {
constexpr const char* kSrc = "src/zuk_support/ax_CodeBuffer";

// The keystream word of the four bytes from the aligned position uAligned.
uint32_t st_KeyWord(uint32_t uKey, uint64_t uAligned) {
  using namespace KxuBufferCoding_h;
  // The stream position is taken modulo 2^32, as a 32-bit word it mixes with the key.
  const uint32_t x = uKey ^ static_cast<uint32_t>(uAligned);
  const uint32_t f1 = (x * kMul1 + kAdd1) >> kShift;
  const uint32_t f2 = (x * kMul2 + kAdd2) & ~((uint32_t{1} << kShift) - 1);
  return f1 ^ f2 ^ (x & kMask);
}
}  // namespace ax_CodeBuffer_cpp

int ax_GenerateStringHash32(const char* acText, uint32_t* puHash) {
  using namespace ax_CodeBuffer_cpp;
  if (acText == nullptr || puHash == nullptr) {
    ax_ReportError("ax_GenerateStringHash32", 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  uint32_t h = 0;
  for (const char* p = acText; *p != '\0'; ++p)
    h = std::rotl(h, 5) + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
  *puHash = h;
  return 0;
}

int ax_CodeBufferWithKeyAndLocation(uint32_t uKey, uint64_t iLocation, uint64_t nSize, void* pBuffer) {
  using namespace ax_CodeBuffer_cpp;
  if (pBuffer == nullptr) {
    ax_ReportError("ax_CodeBufferWithKeyAndLocation", 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  unsigned char* pByte = static_cast<unsigned char*>(pBuffer);
  uint32_t uWord = 0;
  for (uint64_t i = 0; i < nSize; ++i) {
    const uint64_t uPos = iLocation + i;
    const uint32_t uInWord = static_cast<uint32_t>(uPos % 4);
    if (i == 0 || uInWord == 0) uWord = st_KeyWord(uKey, uPos - uInWord);
    // Most significant byte first.
    pByte[i] ^= static_cast<unsigned char>(uWord >> (24 - 8 * uInWord));
  }
  return 0;
}
