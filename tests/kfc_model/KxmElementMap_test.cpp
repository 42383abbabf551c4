// The element map's insertion rule and the attached-file id list.
#include "kfc_model/KxmElementMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmAttachedFileMap.h"
#include "kfc_model/KxmTestElements.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmElementMap_test {

using kfc::KxmElement;
using kfc::KxmSmartPtr;

TEST(KxmElementMap, OneCopyPerSourceAndTheSamePairAgainChangesNothing) {
  const KxmSmartPtr<KxmElement> pzA(new kxm_test::TestElement());
  const KxmSmartPtr<KxmElement> pzB(new kxm_test::TestElement());
  const KxmSmartPtr<KxmElement> pzC(new kxm_test::TestElement());
  const KxmSmartPtr<KxmElement> pzD(new kxm_test::TestElement());
  kfc::KxmElementMap zMap;
  EXPECT_TRUE(zMap.FindElement(pzA).IsNull());
  zMap.InsertElement(pzA, pzB);
  zMap.InsertElement(pzA, pzB);
  EXPECT_EQ(kxu_test::RaisedCondition([&] { zMap.InsertElement(pzA, pzD); }), "itFound->second == pzValue");
  EXPECT_EQ(zMap.FindElement(pzA), pzB);
  zMap.InsertElement(pzC, pzB);  // two sources, one copy
  EXPECT_EQ(zMap.FindElement(pzC), pzB);
  EXPECT_EQ(zMap.GetSize(), 2u);
  EXPECT_EQ(kxu_test::RaisedCondition([&] { zMap.InsertElement(nullptr, pzB); }), "!pzKey.IsNull()");
  EXPECT_EQ(kxu_test::RaisedCondition([&] { zMap.InsertElement(pzD, nullptr); }), "!pzValue.IsNull()");
}

// A map whose ids the test sets directly; the files themselves do not matter.
class IdMap : public kfc::KxmAttachedFileMap {
 public:
  void Put(const char* acId) { m_zFileMap.emplace(kfc::KxuString(acId, kfc::kKxuEncodingUTF8), nullptr); }
};

TEST(KxmAttachedFileMap, CollectAllAttachedFileIdAppendsTheIdsInOrder) {
  IdMap zMap;
  std::vector<kfc::KxuString> vecIds{kfc::KxuString("kept", kfc::kKxuEncodingUTF8)};
  zMap.CollectAllAttachedFileId(vecIds);
  ASSERT_EQ(vecIds.size(), 1u);
  zMap.Put("b");
  zMap.Put("a");
  zMap.CollectAllAttachedFileId(vecIds);
  ASSERT_EQ(vecIds.size(), 3u);
  EXPECT_EQ(vecIds[0].GetUTF8String(), "kept");
  EXPECT_EQ(vecIds[1].GetUTF8String(), "a");
  EXPECT_EQ(vecIds[2].GetUTF8String(), "b");
}

}  // namespace KxmElementMap_test
