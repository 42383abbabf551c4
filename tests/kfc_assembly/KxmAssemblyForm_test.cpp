// The assembly form: pairings with the occurrence form, names on the paired
// components, instances and the occurrence instances they create.
#include <gtest/gtest.h>

#include <string>

#include "support/AssemblyWorld.h"

namespace KxmAssemblyForm_test {

using kfc::KxmAsmInst;
using kfc::KxmAssembly;
using kfc::KxmBody;
using kfc::KxmSmartPtr;

struct AssemblyForm : ::testing::Test {
  test::AssemblyWorld world{false};
  KxmSmartPtr<KxmBody> NewBody() const { return kfc::KfxCreateObject<KxmBody>(world.Family()); }
  KxmSmartPtr<KxmAssembly> NewAssembly() const { return kfc::KfxCreateObject<KxmAssembly>(world.Family()); }
  KxmSmartPtr<KxmAsmInst> NewInst() const { return kfc::KfxCreateObject<KxmAsmInst>(world.Family()); }
};

TEST_F(AssemblyForm, RepairingMovesTheBodyAndTellsThePlugin) {
  const test::FormPair zR1 = world.NewForm();
  const test::FormPair zR2 = world.NewForm();
  const KxmSmartPtr<KxmBody> pzBody = NewBody();
  pzBody->SetPairCompRep(zR1.pzCompRep);
  pzBody->SetPairCompRep(zR2.pzCompRep);
  EXPECT_TRUE(kfc::KfxGetKxmBodyRelatedToCompRep(zR1.pzCompRep).IsNull());
  EXPECT_EQ(kfc::KfxGetKxmBodyRelatedToCompRep(zR2.pzCompRep), pzBody);
  pzBody->SetPairCompRep(nullptr);
  EXPECT_TRUE(pzBody->GetPairCompRep().IsNull());
  const std::vector<kfc::KxmCompRep*> vecExpected = {zR1.pzCompRep.GetPointer(), zR2.pzCompRep.GetPointer(), nullptr};
  EXPECT_EQ(world.pzPlugin->m_vecCompRepHook, vecExpected);
}

TEST_F(AssemblyForm, TwoBodiesOnOneRepresentationAreRefused) {
  const test::FormPair zRep = world.NewForm();
  NewBody()->SetPairCompRep(zRep.pzCompRep);
  const KxmSmartPtr<KxmBody> pzSecond = NewBody();
  pzSecond->SetPairCompRep(zRep.pzCompRep);
  EXPECT_THROW(kfc::KfxGetKxmBodyRelatedToCompRep(zRep.pzCompRep), kfc::KxuException);
}

TEST_F(AssemblyForm, BodyPairsWithTheTreeOfAnyOccurrence) {
  const test::FormPair zForm = world.NewForm();
  const KxmSmartPtr<KxmBody> pzBody = NewBody();
  pzBody->SetPairOccurrence(zForm.Root());
  EXPECT_EQ(pzBody->GetPairOccurrence(), zForm.Root());
  EXPECT_EQ(kfc::KfxGetKxmBodyRelatedToOccurrence(zForm.Root()), pzBody);
}

TEST_F(AssemblyForm, NamesLiveOnThePairedComponent) {
  const test::FormPair zForm = world.NewForm();
  const KxmSmartPtr<KxmBody> pzBody = NewBody();
  std::string strName;
  EXPECT_THROW(pzBody->GetBodyName(&strName), kfc::KxuException);  // "!pzCompRep.IsNull()"
  pzBody->SetPairCompRep(zForm.pzCompRep);
  pzBody->SetBodyName("Bracket");
  ASSERT_TRUE(zForm.pzComponent->GetTextProperty("$Name", &strName));
  EXPECT_EQ(strName, "Bracket");
  pzBody->SetBodyName("");
  EXPECT_FALSE(pzBody->GetBodyName(&strName));

  const KxmSmartPtr<KxmAssembly> pzAssembly = NewAssembly();
  EXPECT_THROW(pzAssembly->GetAssemblyName(&strName), kfc::KxuException);  // "!pzComponent.IsNull()"
  pzAssembly->SetPairOccurrence(zForm.Root());
  pzAssembly->SetAssemblyName("Frame");
  ASSERT_TRUE(pzAssembly->GetAssemblyName(&strName));
  EXPECT_EQ(strName, "Frame");
  EXPECT_TRUE(kfc::KfxGetKxmAssemblyRelatedToOccurrence(zForm.Root()) == pzAssembly);
}

TEST_F(AssemblyForm, UnpairedInstanceMatrixIsTheIdentity) {
  const KxmSmartPtr<KxmAsmInst> pzInst = NewInst();
  double adMatrix[16];
  EXPECT_FALSE(pzInst->GetAsmInstMatrix(adMatrix));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(adMatrix[i], i % 5 == 0 ? 1.0 : 0.0) << i;
  EXPECT_THROW(pzInst->GetAsmInstMatrix(nullptr), kfc::KxuException);
}

TEST_F(AssemblyForm, FinalizingAnInstanceLeavesEveryPartner) {
  const KxmSmartPtr<KxmAssembly> pzParent = NewAssembly();
  const KxmSmartPtr<KxmBody> pzBody = NewBody();
  const KxmSmartPtr<KxmAsmInst> pzInst = NewInst();
  pzParent->AddChildAsmInst(pzInst);
  pzBody->AddAsmInst(pzInst);
  EXPECT_TRUE(pzParent->IsSetChildAsmInst(pzInst));
  EXPECT_TRUE(pzBody->IsSetAsmInst(pzInst));
  EXPECT_EQ(pzInst->GetParentAssembly(), pzParent);
  EXPECT_EQ(pzInst->GetChildBody(), pzBody);
  pzInst->DeleteElement();
  EXPECT_EQ(pzParent->GetChildAsmInstRUH().GetSize(), 0u);
}

// With the plug-in asking for it, a complete instance gets its occurrence
// instance, which takes over the instance's properties.
struct SyncedForm : ::testing::Test {
  test::AssemblyWorld world{true};
};

TEST_F(SyncedForm, CompleteInstanceCreatesItsOccurrenceInstance) {
  const test::FormPair zParentForm = world.NewForm();
  const test::FormPair zBodyForm = world.NewForm();
  const KxmSmartPtr<KxmAssembly> pzParent = kfc::KfxCreateObject<KxmAssembly>(world.Family());
  pzParent->SetPairOccurrence(zParentForm.Root());
  const KxmSmartPtr<KxmBody> pzBody = kfc::KfxCreateObject<KxmBody>(world.Family());
  pzBody->SetPairOccurrence(zBodyForm.Root());
  const KxmSmartPtr<KxmAsmInst> pzInst = kfc::KfxCreateObject<KxmAsmInst>(world.Family());
  const double adMove[16] = {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1};
  pzInst->SetAsmInstMatrix(adMove);

  pzParent->AddChildAsmInst(pzInst);
  EXPECT_TRUE(pzInst->GetPairOccInst().IsNull());  // no child yet
  pzBody->AddAsmInst(pzInst);
  const KxmSmartPtr<kfc::KxmOccInst> pzOccInst = pzInst->GetPairOccInst();
  ASSERT_FALSE(pzOccInst.IsNull());
  EXPECT_EQ(kfc::KfxGetKxmAsmInstRelatedToOccInst(pzOccInst), pzInst);
  EXPECT_EQ(pzOccInst->GetParentOccurrence(), zParentForm.Root());

  double adMatrix[16];
  EXPECT_FALSE(static_cast<const kfc::KxmElement&>(*pzInst).GetTransformationProperty("$Xform", adMatrix));
  ASSERT_TRUE(pzInst->GetAsmInstMatrix(adMatrix));
  EXPECT_EQ(adMatrix[3], 5.0);
  EXPECT_EQ(adMatrix[11], 7.0);
}

TEST_F(SyncedForm, InstanceWithTwoChildrenIsRefused) {
  const KxmSmartPtr<KxmAssembly> pzParent = kfc::KfxCreateObject<KxmAssembly>(world.Family());
  pzParent->SetPairOccurrence(world.NewForm().Root());
  const KxmSmartPtr<KxmAsmInst> pzInst = kfc::KfxCreateObject<KxmAsmInst>(world.Family());
  const KxmSmartPtr<KxmBody> pzBody = kfc::KfxCreateObject<KxmBody>(world.Family());
  pzBody->AddAsmInst(pzInst);
  const KxmSmartPtr<KxmAssembly> pzChild = kfc::KfxCreateObject<KxmAssembly>(world.Family());
  pzChild->AddParentAsmInst(pzInst);
  EXPECT_THROW(pzParent->AddChildAsmInst(pzInst), kfc::KxuException);  // "pzBody.IsNull()"
  EXPECT_TRUE(pzParent->IsSetChildAsmInst(pzInst));  // the link stays
}

}  // namespace KxmAssemblyForm_test
