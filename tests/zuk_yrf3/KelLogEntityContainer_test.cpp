// The log entity container: which related element counts as an owner's
// container, record ownership, copies between containers and transforms.
#include <gtest/gtest.h>

#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuString.h"
#include "support/LogEntityWorld.h"

namespace KelLogEntityContainer_test {

using kfc::KxmSmartPtr;
using test::PointRecord;
using zuk::KelLogEntityContainer;

struct LogContainer : ::testing::Test {
  test::LogEntityWorld world;
  KxmSmartPtr<KelLogEntityContainer> NewAttached(const KxmSmartPtr<kfc::KxmElement>& pzOwner) const {
    KxmSmartPtr<KelLogEntityContainer> pzContainer(
        kfc::KfxCreateObject<zuk::KelDefaultLogEntityContainer>(world.Family()));
    pzContainer->AttachTo(pzOwner);
    return pzContainer;
  }
};

TEST_F(LogContainer, OnlyTheFirstRelatedElementCanBeTheContainer) {
  const test::FormPair zOwner = world.NewForm();
  const KxmSmartPtr<kfc::KxmElement> pzOwner(zOwner.pzOccTree);
  EXPECT_TRUE(KelLogEntityContainer::FindInstanceFor(pzOwner).IsNull());

  // Something else related under the container's key first hides a later container.
  const int32_t iCode = world.pzSession->PrepareMeaningCode(0, kfc::KxuString("$LogEntityContainer", kfc::kKxuEncodingUTF8));
  const test::FormPair zOther = world.NewForm();
  pzOwner->GetGenericRUHList()->MakeRelation(KxmSmartPtr<kfc::KxmElement>(zOther.pzCompRep), iCode, false, false,
                                             nullptr, nullptr, false, false);
  NewAttached(pzOwner);
  EXPECT_TRUE(KelLogEntityContainer::FindInstanceFor(pzOwner).IsNull());

  const test::FormPair zPlain = world.NewForm();
  const KxmSmartPtr<kfc::KxmElement> pzPlain(zPlain.pzOccTree);
  KelLogEntityContainer* const pzRaw = NewAttached(pzPlain).GetPointer();
  // The relation keeps the container once the caller's reference is gone.
  EXPECT_EQ(KelLogEntityContainer::FindInstanceFor(pzPlain).GetPointer(), pzRaw);
  EXPECT_FALSE(KelLogEntityContainer::FindInstanceFor(pzPlain)->GetElementOwnerScope().IsNull());
  EXPECT_THROW(KelLogEntityContainer::FindInstanceFor(nullptr), kfc::KxuException);
}

TEST_F(LogContainer, CopyClonesBothListsAndAFailedCloneAddsNothing) {
  const test::FormPair zSource = world.NewForm(), zTarget = world.NewForm();
  const KxmSmartPtr<KelLogEntityContainer> pzSource = NewAttached(KxmSmartPtr<kfc::KxmElement>(zSource.pzOccTree));
  const KxmSmartPtr<KelLogEntityContainer> pzTarget = NewAttached(KxmSmartPtr<kfc::KxmElement>(zTarget.pzOccTree));
  pzSource->AddErrorInfo(std::make_unique<PointRecord>(1));
  pzSource->AddErrorInfo(std::make_unique<PointRecord>(2));
  pzSource->AddCacheErrorInfo(std::make_unique<PointRecord>(3));
  pzTarget->AddErrorInfo(std::make_unique<PointRecord>(9));
  EXPECT_THROW(pzTarget->AddErrorInfo(nullptr), kfc::KxuException);

  kfc::KxmElementMap zMap;
  pzTarget->CopyErrorInfoFrom(pzSource, &zMap);
  const auto vecErrors = test::LogEntityWorld::Records(pzTarget);
  ASSERT_EQ(vecErrors.size(), 3u);
  EXPECT_EQ(vecErrors[0]->m_iTag, 9);
  EXPECT_EQ(vecErrors[1]->m_iTag, 1);
  EXPECT_EQ(vecErrors[2]->m_iTag, 2);
  EXPECT_EQ(vecErrors[2]->m_nCopies, 1);
  EXPECT_EQ(vecErrors[2]->m_pzMapSeen, &zMap);
  const auto vecCache = test::LogEntityWorld::Records(pzTarget, true);
  ASSERT_EQ(vecCache.size(), 1u);
  EXPECT_EQ(vecCache[0]->m_iTag, 3);
  EXPECT_EQ(test::LogEntityWorld::Records(pzSource).size(), 2u) << "the source keeps its records";

  // A copy that fails part-way leaves the target as it was.
  test::LogEntityWorld::Records(pzSource, true)[0]->m_bFailCopy = true;
  EXPECT_THROW(pzTarget->CopyErrorInfoFrom(pzSource, nullptr), kfc::KxuException);
  EXPECT_EQ(test::LogEntityWorld::Records(pzTarget).size(), 3u);
  EXPECT_EQ(test::LogEntityWorld::Records(pzTarget, true).size(), 1u);

  // A container copied into itself doubles once rather than without end.
  test::LogEntityWorld::Records(pzSource, true)[0]->m_bFailCopy = false;
  pzSource->CopyErrorInfoFrom(pzSource, nullptr);
  EXPECT_EQ(test::LogEntityWorld::Records(pzSource).size(), 4u);
}

TEST_F(LogContainer, TransformReachesEveryRecordOnceAndDeletionFreesThem) {
  const test::FormPair zOwner = world.NewForm();
  const KxmSmartPtr<KelLogEntityContainer> pzContainer = NewAttached(KxmSmartPtr<kfc::KxmElement>(zOwner.pzOccTree));
  pzContainer->AddErrorInfo(std::make_unique<PointRecord>(1, 1.0));
  pzContainer->AddCacheErrorInfo(std::make_unique<PointRecord>(2, 2.0));
  const double adMove[16] = {2, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  pzContainer->Transform(1e-9, adMove);
  EXPECT_EQ(test::LogEntityWorld::Records(pzContainer)[0]->m_dX, 12.0);
  EXPECT_EQ(test::LogEntityWorld::Records(pzContainer, true)[0]->m_dX, 14.0);
  EXPECT_EQ(test::LogEntityWorld::Records(pzContainer, true)[0]->m_nTransforms, 1);

  pzContainer->OnClearCacheLogEntities();
  EXPECT_TRUE(test::LogEntityWorld::Records(pzContainer, true).empty());
  EXPECT_EQ(test::LogEntityWorld::Records(pzContainer).size(), 1u);
  pzContainer->DeleteElement();  // the sanitizer build finds a record that is not freed
  EXPECT_TRUE(KelLogEntityContainer::FindInstanceFor(KxmSmartPtr<kfc::KxmElement>(zOwner.pzOccTree)).IsNull());
}

}  // namespace KelLogEntityContainer_test
