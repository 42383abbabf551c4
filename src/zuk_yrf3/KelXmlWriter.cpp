// The XML model writer's text test.
#include "zuk_yrf3/KelXmlWriter.h"

namespace KelXmlWriter_cpp {
constexpr const char* kSrc = "src/zuk_yrf3/KelXmlWriter";

bool st_IsPlainByte(unsigned char c) { return c == '\t' || c == '\n' || (c >= 0x20 && c <= 0x7E); }
}  // namespace KelXmlWriter_cpp

namespace zuk {

bool KelXmlWriter::IsNeedEncode(const char* acText) {
  using namespace KelXmlWriter_cpp;
  if (acText == nullptr) return false;
  for (const char* pc = acText; *pc != '\0'; ++pc) {
    if (!st_IsPlainByte(static_cast<unsigned char>(*pc))) return true;
  }
  return false;
}

}  // namespace zuk
