// The log entity containers of kernel owner records, and the walk that
// collects every container of a model in its fixed order.
#include <gtest/gtest.h>

#include <vector>

#include "kfc_assembly/KxmAssembly.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmAttribute.h"
#include "support/LogEntityWorld.h"
#include "zuk_access/ax_HandleLogEntityContainer.h"

namespace ax_HandleLogEntityContainer_test {

using kfc::KxmSmartPtr;
using zuk::KelLogEntityContainer;
using ContainerVector = std::vector<KxmSmartPtr<KelLogEntityContainer>>;

struct LogEntityContainers : ::testing::Test {
  test::LogEntityWorld world;
  static KxmSmartPtr<KelLogEntityContainer> Prepare(const void* pOwner) {
    KxmSmartPtr<KelLogEntityContainer> pzContainer;
    EXPECT_EQ(ax_PrepareLogEntityContainerInOwner(pOwner, &pzContainer), 0);
    return pzContainer;
  }
  static KxmSmartPtr<kfc::KxmComponent> ComponentOf(_AX_BODY* pzBody) {
    return pzBody->pzYrf3Link->pzKxmBody->GetPairCompRep()->GetOwnerComponent();
  }
};

TEST_F(LogEntityContainers, KernelOwnersGetTheirOwnersContainer) {
  _AX_BODY* const pzBody = world.NewBody();
  KxmSmartPtr<KelLogEntityContainer> pzFound = Prepare(world.pzModel);  // something to overwrite
  ASSERT_EQ(ax_FindLogEntityContainerInOwner(pzBody, &pzFound), 0);
  EXPECT_TRUE(pzFound.IsNull()) << "nothing is made by a find";

  const KxmSmartPtr<KelLogEntityContainer> pzBodyContainer = Prepare(pzBody);
  ASSERT_FALSE(pzBodyContainer.IsNull());
  EXPECT_TRUE(pzBodyContainer->IsKindOf(zuk::KelCompRepLogEntityContainer::StaticRuntimeClass()))
      << "a body's owner is its representation";
  EXPECT_EQ(Prepare(pzBody), pzBodyContainer) << "one container per owner";
  ASSERT_EQ(ax_FindLogEntityContainerInOwner(pzBody, &pzFound), 0);
  EXPECT_EQ(pzFound, pzBodyContainer);

  const KxmSmartPtr<KelLogEntityContainer> pzAssemblyContainer = Prepare(world.NewAssembly());
  EXPECT_TRUE(pzAssemblyContainer->IsKindOf(zuk::KelDefaultLogEntityContainer::StaticRuntimeClass()))
      << "an assembly's owner is its occurrence tree";

  EXPECT_EQ(ax_FindLogEntityContainerInOwner(pzBody, nullptr), 0);
  EXPECT_EQ(ax_PrepareLogEntityContainerInOwner(pzBody, nullptr), 0);
  const KxmSmartPtr<kfc::KxmAttribute> pzAttr = kfc::KfxCreateObject<kfc::KxmAttribute>(world.Family());
  EXPECT_EQ(ax_PrepareLogEntityContainerInOwner(pzAttr.GetHeader(), &pzFound), 99) << "no attribute owner";
  EXPECT_EQ(pzFound, pzBodyContainer) << "a failure leaves the output";
  EXPECT_EQ(ax_FindLogEntityContainerInOwner(nullptr, &pzFound), 99);
}

TEST_F(LogEntityContainers, WalkOrderModelThenEachComponent) {
  _AX_BODY* const pzBody = world.NewBody();
  _AX_ASSEMBLY* const pzAssembly = world.NewAssembly();
  world.NewBody();  // a component without any container adds nothing

  ContainerVector vecAll{Prepare(pzBody)};  // old content, replaced by the walk
  ASSERT_EQ(ax_GetLogEntityContainerAll(world.pzModel, &vecAll), 0);
  ASSERT_EQ(vecAll.size(), 1u);

  KxmSmartPtr<KelLogEntityContainer> pzComponentContainer;
  ASSERT_EQ(ax_PrepareElementOwnerLogEntityContainer(ComponentOf(pzBody), &pzComponentContainer), 0);
  const KxmSmartPtr<KelLogEntityContainer> pzTreeContainer = Prepare(pzAssembly);
  const KxmSmartPtr<KelLogEntityContainer> pzModelContainer = Prepare(world.pzModel);
  ASSERT_EQ(ax_GetLogEntityContainerAll(world.pzModel, &vecAll), 0);
  const ContainerVector vecExpected{pzModelContainer, pzComponentContainer, Prepare(pzBody), pzTreeContainer};
  EXPECT_EQ(vecAll, vecExpected);

  EXPECT_EQ(ax_GetLogEntityContainerAll(world.pzModel, nullptr), 99);
  EXPECT_EQ(ax_GetLogEntityContainerAll(nullptr, &vecAll), 99);
  EXPECT_EQ(vecAll, vecExpected) << "a failure leaves the caller's vector";
}

TEST_F(LogEntityContainers, ModelWithoutContainers) {
  world.NewBody();
  ContainerVector vecAll;
  ASSERT_EQ(ax_GetLogEntityContainerAll(world.pzModel, &vecAll), 0);
  EXPECT_TRUE(vecAll.empty());
}

}  // namespace ax_HandleLogEntityContainer_test
