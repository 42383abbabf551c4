// The version-1 assembly form: assemblies, instances and groups as attributes
// linked by attribute uses, their names, placements and the collectors.
#include <gtest/gtest.h>

#include <string>

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmRUHObserverForBackNet.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/ax_SetElementType.h"
#include "zuk_access/axo_GetAssemblyData.h"
#include "zuk_utility/ax_free.h"

namespace axo_AssemblyData_test {

using kfc::KxmSmartPtr;

const std::vector<std::string> kIdentityRows = {"1.0 0.0 0.0", "0.0 1.0 0.0", "0.0 0.0 1.0", "10.0 20.0 30.0"};

struct V1Assembly : ::testing::Test {
  test::AssemblyWorld world;
  KxmSmartPtr<kfc::KxmCompRep> pzRep;
  std::vector<KxmSmartPtr<kfc::KxmAttribute>> vecKeep;

  void SetUp() override { pzRep = world.NewBody()->pzYrf3Link->pzKxmBody->GetPairCompRep(); }
  _AX_ATTRIBUTE* Make(int32_t iType, std::vector<std::string> vecRecords) {
    const KxmSmartPtr<kfc::KxmAttribute> pzAttr = pzRep->CreateAttribute();
    pzAttr->SetAttributeType(iType);
    pzAttr->AddYrf2Data(vecRecords);
    vecKeep.push_back(pzAttr);
    return pzAttr.GetHeader();
  }
  _AX_ATTRIBUTE* Instance(const std::string& strName, const std::vector<std::string>& vecRows = kIdentityRows) {
    std::vector<std::string> vec = {strName};
    vec.insert(vec.end(), vecRows.begin(), vecRows.end());
    return Make(5, vec);
  }
  // A B-rep element with its kernel type code, as the kernel's plug-in gives it.
  template <class T>
  KxmSmartPtr<T> Brep(uint8_t eType) {
    KxmSmartPtr<T> pz = kfc::KfxCreateObject<T>(world.Family());
    EXPECT_EQ(ax_SetElementType(pz.GetHeader(), eType), 0);
    kfc::KxmRUHObserverForBackNet::SetBackNetUpToDown(pz.GetPointer(), pzRep->GetCompRepScope().GetPointer());
    return pz;
  }
  // pzAttr is attached to the element: it lands in pzAttr's list 28 and the element's list 32.
  static void Attach(kfc::KxmObjectHeader* pzHeader, _AX_ATTRIBUTE* pzAttr) {
    kfc::KfxAttachAttribute(KxmSmartPtr<kfc::KxmElement>(static_cast<kfc::KxmElement*>(pzHeader->GetObject())),
                            KxmSmartPtr<kfc::KxmAttribute>(static_cast<kfc::KxmAttribute*>(pzAttr->GetObject())),
                            nullptr, nullptr);
  }
};

TEST_F(V1Assembly, StructureIsReadBothWays) {
  _AX_ATTRIBUTE* const pzTop = Make(4, {"TOP"});
  _AX_ATTRIBUTE* const pzSub = Make(4, {"SUB"});
  _AX_ATTRIBUTE* const pzInstance = Instance("I1");
  Attach(pzInstance, pzTop);  // the top assembly contains the instance
  Attach(pzSub, pzInstance);  // the instance places the sub-assembly

  int32_t n = 0, bTop = -7;
  void** ap = nullptr;
  ASSERT_EQ(axo_GetAssemblyInstance(pzTop, &n, &ap), 0);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(ap[0], pzInstance);
  ax_free(&ap);
  ASSERT_EQ(axo_GetAssemblyTransformedInstance(pzSub, &n, nullptr), 0);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(axo_IsTopAssembly(pzTop, &bTop), 0);
  EXPECT_EQ(bTop, 1);
  EXPECT_EQ(axo_IsTopAssembly(pzSub, &bTop), 0);
  EXPECT_EQ(bTop, 0);
  ASSERT_EQ(axo_GetInstanceParents(pzInstance, &n, &ap), 0);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(ap[0], pzTop);
  ax_free(&ap);
  ASSERT_EQ(axo_GetInstanceParents(Instance("lonely"), &n, &ap), 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ap, nullptr);

  void* pPlaced = nullptr;
  char acName[80] = {};
  double adPlacement[12] = {};
  ASSERT_EQ(axo_GetInstanceData(pzInstance, &pPlaced, acName, adPlacement), 0);
  EXPECT_EQ(pPlaced, pzSub);
  EXPECT_STREQ(acName, "I1");
  EXPECT_EQ(adPlacement[4], 1.0);
  EXPECT_EQ(adPlacement[11], 30.0);

  _AX_ATTRIBUTE* const pzGroup = Make(3, {"G"});
  bTop = -7;
  EXPECT_EQ(axo_IsTopAssembly(pzGroup, &bTop), -1);
  EXPECT_EQ(bTop, -7);
}

TEST_F(V1Assembly, NamesUpTo79Characters) {
  struct Case {
    std::size_t nLength;
    int status;
  };
  for (const Case& k : {Case{79, 0}, Case{80, 1}, Case{85, 6}}) {
    SCOPED_TRACE(k.nLength);
    char acName[80] = {};
    EXPECT_EQ(axo_GetAssemblyName(Make(4, {std::string(k.nLength, 'a')}), acName), k.status);
    EXPECT_EQ(axo_GetGroupName(Make(3, {std::string(k.nLength, 'g')}), acName), k.status);
  }
  char acName[80] = {};
  EXPECT_EQ(axo_GetGroupName(Make(4, {"A"}), acName), 3);
  EXPECT_EQ(axo_GetInstanceName(Make(3, {"G"}), acName), 3);
}

// Placements come from model files: a row that holds fewer than three reals
// fails with the placement zeroed.
TEST_F(V1Assembly, InstanceDataRefusesBadPlacementAndTwoPlacedElements) {
  _AX_ATTRIBUTE* const pzShort = Instance("S", {"1.0 0.0 0.0", "0.0 1.0", "0.0 0.0 1.0", "1 2 3"});
  double adPlacement[12] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(axo_GetInstanceData(pzShort, nullptr, nullptr, adPlacement), 11);
  for (double d : adPlacement) EXPECT_EQ(d, 0.0);

  _AX_ATTRIBUTE* const pzTwice = Instance("T");
  Attach(Make(4, {"A"}), pzTwice);
  Attach(Make(4, {"B"}), pzTwice);
  void* pPlaced = nullptr;
  EXPECT_EQ(axo_GetInstanceData(pzTwice, &pPlaced, nullptr, nullptr), 4);
  EXPECT_EQ(axo_GetInstanceData(pzTwice, nullptr, nullptr, adPlacement), 0);
  EXPECT_EQ(axo_GetInstanceData(Make(4, {"A"}), nullptr, nullptr, nullptr), 2);
}

TEST_F(V1Assembly, GroupMembersAndTheirTypes) {
  _AX_ATTRIBUTE* const pzGroup = Make(3, {"G"});
  const KxmSmartPtr<kfc::KxmBrepEdge> pzEdge = Brep<kfc::KxmBrepEdge>(2);
  Attach(pzEdge.GetHeader(), pzGroup);
  Attach(Make(10, {"D"}), pzGroup);
  char acName[80] = {};
  int32_t n = 0;
  uint8_t* aeType = nullptr;
  void** apMember = nullptr;
  ASSERT_EQ(axo_gtgrdt(pzGroup, acName, &n, &aeType, &apMember), 0);
  EXPECT_STREQ(acName, "G");
  ASSERT_EQ(n, 2);
  EXPECT_EQ(aeType[0] + aeType[1], 2 + 14);
  ax_free(&aeType);
  ax_free(&apMember);

  // A member whose kind a group may not hold (the type code of a loop).
  ASSERT_EQ(ax_SetElementType(pzEdge.GetHeader(), 5), 0);
  EXPECT_EQ(axo_gtgrdt(pzGroup, nullptr, &n, &aeType, &apMember), 5);
  EXPECT_EQ(aeType, nullptr);

  _AX_ATTRIBUTE* const pzInstance = Instance("GI");
  Attach(pzGroup, pzInstance);
  ASSERT_EQ(axo_GetGroupAllInstances(pzGroup, &n, &apMember), 0);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(apMember[0], pzInstance);
  ax_free(&apMember);
}

}  // namespace axo_AssemblyData_test
