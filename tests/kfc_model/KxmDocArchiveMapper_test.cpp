// The document archive mapper: index numbering in both directions, checked
// lookups, meaning-code indices and the references it holds on loaded objects.
#include "kfc_model/KxmDocArchiveMapper.h"

#include <gtest/gtest.h>

#include <functional>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmDocArchiveMapper_test {

using kfc::KxmArchive;
using kfc::KxmArchiveException;
using kfc::KxmDocArchiveMapper;
using kfc::KxmSmartPtr;
using kxm_test::CountedObject;

constexpr uint32_t kRawStoring = KxmArchive::kModeStoring | KxmArchive::kModeRaw;
constexpr uint32_t kRawLoading = KxmArchive::kModeLoading | KxmArchive::kModeRaw;

TEST(KxmDocArchiveMapper, StoringNumbersFromOneAndKnowsOnlyWhatWasEntered) {
  kfc::KxuMemFile zFile(1024);
  KxmDocArchiveMapper zMapper;
  KxmArchive ar(&zFile, kRawStoring, &zMapper, nullptr, 2, {}, 4096, false);
  int aiThings[4] = {};
  EXPECT_EQ(zMapper.OnMapVoidPointer(nullptr, true), 0) << "the first call reserves 0 for null";
  EXPECT_EQ(zMapper.OnMapVoidPointer(&aiThings[0], true), 1);
  EXPECT_EQ(zMapper.OnMapClass(CountedObject::StaticRuntimeClass()), 2);
  EXPECT_EQ(zMapper.OnMapVoidPointer(&aiThings[1], false), 3);
  EXPECT_EQ(zMapper.OnMapVoidPointer(nullptr, true), 3) << "null gives the last index and takes none";
  EXPECT_EQ(zMapper.OnGetVoidPointerIndex(&aiThings[0]), 1);
  EXPECT_EQ(zMapper.OnGetClassIndex(CountedObject::StaticRuntimeClass()), 2);
  EXPECT_EQ(zMapper.OnGetVoidPointerIndex(&aiThings[1]), 0) << "not remembered";
  EXPECT_EQ(zMapper.OnGetVoidPointerIndex(&aiThings[2]), 0);

  EXPECT_EQ(zMapper.OnGetMeaningCodeIndex(0), 0) << "code 0 is pre-mapped to index 0";
  EXPECT_EQ(zMapper.OnMapMeaningCode(42), 1);
  EXPECT_EQ(zMapper.OnGetMeaningCodeIndex(42), 1);
}

TEST(KxmDocArchiveMapper, LoadingLookupsAreCheckedByIndexAndKind) {
  kxm_test::SessionFixture zSession;
  const int nLive = CountedObject::Live();
  kfc::KxuMemFile zFile(1024);
  {
    KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, kRawLoading, &zMapper, nullptr, 2, {}, 4096, false);
    int iThing = 0;
    KxmSmartPtr<CountedObject> pObject(zSession.Make<CountedObject>());
    zMapper.OnMapVoidPointer(nullptr, true);
    zMapper.OnMapClass(CountedObject::StaticRuntimeClass());       // 1
    zMapper.OnMapObject(pObject.GetPointer());                      // 2
    zMapper.OnMapVoidPointer(&iThing, false);                      // 3
    zMapper.OnMapVoidPointer(kfc::KxmUnknownPointer<void>(), true);  // 4
    EXPECT_EQ(pObject.GetHeader()->GetReferenceCount(), 2u) << "the mapper holds one";
    EXPECT_EQ(zMapper.OnGetClass(1), CountedObject::StaticRuntimeClass());
    EXPECT_EQ(zMapper.OnGetObject(2), pObject.GetPointer());
    EXPECT_EQ(zMapper.OnGetVoidPointer(3), &iThing);
    EXPECT_EQ(zMapper.OnGetVoidPointer(2), pObject.GetPointer()) << "an object's address is a void pointer too";
    EXPECT_EQ(zMapper.OnGetObject(4), kfc::KxmUnknownPointer<kfc::KxmObject>()) << "the unknown marker fits anywhere";
    EXPECT_EQ(zMapper.OnGetObject(0), nullptr);
    struct Case {
      const char* what;
      std::function<void()> lookup;
    };
    const Case cases[] = {
        {"object past the end", [&] { zMapper.OnGetObject(5); }},
        {"negative index", [&] { zMapper.OnGetObject(-1); }},
        {"object naming a class", [&] { zMapper.OnGetObject(1); }},
        {"class naming an object", [&] { zMapper.OnGetClass(2); }},
        {"void pointer naming a class", [&] { zMapper.OnGetVoidPointer(1); }},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.what);
      try {
        k.lookup();
        ADD_FAILURE() << "accepted";
      } catch (const KxmArchiveException& e) {
        EXPECT_EQ(e.GetCause(), KxmArchiveException::badIndex);
      }
    }
    EXPECT_EQ(zMapper.OnGetMeaningCode(0), 0);
    EXPECT_EQ(zMapper.OnMapMeaningCode(77), 1);
    EXPECT_EQ(zMapper.OnGetMeaningCode(1), 77);
    EXPECT_EQ(zMapper.OnGetMeaningCode(9), 0) << "past the end: unknown";
  }
  EXPECT_EQ(CountedObject::Live(), nLive) << "the mapper's reference went with the archive";
}

}  // namespace KxmDocArchiveMapper_test
