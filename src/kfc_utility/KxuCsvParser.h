// Quoted comma-separated values read from any KxuFile and handed to a callback
// object field by field, and a reader of a whole CSV file into a table of texts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kfc_utility/KxuFile.h"

namespace kfc {

/// Callback interface of the CSV grammar: quotes are removed and doubled quotes
/// collapse, a quote opens a quoted part anywhere in a field, commas and line
/// ends inside quotes stay. There are no syntax errors. Characters are taken
/// whole (kfx_strinc), so a multi-byte character is never split.
class KxuCsvParser {
 public:
  KxuCsvParser();
  KxuCsvParser(const KxuCsvParser&) = delete;
  KxuCsvParser& operator=(const KxuCsvParser&) = delete;
  virtual ~KxuCsvParser();

  /// Called once for each field, in order.
  virtual void OnField(const std::string& strField) = 0;
  /// Called after the last field of each line that ended with a line separator.
  virtual void OnEndOfLine() = 0;
  /// Line separators, tried in list order: "\n" then "\r\n".
  virtual std::vector<std::string> GetLineSeparators() const;

  /// Reads the input from its position to its end, calling the callbacks.
  /// Throws "pzInput != NULL" for a null input; the callbacks' and the input's
  /// exceptions pass through.
  void Parse(KxuFile* pzInput);

 private:
  enum FieldEnd : int { kEndOfInput = 0, kComma = 1, kLineEnd = 2, kEndAfterField = 3 };

  FieldEnd ReadField(std::string* pstrField);
  void FillWindow();
  std::size_t GetWindowSize() const;
  std::size_t GetCharacterWidth() const;
  std::size_t GetSeparatorLength() const;
  void AppendCharacter(std::string* pstrField);
  void Consume(std::size_t nByte);

  KxuFile* m_pzInput = nullptr;
  // Bytes read and not yet consumed: m_zInputBuffer[m_nHead, size()).
  std::string m_zInputBuffer;
  std::size_t m_nHead = 0;
  std::size_t m_nLookahead = 0;
  std::vector<std::string> m_vecSeparators;
};

/// Reads the CSV file pcFileName (default encoding, opened "r") into *pzOutput,
/// which is emptied first: one row per line, one text per field. Throws
/// "pcFileName != NULL", "pzOutput != NULL", and KxuFileException (generic)
/// when the file cannot be opened. On a failure the rows read so far stay.
void KfxReadCsvFile(const char* pcFileName, std::vector<std::vector<std::string>>* pzOutput);

}  // namespace kfc
