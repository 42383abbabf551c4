// The model's event listener and the container preparation it relies on:
// element-owner copies and transforms carry the log entity containers along,
// and reader events register model attributes and record what a read creates.
#include <gtest/gtest.h>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmZukElementOwnerEvent.h"
#include "support/LogEntityWorld.h"
#include "zuk_access/AxIndexMap.h"
#include "zuk_access/KevEventListener.h"
#include "zuk_access/ax_HandleLogEntityContainer.h"

namespace KevEventListener_test {

using kfc::KxmSmartPtr;
using test::PointRecord;
using zuk::KelCompRepLogEntityContainer;
using zuk::KelLogEntityContainer;

struct EventListener : ::testing::Test {
  test::LogEntityWorld world;
  zuk::KevEventListener listener;
  kfc::KxmZukElementOwnerEventDispatcher owners;
  EventListener() { owners.AddListener(&listener); }

  static KxmSmartPtr<kfc::KxmElementOwner> Owner(const KxmSmartPtr<kfc::KxmOccTree>& p) { return p; }
  static KxmSmartPtr<kfc::KxmElementOwner> Owner(const KxmSmartPtr<kfc::KxmCompRep>& p) { return p; }
  static KxmSmartPtr<KelLogEntityContainer> Find(const KxmSmartPtr<kfc::KxmElementOwner>& p) {
    return KelLogEntityContainer::FindInstanceFor(KxmSmartPtr<kfc::KxmElement>(p));
  }
  void Copy(const KxmSmartPtr<kfc::KxmElementOwner>& pzTarget, const KxmSmartPtr<kfc::KxmElementOwner>& pzSource) {
    kfc::KxmZukElementOwnerEvent zEvent;
    zEvent.m_iKind = kfc::KxmZukElementOwnerEvent::kCopyAllAttribute;
    zEvent.m_pzOwner = pzTarget;
    zEvent.m_pzSource = pzSource;
    owners.Notify(&zEvent);
  }
};

TEST_F(EventListener, PrepareGivesOneContainerOfTheOwnersKind) {
  const test::FormPair zForm = world.NewForm();
  KxmSmartPtr<KelCompRepLogEntityContainer> pzFound;
  EXPECT_EQ(ax_FindCompRepLogEntityContainer(zForm.pzCompRep, &pzFound), 0);
  EXPECT_TRUE(pzFound.IsNull());
  KxmSmartPtr<KelCompRepLogEntityContainer> pzFirst, pzSecond;
  ASSERT_EQ(ax_PrepareCompRepLogEntityContainer(zForm.pzCompRep, &pzFirst), 0);
  ASSERT_EQ(ax_PrepareCompRepLogEntityContainer(zForm.pzCompRep, &pzSecond), 0);
  EXPECT_FALSE(pzFirst.IsNull());
  EXPECT_EQ(pzFirst, pzSecond);

  KxmSmartPtr<KelLogEntityContainer> pzTreeContainer;
  ASSERT_EQ(ax_PrepareElementOwnerLogEntityContainer(Owner(zForm.pzOccTree), &pzTreeContainer), 0);
  EXPECT_TRUE(pzTreeContainer->IsKindOf(zuk::KelDefaultLogEntityContainer::StaticRuntimeClass()));
  KxmSmartPtr<KelLogEntityContainer> pzRepContainer;
  ASSERT_EQ(ax_PrepareElementOwnerLogEntityContainer(Owner(zForm.pzCompRep), &pzRepContainer), 0);
  EXPECT_EQ(pzRepContainer, pzFirst);
  EXPECT_EQ(ax_PrepareElementOwnerLogEntityContainer(Owner(zForm.pzOccTree), nullptr), 0);

  // A representation that carries a container of the wrong kind, and bad arguments.
  const test::FormPair zOther = world.NewForm();
  ASSERT_EQ(ax_PrepareElementOwnerLogEntityContainer(Owner(zOther.pzOccTree), &pzTreeContainer), 0);
  pzTreeContainer->AttachTo(KxmSmartPtr<kfc::KxmElement>(zOther.pzCompRep));
  pzFound = nullptr;
  EXPECT_EQ(ax_FindCompRepLogEntityContainer(zOther.pzCompRep, &pzFound), 99);
  EXPECT_TRUE(pzFound.IsNull());
  EXPECT_EQ(ax_FindCompRepLogEntityContainer(zForm.pzCompRep, nullptr), 99);
  EXPECT_EQ(ax_PrepareCompRepLogEntityContainer(nullptr, &pzFirst), 99);
  EXPECT_EQ(ax_PrepareElementOwnerLogEntityContainer(nullptr, nullptr), 99);
}

TEST_F(EventListener, CopyCarriesTheSourceContainerOnly) {
  const test::FormPair zBare = world.NewForm(), zTarget = world.NewForm(), zSource = world.NewForm();
  Copy(Owner(zTarget.pzOccTree), Owner(zBare.pzOccTree));
  EXPECT_TRUE(Find(Owner(zTarget.pzOccTree)).IsNull()) << "no container is made for nothing to copy";

  KxmSmartPtr<KelLogEntityContainer> pzSourceContainer;
  ASSERT_EQ(ax_PrepareElementOwnerLogEntityContainer(Owner(zSource.pzOccTree), &pzSourceContainer), 0);
  pzSourceContainer->AddErrorInfo(std::make_unique<PointRecord>(5));
  Copy(Owner(zTarget.pzOccTree), Owner(zSource.pzOccTree));
  Copy(Owner(zTarget.pzCompRep), Owner(zSource.pzOccTree));
  const KxmSmartPtr<KelLogEntityContainer> pzTree = Find(Owner(zTarget.pzOccTree));
  const KxmSmartPtr<KelLogEntityContainer> pzRep = Find(Owner(zTarget.pzCompRep));
  ASSERT_FALSE(pzTree.IsNull());
  ASSERT_FALSE(pzRep.IsNull());
  EXPECT_TRUE(pzTree->IsKindOf(zuk::KelDefaultLogEntityContainer::StaticRuntimeClass()));
  EXPECT_TRUE(pzRep->IsKindOf(KelCompRepLogEntityContainer::StaticRuntimeClass()));
  ASSERT_EQ(test::LogEntityWorld::Records(pzTree).size(), 1u);
  EXPECT_EQ(test::LogEntityWorld::Records(pzTree)[0]->m_nCopies, 1);

  // A failing copy reaches the code that raised the event.
  test::LogEntityWorld::Records(pzSourceContainer)[0]->m_bFailCopy = true;
  EXPECT_THROW(Copy(Owner(zTarget.pzOccTree), Owner(zSource.pzOccTree)), kfc::KxuException);
  EXPECT_EQ(test::LogEntityWorld::Records(pzTree).size(), 1u);
}

TEST_F(EventListener, TransformAndUnknownKinds) {
  const test::FormPair zForm = world.NewForm();
  KxmSmartPtr<KelLogEntityContainer> pzContainer;
  ASSERT_EQ(ax_PrepareElementOwnerLogEntityContainer(Owner(zForm.pzOccTree), &pzContainer), 0);
  pzContainer->AddCacheErrorInfo(std::make_unique<PointRecord>(1, 1.0));
  kfc::KxmZukElementOwnerEvent zEvent;
  zEvent.m_iKind = kfc::KxmZukElementOwnerEvent::kTransformAllAttribute;
  zEvent.m_pzOwner = Owner(zForm.pzOccTree);
  const double adMove[16] = {1, 0, 0, 4, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  std::copy(adMove, adMove + 16, zEvent.m_adTransform);
  owners.Notify(&zEvent);
  EXPECT_EQ(test::LogEntityWorld::Records(pzContainer, true)[0]->m_dX, 5.0);
  zEvent.m_iKind = 2;
  owners.Notify(&zEvent);
  EXPECT_EQ(test::LogEntityWorld::Records(pzContainer, true)[0]->m_nTransforms, 1);
  zEvent.m_iKind = kfc::KxmZukElementOwnerEvent::kTransformAllAttribute;
  zEvent.m_pzOwner = Owner(world.NewForm().pzOccTree);
  owners.Notify(&zEvent);  // an owner without container: nothing to do
}

struct ReaderEvents : ::testing::Test {
  test::LogEntityWorld world;
  zuk::KevEventListener listener;
  static int s_nCalls;
  static void CountComponent(kfc::KxmObject*) { ++s_nCalls; }

  KxmSmartPtr<kfc::KxmElement> NewAttribute() const {
    return KxmSmartPtr<kfc::KxmElement>(kfc::KfxCreateObject<kfc::KxmAttribute>(world.Family()));
  }
  void Created(const KxmSmartPtr<kfc::KxmComponent>& pzComponent, const KxmSmartPtr<kfc::KxmElement>& pzAttribute) {
    zuk::KelYrf3XmlReaderEvent zEvent;
    zEvent.m_iKind = zuk::KelYrf3XmlReaderEvent::kCreateComponentAttribute;
    zEvent.m_pzComponent = pzComponent;
    zEvent.m_pzAttribute = pzAttribute;
    listener.KelYrf3XmlReaderEventListener::OnEvent(&zEvent);
  }
  bool IsUnindexed(const KxmSmartPtr<kfc::KxmElement>& pzAttribute) const {
    _AX_INDEX_TABLE* pzTable = nullptr;
    EXPECT_EQ(ax_GetModelElementIndexTable(world.pzModel, AX_ATTRIBUTE_TYPE, &pzTable), 0);
    return pzTable->pzUnindexedSet->count(pzAttribute.GetHeader()) == 1;
  }
};
int ReaderEvents::s_nCalls = 0;

TEST_F(ReaderEvents, ModelAttributesAreRegisteredWithoutIdAndRecorded) {
  const KxmSmartPtr<kfc::KxmComponent> pzModelComponent = world.pzSession->GetModel()->GetModelComponentForZukInternalUse();
  const KxmSmartPtr<kfc::KxmComponent> pzAssembly = world.pzSession->GetModel()->CreateComponent(2);

  const KxmSmartPtr<kfc::KxmElement> pzKept = NewAttribute();
  pzKept.GetHeader()->SetElementId(7);
  zuk::KevEventListener::ElementVector vecRead;
  listener.SetCreatedAttributeVector(&vecRead);
  Created(pzAssembly, pzKept);
  EXPECT_EQ(pzKept.GetHeader()->GetElementId(), 7);
  EXPECT_FALSE(IsUnindexed(pzKept));
  EXPECT_TRUE(vecRead.empty());

  const KxmSmartPtr<kfc::KxmElement> pzModelAttr = NewAttribute();
  pzModelAttr.GetHeader()->SetElementId(3);
  Created(pzModelComponent, pzModelAttr);
  EXPECT_EQ(pzModelAttr.GetHeader()->GetElementId(), -1);
  EXPECT_TRUE(IsUnindexed(pzModelAttr));
  ASSERT_EQ(vecRead.size(), 1u);
  EXPECT_EQ(vecRead[0], pzModelAttr);

  listener.SetCreatedAttributeVector(nullptr);
  const KxmSmartPtr<kfc::KxmElement> pzUnrecorded = NewAttribute();
  Created(pzModelComponent, pzUnrecorded);
  EXPECT_TRUE(IsUnindexed(pzUnrecorded)) << "registered even when no read records";
  EXPECT_EQ(vecRead.size(), 1u);

  _AX_INDEX_TABLE* pzTable = nullptr;
  ASSERT_EQ(ax_GetModelElementIndexTable(world.pzModel, AX_ATTRIBUTE_TYPE, &pzTable), 0);
  pzTable->pzUnindexedSet->clear();  // the table holds no references
}

TEST_F(ReaderEvents, ComponentsGoToTheCallbackAndTheVector) {
  const KxmSmartPtr<kfc::KxmComponent> pzComponent = world.pzSession->GetModel()->CreateComponent(1);
  zuk::KelYrf3XmlReaderEvent zEvent;
  zEvent.m_iKind = zuk::KelYrf3XmlReaderEvent::kCreateComponent;
  zEvent.m_pzComponent = pzComponent;
  s_nCalls = 0;
  listener.KelYrf3XmlReaderEventListener::OnEvent(&zEvent);  // neither set: nothing
  listener.GetReaderOption().pfnComponentCallBack = &CountComponent;
  zuk::KevEventListener::ComponentVector vecRead;
  listener.SetCreatedComponentVector(&vecRead);
  listener.KelYrf3XmlReaderEventListener::OnEvent(&zEvent);
  EXPECT_EQ(s_nCalls, 1);
  ASSERT_EQ(vecRead.size(), 1u);
  EXPECT_EQ(vecRead[0], pzComponent);
  zEvent.m_iKind = 7;
  listener.KelYrf3XmlReaderEventListener::OnEvent(&zEvent);
  EXPECT_EQ(s_nCalls, 1);
}

}  // namespace KevEventListener_test
