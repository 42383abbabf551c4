// The attached-file map's key order and the references it holds.
#include "kfc_model/KxmAttachedFileMap.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace KxmAttachedFileMap_test
