// Reads the bytes as the property lines of an attribute in the neutral file
// (a header line with key and line count, then the value's lines), into an
// attribute of the type the first byte names, and writes them back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmGlobalFuncs.h"

namespace fuzz_attribute_property_lines_cpp {
std::vector<std::string> st_Lines(const uint8_t* pData, std::size_t nSize) {
  std::vector<std::string> vecLines;
  std::string strLine;
  for (std::size_t i = 0; i < nSize; ++i) {
    if (pData[i] == '\n') {
      vecLines.push_back(strLine);
      strLine.clear();
    } else {
      strLine.push_back(static_cast<char>(pData[i]));
    }
  }
  if (!strLine.empty()) vecLines.push_back(strLine);
  return vecLines;
}
}  // namespace fuzz_attribute_property_lines_cpp

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
  using namespace fuzz_attribute_property_lines_cpp;
  if (nSize == 0) return 0;
  static const kfc::KxuRefCountPtr<kfc::KxmModelSession> s_pzSession = zuk_fuzz::NewSession();
  const std::vector<std::string> vecLines = st_Lines(pData + 1, nSize - 1);
  try {
    const kfc::KxmSmartPtr<kfc::KxmAttribute> pzAttr =
        kfc::KfxCreateObject<kfc::KxmAttribute>(s_pzSession->GetObjectFamily());
    pzAttr->SetAttributeType(pData[0]);
    pzAttr->SetAllYrf2PropertyByYrf2DataFormat(vecLines);
    std::vector<std::string> vecWritten;
    pzAttr->GetAllYrf2PropertyAsYrf2DataFormat(&vecWritten);
  } catch (...) {
  }
  return 0;
}
