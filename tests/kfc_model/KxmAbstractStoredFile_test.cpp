// Stored files: availability, memory copies of other stored files, and copies out.
#include "kfc_model/KxmAbstractStoredFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kfc_utility/KxuContainerTestSupport.h"
#include "kfc_utility/KxuPrivateTestDir.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmAbstractStoredFile_test {

using kfc::KxmFullPathStoredFile;
using kfc::KxmMemoryStoredFile;
using kfc::KxmStoredFilePtr;
using kxu_test::RaisedCondition;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string BytesOf(const KxmStoredFilePtr& pzStored) {
  kfc::KxuMemFile zOut(64);
  pzStored->CopyTo(&zOut);
  return kxu_test::AllBytes(zOut);
}

// A stored file that counts the live instances of its kind.
class CountedStoredFile : public kfc::KxmAbstractStoredFile {
 public:
  static inline int s_nLive = 0;
  CountedStoredFile() { ++s_nLive; }
  ~CountedStoredFile() override { --s_nLive; }
  bool IsAvailable() const override { return true; }
  void CopyTo(kfc::KxuFile* pzDestinationFile) const override {
    pzDestinationFile->OnWrite("abc", 3);
  }
  void CopyTo(const std::string&) const override {}
};

TEST(KxmStoredFile, Availability) {
  EXPECT_FALSE(KxmFullPathStoredFile::Create("")->IsAvailable());
  EXPECT_FALSE(KxmFullPathStoredFile::Create(nullptr)->IsAvailable());
  EXPECT_TRUE(KxmFullPathStoredFile::Create("/no/such/file")->IsAvailable());
  EXPECT_TRUE(KxmMemoryStoredFile::Create(kxu_test::MemFileWith("").get())->IsAvailable());
}

TEST(KxmStoredFile, MemoryCopyOutlivesItsSource) {
  KxmStoredFilePtr pzSource(new CountedStoredFile);
  const KxmStoredFilePtr pzCopy = KxmMemoryStoredFile::Create(pzSource);
  EXPECT_EQ(pzCopy->GetRefCount(), 1);
  EXPECT_EQ(pzSource->GetRefCount(), 1);  // the copy's own reference is gone again
  pzSource.Reset();
  EXPECT_EQ(CountedStoredFile::s_nLive, 0);
  EXPECT_TRUE(pzCopy->IsAvailable());
  EXPECT_EQ(BytesOf(pzCopy), "abc");
  EXPECT_EQ(BytesOf(pzCopy), "abc");  // rewound before every copy
  EXPECT_EQ(RaisedCondition([] { KxmMemoryStoredFile::Create(KxmStoredFilePtr()); }),
            "!pzStoredFile.IsNull()");
}

TEST(KxmStoredFile, CopiesToPaths) {
  const kxu_test::PrivateTestDir dir;
  ASSERT_TRUE(dir.IsValid());
  const auto pzSource = kxu_test::MemFileWith("0123456789");
  pzSource->OnSeek(4, 0);
  const KxmStoredFilePtr pzMemory = KxmMemoryStoredFile::Create(pzSource.get());
  pzMemory->CopyTo(dir.Path("m.bin"));
  EXPECT_EQ(FileText(dir.Path("m.bin")), "456789");

  const std::string own = dir.Write("own.bin", "kept");
  const KxmStoredFilePtr pzDisk = KxmFullPathStoredFile::Create(own.c_str());
  pzDisk->CopyTo(own);
  EXPECT_EQ(FileText(own), "kept");
  pzDisk->CopyTo(dir.Path("copy.bin"));
  EXPECT_EQ(FileText(dir.Path("copy.bin")), "kept");

  const std::string missing = dir.Path("missing.bin");
  EXPECT_EQ(RaisedCondition([&] { KxmFullPathStoredFile::Create(missing.c_str())->CopyTo(own); }),
            "zSrcFile.IsOpened()");
  EXPECT_EQ(FileText(own), "kept");
  EXPECT_EQ(RaisedCondition([&] { KxmFullPathStoredFile::Create("")->CopyTo(own); }),
            "IsAvailable()");
  EXPECT_EQ(RaisedCondition([&] { pzMemory->CopyTo(std::string()); }),
            "!strDestinationPath.empty()");
}

}  // namespace KxmAbstractStoredFile_test
