// The library singleton: meaning codes per category, its life with and without
// multi-thread mode, the library lock under concurrent registration, and the
// archive form of the relation-key registry.
#include "kfc_model/KxmSingleton.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmSingleton_test {

using kfc::KxmArchive;
using kfc::KxmSingleton;
using kfc::KxuRefCountPtr;
using kfc::KxuString;
using kxu_test::RaisedCondition;

constexpr int32_t kRelation = KxmSingleton::CODE_CATEGORY_RELATION_KEY;
constexpr int32_t kProperty = KxmSingleton::CODE_CATEGORY_PROPERTY_KEY;

KxuString Utf8(const char* acText) { return KxuString(acText, kfc::kKxuEncodingUTF8); }

// Each test starts from a fresh singleton: no session and no mode holds one.
class KxmSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(KxmSingleton::IsMultiThreadMode());
    m_pzSingleton = KxmSingleton::GetInstance();
    ASSERT_EQ(m_pzSingleton->GetRefCount(), 1) << "another holder keeps the registries";
  }
  void TearDown() override { KxmSingleton::SetMultiThreadMode(false); }
  KxuRefCountPtr<KxmSingleton> m_pzSingleton;
};

TEST_F(KxmSingletonTest, CodesStartAtOnePerCategoryAndKeysCompareByTheirUtf8Form) {
  KxmSingleton& z = *m_pzSingleton;
  EXPECT_EQ(z.PrepareMeaningCodeForKfcInternalUse(kProperty, Utf8("$Color")), 1);
  EXPECT_EQ(z.PrepareMeaningCodeForKfcInternalUse(kProperty, Utf8("$Layer")), 2);
  EXPECT_EQ(z.PrepareMeaningCodeForKfcInternalUse(kProperty, Utf8("$Color")), 1);
  EXPECT_EQ(z.PrepareMeaningCodeForKfcInternalUse(kProperty, KxuString("$Color", kfc::kKxuEncodingAcp)), 1);
  EXPECT_EQ(z.PrepareMeaningCodeForKfcInternalUse(kRelation, Utf8("$Layer")), 1) << "categories count apart";
  EXPECT_EQ(z.MakeNewMeaningCodeForKfcInternalUse(kProperty), 3);
  EXPECT_EQ(z.GetKeyFromMeaningCodeForKfcInternalUse(kProperty, 2).GetUTF8String(), "$Layer");
  EXPECT_EQ(z.GetKeyFromMeaningCodeForKfcInternalUse(kProperty, 3).GetUTF8String(), "");

  const char* const acRange = "0 < iCode && iCode <= (int32_t)m_zMeaningCodeToPropertyKey[eCategory].size()";
  const char* const acCategory = "0 <= eCategory && eCategory < CODE_CATEGORY_ENUM_COUNT";
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* text;
  };
  const Case cases[] = {
      {"code 0", [&] { z.GetKeyFromMeaningCodeForKfcInternalUse(kProperty, 0); }, acRange},
      {"code past the end", [&] { z.GetKeyFromMeaningCodeForKfcInternalUse(kProperty, 4); }, acRange},
      {"category 2", [&] { z.PrepareMeaningCodeForKfcInternalUse(2, Utf8("x")); }, acCategory},
      {"category -1", [&] { z.MakeNewMeaningCodeForKfcInternalUse(-1); }, acCategory},
      {"category 2 lookup", [&] { z.GetKeyFromMeaningCodeForKfcInternalUse(2, 1); }, acCategory},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(RaisedCondition(k.call), k.text);
  }
}

TEST_F(KxmSingletonTest, TheLastReleaseDropsTheCodesUnlessMultiThreadModePinsThem) {
  m_pzSingleton->PrepareMeaningCodeForKfcInternalUse(kProperty, Utf8("$Name"));
  m_pzSingleton.Reset();
  m_pzSingleton = KxmSingleton::GetInstance();
  EXPECT_EQ(m_pzSingleton->MakeNewMeaningCodeForKfcInternalUse(kProperty), 1) << "a new, empty registry";

  KxmSingleton::SetMultiThreadMode(true);
  KxmSingleton::SetMultiThreadMode(true);
  EXPECT_EQ(m_pzSingleton->GetRefCount(), 2) << "one kept reference, however often switched on";
  const KxmSingleton* const pPinned = m_pzSingleton.Get();
  m_pzSingleton.Reset();
  EXPECT_EQ(KxmSingleton::GetInstance().Get(), pPinned);
  KxmSingleton::SetMultiThreadMode(false);
  m_pzSingleton = KxmSingleton::GetInstance();
  EXPECT_EQ(m_pzSingleton->GetRefCount(), 1);
}

TEST_F(KxmSingletonTest, ConcurrentRegistrationUnderTheLibraryLockGivesEachKeyOneCode) {
  KxmSingleton::SetMultiThreadMode(true);
  constexpr int kThreads = 8;
  constexpr int kKeys = 200;
  std::vector<std::map<int, int32_t>> vecSeen(kThreads);
  std::vector<std::thread> vecThreads;
  for (int t = 0; t < kThreads; ++t) {
    vecThreads.emplace_back([&, t] {
      const KxuRefCountPtr<KxmSingleton> pz = KxmSingleton::GetInstance();
      for (int i = 0; i < kKeys; ++i) {
        const int iKey = (i * 7 + t * 13) % kKeys;
        const std::string strKey = "key" + std::to_string(iKey);
        vecSeen[t][iKey] = pz->PrepareMeaningCodeForKfcInternalUse(kRelation, KxuString(strKey, 1));
      }
    });
  }
  for (std::thread& zThread : vecThreads) zThread.join();
  std::set<int32_t> setCodes;
  for (int iKey = 0; iKey < kKeys; ++iKey) {
    const int32_t iCode = vecSeen[0][iKey];
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(vecSeen[t][iKey], iCode) << "key " << iKey;
    setCodes.insert(iCode);
    EXPECT_EQ(m_pzSingleton->GetKeyFromMeaningCodeForKfcInternalUse(kRelation, iCode).GetUTF8String(),
              "key" + std::to_string(iKey));
  }
  EXPECT_EQ(setCodes.size(), static_cast<std::size_t>(kKeys));
  EXPECT_EQ(*setCodes.begin(), 1);
  EXPECT_EQ(*setCodes.rbegin(), kKeys);
}

// A document mapper whose meaning-code indexes start at nFirst: codes are
// numbered in order of first use, in either direction.
class CodeMapper : public kfc::KxmDocArchiveMapper {
 public:
  explicit CodeMapper(int32_t nFirst) : m_nNext(nFirst) {}
  int32_t OnMapMeaningCode(int32_t iCode) override {
    const auto it = m_mapIndex.find(iCode);
    if (it != m_mapIndex.end()) return it->second;
    return m_mapIndex[iCode] = m_nNext++;
  }
  std::map<int32_t, int32_t> m_mapIndex;
  int32_t m_nNext;
};

constexpr uint32_t kRawStoring = KxmArchive::kModeStoring | KxmArchive::kModeRaw;
constexpr uint32_t kRawLoading = KxmArchive::kModeLoading | KxmArchive::kModeRaw;

TEST_F(KxmSingletonTest, TheRelationKeyRegistryTravelsThroughAnArchive) {
  for (const char* acKey : {"$ConnectCompRepBody", "$ConnectOccTreeBody", "user relation"})
    m_pzSingleton->PrepareMeaningCodeForKfcInternalUse(kRelation, Utf8(acKey));
  m_pzSingleton->PrepareMeaningCodeForKfcInternalUse(kProperty, Utf8("$Color"));
  kfc::KxuMemFile zFile(1024);
  {
    CodeMapper zMapper(1);
    KxmArchive ar(&zFile, kRawStoring, &zMapper, nullptr, 1, {}, 4096, false);
    m_pzSingleton->WriteRelationKeyRegistry(ar);
  }
  const int64_t iLength = zFile.OnGetLength();

  // A fresh registry that already knows one other key reads the three after it.
  m_pzSingleton.Reset();
  m_pzSingleton = KxmSingleton::GetInstance();
  m_pzSingleton->PrepareMeaningCodeForKfcInternalUse(kRelation, Utf8("earlier"));
  zFile.OnSeek(0, 0);
  {
    CodeMapper zMapper(1);
    KxmArchive ar(&zFile, kRawLoading, &zMapper, nullptr, 1, {}, 4096, false);
    m_pzSingleton->ReadRelationKeyRegistry(ar);
    EXPECT_EQ(zMapper.m_mapIndex, (std::map<int32_t, int32_t>{{2, 1}, {3, 2}, {4, 3}}));
  }
  EXPECT_EQ(m_pzSingleton->GetKeyFromMeaningCodeForKfcInternalUse(kRelation, 4).GetUTF8String(), "user relation");
  EXPECT_EQ(RaisedCondition([&] { m_pzSingleton->GetKeyFromMeaningCodeForKfcInternalUse(kRelation, 5); }),
            "0 < iCode && iCode <= (int32_t)m_zMeaningCodeToPropertyKey[eCategory].size()");

  // The stored indexes must be those the reading archive gives.
  zFile.OnSeek(0, 0);
  {
    CodeMapper zMapper(5);
    KxmArchive ar(&zFile, kRawLoading, &zMapper, nullptr, 1, {}, 4096, false);
    EXPECT_EQ(RaisedCondition([&] { m_pzSingleton->ReadRelationKeyRegistry(ar); }),
              "iCodeIndex == ar.MapMeaningCode(iCode)");
  }
  // A registry cut short is refused as the end of the file.
  std::vector<uint8_t> vecCut(static_cast<std::size_t>(iLength) - 3);
  zFile.OnSeek(0, 0);
  zFile.OnRead(vecCut.data(), vecCut.size());
  kfc::KxuMemFile zCut(1024);
  zCut.OnWrite(vecCut.data(), vecCut.size());
  zCut.OnSeek(0, 0);
  CodeMapper zMapper(1);
  KxmArchive ar(&zCut, kRawLoading, &zMapper, nullptr, 1, {}, 4096, false);
  EXPECT_THROW(m_pzSingleton->ReadRelationKeyRegistry(ar), kfc::KxmArchiveException);
}

TEST(KxmArchive, MeaningCodesNeedAMapper) {
  kfc::KxuMemFile zFile(1024);
  KxmArchive ar(&zFile, kRawStoring, nullptr, nullptr, 1, {}, 4096, false);
  EXPECT_EQ(RaisedCondition([&] { ar.MapMeaningCode(1); }), "m_pArchiveMapper != NULL");
}

}  // namespace KxmSingleton_test
