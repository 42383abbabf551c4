// Memory mappings of open files over mmap.
#include "platform/pf_Mapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <memory>
#include <new>

struct PfFileMapping {
  int fd = -1;  // own duplicate, so the mapping outlives a closed file handle
  uint64_t nSize = 0;
  bool bReadOnly = true;
};

namespace pf_Mapping_cpp {
static_assert(kPfAllocationGranularity % 4096 == 0, "views must start on a page");

// Grows the file to nSize with its blocks allocated; a sparse file would let a
// store through a view die of SIGBUS when the disk is full.
bool st_GrowFile(int fd, uint64_t nSize) {
  if (nSize > static_cast<uint64_t>(std::numeric_limits<off_t>::max())) return false;
  const int iRc = ::posix_fallocate(fd, 0, static_cast<off_t>(nSize));
  if (iRc == 0) return true;
  if (iRc != EOPNOTSUPP && iRc != EINVAL) return false;
  return ::ftruncate(fd, static_cast<off_t>(nSize)) == 0;
}
}  // namespace pf_Mapping_cpp

uint64_t pfGetAllocationGranularity() { return kPfAllocationGranularity; }

int32_t pfCreateFileMapping(PfFileHandle hFile, uint64_t nSize, bool bReadOnly,
                            PfFileMapping** ppMapping) {
  using namespace pf_Mapping_cpp;
  if (hFile < 0 || ppMapping == nullptr) return 1;
  if (*ppMapping != nullptr) return 2;
  struct stat zStat {};
  if (::fstat(hFile, &zStat) != 0) return 3;
  const uint64_t nFileSize = static_cast<uint64_t>(zStat.st_size);
  const uint64_t nMapSize = nSize == 0 ? nFileSize : nSize;
  if (nMapSize == 0) return 3;
  if (nFileSize < nMapSize) {
    if (bReadOnly || !st_GrowFile(hFile, nMapSize)) return 3;
  }
  std::unique_ptr<PfFileMapping> pzMapping(new (std::nothrow) PfFileMapping);
  if (pzMapping == nullptr) return 4;
  pzMapping->fd = ::fcntl(hFile, F_DUPFD_CLOEXEC, 0);
  if (pzMapping->fd < 0) return 4;
  pzMapping->nSize = nMapSize;
  pzMapping->bReadOnly = bReadOnly;
  *ppMapping = pzMapping.release();
  return 0;
}

void pfCloseFileMapping(PfFileMapping** ppMapping) {
  if (ppMapping == nullptr || *ppMapping == nullptr) return;
  const std::unique_ptr<PfFileMapping> pzOwned(*ppMapping);
  *ppMapping = nullptr;
  ::close(pzOwned->fd);
}

int32_t pfMapView(const PfFileMapping* pzMapping, uint64_t uOffset, uint64_t nLength,
                  bool bReadOnly, void** ppBase) {
  if (pzMapping == nullptr || ppBase == nullptr || nLength == 0) return 1;
  *ppBase = nullptr;
  if (uOffset % kPfAllocationGranularity != 0) return 2;
  if (uOffset > pzMapping->nSize || nLength > pzMapping->nSize - uOffset) return 2;
  if (!bReadOnly && pzMapping->bReadOnly) return 3;
  const int iProt = bReadOnly ? PROT_READ : PROT_READ | PROT_WRITE;
  void* const pBase = ::mmap(nullptr, static_cast<size_t>(nLength), iProt, MAP_SHARED,
                             pzMapping->fd, static_cast<off_t>(uOffset));
  if (pBase == MAP_FAILED) return 4;
  *ppBase = pBase;
  return 0;
}

void pfUnmapView(void* pBase, uint64_t nLength) {
  if (pBase == nullptr || nLength == 0) return;
  ::munmap(pBase, static_cast<size_t>(nLength));
}
