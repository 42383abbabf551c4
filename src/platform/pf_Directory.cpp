// Folder listing, creation and removal on POSIX paths.
#include "platform/pf_Directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace pf_Directory_cpp {
struct DirClose {
  void operator()(DIR* pDir) const { ::closedir(pDir); }
};
using DirPtr = std::unique_ptr<DIR, DirClose>;

bool st_IsDotEntry(const char* acName) {
  return std::strcmp(acName, ".") == 0 || std::strcmp(acName, "..") == 0;
}

// Appends the entry names of an open directory stream.
void st_ReadNames(DIR* pDir, std::vector<std::string>* pvecNames) {
  for (const dirent* pEntry = ::readdir(pDir); pEntry != nullptr; pEntry = ::readdir(pDir)) {
    if (!st_IsDotEntry(pEntry->d_name)) pvecNames->emplace_back(pEntry->d_name);
  }
}

bool st_RemoveAt(int iDirFd, const char* acName);

// Removes every entry of the directory open as iFd (which is taken over and
// closed); true when all went.
bool st_EmptyDirectory(int iFd) {
  DirPtr pDir(::fdopendir(iFd));
  if (pDir == nullptr) {
    ::close(iFd);
    return false;
  }
  // Names first: removing while reading may make readdir skip entries.
  std::vector<std::string> vecNames;
  st_ReadNames(pDir.get(), &vecNames);
  bool bAll = true;
  for (const std::string& strName : vecNames) {
    if (!st_RemoveAt(::dirfd(pDir.get()), strName.c_str())) bAll = false;
  }
  return bAll;
}

// Removes the entry acName of the directory iDirFd, a directory with its
// content. O_NOFOLLOW on the open closes the window in which a directory could
// be swapped for a link between the look and the open.
bool st_RemoveAt(int iDirFd, const char* acName) {
  struct stat zStat {};
  if (::fstatat(iDirFd, acName, &zStat, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  if (!S_ISDIR(zStat.st_mode)) return ::unlinkat(iDirFd, acName, 0) == 0;
  const int iSubFd =
      ::openat(iDirFd, acName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (iSubFd < 0) return false;
  const bool bAll = st_EmptyDirectory(iSubFd);
  return ::unlinkat(iDirFd, acName, AT_REMOVEDIR) == 0 && bAll;
}
}  // namespace pf_Directory_cpp

int32_t pfListDirectory(const char* acFolder, std::vector<std::string>* pvecNames) {
  using namespace pf_Directory_cpp;
  if (acFolder == nullptr || pvecNames == nullptr) return 1;
  const DirPtr pDir(::opendir(acFolder));
  if (pDir == nullptr) return 2;
  st_ReadNames(pDir.get(), pvecNames);
  return 0;
}

bool pfIsWritableDirectory(const char* acPath) {
  if (acPath == nullptr) return false;
  struct stat zStat {};
  if (::stat(acPath, &zStat) != 0 || !S_ISDIR(zStat.st_mode)) return false;
  return ::access(acPath, W_OK) == 0;
}

bool pfIsPrivateDirectory(const char* acPath) {
  if (acPath == nullptr) return false;
  struct stat zStat {};
  if (::lstat(acPath, &zStat) != 0 || !S_ISDIR(zStat.st_mode)) return false;
  return zStat.st_uid == ::geteuid() && (zStat.st_mode & 077) == 0;
}

int32_t pfMakeDirectory(const char* acPath) {
  if (acPath == nullptr) return 1;
  if (::mkdir(acPath, 0700) == 0) return 0;
  return errno == EEXIST ? 2 : 3;
}

int32_t pfRemoveDirectory(const char* acPath) {
  if (acPath == nullptr) return 1;
  return ::rmdir(acPath) == 0 ? 0 : 2;
}

int32_t pfRemoveTree(const char* acPath) {
  using namespace pf_Directory_cpp;
  if (acPath == nullptr) return 1;
  struct stat zStat {};
  if (::lstat(acPath, &zStat) != 0) return 2;
  return st_RemoveAt(AT_FDCWD, acPath) ? 0 : 3;
}
