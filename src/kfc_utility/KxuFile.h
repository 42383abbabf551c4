// The byte-stream file interface through which archives, packages, containers,
// CSV input and out-of-core storage read and write, whatever holds the bytes.
#pragma once

#include <cstdint>
#include <string>

namespace kfc {

/// Abstract byte stream. Positions and lengths count bytes from the start of the
/// file. Every operation either does all it says or throws a KxuException; reaching
/// the end of the data is no error. A file object belongs to one thread at a time.
class KxuFile {
 public:
  KxuFile() = default;
  KxuFile(const KxuFile&) = delete;
  KxuFile& operator=(const KxuFile&) = delete;
  virtual ~KxuFile();

  /// The path the file was opened or attached with, in the encoding it was given
  /// in; "" for a file without a path.
  virtual std::string OnGetFilePath() const;

  /// Copies up to nCount bytes from the position into lpBuf and advances the
  /// position by the count read, which is returned; less than nCount only at the
  /// end of the data, 0 at the end.
  virtual uint64_t OnRead(void* lpBuf, uint64_t nCount) = 0;

  /// Writes all nCount bytes at the position and advances it, or throws.
  virtual void OnWrite(const void* lpBuf, uint64_t nCount) = 0;

  /// Moves the position by offset from nFrom (0 beginning, 1 current position,
  /// 2 end; other values as each file says) and returns the new position.
  virtual int64_t OnSeek(int64_t offset, int32_t nFrom) = 0;

  virtual int64_t OnGetPosition() const = 0;

  /// Hands buffered data on to the storage below.
  virtual void OnFlush() = 0;

  virtual int64_t OnGetLength() = 0;

  /// A pointer to size bytes of the content from position, to read (bReadOnly)
  /// or also to write in place; null when the file cannot give one, and callers
  /// then use OnRead/OnWrite. No second pointer is given until
  /// OnReleaseDirectBuffer ends the use of the first. The base gives none.
  virtual uint8_t* OnGetDirectBuffer(bool bReadOnly, uint64_t position, uint64_t size);

  /// Ends the use of the last pointer from OnGetDirectBuffer. The base does nothing.
  virtual void OnReleaseDirectBuffer();

  /// The length found by seeking to the end and back; the position is unchanged.
  /// Throws "iCur == iNewPos" when the way back does not reach the old position.
  int64_t GetLengthBySeek();
};

}  // namespace kfc
