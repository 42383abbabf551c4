// The two file storages behind attached-file maps: what a second add under one
// id keeps, what removal and lookups of absent ids do, and that the temporary
// controller never lets an id name a file outside its own directory.
#include "kfc_model/KxmFileStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kfc_model/KxmMemFileController.h"
#include "kfc_model/KxmTempFileController.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmFileStorage_test {

using kfc::KxuRefCountPtr;
using kxu_test::RaisedCondition;

void Fill(kfc::KxuMemFile& zFile, const std::string& strBytes) {
  zFile.OnWrite(strBytes.data(), strBytes.size());
  zFile.OnSeek(0, 0);
}

std::string BytesOf(const kfc::KxmStoredFilePtr& pzFile) {
  kfc::KxuMemFile zOut(64);
  pzFile->CopyTo(&zOut);
  std::string strBytes(static_cast<size_t>(zOut.OnGetLength()), '\0');
  zOut.OnSeek(0, 0);
  zOut.OnRead(strBytes.data(), strBytes.size());
  return strBytes;
}

void Add(kfc::KxmFileStorage& zStorage, const std::string& strId, const std::string& strBytes) {
  kfc::KxuMemFile zSource(64);
  Fill(zSource, strBytes);
  zStorage.OnAddFile(strId, &zSource);
}

TEST(KxmFileStorage, SecondAddKeepsFirstBytesInMemoryAndRewritesOnDisk) {
  struct Case {
    const char* what;
    KxuRefCountPtr<kfc::KxmFileStorage> storage;
    const char* kept;
  };
  const Case cases[] = {
      {"memory", new kfc::KxmMemFileController(), "first"},
      {"temporary", new kfc::KxmTempFileController(), "second"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Add(*k.storage.Get(), "tex.png", "first");
    const kfc::KxmStoredFilePtr pzBefore = k.storage->OnGetAbstractStoredFile("tex.png");
    Add(*k.storage.Get(), "tex.png", "second");
    EXPECT_EQ(BytesOf(k.storage->OnGetAbstractStoredFile("tex.png")), k.kept);
    EXPECT_TRUE(k.storage->IsFileExist("tex.png"));
    k.storage->OnRemoveFile("tex.png");
    k.storage->OnRemoveFile("tex.png");  // absent: no failure
    EXPECT_FALSE(k.storage->IsFileExist("tex.png"));
    EXPECT_FALSE(pzBefore.IsNull());
  }
}

TEST(KxmFileStorage, MemoryControllerWindows) {
  kfc::KxmMemFileController zStorage;
  EXPECT_TRUE(zStorage.OnGetAbstractStoredFile("none").IsNull());
  EXPECT_EQ(RaisedCondition([&] { zStorage.OnOpenFileToRead("none"); }), "it != m_zMemFileMap.end()");
  EXPECT_NE(zStorage.OnOpenFileToReadWrite("none"), nullptr);
  EXPECT_TRUE(zStorage.IsFileExist("none"));

  Add(zStorage, "a", "old");
  const kfc::KxmStoredFilePtr pzOld = zStorage.OnGetAbstractStoredFile("a");
  {
    const std::unique_ptr<kfc::KxuFile> pzWindow = zStorage.OnOpenFileToWrite("a");
    pzWindow->OnWrite("new!", 4);
  }
  EXPECT_EQ(BytesOf(pzOld), "old");
  EXPECT_EQ(BytesOf(zStorage.OnGetAbstractStoredFile("a")), "new!");
  // Any text is a key in memory; only the disk storage makes names of ids.
  Add(zStorage, "../up", "x");
  EXPECT_TRUE(zStorage.IsFileExist("../up"));
}

TEST(KxmFileStorage, TemporaryControllerConfinesIdsToItsDirectory) {
  kfc::KxmTempFileController zStorage;
  EXPECT_FALSE(zStorage.IsFileExist("a"));  // nothing before the directory opens
  EXPECT_EQ(RaisedCondition([&] { zStorage.OnGetAbstractStoredFile("a"); }), "IsFileExist(strFileId)");
  Add(zStorage, "a", "bytes");
  const std::string strDir = zStorage.GetDirectoryPath();
  ASSERT_FALSE(strDir.empty());
  EXPECT_TRUE(std::filesystem::exists(strDir + "/a"));
  for (const char* acId : {"..", ".", "../escape", "sub/x", "c:x", "a\\b", "tab\there", "", "nl\n"}) {
    SCOPED_TRACE(acId);
    EXPECT_EQ(RaisedCondition([&] { Add(zStorage, acId, "x"); }), "st_IsPlainFileName(strFileId)");
    EXPECT_EQ(RaisedCondition([&] { zStorage.OnRemoveFile(acId); }), "st_IsPlainFileName(strFileId)");
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(strDir).parent_path() / "escape"));
  KxuRefCountPtr<kfc::KxmTempFileController> pzGone(new kfc::KxmTempFileController());
  Add(*pzGone.Get(), "b", "x");
  const std::string strGone = pzGone->GetDirectoryPath();
  EXPECT_TRUE(std::filesystem::exists(strGone));
  pzGone.Reset();  // the last reference removes the directory with its files
  EXPECT_FALSE(std::filesystem::exists(strGone));
}

}  // namespace KxmFileStorage_test
