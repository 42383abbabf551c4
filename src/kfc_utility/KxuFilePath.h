// A path value held in the ANSI code page, ready for the file functions, with
// a text interface in the process default encoding.
#pragma once

#include <string>

#include "kfc_utility/KxuString.h"

namespace kfc {

/// Both '/' and '\' count as separators; new ones are written as '/'. Names that
/// the ANSI code page cannot hold exactly are refused (KxuRuntimeError), never
/// replaced by look-alikes. One object belongs to one thread at a time.
class KxuFilePath {
 public:
  KxuFilePath() = default;
  /// strPath in the default encoding.
  explicit KxuFilePath(const std::string& strPath);
  explicit KxuFilePath(const KxuString& strPath);
  KxuFilePath(const KxuFilePath& other) = default;
  KxuFilePath& operator=(const KxuFilePath& other) = default;
  virtual ~KxuFilePath();

  /// Appends strName (default encoding) after a separator, which is added
  /// unless the path is empty or already ends with one.
  KxuFilePath& AppendName(const std::string& strName);

  /// The path up to and including its last separator, in the default
  /// encoding; empty without a separator.
  std::string GetDirectory() const;
  /// The stored (ANSI) text from the last '.' of the file name on, '.'
  /// included; empty when the name has none or only a leading one (".profile").
  std::string GetExtension() const;
  /// Drops a separator that ends the path; a path of two separators becomes
  /// empty, as does a path of one.
  KxuFilePath& RemoveLastSeparator();

  /// The stored path, for opening files.
  std::string GetAcpPath() const { return m_strPath; }

 private:
  std::string m_strPath;
};

}  // namespace kfc
