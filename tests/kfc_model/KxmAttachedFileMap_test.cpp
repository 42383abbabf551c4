// The attached-file map's key order and the references it holds.
#include "kfc_model/KxmAttachedFileMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmMemFileController.h"
#include "kfc_model/KxmTempFileController.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmAttachedFileMap_test {

using kfc::KxmAttachedFileMap;
using kfc::KxuString;

// Lets the test fill the file map as the map's own operations do.
class OpenMap : public KxmAttachedFileMap {
 public:
  using KxmAttachedFileMap::KxmAttachedFileMap;
  using KxmAttachedFileMap::m_zFileMap;
};

int g_nLiveStoredFiles = 0;
int g_nLiveStorages = 0;

class CountedStoredFile : public kfc::KxmAbstractStoredFile {
 public:
  CountedStoredFile() { ++g_nLiveStoredFiles; }
  ~CountedStoredFile() override { --g_nLiveStoredFiles; }
  bool IsAvailable() const override { return true; }
  void CopyTo(kfc::KxuFile*) const override {}
  void CopyTo(const std::string&) const override {}
};

class CountedStorage : public kfc::KxmFileStorage {
 public:
  CountedStorage() { ++g_nLiveStorages; }
  ~CountedStorage() override { --g_nLiveStorages; }
  bool OnIsFileExist(const std::string&) override { return false; }
  kfc::KxmStoredFilePtr OnGetAbstractStoredFile(const std::string&) override { return {}; }
  std::unique_ptr<kfc::KxuFile> OnOpenFileToRead(const std::string&) override { return nullptr; }
  std::unique_ptr<kfc::KxuFile> OnOpenFileToWrite(const std::string&) override { return nullptr; }
  std::unique_ptr<kfc::KxuFile> OnOpenFileToReadWrite(const std::string&) override { return nullptr; }
  void OnRemoveFile(const std::string&) override {}
};

TEST(KxmAttachedFileMap, IdsInEitherEncodingAreOneKey) {
  OpenMap map;
  map.m_zFileMap[KxuString("b", kfc::kKxuEncodingUTF8)] = new CountedStoredFile;
  map.m_zFileMap[KxuString("abc", kfc::kKxuEncodingAcp)] = new CountedStoredFile;
  EXPECT_EQ(map.m_zFileMap.count(KxuString("abc", kfc::kKxuEncodingUTF8)), 1u);
  const auto range = map.m_zFileMap.equal_range(KxuString("abc", kfc::kKxuEncodingUTF8));
  EXPECT_EQ(std::distance(range.first, range.second), 1);
  map.m_zFileMap[KxuString("a", kfc::kKxuEncodingAcp)] = new CountedStoredFile;
  std::string order;
  for (const auto& entry : map.m_zFileMap) order += KxuString(entry.first).GetUTF8String() + ";";
  EXPECT_EQ(order, "a;abc;b;");
}

TEST(KxmAttachedFileMap, DestructionReleasesStorageAndEntries) {
  const int nStoredBefore = g_nLiveStoredFiles;
  kfc::KxmStoredFilePtr pzKept(new CountedStoredFile);
  {
    const kfc::KxuRefCountPtr<kfc::KxmFileStorage> pzStorage(new CountedStorage);
    OpenMap map(pzStorage);
    EXPECT_EQ(pzStorage->GetRefCount(), 2);
    map.m_zFileMap[KxuString("last", 0)] = new CountedStoredFile;
    map.m_zFileMap[KxuString("kept", 0)] = pzKept;
    EXPECT_EQ(g_nLiveStoredFiles, nStoredBefore + 2);
  }
  EXPECT_EQ(g_nLiveStorages, 0);
  EXPECT_EQ(g_nLiveStoredFiles, nStoredBefore + 1);
  EXPECT_EQ(pzKept->GetRefCount(), 1);
  OpenMap withoutStorage;
  EXPECT_TRUE(withoutStorage.m_zFileMap.empty());
}

using kfc::KxuRefCountPtr;
using kxu_test::RaisedCondition;

void Fill(kfc::KxuMemFile& zFile, const std::string& strBytes) {
  zFile.OnWrite(strBytes.data(), strBytes.size());
  zFile.OnSeek(0, 0);
}

void AddBytes(KxmAttachedFileMap& zMap, const std::string& strId, const std::string& strBytes) {
  kfc::KxuMemFile zSource(64);
  Fill(zSource, strBytes);
  zMap.AddAttachedFile(strId, &zSource);
}

std::string BytesOf(const KxmAttachedFileMap& zMap, const std::string& strId) {
  const kfc::KxmStoredFilePtr pzFile = zMap.GetAttachedFile(strId);
  if (pzFile.IsNull()) return "<none>";
  kfc::KxuMemFile zOut(64);
  pzFile->CopyTo(&zOut);
  std::string strBytes(static_cast<size_t>(zOut.OnGetLength()), '\0');
  zOut.OnSeek(0, 0);
  zOut.OnRead(strBytes.data(), strBytes.size());
  return strBytes;
}

TEST(KxmAttachedFileMap, IdsMustBePrintableAndAStorageMustExist) {
  KxmAttachedFileMap zNoStorage;
  EXPECT_EQ(RaisedCondition([&] { AddBytes(zNoStorage, "\t", "x"); }), "!m_pzFileStorage.IsNull()");
  EXPECT_EQ(RaisedCondition([&] { zNoStorage.RemoveAttachedFile("a"); }), "!m_pzFileStorage.IsNull()");

  KxmAttachedFileMap zMap(KxuRefCountPtr<kfc::KxmFileStorage>(new kfc::KxmMemFileController()));
  for (const char* acId : {"tab\there", "line\nfeed", "caf\xc3\xa9"}) {
    SCOPED_TRACE(acId);
    const char* const kRefused = "KxuString(strFileId).IsPrintableCharactersString()";
    EXPECT_EQ(RaisedCondition([&] { AddBytes(zMap, acId, "x"); }), kRefused);
    EXPECT_EQ(RaisedCondition([&] { zMap.GetAttachedFile(acId); }), kRefused);
    EXPECT_EQ(RaisedCondition([&] { zMap.IsAttachedFileIdExist(acId); }), kRefused);
    EXPECT_EQ(RaisedCondition([&] { zMap.RemoveAttachedFile(acId); }), kRefused);
  }
  EXPECT_EQ(RaisedCondition([&] { AddBytes(zMap, "", "x"); }), "!empty()");
  EXPECT_TRUE(zMap.IsEmpty());
  EXPECT_TRUE(zMap.GetAttachedFile("absent").IsNull());
  EXPECT_FALSE(zMap.IsAttachedFileIdExist("absent"));
  zMap.RemoveAttachedFile("absent");
}

TEST(KxmAttachedFileMap, CollectAppendsIdsInOrder) {
  KxmAttachedFileMap zMap(KxuRefCountPtr<kfc::KxmFileStorage>(new kfc::KxmMemFileController()));
  std::vector<KxuString> vecIds{KxuString("kept", 0)};
  zMap.CollectAllAttachedFileId(vecIds);
  EXPECT_EQ(vecIds.size(), 1u);
  AddBytes(zMap, "b", "1");
  AddBytes(zMap, "a", "2");
  zMap.CollectAllAttachedFileId(vecIds);
  ASSERT_EQ(vecIds.size(), 3u);
  EXPECT_EQ(vecIds[1].GetUTF8String(), "a");
  EXPECT_EQ(vecIds[2].GetUTF8String(), "b");
}

class MapArchive : public ::testing::Test {
 protected:
  void Store(const KxmAttachedFileMap& zMap) {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&m_zFile, kfc::KxmArchive::kModeStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, true);
    ar << zMap;
  }
  void Load(KxmAttachedFileMap& zMap) {
    m_zFile.OnSeek(0, 0);
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&m_zFile, kfc::KxmArchive::kModeLoading, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    ar >> zMap;
  }

  kxm_test::SessionFixture m_zSession;
  kfc::KxuMemFile m_zFile{1024};
};

// The bytes of every file travel inline; sizes on both sides of the compact
// count's one-byte limit come back whole.
TEST_F(MapArchive, FilesComeBackInOrderAndByteForByte) {
  KxmAttachedFileMap zSource(KxuRefCountPtr<kfc::KxmFileStorage>(new kfc::KxmMemFileController()));
  const std::string str254(254, 'a');
  const std::string str255(255, 'b');
  AddBytes(zSource, "c.bin", std::string("\0\1\2", 3));
  AddBytes(zSource, "a.bin", str254);
  AddBytes(zSource, "b.bin", str255);
  Store(zSource);

  KxmAttachedFileMap zTarget(KxuRefCountPtr<kfc::KxmFileStorage>(new kfc::KxmTempFileController()));
  Load(zTarget);
  std::vector<KxuString> vecIds;
  zTarget.CollectAllAttachedFileId(vecIds);
  ASSERT_EQ(vecIds.size(), 3u);
  EXPECT_EQ(vecIds[0].GetUTF8String(), "a.bin");
  EXPECT_EQ(BytesOf(zTarget, "a.bin"), str254);
  EXPECT_EQ(BytesOf(zTarget, "b.bin"), str255);
  EXPECT_EQ(BytesOf(zTarget, "c.bin"), std::string("\0\1\2", 3));
}

// 254 bytes take a one-byte length, 255 bytes the nine-byte form.
TEST_F(MapArchive, LengthsUseTheCompactCount) {
  int64_t anSize[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    KxmAttachedFileMap zMap(KxuRefCountPtr<kfc::KxmFileStorage>(new kfc::KxmMemFileController()));
    AddBytes(zMap, "f", std::string(254 + i, 'z'));
    m_zFile.OnSeek(0, 0);
    Store(zMap);
    anSize[i] = m_zFile.OnGetLength();
  }
  EXPECT_EQ(anSize[1] - anSize[0], 1 + 8);
}

TEST_F(MapArchive, ReadingNeedsAStorageOnlyForEntries) {
  KxmAttachedFileMap zEmpty(KxuRefCountPtr<kfc::KxmFileStorage>(new kfc::KxmMemFileController()));
  Store(zEmpty);
  KxmAttachedFileMap zNoStorage;
  Load(zNoStorage);
  EXPECT_TRUE(zNoStorage.IsEmpty());

  KxmAttachedFileMap zOne(KxuRefCountPtr<kfc::KxmFileStorage>(new kfc::KxmMemFileController()));
  AddBytes(zOne, "x", "1");
  m_zFile.OnSeek(0, 0);
  Store(zOne);
  EXPECT_EQ(RaisedCondition([&] { Load(zNoStorage); }), "!pzFileStorage.IsNull()");
}

// A file whose id would leave the temporary directory is refused when read,
// and the files read before it stay.
TEST_F(MapArchive, AnIdFromAFileCannotLeaveTheDirectory) {
  KxmAttachedFileMap zSource(KxuRefCountPtr<kfc::KxmFileStorage>(new kfc::KxmMemFileController()));
  AddBytes(zSource, "../evil", "x");
  AddBytes(zSource, "+ok", "y");
  Store(zSource);
  KxmAttachedFileMap zTarget(KxuRefCountPtr<kfc::KxmFileStorage>(new kfc::KxmTempFileController()));
  EXPECT_EQ(RaisedCondition([&] { Load(zTarget); }), "st_IsPlainFileName(strFileId)");
  EXPECT_EQ(BytesOf(zTarget, "+ok"), "y");
  EXPECT_FALSE(zTarget.IsAttachedFileIdExist("../evil"));
}

TEST_F(MapArchive, ACountLargerThanTheDataEndsAtTheEnd) {
  {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&m_zFile, kfc::KxmArchive::kModeStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    ar.WriteCompactCount64(~uint64_t{0} >> 1);
    ar << KxuString("a", kfc::kKxuEncodingUTF8);
    ar.WriteCompactCount64(1000000);
  }
  KxmAttachedFileMap zTarget(KxuRefCountPtr<kfc::KxmFileStorage>(new kfc::KxmMemFileController()));
  bool bThrown = false;
  try {
    Load(zTarget);
  } catch (const kfc::KxuException&) {
    bThrown = true;
  }
  EXPECT_TRUE(bThrown);
}

}  // namespace KxmAttachedFileMap_test
