// Parses the front end's command line: the input's lines are the arguments
// after the program name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "hoxQuillet/hoxQuilletArguments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
  std::vector<std::string> vecTexts{"Quillet"};
  std::string strArgument;
  for (std::size_t i = 0; i < nSize && vecTexts.size() < 32; ++i) {
    if (pData[i] == '\n') {
      vecTexts.push_back(strArgument);
      strArgument.clear();
    } else {
      strArgument.push_back(static_cast<char>(pData[i]));
    }
  }
  if (!strArgument.empty()) vecTexts.push_back(strArgument);
  // A real argument ends at its first zero byte.
  std::vector<char*> vecArgv;
  for (std::string& strText : vecTexts) vecArgv.push_back(strText.data());
  vecArgv.push_back(nullptr);
  hoxQuillet::Arguments zArguments;
  hoxQuillet::ParseArguments(static_cast<int>(vecTexts.size()), vecArgv.data(), &zArguments);
  return 0;
}
