// Shared pieces of the fuzz targets: the input as a file for readers that take
// a file name, and the data-model session that archive readers load into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_utility/KxuMemFile.h"
#include "platform/pf_TempDir.h"

namespace zuk_fuzz {

/// A private directory for the whole run; its files and itself go at exit.
inline const std::string& ScratchDirectory() {
  static const std::string s_strDir = [] {
    std::string strTemp;
    std::string strDir;
    if (pfGetTempPath(&strTemp) != 0 || pfMakePrivateDirectory((strTemp + "zuk_fuzz_").c_str(), &strDir) != 0)
      std::abort();
    return strDir;
  }();
  return s_strDir;
}

/// Writes the bytes to the scratch file of that name and returns its path.
/// The file stays until the next call or the end of the run.
inline std::string WriteScratchFile(const char* acName, const uint8_t* pData, std::size_t nSize) {
  static std::string s_strLast;
  const std::string strPath = ScratchDirectory() + "/" + acName;
  {
    std::ofstream ofs(strPath, std::ios::binary | std::ios::trunc);
    ofs.write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
  }
  if (s_strLast.empty()) {
    std::atexit([] {
      std::remove(s_strLast.c_str());
      std::remove(ScratchDirectory().c_str());
    });
  }
  s_strLast = strPath;
  return strPath;
}

/// A memory file that refuses to grow past a limit, so that storage stays small
/// whatever sizes an input asks a container to store.
class CappedMemFile : public kfc::KxuMemFile {
 public:
  explicit CappedMemFile(uint64_t nLimit) : KxuMemFile(4096), m_nLimit(nLimit) {}
  void GrowFile(uint64_t nRequired) override {
    if (nRequired > m_nLimit) throw std::bad_alloc();
    KxuMemFile::GrowFile(nRequired);
  }

 private:
  uint64_t m_nLimit;
};

/// A fresh session that knows every class of the data model. Each input gets its
/// own, so that nothing one input loaded can change what the next one reads.
inline kfc::KxuRefCountPtr<kfc::KxmModelSession> NewSession() {
  const kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> pzTable(new kfc::KxmRuntimeClassTable());
  kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(pzTable);
  return kfc::KxmModelSession::CreateModel(pzTable);
}

/// Runs read on a file archive (head included) loading the bytes into the
/// session's family. Exceptions are how the archive refuses damaged input: they
/// end the input, they are not faults.
template <class Read>
void LoadArchive(const uint8_t* pData, std::size_t nSize, kfc::KxmModelSession& zSession, Read read) {
  kfc::KxuMemFile zFile(4096);
  if (nSize != 0) zFile.OnWrite(pData, nSize);
  zFile.OnSeek(0, 0);
  try {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeLoading, &zMapper, zSession.GetObjectFamily(), 2, {}, 4096,
                       false);
    read(ar);
  } catch (...) {
  }
}

}  // namespace zuk_fuzz
