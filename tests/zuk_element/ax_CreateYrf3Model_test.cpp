// The start-up's data-model session: the kernel's log-container classes reach
// every table, also one passed in, and the attribute class has its own plug-in.
#include "zuk_element/ax_CreateYrf3Model.h"

#include <gtest/gtest.h>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmAssembly.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmCompRepEquality.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "zuk_env/KacYrf2Element.h"
#include "zuk_env/KevAttributePlugin.h"
#include "zuk_env/KevObjectPlugin.h"
#include "zuk_yrf3/KelCompRepLogEntityContainer.h"
#include "zuk_yrf3/KelDefaultLogEntityContainer.h"

namespace ax_CreateYrf3Model_test {

bool Knows(const kfc::KxmRuntimeClassTable& zTable, const kfc::KxmRuntimeClass* pzClass) {
  return zTable.FindRuntimeClass(pzClass->GetClassId()) == pzClass;
}

TEST(ax_CreateYrf3Model, KernelClassesJoinEveryTableAndCarryTheSharedPlugin) {
  kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
  ASSERT_EQ(ax_CreateYrf3Model(nullptr, &pzSession), 0);
  const kfc::KxmObjectFamily* const pzFamily = pzSession->GetObjectFamily();
  const kfc::KxmRuntimeClassTable& zTable = *pzFamily->GetRuntimeClassTable();
  const kfc::KxmRuntimeClass* const pzCompRepLog = zuk::KelCompRepLogEntityContainer::StaticRuntimeClass();
  const kfc::KxmRuntimeClass* const pzDefaultLog = zuk::KelDefaultLogEntityContainer::StaticRuntimeClass();
  EXPECT_TRUE(Knows(zTable, pzCompRepLog));
  EXPECT_TRUE(Knows(zTable, pzDefaultLog));
  EXPECT_TRUE(Knows(zTable, kfc::KxmBody::StaticRuntimeClass()));
  const kfc::KxmRuntimeClass* const pzYrf2 = zuk::KacYrf2Element::StaticRuntimeClass();
  EXPECT_TRUE(Knows(zTable, pzYrf2));

  kfc::KxmObjectPlugin* const pzShared = pzFamily->GetObjectPlugin(kfc::KxmBrepFace::StaticRuntimeClass());
  ASSERT_NE(dynamic_cast<zuk::KevObjectPlugin*>(pzShared), nullptr);
  EXPECT_EQ(pzFamily->GetObjectPlugin(pzCompRepLog), pzShared);
  EXPECT_EQ(pzFamily->GetObjectPlugin(pzDefaultLog), pzShared);
  EXPECT_EQ(pzFamily->GetObjectPlugin(pzYrf2), pzShared);
  EXPECT_EQ(pzFamily->GetObjectPlugin(kfc::KxmCompRepEquality::StaticRuntimeClass()), pzShared);
  EXPECT_NE(dynamic_cast<zuk::KevAttributePlugin*>(pzFamily->GetObjectPlugin(kfc::KxmAttribute::StaticRuntimeClass())),
            nullptr);

  // A table passed in is used as it is, and gets the kernel's classes too.
  const kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> pzGiven(new kfc::KxmRuntimeClassTable());
  kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(pzGiven);
  for (kfc::KxmRuntimeClass* pzClass : {kfc::KxmAssembly::StaticRuntimeClass(), kfc::KxmBody::StaticRuntimeClass(),
                                        kfc::KxmAsmInst::StaticRuntimeClass()})
    pzGiven->AddRuntimeClass(pzClass);
  ASSERT_FALSE(Knows(*pzGiven, pzCompRepLog));
  kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSecond;
  ASSERT_EQ(ax_CreateYrf3Model(pzGiven, &pzSecond), 0);
  EXPECT_TRUE(Knows(*pzGiven, pzCompRepLog));
  EXPECT_TRUE(Knows(*pzGiven, pzDefaultLog));
  EXPECT_TRUE(Knows(*pzGiven, pzYrf2));
}

}  // namespace ax_CreateYrf3Model_test
