// Gathering the log entity containers of a relation's members: ring order,
// members without a container skipped, the caller's earlier entries kept.
#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmRUH1ToNWalks.h"
#include "support/LogEntityWorld.h"

namespace KfxAppendChildLogEntityContainers_test {

using kfc::KxmSmartPtr;
using zuk::KelLogEntityContainer;

TEST(KfxAppendChildLogEntityContainers, GathersInRingOrderAndSkipsMembersWithout) {
  test::LogEntityWorld world;
  const test::FormPair zForm = world.NewForm();
  const KxmSmartPtr<kfc::KxmComponentScope> pzScope = zForm.pzComponent->GetComponentScope();
  std::vector<KxmSmartPtr<kfc::KxmCompRep>> vecReps = {zForm.pzCompRep};
  for (int i = 0; i < 2; ++i) {
    vecReps.push_back(kfc::KfxCreateObject<kfc::KxmCompRep>(world.Family()));
    pzScope->AddRepresentation(vecReps.back());
  }
  // The first and the last representation carry a container, the middle one none.
  std::vector<KelLogEntityContainer*> vecExpected;
  for (const std::size_t i : {0u, 2u}) {
    const KxmSmartPtr<KelLogEntityContainer> pzContainer(
        kfc::KfxCreateObject<zuk::KelCompRepLogEntityContainer>(world.Family()));
    pzContainer->AttachTo(KxmSmartPtr<kfc::KxmElement>(vecReps[i]));
    vecExpected.push_back(pzContainer.GetPointer());
  }
  const KxmSmartPtr<KelLogEntityContainer> pzEarlier(
      kfc::KfxCreateObject<zuk::KelDefaultLogEntityContainer>(world.Family()));

  std::vector<KxmSmartPtr<KelLogEntityContainer>> vecFound = {pzEarlier};
  kfc::KfxAppendChildLogEntityContainers(pzScope->GetCompRepRUH(), vecFound);
  ASSERT_EQ(vecFound.size(), 3u);
  EXPECT_EQ(vecFound[0].GetPointer(), pzEarlier.GetPointer()) << "earlier entries stay first";
  EXPECT_EQ(vecFound[1].GetPointer(), vecExpected[0]);
  EXPECT_EQ(vecFound[2].GetPointer(), vecExpected[1]);

  // A relation whose members have no container adds nothing.
  kfc::KfxAppendChildLogEntityContainers(pzScope->GetOccTreeRUH(), vecFound);
  EXPECT_EQ(vecFound.size(), 3u);
}

}  // namespace KfxAppendChildLogEntityContainers_test
