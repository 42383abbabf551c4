// Stored files: reference-counted handles on the bytes of one attached file,
// held on disk under a full path or in memory, that can copy those bytes out.
#pragma once

#include <memory>
#include <string>

#include "kfc_utility/KxuFile.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRefCountPointeeBase.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

/// The bytes of one file, kept elsewhere. Copies throw "IsAvailable()" when the
/// stored file has no bytes to deliver.
class KxmAbstractStoredFile : public KxuRefCountPointeeBase {
 public:
  ~KxmAbstractStoredFile() override;

  /// Whether the stored file can deliver its bytes.
  virtual bool IsAvailable() const = 0;
  /// Writes all bytes into pzDestinationFile at its position; it is neither
  /// rewound, flushed nor closed. Throws "pzDestinationFile != NULL".
  virtual void CopyTo(KxuFile* pzDestinationFile) const = 0;
  /// Writes all bytes into a new file at the path, replacing any file there.
  /// Throws "!strDestinationPath.empty()".
  virtual void CopyTo(const std::string& strDestinationPath) const = 0;
};

using KxmStoredFilePtr = KxuRefCountPtr<KxmAbstractStoredFile>;

/// Names a file on disk by its full path (default encoding); does not own it.
class KxmFullPathStoredFile : public KxmAbstractStoredFile {
 public:
  explicit KxmFullPathStoredFile(const KxuString& strPath);
  ~KxmFullPathStoredFile() override;

  /// A stored file for the path; nothing on disk is touched.
  static KxmStoredFilePtr Create(const char* acPath);

  /// True when the path is not empty, whether or not the file exists.
  bool IsAvailable() const override;
  /// Throws "zSrcFile.IsOpened()" when the file cannot be opened.
  void CopyTo(KxuFile* pzDestinationFile) const override;
  /// Copies nothing when the destination is the stored file's own path. Throws
  /// "zSrcFile.IsOpened()" and "zDstFile.IsOpened()"; the source is opened first.
  void CopyTo(const std::string& strDestinationPath) const override;

 private:
  KxuString m_strPath;
};

/// Owns its bytes in a memory file of its own; can be copied any number of times.
class KxmMemoryStoredFile : public KxmAbstractStoredFile {
 public:
  /// An empty memory file.
  KxmMemoryStoredFile();
  /// The bytes of pzSource from its position to its end.
  explicit KxmMemoryStoredFile(KxuFile* pzSource);
  /// The bytes that pzStoredFile delivers; throws "!pzStoredFile.IsNull()".
  explicit KxmMemoryStoredFile(KxmStoredFilePtr pzStoredFile);
  ~KxmMemoryStoredFile() override;

  /// A new memory copy of the source's bytes from its position to its end.
  static KxmStoredFilePtr Create(KxuFile* pzSource);
  /// A new memory copy of another stored file's bytes, which stays available
  /// after the other is released. A failure while copying leaves no new object.
  static KxmStoredFilePtr Create(KxmStoredFilePtr pzStoredFile);

  /// True while the memory file is held.
  bool IsAvailable() const override;
  void CopyTo(KxuFile* pzDestinationFile) const override;
  void CopyTo(const std::string& strDestinationPath) const override;

  /// The memory file itself, for the memory controller's windows on it.
  KxuMemFile* GetMemFile() const { return m_pzMemFile.get(); }

 private:
  std::unique_ptr<KxuMemFile> m_pzMemFile;
};

}  // namespace kfc
