// The instance lists of assemblies and bodies: a swap takes an instance out of
// its relation before putting it back, and that must not free it.
#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectHeader.h"
#include "support/AssemblyWorld.h"
#include "support/ListMembers.h"

namespace KacAsmInstList_test {

constexpr int kChildInstanceList = 36;

bool IsLive(void* pInstance) {
  const kfc::KxmObject* const pzObject = static_cast<kfc::KxmObjectHeader*>(pInstance)->GetObject();
  return pzObject != nullptr && !pzObject->IsDeletedObject();
}

TEST(KacAsmInstList, SwapKeepsInstancesHeldOnlyByTheirRelation) {
  test::AssemblyWorld world;
  _AX_ASSEMBLY* const pzParent = world.NewAssembly();
  // No reference outside the relation: a removal alone would free either one.
  void* const pFirst = world.Place(pzParent, nullptr);
  void* const pSecond = world.Place(pzParent, nullptr);
  ASSERT_EQ(test::ListMembers(pzParent, kChildInstanceList), (std::vector<void*>{pFirst, pSecond}));

  test::AssemblyWorld::List(kChildInstanceList)->Swap(pFirst, pSecond);
  EXPECT_EQ(test::ListMembers(pzParent, kChildInstanceList), (std::vector<void*>{pSecond, pFirst}));
  EXPECT_TRUE(IsLive(pFirst));
  EXPECT_TRUE(IsLive(pSecond));
}

}  // namespace KacAsmInstList_test
