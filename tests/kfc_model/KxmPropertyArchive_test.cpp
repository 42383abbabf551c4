// Archive forms of property values, property containers and element contents:
// exact bytes in compact file archives and raw archives, skipping of unknown
// value types, key order, and damaged or cut streams.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmMaterialColor.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmPropertyValue.h"
#include "kfc_model/KxmTestElements.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmPropertyArchive_test {

using kfc::KxmArchive;
using kfc::KxmArchiveException;
using kfc::KxmLibInfoTable;
using kfc::KxmPropertyValue;
using kfc::KxmSmartPtr;
using kfc::KxuString;
using kxm_test::ArchiveSession;
using kxm_test::Bytes;

enum class Kind { kCompactFile, kRaw };

// What an archive of the kind writes after its head (a raw archive has none).
Bytes Store(const ArchiveSession& s, Kind eKind, const std::function<void(KxmArchive&)>& write,
            const KxmLibInfoTable& zTable = {}) {
  auto run = [&](const std::function<void(KxmArchive&)>& step) {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      const uint32_t nMode = eKind == Kind::kRaw ? KxmArchive::kModeStoring | KxmArchive::kModeRaw
                                                 : KxmArchive::kModeStoring;
      KxmArchive ar(&zFile, nMode, &zMapper, s.Family(), 2, zTable, 4096, eKind == Kind::kCompactFile);
      step(ar);
    }
    return kxm_test::FileBytes(zFile);
  };
  const std::size_t nHead = run([](KxmArchive&) {}).size();
  const Bytes vecAll = run(write);
  return Bytes(vecAll.begin() + static_cast<std::ptrdiff_t>(nHead), vecAll.end());
}

// Reads the body after the head of the same kind of archive.
void Load(const ArchiveSession& s, Kind eKind, const Bytes& vecBody, const std::function<void(KxmArchive&)>& read,
          const KxmLibInfoTable& zTable = {}) {
  Bytes vecAll;
  if (eKind != Kind::kRaw) {
    kfc::KxuMemFile zHeadFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zHeadFile, KxmArchive::kModeStoring, &zMapper, s.Family(), 2, zTable, 4096, true);
    }
    vecAll = kxm_test::FileBytes(zHeadFile);
  }
  vecAll.insert(vecAll.end(), vecBody.begin(), vecBody.end());
  kfc::KxuMemFile zFile(1024);
  kxm_test::FillFile(zFile, vecAll);
  kfc::KxmDocArchiveMapper zMapper;
  const uint32_t nMode =
      eKind == Kind::kRaw ? KxmArchive::kModeLoading | KxmArchive::kModeRaw : KxmArchive::kModeLoading;
  KxmArchive ar(&zFile, nMode, &zMapper, s.Family(), 2, {}, 4096, false);
  read(ar);
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes Le(double d) {
  Bytes v(8);
  uint64_t n = 0;
  std::memcpy(&n, &d, 8);
  for (int i = 0; i < 8; ++i) v[static_cast<std::size_t>(i)] = static_cast<uint8_t>(n >> (8 * i));
  return v;
}

KxuString Utf8(const char* acText) { return KxuString(acText, kfc::kKxuEncodingUTF8); }

const double kXyz[3] = {1.0, 2.0, 3.0};
const double kUv[2] = {0.5, -2.0};
const double kArray[1] = {1.5};

// Same full type and payload (through the value's readers).
void ExpectSameValue(const KxmPropertyValue& a, const KxmPropertyValue& b) {
  ASSERT_EQ(a.GetEnumPropertyType().GetValue(), b.GetEnumPropertyType().GetValue());
  switch (a.GetPropertyMajorType()) {
    case kfc::KXM_PROPTYPE_TEXT: EXPECT_EQ(a.GetText().GetUTF8String(), b.GetText().GetUTF8String()); break;
    case kfc::KXM_PROPTYPE_INTEGER: EXPECT_EQ(a.GetInteger(), b.GetInteger()); break;
    case kfc::KXM_PROPTYPE_INTEGER_64: EXPECT_EQ(a.GetInteger64(), b.GetInteger64()); break;
    case kfc::KXM_PROPTYPE_BOOL: EXPECT_EQ(a.GetBool(), b.GetBool()); break;
    case kfc::KXM_PROPTYPE_FLOATING_POINT: EXPECT_EQ(a.GetFloatingPoint(), b.GetFloatingPoint()); break;
    case kfc::KXM_PROPTYPE_FLOATING_POINT_2:
      EXPECT_EQ(0, std::memcmp(a.GetFloatingPoint2(), b.GetFloatingPoint2(), 2 * sizeof(double)));
      break;
    case kfc::KXM_PROPTYPE_FLOATING_POINT_3:
      EXPECT_EQ(0, std::memcmp(a.GetFloatingPoint3(), b.GetFloatingPoint3(), 3 * sizeof(double)));
      break;
    case kfc::KXM_PROPTYPE_TRANSFORMATION:
      EXPECT_EQ(0, std::memcmp(a.GetTransformation(), b.GetTransformation(), 16 * sizeof(double)));
      break;
    case kfc::KXM_PROPTYPE_FLOATING_ARRAY:
      ASSERT_EQ(a.GetFloatingArraySize(), b.GetFloatingArraySize());
      EXPECT_EQ(0, std::memcmp(a.GetFloatingArray(), b.GetFloatingArray(), a.GetFloatingArraySize() * sizeof(double)));
      EXPECT_EQ(b.GetShareCountForKfcInternalUse(), 1);
      break;
    case kfc::KXM_PROPTYPE_COLOR: EXPECT_EQ(a.GetColor(), b.GetColor()); break;
    default: break;
  }
}

TEST(KxmPropertyValueArchive, BytesAndRoundTripOfEveryArchivableType) {
  const ArchiveSession s;
  double adMatrix[16];
  for (int i = 0; i < 16; ++i) adMatrix[i] = i * 0.25;
  Bytes vecMatrix;
  for (double d : adMatrix) vecMatrix = vecMatrix + Le(d);
  struct Case {
    const char* what;
    KxmPropertyValue value;
    Bytes compact;
    Bytes raw;
  };
  const Case cases[] = {
      {"integer 7", KxmPropertyValue(int32_t{7}), {2, 7}, {2, 0, 0, 0, 7, 0, 0, 0}},
      {"integer -1", KxmPropertyValue(int32_t{-1}), {2, 255, 255, 255, 255, 255}, {2, 0, 0, 0, 255, 255, 255, 255}},
      {"integer 300", KxmPropertyValue(int32_t{300}), {2, 255, 0x2C, 1, 0, 0}, {2, 0, 0, 0, 0x2C, 1, 0, 0}},
      {"bool true", KxmPropertyValue(true), {7, 1}, {7, 0, 0, 0, 1}},
      {"bool false", KxmPropertyValue(false), {7, 0}, {7, 0, 0, 0, 0}},
      {"double", KxmPropertyValue(1.0, kfc::KXM_PROPTYPE_FLOATING_POINT), Bytes{3} + Le(1.0),
       Bytes{3, 0, 0, 0} + Le(1.0)},
      {"length keeps its sub type", KxmPropertyValue(2.5, kfc::KXM_PROPTYPE_LENGTH),
       Bytes{255, 3, 0, 1, 0} + Le(2.5), Bytes{3, 0, 1, 0} + Le(2.5)},
      {"3D coordinate", KxmPropertyValue(kXyz, kfc::KXM_PROPTYPE_3D_COORD),
       Bytes{255, 4, 0, 1, 0} + Le(1) + Le(2) + Le(3), Bytes{4, 0, 1, 0} + Le(1) + Le(2) + Le(3)},
      {"2D coordinate", KxmPropertyValue(kUv, kfc::KXM_PROPTYPE_2D_COORD),
       Bytes{255, 15, 0, 1, 0} + Le(0.5) + Le(-2.0), Bytes{15, 0, 1, 0} + Le(0.5) + Le(-2.0)},
      {"transformation", KxmPropertyValue(adMatrix, kfc::KXM_PROPTYPE_TRANSFORMATION), Bytes{6} + vecMatrix,
       Bytes{6, 0, 0, 0} + vecMatrix},
      {"text (no prefix byte 255, count, bytes)", KxmPropertyValue(Utf8("ab")), {1, 255, 2, 'a', 'b'},
       {1, 0, 0, 0, 2, 0, 0, 0, 'a', 'b'}},
      {"floating array", KxmPropertyValue(kArray, 1, kfc::KXM_PROPTYPE_FLOATING_ARRAY), Bytes{8, 1} + Le(1.5),
       Bytes{8, 0, 0, 0, 1, 0, 0, 0} + Le(1.5)},
      {"cancelled: empty block, nothing in raw", KxmPropertyValue::MakeCancelled(), {10, 0}, {10, 0, 0, 0}},
      {"integer 64 in a block", KxmPropertyValue(int64_t{5}), {16, 1, 5}, {16, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}},
      {"empty value: type 0 and an empty block", KxmPropertyValue(), {0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    for (const Kind eKind : {Kind::kCompactFile, Kind::kRaw}) {
      SCOPED_TRACE(eKind == Kind::kRaw ? "raw" : "compact file");
      const Bytes vecBytes = Store(s, eKind, [&](KxmArchive& ar) { ar << k.value; });
      EXPECT_EQ(vecBytes, eKind == Kind::kRaw ? k.raw : k.compact);
      KxmPropertyValue zRead;
      Load(s, eKind, vecBytes, [&](KxmArchive& ar) { ar >> zRead; });
      ExpectSameValue(k.value, zRead);
    }
  }
}

TEST(KxmPropertyValueArchive, ColourTravelsAsTheMappedPointer) {
  const ArchiveSession s;
  const kfc::KxmMaterialColor zColor(kfc::KxmMaterialColorDefinition{1, {0.5}});
  void* const pColor = const_cast<kfc::KxmMaterialColor*>(&zColor);
  const void* const pzKind = KxmPropertyValue::GetColorPointerKindForKfcInternalUse();
  const KxmPropertyValue zValue(&zColor);
  for (const Kind eKind : {Kind::kCompactFile, Kind::kRaw}) {
    const Bytes vecBytes = Store(s, eKind, [&](KxmArchive& ar) {
      ar.MapVoidPointerOfKind(pColor, true, pzKind);
      ar << zValue;
    });
    KxmPropertyValue zRead;
    Load(s, eKind, vecBytes, [&](KxmArchive& ar) {
      ar.MapVoidPointerOfKind(pColor, true, pzKind);
      ar >> zRead;
    });
    EXPECT_EQ(zRead.GetColor(), &zColor);
    // A colour pointer the reader mapped as something else is refused.
    KxmPropertyValue zOther;
    EXPECT_THROW(Load(s, eKind, vecBytes,
                      [&](KxmArchive& ar) {
                        ar.MapVoidPointerOfKind(pColor, true, &zOther);
                        ar >> zOther;
                      }),
                 KxmArchiveException);
  }
  // Not mapped before: nothing to refer to.
  EXPECT_THROW(Store(s, Kind::kCompactFile, [&](KxmArchive& ar) { ar << zValue; }), kfc::KxuException);
}

TEST(KxmPropertyValueArchive, FileReaderStepsOverUnknownTypesByTheirBlocks) {
  const ArchiveSession s;
  // Major type 32 with three bytes of content, a cancelled value with one byte a
  // newer writer put in its block, an integer 64 block with a trailing extra
  // byte, then an integer 7.
  const Bytes vecBytes = {32, 3, 0xAA, 0xBB, 0xCC, 10, 1, 0xEE, 16, 2, 9, 0xEE, 2, 7};
  KxmPropertyValue zUnknown, zCancelled, zInteger64, zInteger;
  Load(s, Kind::kCompactFile, vecBytes, [&](KxmArchive& ar) { ar >> zUnknown >> zCancelled >> zInteger64 >> zInteger; });
  EXPECT_EQ(zUnknown.GetEnumPropertyType().GetValue(), kfc::KXM_PROPTYPE_UNKNOWN);
  EXPECT_EQ(zCancelled.GetEnumPropertyType().GetValue(), kfc::KXM_PROPTYPE_CANCELLED);
  EXPECT_EQ(zInteger64.GetInteger64(), 9);
  EXPECT_EQ(zInteger.GetInteger(), 7);
}

TEST(KxmPropertyValueArchive, ReferenceValuesAreNeverWritten) {
  const ArchiveSession s;
  KxmPropertyValue zReference;
  Load(s, Kind::kCompactFile, {5, 0}, [&](KxmArchive& ar) { ar >> zReference; });
  ASSERT_EQ(zReference.GetPropertyMajorType(), kfc::KXM_PROPTYPE_REFERENCE);
  EXPECT_THROW(Store(s, Kind::kCompactFile, [&](KxmArchive& ar) { ar << zReference; }), kfc::KxuException);
}

TEST(KxmPropertyValueArchive, DamagedValuesEndWithTheArchiveException) {
  const ArchiveSession s;
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"huge floating array count", {8, 255, 0xF0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
      {"huge text count", {1, 255, 255, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}},
      {"unknown type with a block longer than the data", {40, 255, 0, 0, 0, 0x10, 1}},
      {"colour index never mapped", {9, 7}},
      {"missing payload", {3, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    KxmPropertyValue zRead;
    EXPECT_THROW(Load(s, Kind::kCompactFile, k.bytes, [&](KxmArchive& ar) { ar >> zRead; }), KxmArchiveException);
    EXPECT_EQ(zRead.GetEnumPropertyType().GetValue(), kfc::KXM_PROPTYPE_UNKNOWN);
  }
  // A block whose content runs past its length is refused by the block's own check.
  KxmPropertyValue zOverrun;
  EXPECT_THROW(Load(s, Kind::kCompactFile, {16, 1, 255, 1, 2, 3, 4, 5, 6, 7, 8}, [&](KxmArchive& ar) { ar >> zOverrun; }),
               kfc::KxuException);
  EXPECT_EQ(zOverrun.GetEnumPropertyType().GetValue(), kfc::KXM_PROPTYPE_UNKNOWN);
}

// ---- containers and element contents ----------------------------------------

class ArchivedElement : public kxm_test::TestElement {
 public:
  bool m_bPersist = false;
  bool IsPersistIdSupported() const override { return m_bPersist; }
};

struct ElementFixture {
  ArchiveSession s;
  KxmSmartPtr<ArchivedElement> New(bool bPersist = false) const {
    auto* const p = new ArchivedElement();
    p->m_bPersist = bPersist;
    p->SetObjectFamily(s.Family());
    return KxmSmartPtr<ArchivedElement>(p);
  }
  std::vector<std::string> Keys(const ArchivedElement& zElement) const {
    std::vector<std::string> vecKeys;
    for (std::size_t i = 0; i < zElement.GetValueMapSizeForKfcInternalUse(); ++i)
      vecKeys.push_back(
          zElement.GetKeyFromMeaningCode(zElement.GetValueMapEntryForKfcInternalUse(i).GetMeaningCode()).GetUTF8String());
    return vecKeys;
  }
};

TEST(KxmPropertyContainerArchive, FileFormSortsKeysAndReadsThemInFileOrder) {
  const ElementFixture f;
  const auto pzElement = f.New();
  pzElement->SetIntegerProperty("b", 2);
  pzElement->SetIntegerProperty("a", 1);
  pzElement->SetProperty("empty", KxmPropertyValue());
  const Bytes vecBytes = Store(f.s, Kind::kCompactFile, [&](KxmArchive& ar) { pzElement->Serialize(ar); });
  EXPECT_EQ(vecBytes, (Bytes{2, 255, 1, 'a', 2, 1, 255, 1, 'b', 2, 2}));
  const auto pzRead = f.New();
  pzRead->SetIntegerProperty("gone", 3);
  Load(f.s, Kind::kCompactFile, vecBytes, [&](KxmArchive& ar) { pzRead->Serialize(ar); });
  EXPECT_EQ(f.Keys(*pzRead), (std::vector<std::string>{"a", "b"}));
  int32_t iB = 0;
  EXPECT_TRUE(pzRead->GetIntegerProperty("b", &iB));
  EXPECT_EQ(iB, 2);
}

TEST(KxmPropertyContainerArchive, RawFormKeepsCodesAndOrder) {
  const ElementFixture f;
  const auto pzElement = f.New();
  pzElement->SetIntegerProperty("b", 2);
  pzElement->SetProperty("cancelled", KxmPropertyValue::MakeCancelled());
  pzElement->SetTextProperty("a", "x");
  const Bytes vecBytes = Store(f.s, Kind::kRaw, [&](KxmArchive& ar) { pzElement->Serialize(ar); });
  const auto pzRead = f.New();
  Load(f.s, Kind::kRaw, vecBytes, [&](KxmArchive& ar) { pzRead->Serialize(ar); });
  ASSERT_EQ(pzRead->GetValueMapSizeForKfcInternalUse(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pzRead->GetValueMapEntryForKfcInternalUse(i).GetMeaningCode(),
              pzElement->GetValueMapEntryForKfcInternalUse(i).GetMeaningCode());
    ExpectSameValue(pzElement->GetValueMapEntryForKfcInternalUse(i), pzRead->GetValueMapEntryForKfcInternalUse(i));
  }
}

TEST(KxmPropertyContainerArchive, VersionOneArchivesLoseNewerTypes) {
  const ElementFixture f;
  const auto pzElement = f.New();
  pzElement->SetInteger64Property("big", 1);
  pzElement->SetIntegerProperty("small", 2);
  const KxmLibInfoTable zVersion1 = {{kfc::kKfcLibraryName, 1}, {"ZTEST", 1}};
  const Bytes vecBytes =
      Store(f.s, Kind::kCompactFile, [&](KxmArchive& ar) { pzElement->Serialize(ar); }, zVersion1);
  // No compaction in such archives: 4-byte counts.
  EXPECT_EQ(vecBytes, (Bytes{1, 0, 0, 0, 5, 0, 0, 0, 's', 'm', 'a', 'l', 'l', 2, 0, 0, 0, 2, 0, 0, 0}));
}

TEST(KxmPropertyContainerArchive, EveryCutEndsWithTheArchiveExceptionAndKeepsTheEntries) {
  const ElementFixture f;
  const auto pzElement = f.New();
  pzElement->SetTextProperty("$Name", "pump");
  pzElement->SetIntegerProperty("n", 300);
  pzElement->SetInteger64Property("big", int64_t{1} << 40);
  const double adPoints[3] = {1, 2, 3};
  pzElement->SetFloatingPointArrayProperty("pts", adPoints, 3, kfc::KXM_PROPTYPE_3D_COORD_ARRAY);
  pzElement->SetFloatingPoint3Property("at", adPoints, kfc::KXM_PROPTYPE_3D_COORD);
  for (const Kind eKind : {Kind::kCompactFile, Kind::kRaw}) {
    const Bytes vecBytes = Store(f.s, eKind, [&](KxmArchive& ar) { pzElement->Serialize(ar); });
    for (std::size_t nCut = 0; nCut < vecBytes.size(); ++nCut) {
      SCOPED_TRACE(nCut);
      const auto pzRead = f.New();
      pzRead->SetIntegerProperty("kept", 1);
      const Bytes vecCut(vecBytes.begin(), vecBytes.begin() + static_cast<std::ptrdiff_t>(nCut));
      EXPECT_THROW(Load(f.s, eKind, vecCut, [&](KxmArchive& ar) { pzRead->Serialize(ar); }), KxmArchiveException);
      EXPECT_EQ(f.Keys(*pzRead), std::vector<std::string>{"kept"});
    }
  }
}

TEST(KxmPropertyContainerArchive, HugeEntryCountWithoutEntriesFails) {
  const ElementFixture f;
  const auto pzRead = f.New();
  EXPECT_THROW(Load(f.s, Kind::kCompactFile, {255, 0xFF, 0xFF, 0xFF, 0xFF, 1, 255},
                    [&](KxmArchive& ar) { pzRead->Serialize(ar); }),
               KxmArchiveException);
  EXPECT_EQ(pzRead->GetValueMapSizeForKfcInternalUse(), 0u);
}

TEST(KxmElementArchive, ContentsBytesAliasIndexAndElementId) {
  const ElementFixture f;
  struct Case {
    const char* what;
    int64_t iAlias;
    Bytes alias;
  };
  const Case cases[] = {
      {"alias 200: one byte", 200, {200}},
      {"alias 300: escape and 8 bytes", 300, {255, 0x2C, 1, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto pzElement = f.New();
    pzElement->SetAliasIndex(k.iAlias);
    pzElement->SetElementId(12);
    const Bytes vecBytes = Store(f.s, Kind::kCompactFile, [&](KxmArchive& ar) { pzElement->SerializeContents(ar); });
    EXPECT_EQ(vecBytes, Bytes{0} + k.alias + Bytes{12});
    const auto pzRead = f.New();
    Load(f.s, Kind::kCompactFile, vecBytes, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
    EXPECT_EQ(pzRead->GetAliasIndex(), k.iAlias);
    EXPECT_EQ(pzRead->GetElementId(), 12);
  }
}

TEST(KxmElementArchive, OlderSchemasCarryNoElementIdAndRawArchivesAlwaysDo) {
  const ElementFixture f;
  const auto pzElement = f.New();
  pzElement->SetElementId(-1);
  const Bytes vecRaw = Store(f.s, Kind::kRaw, [&](KxmArchive& ar) { pzElement->SerializeContents(ar); });
  EXPECT_EQ(vecRaw, (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255}));
  const auto pzRaw = f.New();
  pzRaw->SetElementId(5);
  Load(f.s, Kind::kRaw, vecRaw, [&](KxmArchive& ar) { pzRaw->SerializeContents(ar); });
  EXPECT_EQ(pzRaw->GetElementId(), -1);

  // Library version 1: schema 41 for the element class.
  const KxmLibInfoTable zVersion1 = {{kfc::kKfcLibraryName, 1}, {"ZTEST", 1}};
  pzElement->SetElementId(12);
  const Bytes vecOld =
      Store(f.s, Kind::kCompactFile, [&](KxmArchive& ar) { pzElement->SerializeContents(ar); }, zVersion1);
  EXPECT_EQ(vecOld, (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const auto pzOld = f.New();
  Load(f.s, Kind::kCompactFile, vecOld, [&](KxmArchive& ar) { pzOld->SerializeContents(ar); }, zVersion1);
  EXPECT_EQ(pzOld->GetElementId(), -1);
}

TEST(KxmElementArchive, GenericRelationsPresenceByte) {
  const ElementFixture f;
  for (const Kind eKind : {Kind::kCompactFile, Kind::kRaw}) {
    SCOPED_TRACE(eKind == Kind::kRaw ? "raw" : "compact file");
    const auto pzWithout = f.New();
    const Bytes vecNone = Store(f.s, eKind, [&](KxmArchive& ar) { pzWithout->SerializeGenericRelations(ar); });
    EXPECT_EQ(vecNone, Bytes{0});
    const auto pzReadNone = f.New();
    Load(f.s, eKind, vecNone, [&](KxmArchive& ar) { pzReadNone->SerializeGenericRelations(ar); });
    EXPECT_EQ(pzReadNone->GetGenericRUHListIfAny(), nullptr);

    const auto pzEmpty = f.New();
    pzEmpty->GetGenericRUHList();
    const Bytes vecEmpty = Store(f.s, eKind, [&](KxmArchive& ar) { pzEmpty->SerializeGenericRelations(ar); });
    ASSERT_FALSE(vecEmpty.empty());
    EXPECT_EQ(vecEmpty[0], 1);
    const auto pzReadEmpty = f.New();
    Load(f.s, eKind, vecEmpty, [&](KxmArchive& ar) { pzReadEmpty->SerializeGenericRelations(ar); });
    EXPECT_NE(pzReadEmpty->GetGenericRUHListIfAny(), nullptr);
  }
}

TEST(KxmElementArchive, LoadingReconcilesThePersistentId) {
  const ElementFixture f;
  if (kfc::KfxIsPersistIdDisabled()) GTEST_SKIP() << "persistent ids switched off";
  const auto pzPlain = f.New(false);
  const Bytes vecNoId = Store(f.s, Kind::kCompactFile, [&](KxmArchive& ar) { pzPlain->SerializeContents(ar); });

  // A persist-id class without a stored id gets a new one in both places.
  const auto pzFresh = f.New(true);
  Load(f.s, Kind::kCompactFile, vecNoId, [&](KxmArchive& ar) { pzFresh->SerializeContents(ar); });
  std::string strId;
  ASSERT_TRUE(pzFresh->GetPersistIdProperty(&strId));
  EXPECT_FALSE(strId.empty());
  EXPECT_EQ(strId, pzFresh->GetPersistIdText());

  // Its id read into a second element is a duplicate: that one gets another.
  const Bytes vecWithId = Store(f.s, Kind::kCompactFile, [&](KxmArchive& ar) { pzFresh->SerializeContents(ar); });
  const auto pzSecond = f.New(true);
  Load(f.s, Kind::kCompactFile, vecWithId, [&](KxmArchive& ar) { pzSecond->SerializeContents(ar); });
  std::string strSecond;
  ASSERT_TRUE(pzSecond->GetPersistIdProperty(&strSecond));
  EXPECT_NE(strSecond, strId);
  EXPECT_EQ(strSecond, pzSecond->GetPersistIdText());

  // A class without persistent ids keeps the stored text and leaves the header alone.
  const auto pzNoIds = f.New(false);
  Load(f.s, Kind::kCompactFile, vecWithId, [&](KxmArchive& ar) { pzNoIds->SerializeContents(ar); });
  std::string strKept;
  ASSERT_TRUE(pzNoIds->GetPersistIdProperty(&strKept));
  EXPECT_EQ(strKept, strId);
  EXPECT_TRUE(pzNoIds->GetPersistIdText().empty());
}

}  // namespace KxmPropertyArchive_test
