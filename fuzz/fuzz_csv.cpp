// Parses the bytes as comma-separated values, field by field.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kfc_utility/KxuCsvParser.h"
#include "kfc_utility/KxuMemFile.h"

namespace fuzz_csv_cpp {
class CountingParser : public kfc::KxuCsvParser {
 public:
  void OnField(const std::string& strField) override { m_nBytes += strField.size(); }
  void OnEndOfLine() override { ++m_nLines; }
  std::size_t m_nBytes = 0;
  std::size_t m_nLines = 0;
};
}  // namespace fuzz_csv_cpp

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
  kfc::KxuMemFile zFile(4096);
  if (nSize != 0) zFile.OnWrite(pData, nSize);
  zFile.OnSeek(0, 0);
  fuzz_csv_cpp::CountingParser zParser;
  zParser.Parse(&zFile);  // the grammar has no errors: nothing may throw
  if (zParser.m_nBytes > nSize) __builtin_trap();
  return 0;
}
