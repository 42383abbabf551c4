// Alias paths: text operations, ownership between paths, validity and the
// walk down the owners.
#include "kfc_model/KxmAliasPath.h"

#include <gtest/gtest.h>

#include <string>

#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmOwnerTestSupport.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmAliasPath_test {

using kfc::KxmAliasPath;
using kfc::KxmElement;
using kfc::KxmSmartPtr;
using kxm_test::OwnerWorld;
using kxm_test::TestOwner;

TEST(KxmAliasPath, TextOperations) {
  OwnerWorld zWorld;
  const KxmSmartPtr<KxmElement> pzRoot(zWorld.MakeOwner());
  const KxmAliasPath z317(pzRoot, "3/17");
  const KxmAliasPath z17(pzRoot, "17");
  EXPECT_EQ(z317.GetOwnerPath(), KxmAliasPath(pzRoot, "3"));
  EXPECT_FALSE(z17.GetOwnerPath().IsValid());
  EXPECT_EQ(z317.GetLastValue(), 17);
  EXPECT_EQ(z17.GetLastValue(), 0);
  EXPECT_EQ(KxmAliasPath(pzRoot, "3").Concatenate(17), z317);
  // Ids keep 64 bits in both directions.
  EXPECT_EQ(KxmAliasPath(pzRoot, "3").Concatenate(int64_t{1} << 40).GetLastValue(), int64_t{1} << 40);
  EXPECT_EQ(KxmAliasPath::ParseId("12x"), 12);
  EXPECT_EQ(KxmAliasPath::ParseId("x"), 0);
  EXPECT_EQ(KxmAliasPath::ParseId("99999999999999999999"), 0);

  std::string strFirst = "-";
  std::string strRest = "-";
  KxmAliasPath::SeparatePath("3/17/5", &strFirst, &strRest);
  EXPECT_EQ(strFirst, "3");
  EXPECT_EQ(strRest, "17/5");
  KxmAliasPath::SeparatePath("17", &strFirst, &strRest);
  EXPECT_EQ(strFirst, "17");
  EXPECT_EQ(strRest, "");
}

TEST(KxmAliasPath, OwnershipNeedsTheSameRootAndASeparatorAfterThePrefix) {
  OwnerWorld zWorld;
  const KxmSmartPtr<KxmElement> pzRoot(zWorld.MakeOwner());
  const KxmSmartPtr<KxmElement> pzOtherRoot(zWorld.MakeOwner());
  const KxmAliasPath z3(pzRoot, "3");
  struct Case {
    const char* what;
    KxmAliasPath zOther;
    bool bOwned;
  };
  const Case cases[] = {
      {"child", KxmAliasPath(pzRoot, "3/17"), true},
      {"grandchild", KxmAliasPath(pzRoot, "3/17/5"), true},
      {"itself", KxmAliasPath(pzRoot, "3"), false},
      {"longer number", KxmAliasPath(pzRoot, "31/7"), false},
      {"other root", KxmAliasPath(pzOtherRoot, "3/17"), false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(z3.IsOwnerOf(k.zOther), k.bOwned);
  }
  EXPECT_FALSE(KxmAliasPath(pzRoot, "3") == KxmAliasPath(pzOtherRoot, "3"));
}

TEST(KxmAliasPath, InvalidWithoutRootTextOrWithADeletedRoot) {
  OwnerWorld zWorld;
  const KxmSmartPtr<TestOwner> pzTop = zWorld.MakeOwner();
  const KxmSmartPtr<TestOwner> pzSub = zWorld.MakeOwner(pzTop.GetPointer());
  EXPECT_FALSE(KxmAliasPath().IsValid());
  EXPECT_FALSE(KxmAliasPath(pzSub, "").IsValid());
  EXPECT_TRUE(KxmAliasPath(pzSub, "1").IsValid());
  pzSub->m_pzUpScope = nullptr;  // numbered, but no longer in a scope
  EXPECT_FALSE(KxmAliasPath(pzSub, "1").IsValid());
  EXPECT_EQ(kxu_test::RaisedCondition([] { KxmAliasPath().FindAlias(nullptr); }), "IsValid()");
  EXPECT_EQ(kxu_test::RaisedCondition([&] { KxmAliasPath(pzTop, "1").ToString(); }),
            "GetRootElement().DynamicCast( pzComponent )");
}

TEST(KxmAliasPath, FindAliasTellsAMissingAliasOfAnUnloadedOwnerFromALoadedOne) {
  OwnerWorld zWorld;
  const KxmSmartPtr<TestOwner> pzTop = zWorld.MakeOwner();
  const KxmSmartPtr<TestOwner> pzSub = zWorld.MakeOwner(pzTop.GetPointer());
  const KxmSmartPtr<kfc::KxmElementAlias> pzSubAlias = pzTop->m_pzScope->CreateElementAlias(pzSub);
  const KxmSmartPtr<kxm_test::PlacedChild> pzLeaf = zWorld.MakeChild(pzTop.GetPointer());
  pzTop->m_pzScope->CreateElementAlias(pzLeaf);

  bool bLoaded = false;
  EXPECT_TRUE(KxmAliasPath(pzTop, "1/17").FindAlias(&bLoaded).IsNull());
  EXPECT_TRUE(bLoaded);
  pzSub->m_bAliasLoaded = false;
  EXPECT_TRUE(KxmAliasPath(pzTop, "1/17").FindAlias(&bLoaded).IsNull());
  EXPECT_FALSE(bLoaded);
  // A path through an alias that designates no owner is damage.
  EXPECT_EQ(kxu_test::RaisedCondition([&] { KxmAliasPath(pzTop, "2/1").FindAlias(nullptr); }),
            "!pzSubOwner.IsNull()");
}

}  // namespace KxmAliasPath_test
