// The CSV grammar over a small lookahead window of a byte queue, and the reader
// of a whole CSV file into a table of texts.
#include "kfc_utility/KxuCsvParser.h"

#include <algorithm>
#include <cstring>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "kfc_utility/KxuStdioFile.h"
#include "kfc_utility/KxuString.h"

namespace KxuCsvParser_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuCsvParser";
// Enough lookahead for any character of the code page and the separators.
constexpr std::size_t kMinLookahead = 12;
// Consumed bytes are dropped from the queue once this many have gathered, so
// that the queue stays small however long the input is.
constexpr std::size_t kCompactThreshold = 4096;

using Table = std::vector<std::vector<std::string>>;

// Appends each field to the row it belongs to; a row is made by its first field.
class CsvParserToVector : public kfc::KxuCsvParser {
 public:
  explicit CsvParserToVector(Table* pzOutput) : m_pzOutput(pzOutput) {}

  void OnField(const std::string& strField) override {
    if (m_nFieldCount == 0) m_pzOutput->emplace_back();
    (*m_pzOutput)[m_nRow].push_back(strField);
    ++m_nFieldCount;
  }

  void OnEndOfLine() override {
    ++m_nRow;
    m_nFieldCount = 0;
  }

 private:
  Table* m_pzOutput;
  std::size_t m_nRow = 0;
  std::size_t m_nFieldCount = 0;
};
}  // namespace KxuCsvParser_cpp

namespace kfc {

KxuCsvParser::KxuCsvParser() = default;

KxuCsvParser::~KxuCsvParser() = default;

std::vector<std::string> KxuCsvParser::GetLineSeparators() const { return {"\n", "\r\n"}; }

void KxuCsvParser::Parse(KxuFile* pzInput) {
  using namespace KxuCsvParser_cpp;
  constexpr const char* kName = "KxuCsvParser::Parse";
  try {
    if (pzInput == nullptr) throw KxuRuntimeError("pzInput != NULL", kSrc, __LINE__);
    m_pzInput = pzInput;
    m_zInputBuffer.clear();
    m_nHead = 0;
    m_vecSeparators = GetLineSeparators();
    std::size_t nLongest = 0;
    for (const std::string& strSeparator : m_vecSeparators) {
      nLongest = std::max(nLongest, strSeparator.size());
    }
    m_nLookahead = std::max(kMinLookahead, nLongest) + 1;

    std::size_t nFieldsInLine = 0;
    std::string strField;
    for (;;) {
      const FieldEnd eEnd = ReadField(&strField);
      if (nFieldsInLine == 0 && eEnd == kEndOfInput) break;
      OnField(strField);
      if (eEnd == kEndOfInput || eEnd == kEndAfterField) break;
      if (eEnd == kLineEnd) {
        OnEndOfLine();
        nFieldsInLine = 0;
      } else {
        ++nFieldsInLine;
      }
    }
    m_pzInput = nullptr;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuCsvParser::FieldEnd KxuCsvParser::ReadField(std::string* pstrField) {
  enum State { kStart, kText, kQuoted };
  State eState = kStart;
  pstrField->clear();
  FillWindow();
  while (GetWindowSize() != 0) {
    const char c = m_zInputBuffer[m_nHead];
    if (eState == kQuoted) {
      if (c != '"') {
        AppendCharacter(pstrField);
      } else if (GetWindowSize() >= 2 && m_zInputBuffer[m_nHead + 1] == '"') {
        pstrField->push_back('"');
        Consume(2);
      } else {
        Consume(1);
        eState = kText;
      }
    } else if (c == '"') {
      Consume(1);
      eState = kQuoted;
    } else if (c == ',') {
      Consume(1);
      return kComma;
    } else if (const std::size_t nSeparator = GetSeparatorLength(); nSeparator != 0) {
      Consume(nSeparator);
      return kLineEnd;
    } else {
      AppendCharacter(pstrField);
      eState = kText;
    }
    FillWindow();
  }
  return eState != kStart ? kEndAfterField : kEndOfInput;
}

void KxuCsvParser::FillWindow() {
  const std::size_t nBuffered = m_zInputBuffer.size() - m_nHead;
  if (nBuffered >= m_nLookahead || m_pzInput == nullptr) return;
  if (m_nHead >= KxuCsvParser_cpp::kCompactThreshold) {
    m_zInputBuffer.erase(0, m_nHead);
    m_nHead = 0;
  }
  const std::size_t nOld = m_zInputBuffer.size();
  m_zInputBuffer.resize(nOld + m_nLookahead);
  const uint64_t nRead = m_pzInput->OnRead(m_zInputBuffer.data() + nOld, m_nLookahead);
  // A file may not answer more than it was asked; never trust it to.
  m_zInputBuffer.resize(nOld + static_cast<std::size_t>(std::min<uint64_t>(nRead, m_nLookahead)));
  if (nRead == 0) m_pzInput = nullptr;
}

std::size_t KxuCsvParser::GetWindowSize() const {
  return std::min(m_nLookahead, m_zInputBuffer.size() - m_nHead);
}

std::size_t KxuCsvParser::GetCharacterWidth() const {
  // kfx_strinc reads up to a terminating zero, so it gets a terminated copy of
  // the window: it can then never step past the bytes that are there.
  char acWindow[64];
  const std::size_t nWindow = std::min(GetWindowSize(), sizeof(acWindow) - 1);
  std::memcpy(acWindow, m_zInputBuffer.data() + m_nHead, nWindow);
  acWindow[nWindow] = '\0';
  return static_cast<std::size_t>(kfx_strinc(acWindow) - acWindow);
}

std::size_t KxuCsvParser::GetSeparatorLength() const {
  const std::size_t nWindow = GetWindowSize();
  const char* const pcWindow = m_zInputBuffer.data() + m_nHead;
  for (const std::string& strSeparator : m_vecSeparators) {
    if (strSeparator.empty() || strSeparator.size() > nWindow) continue;
    if (pcWindow[0] != strSeparator[0]) continue;
    if (std::memcmp(pcWindow, strSeparator.data(), strSeparator.size()) == 0) {
      return strSeparator.size();
    }
  }
  return 0;
}

void KxuCsvParser::AppendCharacter(std::string* pstrField) {
  const std::size_t nWidth = GetCharacterWidth();
  const std::size_t nStart = m_nHead;
  Consume(nWidth);  // refuses a character that reaches past the queue
  pstrField->append(m_zInputBuffer, nStart, nWidth);
}

void KxuCsvParser::Consume(std::size_t nByte) {
  using namespace KxuCsvParser_cpp;
  if (nByte > m_zInputBuffer.size() - m_nHead) {
    throw KxuRuntimeError("nByte <= m_zInputBuffer.size()", kSrc, __LINE__);
  }
  m_nHead += nByte;
}

void KfxReadCsvFile(const char* pcFileName, std::vector<std::vector<std::string>>* pzOutput) {
  using namespace KxuCsvParser_cpp;
  constexpr const char* kName = "KfxReadCsvFile";
  try {
    if (pcFileName == nullptr) throw KxuRuntimeError("pcFileName != NULL", kSrc, __LINE__);
    if (pzOutput == nullptr) throw KxuRuntimeError("pzOutput != NULL", kSrc, __LINE__);
    pzOutput->clear();
    KxuStdioFile zFile(KxuString(pcFileName, KxuString::GetDefaultEncoding()), "r");
    CsvParserToVector zParser(pzOutput);
    zParser.Parse(&zFile);
    zFile.Close();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
