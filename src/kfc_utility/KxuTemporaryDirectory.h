// A fresh, empty directory of the caller's own for temporary files, below a
// private per-process parent, removed again with everything in it.
#pragma once

#include <string>

#include "kfc_utility/KxuString.h"

namespace kfc {

/// The parent is made once per process and folder (mode 0700, under a name no
/// other process can foresee) below the folder that the owner's environment
/// variable names, or else below the system's temporary folder. The directory
/// itself is a number from a process-wide counter. Removal never follows a
/// symbolic link and never touches anything outside the directory this object
/// made. One object belongs to one thread at a time.
class KxuTemporaryDirectory {
 public:
  /// strEnvName: the environment variable that may redirect the directory; "" for none.
  explicit KxuTemporaryDirectory(const KxuString& strEnvName);
  KxuTemporaryDirectory(const KxuTemporaryDirectory&) = delete;
  KxuTemporaryDirectory& operator=(const KxuTemporaryDirectory&) = delete;
  /// Closes; never throws.
  ~KxuTemporaryDirectory();

  /// Does nothing when open. Throws KxuRuntimeError "GetTempPath", "failed to
  /// prepare parent directory" or "MakeSubDirectory" when no directory can be made.
  void Open();
  /// When open: removes the directory with everything in it, then the parent
  /// if that is empty now, and clears both paths. A directory that vanished or
  /// became read-only counts as closed, and is left as it is.
  void Close();
  /// The directory path is set and names a directory the process may write to.
  bool IsOpen() const;
  /// The directory in the default encoding; "" while closed.
  std::string GetDirectoryPath() const;
  /// Creates strParent (ANSI code page) when missing and a new numbered
  /// directory in it, up to 10 attempts; failures are logged, not thrown.
  bool MakeSubDirectory(const std::string& strParent);

 private:
  KxuString m_strEnvName;
  std::string m_strParentDir;
  std::string m_strDirectory;
};

}  // namespace kfc
