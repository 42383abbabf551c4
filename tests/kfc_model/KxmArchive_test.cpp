// The binary object archive: byte-exact value encodings, the head and its tables,
// references and their checks, sized blocks, symbols, meaning codes, object graphs
// in file and raw archives, and damaged streams.
#include "kfc_model/KxmArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmSymbolDefinable.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmArchive_test {

using kfc::KxmArchive;
using kfc::KxmArchiveException;
using kfc::KxmDocArchiveMapper;
using kfc::KxmLibInfoTable;
using kfc::KxmSmartPtr;
using kfc::KxuMemFile;
using kxm_test::ArchivedItem;
using kxm_test::ArchiveSession;
using kxm_test::Bytes;
using kxm_test::RareItem;
using kxu_test::RaisedCondition;

constexpr uint32_t kStoring = KxmArchive::kModeStoring;
constexpr uint32_t kLoading = KxmArchive::kModeLoading;
constexpr uint32_t kRaw = KxmArchive::kModeRaw;

struct Options {
  bool bRaw = false;
  bool bCompact = false;
  int32_t iExtensionKind = 2;
  KxmLibInfoTable zTable;
};

Options Raw(int32_t iExtensionKind = 2) { return Options{true, false, iExtensionKind, {}}; }
Options File(bool bCompact, int32_t iExtensionKind = 2, const KxmLibInfoTable& zTable = {}) {
  return Options{false, bCompact, iExtensionKind, zTable};
}

using Step = std::function<void(KxmArchive&)>;

// What an archive with a document mapper writes.
Bytes Store(const ArchiveSession& s, const Step& write, const Options& o = {}) {
  KxuMemFile zFile(1024);
  {
    KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, o.bRaw ? kStoring | kRaw : kStoring, &zMapper, s.Family(), o.iExtensionKind, o.zTable,
                  4096, o.bCompact);
    write(ar);
  }
  return kxm_test::FileBytes(zFile);
}

// Reads the bytes with a document mapper; the archive goes before this returns.
void Load(const ArchiveSession& s, const Bytes& vecBytes, const Step& read, const Options& o = {}) {
  KxuMemFile zFile(1024);
  kxm_test::FillFile(zFile, vecBytes);
  KxmDocArchiveMapper zMapper;
  KxmArchive ar(&zFile, o.bRaw ? kLoading | kRaw : kLoading, &zMapper, s.Family(), o.iExtensionKind, {}, 4096, false);
  read(ar);
}

// The bytes a file archive writes after its head and tables.
Bytes StoreAfterHead(const ArchiveSession& s, const Step& write, const Options& o) {
  const std::size_t nHead = Store(s, [](KxmArchive&) {}, o).size();
  const Bytes vecAll = Store(s, write, o);
  return Bytes(vecAll.begin() + static_cast<std::ptrdiff_t>(nHead), vecAll.end());
}

Bytes Concat(Bytes vecFirst, const Bytes& vecSecond) {
  vecFirst.insert(vecFirst.end(), vecSecond.begin(), vecSecond.end());
  return vecFirst;
}

Bytes Le32(uint32_t n) { return {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)}; }
Bytes Be32(uint32_t n) { return {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)}; }

// A head written by hand: no classes, the given library table. Lengths and
// numbers in the given byte order; with bCompact the tables are compact.
Bytes HandHead(bool bBigEndian, bool bCompact, const KxmLibInfoTable& zLibraries) {
  auto n32 = [&](uint32_t n) { return bBigEndian ? Be32(n) : Le32(n); };
  Bytes vecHeadBody = Concat(Concat(n32(1200), {0}), n32(5));
  vecHeadBody = Concat(vecHeadBody, {'W', 'I', 'N', 'N', 'T'});
  for (int i = 0; i < 3; ++i) vecHeadBody = Concat(vecHeadBody, n32(static_cast<uint32_t>(i)));
  vecHeadBody.push_back(bCompact ? 1 : 0);
  Bytes vecTables;
  auto count = [&](uint32_t n) { return bCompact ? Bytes{uint8_t(n)} : n32(n); };
  vecTables = Concat(count(0), count(static_cast<uint32_t>(zLibraries.size())));
  for (const auto& zEntry : zLibraries) {
    if (bCompact) vecTables.push_back(255);
    vecTables = Concat(vecTables, count(static_cast<uint32_t>(zEntry.first.size())));
    vecTables.insert(vecTables.end(), zEntry.first.begin(), zEntry.first.end());
    vecTables = Concat(vecTables, count(zEntry.second));
  }
  Bytes vecAll{bBigEndian ? uint8_t(0) : uint8_t(1)};
  vecAll = Concat(Concat(vecAll, n32(static_cast<uint32_t>(vecHeadBody.size()))), vecHeadBody);
  return Concat(Concat(vecAll, count(static_cast<uint32_t>(vecTables.size()))), vecTables);
}

class KxmArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_nLiveBefore = ArchivedItem::Live();
    ArchivedItem::Deleted().clear();
    ArchivedItem::PostSerialized().clear();
    ArchivedItem::PostCreated().clear();
  }
  void TearDown() override { EXPECT_EQ(ArchivedItem::Live(), m_nLiveBefore) << "objects leaked"; }

  // A{B, C{D}}, D linked to B.
  KxmSmartPtr<ArchivedItem> MakeTree(const ArchiveSession& s) const {
    KxmSmartPtr<ArchivedItem> pA(s.Make<ArchivedItem>(1));
    KxmSmartPtr<ArchivedItem> pB(s.Make<ArchivedItem>(2));
    KxmSmartPtr<ArchivedItem> pC(s.Make<ArchivedItem>(3));
    KxmSmartPtr<ArchivedItem> pD(s.Make<ArchivedItem>(4));
    pA->m_strName = "$Colorful top";
    pB->m_strName = "b";
    pD->m_pLink = pB;
    pC->m_vecChildren = {pD};
    pA->m_vecChildren = {pB, pC};
    return pA;
  }

  ArchiveSession m_zSession;
  int m_nLiveBefore = 0;
};

// ---- Values ---------------------------------------------------------------

TEST_F(KxmArchiveTest, FixedWidthValuesAreLittleEndianWhateverTheHost) {
  const Options zRaw = Raw();
  const Bytes vecBytes = Store(m_zSession,
                               [](KxmArchive& ar) {
                                 ar << int32_t{7} << int8_t{-2} << uint16_t{0x0102} << int64_t{-2} << 1.0f << -2.5;
                               },
                               zRaw);
  const Bytes vecExpected = {0x07, 0x00, 0x00, 0x00, 0xFE, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                             0xFF, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0};
  EXPECT_EQ(vecBytes, vecExpected);
  Load(m_zSession, vecBytes,
       [](KxmArchive& ar) {
         int32_t i = 0;
         int8_t c = 0;
         uint16_t u = 0;
         int64_t l = 0;
         float f = 0;
         double d = 0;
         ar >> i >> c >> u >> l >> f >> d;
         EXPECT_EQ(i, 7);
         EXPECT_EQ(c, -2);
         EXPECT_EQ(u, 0x0102);
         EXPECT_EQ(l, -2);
         EXPECT_EQ(f, 1.0f);
         EXPECT_EQ(d, -2.5);
       },
       zRaw);
}

TEST_F(KxmArchiveTest, CompactCountsAreOneByteBelow255) {
  struct Case {
    const char* what;
    bool bCompact;
    int iWidth;
    uint64_t nValue;
    Bytes vecBytes;
  };
  const Case cases[] = {
      {"0", true, 32, 0, {0x00}},
      {"254", true, 32, 254, {0xFE}},
      {"255", true, 32, 255, {0xFF, 0xFF, 0x00, 0x00, 0x00}},
      {"16-bit 255", true, 16, 255, {0xFF, 0xFF, 0x00}},
      {"64-bit 2^40", true, 64, uint64_t{1} << 40, {0xFF, 0, 0, 0, 0, 0, 0x01, 0, 0}},
      {"off: 7", false, 32, 7, {0x07, 0x00, 0x00, 0x00}},
      {"off: 16-bit 7", false, 16, 7, {0x07, 0x00}},
      {"off: 64-bit 7", false, 64, 7, {0x07, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Options o = File(k.bCompact);
    auto write = [&](KxmArchive& ar) {
      if (k.iWidth == 16) ar.WriteCompactCount16(static_cast<uint16_t>(k.nValue));
      if (k.iWidth == 32) ar.WriteCompactCount(static_cast<uint32_t>(k.nValue));
      if (k.iWidth == 64) ar.WriteCompactCount64(k.nValue);
    };
    EXPECT_EQ(StoreAfterHead(m_zSession, write, o), k.vecBytes);
    Load(m_zSession, Store(m_zSession, write, o), [&](KxmArchive& ar) {
      EXPECT_EQ(ar.IsCompactMode(), k.bCompact);
      const uint64_t nRead = k.iWidth == 16   ? ar.ReadCompactCount16()
                             : k.iWidth == 32 ? ar.ReadCompactCount()
                                              : ar.ReadCompactCount64();
      EXPECT_EQ(nRead, k.nValue);
    });
  }
}

TEST_F(KxmArchiveTest, StringsLeaveOutAKnownPrefixWhenCompact) {
  struct Case {
    bool bCompact;
    std::string strText;
    Bytes vecBytes;
  };
  const Case cases[] = {
      {true, "$Color", {0x01, 0x00}},
      {true, "$ColorABC", {0x01, 0x03, 'A', 'B', 'C'}},
      {true, "$Colos!", {0xFF, 0x07, '$', 'C', 'o', 'l', 'o', 's', '!'}},
      {true, "$YRF2Data", {0x00, 0x00}},
      {true, "", {0xFF, 0x00}},
      {false, "", {0x00, 0x00, 0x00, 0x00}},
      {false, "$Pick", {0x05, 0x00, 0x00, 0x00, '$', 'P', 'i', 'c', 'k'}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.strText);
    const Options o = File(k.bCompact);
    auto write = [&](KxmArchive& ar) { ar << k.strText; };
    EXPECT_EQ(StoreAfterHead(m_zSession, write, o), k.vecBytes);
    Load(m_zSession, Store(m_zSession, write, o), [&](KxmArchive& ar) {
      std::string strRead = "old";
      ar >> strRead;
      EXPECT_EQ(strRead, k.strText);
    });
  }
}

// ---- Head and tables ------------------------------------------------------

TEST_F(KxmArchiveTest, TheHeadRecordsByteOrderVersionSystemAndCompaction) {
  struct Case {
    const char* what;
    KxmLibInfoTable zTable;
    bool bCompact;
    uint32_t nVersion;
    uint32_t nHeadLength;
    int32_t iLibrarySchema;
    uint32_t nItemSchema;
  };
  const Case cases[] = {
      {"current, compact", {}, true, 1200, 27, 2, 0x8000003C},
      {"current, plain", {{"KFC", 2}}, false, 1200, 27, 2, 0x8000003C},
      {"for an older reader", {{"KFC", 1}}, true, 1000, 26, 1, 0x29},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Options o = File(k.bCompact, 2, k.zTable);
    const Bytes vecBytes = Store(m_zSession, [](KxmArchive&) {}, o);
    ASSERT_GT(vecBytes.size(), 40u);
    EXPECT_EQ(vecBytes[0], 1) << "little-endian";
    EXPECT_EQ(Bytes(vecBytes.begin() + 1, vecBytes.begin() + 5), Le32(k.nHeadLength));
    EXPECT_EQ(Bytes(vecBytes.begin() + 5, vecBytes.begin() + 9), Le32(k.nVersion));
    EXPECT_EQ(vecBytes[9], 0) << "system flag";
    EXPECT_EQ(Bytes(vecBytes.begin() + 10, vecBytes.begin() + 19), Concat(Le32(5), {'W', 'I', 'N', 'N', 'T'}));
    if (k.nVersion >= 1200) {
      EXPECT_EQ(vecBytes[31], k.bCompact ? 1 : 0) << "compaction flag";
    }

    Load(m_zSession, vecBytes, [&](KxmArchive& ar) {
      EXPECT_EQ(ar.GetArchiveVersion(), static_cast<int32_t>(k.nVersion));
      EXPECT_EQ(ar.IsCompactMode(), k.bCompact && k.nVersion >= 1200);
      EXPECT_EQ(ar.GetLibrarySchema(), k.iLibrarySchema);
      EXPECT_EQ(ar.GetSystemName(), "WINNT");
      // Loading keeps the 16-bit schema of the record.
      EXPECT_EQ(ar.GetObjectSchema(ArchivedItem::StaticRuntimeClass()), k.nItemSchema & 0xFFFF);
    });
  }
}

TEST_F(KxmArchiveTest, ABigEndianStreamIsSwappedOnReading) {
  const Bytes vecBytes = Concat(HandHead(true, true, {{"KFC", 2}}),
                                Concat(Be32(0x01020304), {0xFF, 0x00, 0x00, 0x01, 0x00, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
  Load(m_zSession, vecBytes, [](KxmArchive& ar) {
    EXPECT_FALSE(ar.IsReadInMachineOrder());
    EXPECT_TRUE(ar.IsCompactMode());
    EXPECT_EQ(ar.GetLibrarySchema(), 2);
    EXPECT_EQ(ar.GetSystemVersion()[2], 2);
    EXPECT_EQ(ar.ReadValue<int32_t>(), 0x01020304);
    EXPECT_EQ(ar.ReadCompactCount(), 256u);
    EXPECT_EQ(ar.ReadValue<double>(), 1.0);
  });
}

TEST_F(KxmArchiveTest, TheLibraryTableRefusesANewerLibraryAndAcceptsAnOlderOne) {
  EXPECT_EQ(RaisedCondition([&] { Load(m_zSession, HandHead(false, false, {{"KFC", 3}}), [](KxmArchive&) {}); }),
            "citLatest->second >= cit->second");
  Load(m_zSession, HandHead(false, true, {{"KFC", 1}, {"OTHER", 9}}), [](KxmArchive& ar) {
    EXPECT_EQ(ar.GetLibrarySchema(), 1) << "an older KFC is read; libraries the program lacks are ignored";
  });
}

// ---- Sized blocks ---------------------------------------------------------

TEST_F(KxmArchiveTest, SizedBlocksAreSkippedToTheirEndAndNeverOverread) {
  const Bytes vecBytes = Store(m_zSession, [](KxmArchive& ar) {
    kfc::KxmArchiveSizedBlock zBlock(ar);
    ar << int32_t{1} << int32_t{2};
    zBlock.End();
    kfc::KxmArchiveSizedBlock zEmpty(ar);
    zEmpty.End();
    ar << int32_t{3} << int32_t{4};
  });
  Load(m_zSession, vecBytes, [](KxmArchive& ar) {
    kfc::KxmArchiveSizedBlock zBlock(ar);
    EXPECT_EQ(zBlock.GetSerialSize(), 8u);
    EXPECT_EQ(ar.ReadValue<int32_t>(), 1);
    zBlock.End();
    kfc::KxmArchiveSizedBlock zEmpty(ar);
    EXPECT_EQ(ar.ReadValue<int32_t>(), 3) << "a block of length 0 is not checked";
    zEmpty.End();
    EXPECT_EQ(ar.ReadValue<int32_t>(), 4);
  });
  EXPECT_EQ(RaisedCondition([&] {
              Load(m_zSession, vecBytes, [](KxmArchive& ar) {
                kfc::KxmArchiveSizedBlock zBlock(ar);
                for (int i = 0; i < 3; ++i) ar.ReadValue<int32_t>();
                zBlock.End();
              });
            }),
            "nCurrentPos - m_nHeadPos <= m_nSerialSize");
}

// ---- References -------------------------------------------------------------

// A mapper that hands out and resolves indices beyond the plain range.
class FarMapper : public KxmDocArchiveMapper {
 public:
  int64_t OnGetClassIndex(const kfc::KxmRuntimeClass*) override { return 0x7FFFFFFF; }
  int64_t OnGetVoidPointerIndex(const void*) override { return int64_t{1} << 40; }
  kfc::KxmRuntimeClass* OnGetClass(int64_t iIndex) override {
    m_iAsked = iIndex;
    return ArchivedItem::StaticRuntimeClass();
  }
  void* OnGetVoidPointer(int64_t iIndex) override {
    m_iAsked = iIndex;
    return this;
  }
  int64_t m_iAsked = 0;
};

TEST_F(KxmArchiveTest, IndicesFromTheEscapeOnAreWrittenAs64BitWithTheClassInTheTopBit) {
  KxuMemFile zFile(1024);
  {
    FarMapper zMapper;
    KxmArchive ar(&zFile, kStoring | kRaw, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    ar.WriteClassEx(ArchivedItem::StaticRuntimeClass());
    ar.WriteVoidPointer(&zFile);
  }
  const Bytes vecExpected = {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0x80,
                             0xFF, 0xFF, 0xFF, 0x7F, 0,    0,    0,    0,    0, 1, 0, 0};
  EXPECT_EQ(kxm_test::FileBytes(zFile), vecExpected);
  zFile.OnSeek(0, 0);
  FarMapper zMapper;
  KxmArchive ar(&zFile, kLoading | kRaw, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
  EXPECT_EQ(ar.ReadClassEx(ArchivedItem::StaticRuntimeClass(), nullptr, nullptr), ArchivedItem::StaticRuntimeClass());
  EXPECT_EQ(zMapper.m_iAsked, 0x7FFFFFFF);
  EXPECT_EQ(ar.ReadVoidPointer(), &zMapper);
  EXPECT_EQ(zMapper.m_iAsked, int64_t{1} << 40);
}

// Two handlers of different relations; the stored index must name one of the kind asked for.
TEST_F(KxmArchiveTest, AVoidPointerOfAnotherKindIsRefused) {
  int aiWriterHandlers[2] = {};
  const Options zRaw = Raw();
  const Bytes vecBytes = Store(m_zSession,
                               [&](KxmArchive& ar) {
                                 ar.MapVoidPointer(&aiWriterHandlers[0], true);
                                 ar.MapVoidPointer(&aiWriterHandlers[1], true);
                                 ar.WriteVoidPointer(&aiWriterHandlers[1]);
                                 ar.WriteVoidPointer(nullptr);
                               },
                               zRaw);
  static const char kOwnerSide = 0;
  static const char kChildSide = 0;
  int aiReaderHandlers[2] = {};
  struct Case {
    const char* what;
    const void* pzAsked;
    int iCause;
  };
  const Case cases[] = {{"same kind", &kChildSide, -1}, {"other kind", &kOwnerSide, KxmArchiveException::badClass}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Load(
        m_zSession, vecBytes,
        [&](KxmArchive& ar) {
          ar.MapVoidPointerOfKind(&aiReaderHandlers[0], true, &kOwnerSide);
          ar.MapVoidPointerOfKind(&aiReaderHandlers[1], true, &kChildSide);
          try {
            EXPECT_EQ(ar.ReadVoidPointerOfKind(k.pzAsked), &aiReaderHandlers[1]);
            EXPECT_EQ(ar.ReadVoidPointerOfKind(k.pzAsked), nullptr);
            EXPECT_EQ(k.iCause, -1);
          } catch (const KxmArchiveException& e) {
            EXPECT_EQ(e.GetCause(), k.iCause);
          }
        },
        zRaw);
  }
}

// ---- Meaning codes and symbols ---------------------------------------------

TEST_F(KxmArchiveTest, MeaningCodesKeepTheirIdentityWithinAnArchiveAndGetFreshNumbers) {
  const Options zRaw = Raw();
  const Bytes vecBytes = Store(m_zSession,
                               [](KxmArchive& ar) {
                                 for (const int32_t iCode : {5, 5, 0, 9}) ar.WriteMeaningCode(iCode);
                               },
                               zRaw);
  // Code 0 is pre-mapped to index 0, but index 0 counts as unmapped.
  EXPECT_EQ(vecBytes, Concat(Concat(Le32(1), Le32(1)), Concat(Le32(2), Le32(3))));
  Load(
      m_zSession, vecBytes,
      [](KxmArchive& ar) {
        int32_t aiCodes[4] = {};
        for (int32_t& iCode : aiCodes) iCode = ar.ReadMeaningCode();
        EXPECT_EQ(aiCodes[0], aiCodes[1]);
        EXPECT_NE(aiCodes[0], 0);
        EXPECT_NE(aiCodes[2], 0);
        EXPECT_NE(aiCodes[2], aiCodes[0]);
        EXPECT_NE(aiCodes[3], aiCodes[2]);
      },
      zRaw);
}

class Pattern : public kfc::KxmSymbolDefinable {
 public:
  explicit Pattern(int32_t iNumber) : m_iNumber(iNumber) {}
  int32_t GetSymbolType() const override { return HatchingPattern; }
  kfc::KxuString OnGetSymbolPostfix() const override { return MakeSymbolPostfix(m_iNumber); }
  int32_t m_iNumber;
};

TEST_F(KxmArchiveTest, PointersTravelAsSymbolsInFileArchivesOnly) {
  Pattern zWritten(3);
  const Bytes vecBytes = Store(m_zSession, [&](KxmArchive& ar) {
    ar.SerializePointerSymbol(&zWritten);
    ar.WritePointerAsSymbol(&zWritten);
    ar.WritePointerAsSymbol(nullptr);
  });
  Pattern zRead(30);
  Load(m_zSession, vecBytes, [&](KxmArchive& ar) {
    ar.SerializePointerSymbol(&zRead);
    EXPECT_EQ(ar.ReadPointerAsSymbol(), &zRead) << "HatchingPattern:3 now names the reader's pattern";
    EXPECT_EQ(ar.ReadPointerAsSymbol(), nullptr);
  });

  const Options zRaw = Raw();
  EXPECT_TRUE(Store(m_zSession, [&](KxmArchive& ar) { ar.WritePointerAsSymbol(&zWritten); }, zRaw).empty());
  Load(m_zSession, {}, [](KxmArchive& ar) { EXPECT_EQ(ar.ReadPointerAsSymbol(), nullptr); }, zRaw);
}

TEST_F(KxmArchiveTest, SymbolsTheArchiveLacksAreFoundInTheTableBehindItUntilTheArchiveGoes) {
  Pattern zOther(7);
  const Bytes vecBytes = Store(m_zSession, [&](KxmArchive& ar) { ar.WritePointerAsSymbol(&zOther); });
  kfc::KxuRefCountPtr<kfc::KxmPointerSymbolMapper> pzOuter(new kfc::KxmPointerSymbolMapper());
  Pattern zKnown(70);
  pzOuter->MapPointerSymbol(kfc::KxuString("HatchingPattern:7", kfc::kKxuEncodingUTF8), &zKnown);
  KxuMemFile zFile(1024);
  kxm_test::FillFile(zFile, vecBytes);
  KxmDocArchiveMapper zMapper;
  zMapper.SetSymbolTableForLoading(pzOuter.Get());
  {
    KxmArchive ar(&zFile, kLoading, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    EXPECT_EQ(ar.ReadPointerAsSymbol(), &zKnown);
    EXPECT_EQ(zMapper.GetSymbolTable()->GetNextTable(), pzOuter.Get());
  }
  EXPECT_EQ(zMapper.GetSymbolTable()->GetNextTable(), nullptr) << "the chain of one load is cut";
}

// ---- Object graphs ---------------------------------------------------------

TEST_F(KxmArchiveTest, AnObjectGraphRoundTripsThroughAFileArchive) {
  struct Case {
    const char* what;
    bool bCompact;
    int32_t iExtensionKind;
  };
  const Case cases[] = {{"compact", true, 2}, {"plain", false, 2}, {"with extensions", true, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Options o = File(k.bCompact, k.iExtensionKind);
    Bytes vecBytes;
    {
      const KxmSmartPtr<ArchivedItem> pTop = MakeTree(m_zSession);
      pTop->m_nExtension = 11;
      vecBytes = Store(m_zSession, [&](KxmArchive& ar) { ar << pTop; }, o);
    }
    ArchivedItem::PostSerialized().clear();
    ArchivedItem::PostCreated().clear();
    KxmSmartPtr<ArchivedItem> pA;
    Load(m_zSession, vecBytes, [&](KxmArchive& ar) { ar >> pA; }, o);
    ASSERT_FALSE(pA.IsNull());
    // Each object read runs its post-creation hook once, after its contents.
    std::vector<int32_t> vecCreated = ArchivedItem::PostCreated();
    std::sort(vecCreated.begin(), vecCreated.end());
    EXPECT_EQ(vecCreated, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(pA->m_iValue, 1);
    EXPECT_EQ(pA->m_strName, "$Colorful top");
    EXPECT_EQ(pA->m_nExtension, k.iExtensionKind == 1 ? 11 : 0);
    ASSERT_EQ(pA->m_vecChildren.size(), 2u);
    const KxmSmartPtr<ArchivedItem> pB = pA->m_vecChildren[0];
    const KxmSmartPtr<ArchivedItem> pC = pA->m_vecChildren[1];
    EXPECT_EQ(pB->m_strName, "b");
    ASSERT_EQ(pC->m_vecChildren.size(), 1u);
    EXPECT_EQ(pC->m_vecChildren[0]->m_iValue, 4);
    EXPECT_TRUE(pC->m_vecChildren[0]->m_pLink == pB) << "a link resolves to the object read, not a copy";
    EXPECT_TRUE(pA->m_pLink.IsNull());
    // Contents records come depth-first, and so do the post-serialise calls.
    EXPECT_EQ(ArchivedItem::PostSerialized(), (std::vector<int32_t>{1, 2, 3, 4}));
  }
}

TEST_F(KxmArchiveTest, AnObjectMetAgainIsWrittenOnce) {
  Bytes vecBytes;
  {
    const KxmSmartPtr<ArchivedItem> pTop(m_zSession.Make<ArchivedItem>(1));
    const KxmSmartPtr<ArchivedItem> pShared(m_zSession.Make<ArchivedItem>(2));
    pTop->m_vecChildren = {pShared, pShared};
    pTop->m_pLink = pShared;
    vecBytes = Store(m_zSession, [&](KxmArchive& ar) { ar << pTop; });
  }
  KxmSmartPtr<ArchivedItem> pTop;
  Load(m_zSession, vecBytes, [&](KxmArchive& ar) {
    ar >> pTop;
    EXPECT_EQ(ar.GetObjectList().size(), 2u);
  });
  ASSERT_EQ(pTop->m_vecChildren.size(), 2u);
  EXPECT_TRUE(pTop->m_vecChildren[0] == pTop->m_vecChildren[1]);
  EXPECT_TRUE(pTop->m_pLink == pTop->m_vecChildren[0]);
}

TEST_F(KxmArchiveTest, ANullObjectIsRefusedOnlyInTheContentsPhase) {
  const KxmSmartPtr<ArchivedItem> pTop(m_zSession.Make<ArchivedItem>(1));
  pTop->m_vecChildren = {nullptr};
  EXPECT_EQ(RaisedCondition([&] { Store(m_zSession, [&](KxmArchive& ar) { ar << pTop; }); }),
            "!m_bSerializeContentsPhase");
  pTop->m_vecChildren.clear();
  KxmSmartPtr<ArchivedItem> pNull;
  const Options zRaw = Raw();
  EXPECT_EQ(Store(m_zSession, [&](KxmArchive& ar) { ar << pNull; }, zRaw), Le32(0));
}

TEST_F(KxmArchiveTest, AnObjectGraphRoundTripsThroughARawArchive) {
  const Options zRaw = Raw(1);
  Bytes vecBytes;
  {
    const KxmSmartPtr<ArchivedItem> pTop = MakeTree(m_zSession);
    pTop->m_vecChildren[1]->m_nExtension = 5;
    vecBytes = Store(m_zSession, [&](KxmArchive& ar) { ar << pTop; }, zRaw);
  }
  KxmSmartPtr<ArchivedItem> pA;
  Load(
      m_zSession, vecBytes,
      [&](KxmArchive& ar) {
        ar >> pA;
        ASSERT_FALSE(pA.IsNull());
        ar.SerializeRelationsAtOnce(pA.GetPointer());
        ar.SerializeSmartPtrsAtOnce(pA.GetPointer());
        uint8_t nExtra = 0;
        EXPECT_EQ(ar.Read(&nExtra, 1), 0u) << "everything was read";
      },
      zRaw);
  ASSERT_EQ(pA->m_vecChildren.size(), 2u);
  const KxmSmartPtr<ArchivedItem> pC = pA->m_vecChildren[1];
  EXPECT_EQ(pC->m_nExtension, 5);
  ASSERT_EQ(pC->m_vecChildren.size(), 1u);
  EXPECT_TRUE(pC->m_vecChildren[0]->m_pLink == pA->m_vecChildren[0]);
}

TEST_F(KxmArchiveTest, AnObjectOfAClassTheReaderLacksIsSkippedWithItsIndices) {
  // A{R{E}, B}: the reader does not know R. E is still read, and goes with the archive.
  const ArchiveSession zWithoutRare(false);
  for (const int32_t iExtensionKind : {2, 1}) {
    SCOPED_TRACE(iExtensionKind);
    const Options o = File(true, iExtensionKind);
    Bytes vecBytes;
    {
      const KxmSmartPtr<ArchivedItem> pA(m_zSession.Make<ArchivedItem>(1));
      const KxmSmartPtr<ArchivedItem> pR(m_zSession.Make<RareItem>(9));
      const KxmSmartPtr<ArchivedItem> pB(m_zSession.Make<ArchivedItem>(2));
      pR->m_vecChildren = {KxmSmartPtr<ArchivedItem>(m_zSession.Make<ArchivedItem>(5))};
      pA->m_vecChildren = {pR, pB};
      pB->m_pLink = pA;
      vecBytes = Store(m_zSession, [&](KxmArchive& ar) { ar << pA; }, o);
      pB->m_pLink.Release();
    }
    ArchivedItem::Deleted().clear();
    KxmSmartPtr<ArchivedItem> pA;
    Load(
        zWithoutRare, vecBytes,
        [&](KxmArchive& ar) {
          ar >> pA;
          EXPECT_EQ(ar.GetObjectList()[1], kfc::KxmUnknownPointer<kfc::KxmObject>());
        },
        o);
    ASSERT_EQ(pA->m_vecChildren.size(), 1u);
    EXPECT_EQ(pA->m_vecChildren[0]->m_iValue, 2);
    EXPECT_TRUE(pA->m_vecChildren[0]->m_pLink == pA) << "indices after the skipped object still match";
    EXPECT_EQ(ArchivedItem::Deleted(), std::vector<int32_t>{5}) << "the orphan went with the archive";
    pA->m_vecChildren[0]->m_pLink.Release();
  }

  // A top object of such a class is an error.
  Bytes vecRareTop;
  {
    const KxmSmartPtr<ArchivedItem> pR(m_zSession.Make<RareItem>(9));
    vecRareTop = Store(m_zSession, [&](KxmArchive& ar) { ar << pR; });
  }
  EXPECT_EQ(RaisedCondition([&] {
              Load(zWithoutRare, vecRareTop, [](KxmArchive& ar) { KxmSmartPtr<ArchivedItem> p; ar >> p; });
            }),
            "pOb != UNKNOWN_OBJECT");
}

TEST_F(KxmArchiveTest, AnArchiveForAReaderWithoutALibraryLeavesItsObjectsOut) {
  Bytes vecBytes;
  {
    const KxmSmartPtr<ArchivedItem> pA(m_zSession.Make<ArchivedItem>(1));
    pA->m_vecChildren = {KxmSmartPtr<ArchivedItem>(m_zSession.Make<kxm_test::ForeignItem>(8)),
                         KxmSmartPtr<ArchivedItem>(m_zSession.Make<ArchivedItem>(2))};
    vecBytes = Store(m_zSession, [&](KxmArchive& ar) { ar << pA; }, File(true, 2, {{"KFC", 2}}));
  }
  KxmSmartPtr<ArchivedItem> pA;
  Load(m_zSession, vecBytes, [&](KxmArchive& ar) {
    ar >> pA;
    EXPECT_EQ(ar.GetObjectList().size(), 2u);
    EXPECT_EQ(ar.GetTargetLibInfoTable(), (KxmLibInfoTable{{"KFC", 2}}));
  });
  ASSERT_EQ(pA->m_vecChildren.size(), 1u) << "the foreign child reads as null";
  EXPECT_EQ(pA->m_vecChildren[0]->m_iValue, 2);
}

TEST_F(KxmArchiveTest, RelationsTheReaderLacksKeepTheirIndicesAndTheCountByteIsNeverCut) {
  struct Case {
    int nExtra;
    bool bWritten;
  };
  for (const Case& k : {Case{254, true}, Case{255, false}}) {
    SCOPED_TRACE(k.nExtra);
    const KxmSmartPtr<ArchivedItem> pA = MakeTree(m_zSession);
    pA->m_nExtraRelations = k.nExtra;
    if (!k.bWritten) {
      // 256 entries do not fit the count byte: refused rather than read back wrong.
      EXPECT_EQ(RaisedCondition([&] { Store(m_zSession, [&](KxmArchive& ar) { ar << pA; }); }), "nCount <= 255");
      continue;
    }
    const Bytes vecBytes = Store(m_zSession, [&](KxmArchive& ar) { ar << pA; });
    KxmSmartPtr<ArchivedItem> pRead;
    Load(m_zSession, vecBytes, [&](KxmArchive& ar) { ar >> pRead; });
    ASSERT_EQ(pRead->m_vecChildren.size(), 2u);
    const KxmSmartPtr<ArchivedItem> pD = pRead->m_vecChildren[1]->m_vecChildren.at(0);
    EXPECT_TRUE(pD->m_pLink == pRead->m_vecChildren[0]) << "indices after the 254 placeholders still match";
  }
}

TEST_F(KxmArchiveTest, LoadedObjectsNobodyTookOverGoWithTheArchiveLastReadFirst) {
  const Options zRaw = Raw();
  const Bytes vecBytes = Store(
      m_zSession,
      [&](KxmArchive& ar) {
        // Kept alive while written: a freed address could come back for the next one.
        std::vector<KxmSmartPtr<ArchivedItem>> vecItems;
        for (int32_t i = 1; i <= 3; ++i) vecItems.emplace_back(m_zSession.Make<ArchivedItem>(i));
        for (const KxmSmartPtr<ArchivedItem>& p : vecItems) ar << p;
      },
      zRaw);
  ArchivedItem::Deleted().clear();
  Load(
      m_zSession, vecBytes,
      [&](KxmArchive& ar) {
        for (int i = 0; i < 3; ++i) {
          KxmSmartPtr<ArchivedItem> p;
          ar >> p;
          ar.SerializeRelationsAtOnce(p.GetPointer());
          ar.SerializeSmartPtrsAtOnce(p.GetPointer());
        }
        EXPECT_TRUE(ArchivedItem::Deleted().empty()) << "the mapper holds them";
      },
      zRaw);
  EXPECT_EQ(ArchivedItem::Deleted(), (std::vector<int32_t>{3, 2, 1}));
}

// ---- Damaged streams ---------------------------------------------------------

TEST_F(KxmArchiveTest, AStreamCutAnywhereEndsWithEndOfFile) {
  Bytes vecBytes;
  {
    const KxmSmartPtr<ArchivedItem> pTop = MakeTree(m_zSession);
    vecBytes = Store(m_zSession, [&](KxmArchive& ar) { ar << pTop; }, File(true));
  }
  ASSERT_GT(vecBytes.size(), 200u) << "head, tables, four records and their relation blocks";
  for (std::size_t nLength = 0; nLength < vecBytes.size(); ++nLength) {
    SCOPED_TRACE(nLength);
    int iCause = -1;
    try {
      Load(m_zSession, Bytes(vecBytes.begin(), vecBytes.begin() + static_cast<std::ptrdiff_t>(nLength)),
           [](KxmArchive& ar) {
             KxmSmartPtr<ArchivedItem> p;
             ar >> p;
           });
    } catch (const KxmArchiveException& e) {
      iCause = e.GetCause();
    } catch (...) {
    }
    ASSERT_EQ(iCause, KxmArchiveException::endOfFile);
    ASSERT_EQ(ArchivedItem::Live(), m_nLiveBefore) << "what was read before the cut is freed";
  }
}

// The cause of the archive exception a read ends with; -1 for none, -2 for another exception.
int CauseOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const KxmArchiveException& e) {
    return e.GetCause();
  } catch (const kfc::KxuException&) {
    return -2;
  }
  return -1;
}

TEST_F(KxmArchiveTest, DamagedCountsAndIndicesEndWithTheArchiveException) {
  const Options zRaw = Raw();
  Bytes vecItem;  // one item written raw: class record 1, object 2
  {
    const KxmSmartPtr<ArchivedItem> p(m_zSession.Make<ArchivedItem>(1));
    vecItem = Store(m_zSession, [&](KxmArchive& ar) { ar << p; }, zRaw);
  }
  auto readItemThen = [&](const Bytes& vecTail, const Step& read) {
    return [&, vecTail, read] {
      Load(
          m_zSession, Concat(vecItem, vecTail),
          [&](KxmArchive& ar) {
            KxmSmartPtr<kfc::KxmObject> p;
            ar.ReadXmObject(p, ArchivedItem::StaticRuntimeClass());
            ar.SerializeRelationsAtOnce(p.GetPointer());
            ar.SerializeSmartPtrsAtOnce(p.GetPointer());
            read(ar);
          },
          zRaw);
    };
  };
  const Step readObject = [](KxmArchive& ar) {
    KxmSmartPtr<kfc::KxmObject> p;
    ar.ReadXmObject(p, kfc::KxmObject::StaticRuntimeClass());
  };
  const Step readString = [](KxmArchive& ar) {
    std::string s;
    ar >> s;
  };
  const Step readVoid = [](KxmArchive& ar) { ar.ReadVoidPointer(); };
  struct Case {
    const char* what;
    Bytes vecTail;
    Step read;
    int iCause;
  };
  const Case cases[] = {
      {"object index past the table", Le32(7), readObject, KxmArchiveException::badIndex},
      {"object index naming a class", Le32(1), readObject, KxmArchiveException::badIndex},
      {"escaped object index far past the table", Concat(Le32(0x7FFFFFFF), {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
       readObject, KxmArchiveException::badIndex},
      {"class index past the table", Le32(0x80000007), readObject, KxmArchiveException::badIndex},
      {"class index naming an object", Le32(0x80000002), readObject, KxmArchiveException::badIndex},
      {"class index 0", Le32(0x80000000), readObject, KxmArchiveException::badIndex},
      {"class tag where a void pointer stands", Le32(0x80000001), readVoid, KxmArchiveException::badIndex},
      {"object of another class", Le32(2), [](KxmArchive& ar) {
         KxmSmartPtr<kfc::KxmObject> p;
         ar.ReadXmObject(p, RareItem::StaticRuntimeClass());
       }, KxmArchiveException::badClass},
      {"huge string count", Concat(Le32(0xFFFFFFF0), {'a', 'b'}), readString, KxmArchiveException::endOfFile},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(CauseOf(readItemThen(k.vecTail, k.read)), k.iCause);
    EXPECT_EQ(ArchivedItem::Live(), m_nLiveBefore);
  }

  // File archives: a huge class-table count, and a huge record length.
  const Bytes vecHead = HandHead(false, false, {});
  const Bytes vecHugeTable = Concat(Bytes(vecHead.begin(), vecHead.begin() + 32), Concat(Le32(27), Le32(0xFFFFFFFF)));
  EXPECT_EQ(CauseOf([&] { Load(m_zSession, vecHugeTable, [](KxmArchive&) {}); }), KxmArchiveException::endOfFile);

  Bytes vecFile;
  {
    const KxmSmartPtr<ArchivedItem> p(m_zSession.Make<ArchivedItem>(1));
    vecFile = Store(m_zSession, [&](KxmArchive& ar) { ar << p; }, File(true));
  }
  // After the head come the model byte and the session's contents, then the
  // first record's one-byte length.
  const std::size_t nHead = Store(m_zSession, [](KxmArchive&) {}, File(true)).size();
  const std::size_t nContents =
      Store(m_zSession,
            [](KxmArchive& ar) { ar.GetObjectFamily()->GetModelSession()->SerializeModelContents(ar, true, true); },
            File(true))
          .size() -
      nHead;
  const std::size_t nBeforeLength = nHead + 1 + nContents;
  Bytes vecHugeRecord(vecFile.begin(), vecFile.begin() + static_cast<std::ptrdiff_t>(nBeforeLength));
  vecHugeRecord = Concat(vecHugeRecord, {0xFF, 0, 0, 0, 0, 0, 0, 0, 0x10});
  vecHugeRecord.insert(vecHugeRecord.end(), vecFile.begin() + static_cast<std::ptrdiff_t>(nBeforeLength + 1),
                       vecFile.end());
  EXPECT_EQ(CauseOf([&] {
              Load(m_zSession, vecHugeRecord, [](KxmArchive& ar) {
                KxmSmartPtr<ArchivedItem> p;
                ar >> p;
              });
            }),
            KxmArchiveException::endOfFile);
  EXPECT_EQ(ArchivedItem::Live(), m_nLiveBefore);
}

}  // namespace KxmArchive_test
