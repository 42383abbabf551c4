// Scratch files on plain file descriptors and 64-bit positioning of standard streams.
#include "platform/pf_File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace pf_File_cpp {
static_assert(sizeof(off_t) == 8, "64-bit file offsets are required");

// One read or write call moves at most this much; Linux caps a single transfer
// just below 2 GiB anyway, and staying under SSIZE_MAX keeps the results exact.
constexpr uint64_t kMaxChunk = uint64_t{1} << 30;
}  // namespace pf_File_cpp

int32_t pfCreateScratchFile(const char* acPath, bool bDeleteOnClose, PfFileHandle* phFile) {
  if (acPath == nullptr || phFile == nullptr) return 1;
  *phFile = kPfInvalidFile;
  const int fd = ::open(acPath, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return 2;
  if (bDeleteOnClose && ::unlink(acPath) != 0) {
    ::close(fd);
    return 3;
  }
  *phFile = fd;
  return 0;
}

int32_t pfOpenFile(const char* acPath, int32_t iMode, PfFileHandle* phFile) {
  if (acPath == nullptr || phFile == nullptr) return 1;
  *phFile = kPfInvalidFile;
  int iFlags = 0;
  if (iMode == kPfOpenRead)
    iFlags = O_RDONLY;
  else if (iMode == kPfOpenWriteTruncate)
    iFlags = O_WRONLY | O_CREAT | O_TRUNC;
  else
    return 1;
  int fd = -1;
  do {
    fd = ::open(acPath, iFlags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return 2;
  *phFile = fd;
  return 0;
}

int32_t pfGetFileModifyTime(const char* acPath, int64_t* piSeconds) {
  if (acPath == nullptr || piSeconds == nullptr) return 1;
  struct stat zStat {};
  if (::stat(acPath, &zStat) != 0) return 2;
  *piSeconds = static_cast<int64_t>(zStat.st_mtime);
  return 0;
}

int32_t pfReadFile(PfFileHandle hFile, void* pBuf, uint64_t nCount, uint64_t* pnRead) {
  using namespace pf_File_cpp;
  if (hFile < 0 || pnRead == nullptr || (pBuf == nullptr && nCount != 0)) return 1;
  *pnRead = 0;
  auto* const pBytes = static_cast<unsigned char*>(pBuf);
  while (*pnRead < nCount) {
    const uint64_t nPart = std::min(nCount - *pnRead, kMaxChunk);
    const ssize_t nGot = ::read(hFile, pBytes + *pnRead, static_cast<size_t>(nPart));
    if (nGot < 0) {
      if (errno == EINTR) continue;
      return 2;
    }
    if (nGot == 0) break;
    *pnRead += static_cast<uint64_t>(nGot);
  }
  return 0;
}

int32_t pfWriteFile(PfFileHandle hFile, const void* pBuf, uint64_t nCount, uint64_t* pnWritten) {
  using namespace pf_File_cpp;
  if (hFile < 0 || pnWritten == nullptr || (pBuf == nullptr && nCount != 0)) return 1;
  *pnWritten = 0;
  const auto* const pBytes = static_cast<const unsigned char*>(pBuf);
  while (*pnWritten < nCount) {
    const uint64_t nPart = std::min(nCount - *pnWritten, kMaxChunk);
    const ssize_t nPut = ::write(hFile, pBytes + *pnWritten, static_cast<size_t>(nPart));
    if (nPut < 0) {
      if (errno == EINTR) continue;
      return 2;
    }
    if (nPut == 0) return 2;
    *pnWritten += static_cast<uint64_t>(nPut);
  }
  return 0;
}

int32_t pfSeekFile(PfFileHandle hFile, int64_t iOffset, int32_t iFrom, int64_t* piNewPos) {
  if (hFile < 0 || piNewPos == nullptr) return 1;
  int iWhence = SEEK_SET;
  switch (iFrom) {
    case 0: iWhence = SEEK_SET; break;
    case 1: iWhence = SEEK_CUR; break;
    case 2: iWhence = SEEK_END; break;
    default: return 1;
  }
  const off_t iPos = ::lseek(hFile, static_cast<off_t>(iOffset), iWhence);
  if (iPos < 0) return 2;
  *piNewPos = static_cast<int64_t>(iPos);
  return 0;
}

int32_t pfGetFileSize(PfFileHandle hFile, uint64_t* pnSize) {
  if (hFile < 0 || pnSize == nullptr) return 1;
  struct stat zStat {};
  if (::fstat(hFile, &zStat) != 0) return 2;
  *pnSize = static_cast<uint64_t>(zStat.st_size);
  return 0;
}

int32_t pfFlushFile(PfFileHandle hFile) {
  if (hFile < 0) return 1;
  return ::fdatasync(hFile) == 0 ? 0 : 2;
}

void pfCloseFile(PfFileHandle hFile) {
  if (hFile >= 0) ::close(hFile);
}

int32_t pfSeekStream(std::FILE* pFile, int64_t iOffset, int32_t iFrom) {
  if (pFile == nullptr) return -1;
  return ::fseeko(pFile, static_cast<off_t>(iOffset), iFrom) == 0 ? 0 : -1;
}

int64_t pfTellStream(std::FILE* pFile) {
  if (pFile == nullptr) return -1;
  return static_cast<int64_t>(::ftello(pFile));
}
