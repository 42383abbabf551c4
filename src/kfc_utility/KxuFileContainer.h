// Many logical files kept inside container storage of their own, named by 64-bit
// file indexes; the checked public operations over an implementation's storage.
#pragma once

#include <cstdint>

#include "kfc_utility/KxuFile.h"
#include "kfc_utility/KxuPartialFile.h"

namespace kfc {

/// A logical file is copied in by AddFile, opened again as a KxuFile window for
/// reading, writing or both, and removed; the space of removed files is reused.
/// While a file opened from the container is alive the container is locked and
/// refuses every other operation with "!IsLocked()", so at most one file is
/// open and the storage never moves under it. An opened file never grows: a
/// write past its stored length throws "Some data cannot be written.".
/// The container never owns the storage files; they must outlive it, and it
/// must outlive every file opened from it. One thread at a time.
class KxuFileContainer {
 public:
  /// The byte position at which a stored file's record begins; 0 names nothing.
  static constexpr uint64_t NULL_FILE_INDEX = 0;

  enum OpenMode : int32_t {
    OPEN_MODE_READ = 0,
    OPEN_MODE_WRITE = 1,
    OPEN_MODE_READ_WRITE = 2,
  };

  KxuFileContainer() = default;
  KxuFileContainer(const KxuFileContainer&) = delete;
  KxuFileContainer& operator=(const KxuFileContainer&) = delete;
  /// Writes nothing; the storage stays as it is.
  virtual ~KxuFileContainer();

  /// Stores pzFile from its position to its end and returns the new index.
  /// Throws "pzFile != NULL", "iFile != NULL_FILE_INDEX" and the storage's errors.
  uint64_t AddFile(KxuFile* pzFile);
  /// A new window onto the stored file, owned by the caller, who deletes it
  /// before using the container again. Throws "iFile != NULL_FILE_INDEX", and
  /// "pzFile != NULL" for a removed file.
  KxuFile* OpenFileToRead(uint64_t iFile);
  KxuFile* OpenFileToWrite(uint64_t iFile);
  KxuFile* OpenFileToReadWrite(uint64_t iFile);
  /// Frees the file's space for reuse. Throws "iFile != NULL_FILE_INDEX".
  void RemoveFile(uint64_t iFile);

  /// Replays a text file of "Add id size" and "Remove id 0" token groups on this
  /// container (zero-filled files of the given sizes), to reproduce a run.
  /// Throws "!ifs.fail()" when the file cannot be read, and for ids added twice,
  /// ids removed that were never added, and numbers that are not numbers.
  void RepeatDebugHistory(const char* acPath);

  // The implementation's operations. The public operations above check their
  // arguments and results around them.

  /// Stores the source from its position to its end; never answers 0.
  virtual uint64_t OnAddFile(KxuFile* pzSource) = 0;
  /// A new window (caller-owned) that locks the container until deleted; null,
  /// after reporting "removed file poitner", for a removed file.
  virtual KxuFile* OnOpenFile(uint64_t iFile, OpenMode eMode) = 0;
  virtual void OnRemoveFile(uint64_t iFile) = 0;
  /// Walks the storage; reports the first inconsistency under
  /// "OnIsValidStructure" and answers false instead of throwing. True here.
  virtual bool OnIsValidStructure();

 protected:
  /// The KxuPartialFile access mode for eMode; throws "invalid mode flag".
  static int32_t GetPartialFileMode(OpenMode eMode);

 private:
  KxuFile* OpenFile(uint64_t iFile, OpenMode eMode, const char* acName, int32_t iLine);
};

/// A container that keeps every file in one framed record of storage, written
/// from the storage's current position on (an 18-byte header first). The
/// caller owns the result and keeps storage alive as long as it.
/// Throws "pzStorage != NULL" and the storage's errors.
KxuFileContainer* CreateSingleFileContainer(KxuFile* pzStorage);

}  // namespace kfc
