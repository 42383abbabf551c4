// Opens the bytes as a check-message format file and looks up every message
// number that starts a line, and a few that cannot be there.
#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "zuk_support/ax_MessageFormat.h"

namespace fuzz_message_format_cpp {
// The leading numbers of the lines, as the index would take them.
std::vector<int> st_LineNumbers(const uint8_t* pData, std::size_t nSize) {
  std::vector<int> vecNumbers;
  bool bLineStart = true;
  long long iValue = -1;
  for (std::size_t i = 0; i < nSize && vecNumbers.size() < 64; ++i) {
    const char c = static_cast<char>(pData[i]);
    if (bLineStart && std::isdigit(static_cast<unsigned char>(c))) {
      iValue = (iValue < 0 ? 0 : iValue) * 10 + (c - '0');
      if (iValue > INT_MAX) iValue = INT_MAX;
      continue;
    }
    if (iValue >= 0) vecNumbers.push_back(static_cast<int>(iValue));
    iValue = -1;
    bLineStart = c == '\n';
  }
  return vecNumbers;
}
}  // namespace fuzz_message_format_cpp

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
  using namespace fuzz_message_format_cpp;
  const std::string strPath = zuk_fuzz::WriteScratchFile("messages.txt", pData, nSize);
  if (ax_OpenMessageFormatFile(strPath.c_str()) == 0) {
    std::vector<int> vecNumbers = st_LineNumbers(pData, nSize);
    vecNumbers.insert(vecNumbers.end(), {0, 1, -1, INT_MAX, INT_MIN});
    char acBuffer[kAxMessageFormatSize];
    for (const int iMsgNo : vecNumbers) {
      ax_GetMessageFormat(iMsgNo, 1, acBuffer);
      ax_GetMessageFormat(iMsgNo, 0, acBuffer);
    }
  }
  ax_CloseMessageFormatFile();
  return 0;
}
