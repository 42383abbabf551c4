// Runtime classes: one registration per class in the process-wide list, class
// identity, creation by name, replacements, and class tags in archives.
#include "kfc_model/KxmRuntimeClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmRuntimeClass_test {

using kfc::KxmArchive;
using kfc::KxmObject;
using kfc::KxmObjectBase;
using kfc::KxmRuntimeClass;
using kfc::KxmSmartPtr;
using kxm_test::CountedObject;
using kxm_test::PersistentObject;
using kxu_test::RaisedCondition;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kRawStoring = KxmArchive::kModeStoring | KxmArchive::kModeRaw;
constexpr uint32_t kRawLoading = KxmArchive::kModeLoading | KxmArchive::kModeRaw;

// The bytes an archive of the given mode writes.
Bytes Stored(const std::function<void(KxmArchive&)>& write, uint32_t nMode = kRawStoring,
             const kfc::KxmLibInfoTable& zTable = {}) {
  kfc::KxuMemFile zFile(1024);
  {
    KxmArchive ar(&zFile, nMode, nullptr, nullptr, 2, zTable, 4096, false);
    write(ar);
  }
  Bytes vecBytes(static_cast<std::size_t>(zFile.OnGetLength()));
  zFile.OnSeek(0, 0);
  zFile.OnRead(vecBytes.data(), vecBytes.size());
  return vecBytes;
}

// A memory file holding the bytes, for a loading archive.
class Source {
 public:
  explicit Source(const Bytes& vecBytes) : m_zFile(1024) {
    if (!vecBytes.empty()) m_zFile.OnWrite(vecBytes.data(), vecBytes.size());
    m_zFile.OnSeek(0, 0);
  }
  kfc::KxuMemFile m_zFile;
};

// A class tag written by hand: 16-bit schema, 16-bit length, the name bytes.
Bytes Tag(uint16_t nSchema, uint16_t nLength, const std::string& strName) {
  Bytes vecBytes(4 + strName.size());
  vecBytes[0] = static_cast<uint8_t>(nSchema);
  vecBytes[1] = static_cast<uint8_t>(nSchema >> 8);
  vecBytes[2] = static_cast<uint8_t>(nLength);
  vecBytes[3] = static_cast<uint8_t>(nLength >> 8);
  std::copy(strName.begin(), strName.end(), vecBytes.begin() + 4);
  return vecBytes;
}

// Clears the replacements a test sets on the shared records, whatever happens.
struct ReplacementGuard {
  ~ReplacementGuard() {
    KxmObject::StaticRuntimeClass()->DetachReplacementClass();
    CountedObject::StaticRuntimeClass()->DetachReplacementClass();
  }
};

TEST(KxmRuntimeClass, EveryClassIsListedOnceTheLastRegisteredFirst) {
  std::vector<const KxmRuntimeClass*> vecList;
  for (kfc::KxmRuntimeClassListIterator it(KxmRuntimeClass::GetRuntimeClassList()); !it.IsEnd(); ++it)
    vecList.push_back(&*it);
  EXPECT_EQ(KxmRuntimeClass::GetRuntimeClassList().GetCount(), vecList.size());
  auto position = [&](const KxmRuntimeClass* pzClass) {
    return std::count(vecList.begin(), vecList.end(), pzClass) == 1
               ? std::find(vecList.begin(), vecList.end(), pzClass) - vecList.begin()
               : -1;
  };
  const KxmRuntimeClass* const apzClasses[] = {KxmObjectBase::StaticRuntimeClass(), KxmObject::StaticRuntimeClass(),
                                              CountedObject::StaticRuntimeClass(),
                                              PersistentObject::StaticRuntimeClass()};
  for (const KxmRuntimeClass* pzClass : apzClasses) {
    SCOPED_TRACE(pzClass->GetClassName());
    EXPECT_GE(position(pzClass), 0) << "listed exactly once";
  }
  EXPECT_LT(position(KxmObject::StaticRuntimeClass()), position(KxmObjectBase::StaticRuntimeClass()));
  EXPECT_LT(position(PersistentObject::StaticRuntimeClass()), position(CountedObject::StaticRuntimeClass()));

  std::set<uint32_t> setIds;
  for (const KxmRuntimeClass* pzClass : vecList) {
    EXPECT_GE(pzClass->GetClassId(), 1u);
    EXPECT_LE(pzClass->GetClassId(), KxmRuntimeClass::GetLastClassId());
    setIds.insert(pzClass->GetClassId());
  }
  EXPECT_EQ(setIds.size(), vecList.size()) << "class ids are unique";
}

TEST(KxmRuntimeClass, TheLibrarysRootClassesCarryTheirRegistrationValues) {
  const KxmRuntimeClass* const pzBase = KxmObjectBase::StaticRuntimeClass();
  const KxmRuntimeClass* const pzObject = KxmObject::StaticRuntimeClass();
  EXPECT_STREQ(pzBase->GetClassName(), "KxmObjectBase");
  EXPECT_EQ(pzBase->GetSchema(), 0xFFFFu);
  EXPECT_EQ(pzBase->GetBaseClass(), nullptr);
  EXPECT_STREQ(pzObject->GetClassName(), "KxmObject");
  EXPECT_EQ(pzObject->GetSchema(), 0x8000003Cu);
  EXPECT_EQ(pzObject->GetBaseClass(), pzBase);
  EXPECT_EQ(pzObject->GetObjectSize(), static_cast<int32_t>(sizeof(KxmObject)));
  for (const KxmRuntimeClass* pzClass : {pzBase, pzObject}) {
    EXPECT_EQ(pzClass->GetLibraryName(), "KFC");
    EXPECT_EQ(pzClass->GetLibraryVersion(), 2);
    EXPECT_EQ(pzClass->GetRootConcreteClass(), pzClass);
  }
}

TEST(KxmRuntimeClass, IsDerivedFromWalksUpTheBaseClasses) {
  struct Case {
    const char* what;
    const KxmRuntimeClass* pzClass;
    const KxmRuntimeClass* pzTarget;
    bool bExpected;
  };
  const Case cases[] = {
      {"itself", KxmObject::StaticRuntimeClass(), KxmObject::StaticRuntimeClass(), true},
      {"base from derived", KxmObjectBase::StaticRuntimeClass(), KxmObject::StaticRuntimeClass(), false},
      {"two levels up", PersistentObject::StaticRuntimeClass(), KxmObject::StaticRuntimeClass(), true},
      {"to the root", PersistentObject::StaticRuntimeClass(), KxmObjectBase::StaticRuntimeClass(), true},
      {"null target", KxmObject::StaticRuntimeClass(), nullptr, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.pzClass->IsDerivedFrom(k.pzTarget), k.bExpected);
  }
}

KxmObjectBase* ThrowingFactory() { throw std::bad_alloc(); }
KxmRuntimeClass* NoClass() { return nullptr; }

TEST(KxmRuntimeClass, CreateObjectNeedsAFactoryAndSwallowsItsFailure) {
  EXPECT_EQ(KxmObjectBase::StaticRuntimeClass()->CreateObject(), nullptr);

  const int nLive = CountedObject::Live();
  KxmObjectBase* const pCreated = CountedObject::StaticRuntimeClass()->CreateObject();
  ASSERT_NE(pCreated, nullptr);
  EXPECT_EQ(pCreated->GetRuntimeClass(), CountedObject::StaticRuntimeClass());
  KxmSmartPtr<CountedObject> p(static_cast<CountedObject*>(pCreated));
  EXPECT_EQ(CountedObject::Live(), nLive + 1);
  p.Release();

  const KxmRuntimeClass zFailing("Failing", 8, kfc::kKfcCurrentSchema, "KFC", 2, &kfc::KfxGetSchemaFromLibInfoTable,
                                 &ThrowingFactory, &KxmObject::StaticRuntimeClass, nullptr);
  EXPECT_EQ(zFailing.CreateObject(), nullptr);
  EXPECT_EQ(RaisedCondition([&] { zFailing.GetRootConcreteClass(); }), "m_pfnGetRootConcreteClass != NULL");
  const KxmRuntimeClass zEmptyRoot("EmptyRoot", 8, kfc::kKfcCurrentSchema, "KFC", 2,
                                   &kfc::KfxGetSchemaFromLibInfoTable, nullptr, nullptr, &NoClass);
  EXPECT_EQ(RaisedCondition([&] { zEmptyRoot.GetRootConcreteClass(); }), "pzRuntimeClass != NULL");
  EXPECT_GT(zEmptyRoot.GetClassId(), zFailing.GetClassId()) << "ids follow construction";
  const uint32_t nLast = KxmRuntimeClass::GetLastClassId();
  EXPECT_EQ(KxmRuntimeClass::MakeNewClassId(), nLast + 1);
  EXPECT_EQ(KxmRuntimeClass::GetLastClassId(), nLast + 1);
}

TEST(KxmRuntimeClass, ReplacementsChainAndRenameTheSerialisedSubclasses) {
  const ReplacementGuard zGuard;
  KxmRuntimeClass* const pzObject = KxmObject::StaticRuntimeClass();
  KxmRuntimeClass* const pzCounted = CountedObject::StaticRuntimeClass();
  EXPECT_EQ(pzObject->GetFinalReplacement(), pzObject);
  EXPECT_STREQ(pzCounted->GetSerializeClassName(), "kxm_test::CountedObject");

  pzObject->SetReplacementClass(pzCounted);
  pzCounted->SetReplacementClass(PersistentObject::StaticRuntimeClass());
  EXPECT_EQ(pzObject->GetFinalReplacement(), PersistentObject::StaticRuntimeClass());
  EXPECT_STREQ(pzCounted->GetSerializeClassName(), "KxmObject") << "its base was replaced";
  EXPECT_STREQ(PersistentObject::StaticRuntimeClass()->GetSerializeClassName(), "KxmObject");

  Source zSource(Tag(0, 9, "KxmObject"));
  KxmArchive ar(&zSource.m_zFile, kRawLoading, nullptr, nullptr, 2, {}, 4096, false);
  uint32_t nSchema = 1;
  EXPECT_EQ(KxmRuntimeClass::Load(ar, nSchema), PersistentObject::StaticRuntimeClass());

  EXPECT_EQ(pzCounted->DetachReplacementClass(), PersistentObject::StaticRuntimeClass());
  EXPECT_EQ(pzCounted->DetachReplacementClass(), nullptr);
}

TEST(KxmRuntimeClass, StoreWritesTheSchemaForTheArchive) {
  struct Case {
    const char* what;
    uint32_t nMode;
    kfc::KxmLibInfoTable zTable;
    uint16_t nSchema;
  };
  const Case cases[] = {
      {"raw archive", kRawStoring, {{"KFC", 2}}, 0},
      {"library version 1", KxmArchive::kModeStoring, {{"KFC", 1}}, 41},
      {"library version 0", KxmArchive::kModeStoring, {{"KFC", 0}, {"ZUK", 1}}, 41},
      {"library version 2", KxmArchive::kModeStoring, {{"KFC", 2}}, 60},
      {"library version 3", KxmArchive::kModeStoring, {{"KFC", 3}}, 60},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Bytes vecBytes = Stored([](KxmArchive& ar) { KxmObject::StaticRuntimeClass()->Store(ar); }, k.nMode, k.zTable);
    EXPECT_EQ(vecBytes, Tag(k.nSchema, 9, "KxmObject"));
  }
  EXPECT_EQ(RaisedCondition([] {
              Stored([](KxmArchive& ar) { KxmObject::StaticRuntimeClass()->Store(ar); }, KxmArchive::kModeStoring,
                     {{"ZUK", 1}});
            }),
            "cit != zLibInfoTable.end()");
}

TEST(KxmRuntimeClass, LoadFindsTheClassOrGivesNullForABadTag) {
  {
    Source zSource(Stored([](KxmArchive& ar) { CountedObject::StaticRuntimeClass()->Store(ar); }));
    KxmArchive ar(&zSource.m_zFile, kRawLoading, nullptr, nullptr, 2, {}, 4096, false);
    uint32_t nSchema = 7;
    EXPECT_EQ(KxmRuntimeClass::Load(ar, nSchema), CountedObject::StaticRuntimeClass());
    EXPECT_EQ(nSchema, 0u);
  }
  struct Case {
    const char* what;
    Bytes vecBytes;
    uint8_t nNextByte;  // what follows the tag must still be there (0: nothing checked)
  };
  Bytes vecLong = Tag(60, 256, std::string(256, 'K'));
  const Case cases[] = {
      {"name of 256 bytes is not read", vecLong, 'K'},
      {"unknown class", Tag(60, 8, "KxmNoSuch"), 0},
      {"name cut short", Tag(60, 20, "KxmObject"), 0},
      {"a prefix of a name", Tag(60, 3, "Kxm"), 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Source zSource(k.vecBytes);
    KxmArchive ar(&zSource.m_zFile, kRawLoading, nullptr, nullptr, 2, {}, 4096, false);
    uint32_t nSchema = 0;
    EXPECT_EQ(KxmRuntimeClass::Load(ar, nSchema), nullptr);
    EXPECT_EQ(nSchema, 60u);
    if (k.nNextByte != 0) {
      EXPECT_EQ(ar.ReadByte(), k.nNextByte);
    }
  }
  Source zEmpty(Bytes{0x3C});
  KxmArchive ar(&zEmpty.m_zFile, kRawLoading, nullptr, nullptr, 2, {}, 4096, false);
  uint32_t nSchema = 0;
  EXPECT_THROW(KxmRuntimeClass::Load(ar, nSchema), kfc::KxmArchiveException) << "a tag cut inside its schema";
}

// An archive that hands out a given object for every reference it reads.
class HandingArchive : public KxmArchive {
 public:
  HandingArchive(kfc::KxuFile* pzFile, KxmObject* pObject)
      : KxmArchive(pzFile, kRawLoading, nullptr, nullptr, 2, {}, 4096, false), m_pObject(pObject) {}
  void ReadXmObject(KxmSmartPtr<KxmObject>& rpObject, const KxmRuntimeClass* pzRequiredClass) override {
    m_pzRequired = pzRequiredClass;
    rpObject = m_pObject;
  }
  KxmSmartPtr<KxmObject> m_pObject;
  const KxmRuntimeClass* m_pzRequired = nullptr;
};

TEST(KxmRuntimeClass, ReadingASmartReferenceChecksTheClass) {
  kfc::KxuMemFile zFile(1024);
  const int nLive = CountedObject::Live();
  {
    HandingArchive ar(&zFile, new CountedObject());
    KxmSmartPtr<CountedObject> pCounted;
    ar >> pCounted;
    EXPECT_EQ(pCounted.GetPointer(), ar.m_pObject.GetPointer());
    EXPECT_EQ(ar.m_pzRequired, KxmObject::StaticRuntimeClass());

    KxmSmartPtr<PersistentObject> pWrong(new PersistentObject());
    EXPECT_EQ(RaisedCondition([&] { ar >> pWrong; }), "!rpObject.IsNull() || pObject.IsNull()");
    EXPECT_TRUE(pWrong.IsNull()) << "the old reference is gone and nothing new was taken";

    ar.m_pObject.Release();
    ar >> pCounted;
    EXPECT_TRUE(pCounted.IsNull());
  }
  EXPECT_EQ(CountedObject::Live(), nLive);
}

}  // namespace KxmRuntimeClass_test
