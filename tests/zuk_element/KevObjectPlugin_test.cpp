// The kernel's object plug-in: back-net events keep a body's id tables in step
// with the elements of its representation, and a body's occurrence tree leaves
// and rejoins the model with its first and last assembly instance.
#include "zuk_env/KevObjectPlugin.h"

#include <gtest/gtest.h>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmOccTree.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_getidx.h"

namespace KevObjectPlugin_test {

using kfc::KxmElement;
using kfc::KxmSmartPtr;

struct BackNet : ::testing::Test {
  // Whether the body's table of the element's kind holds it under its id.
  bool Indexed(const KxmSmartPtr<KxmElement>& pzElement) const {
    void* const pElement = pzElement.GetHeader();
    uint8_t eType = 0;
    int iId = 0;
    EXPECT_EQ(ax_GetElementType(pElement, &eType), 0);
    EXPECT_EQ(ax_getidx(pElement, &iId), 0);
    void* pFound = nullptr;
    return ax_CheckIndexTable(world.pzBody, eType, iId, &pFound, nullptr) == 0 && pFound == pElement;
  }
  test::BrepWorld world;
  const test::BrepWorld::Square square = world.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  kfc::KxuRefCountPtr<zuk::KevObjectPlugin> plugin{new zuk::KevObjectPlugin};
};

TEST_F(BackNet, EachKindEntersItsTableOnAttachAndLeavesOnDetach) {
  using Event = void (zuk::KevObjectPlugin::*)(KxmSmartPtr<KxmElement>);
  struct Case {
    const char* what;
    KxmSmartPtr<KxmElement> pzElement;
    Event attach, detach;
  };
  using P = zuk::KevObjectPlugin;
  const Case cases[] = {
      {"vertex", square.aVertices[0], &P::OnPostAttachVertexToCompRep, &P::OnPreDetachVertexFromCompRep},
      {"edge", square.aEdges[1], &P::OnPostAttachEdgeToCompRep, &P::OnPreDetachEdgeFromCompRep},
      {"loop", square.pzLoop, &P::OnPostAttachLoopToCompRep, &P::OnPreDetachLoopFromCompRep},
      {"face", square.pzFace, &P::OnPostAttachFaceToCompRep, &P::OnPreDetachFaceFromCompRep},
      {"trimmed surface", square.pzTSur, &P::OnPostAttachTSurfaceToCompRep, &P::OnPreDetachTSurfaceFromCompRep},
      {"shell", world.pzShell, &P::OnPostAttachShellToCompRep, &P::OnPreDetachShellFromCompRep},
      {"volume", world.pzVolume, &P::OnPostAttachVolumeToCompRep, &P::OnPreDetachVolumeFromCompRep},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_FALSE(Indexed(k.pzElement));
    ((*plugin).*k.attach)(k.pzElement);
    EXPECT_TRUE(Indexed(k.pzElement)) << "found by id after attaching";
    ((*plugin).*k.detach)(k.pzElement);
    EXPECT_FALSE(Indexed(k.pzElement)) << "gone after detaching";
    ((*plugin).*k.detach)(k.pzElement);  // not in the table: no failure
    // An event of another class's slot leaves the element alone.
    ((*plugin).*(k.attach == cases[0].attach ? cases[1].attach : cases[0].attach))(k.pzElement);
    EXPECT_FALSE(Indexed(k.pzElement));
  }
}

TEST_F(BackNet, NothingToDoIsNoFailure) {
  const KxmSmartPtr<KxmElement> pzFace = square.pzFace;
  EXPECT_EQ(zuk::st_OnPostAttachElementToCompRep(pzFace, nullptr), 0) << "no representation";
  world.pzRep->SetCompRepTypeName("PolygonRep");
  EXPECT_EQ(zuk::st_OnPostAttachElementToCompRep(pzFace, world.pzRep), 0) << "not a B-rep representation";
  EXPECT_FALSE(Indexed(pzFace));
  world.pzRep->SetCompRepTypeName("brep");
  ax_FreeIndexInBody(world.pzBody);
  EXPECT_EQ(zuk::st_OnPostAttachElementToCompRep(pzFace, world.pzRep), 0) << "no table available";
  EXPECT_EQ(zuk::st_OnPreDetachElementFromCompRep(pzFace, world.pzRep), 0);
}

struct BodyInstances : ::testing::Test {
  BodyInstances() {
    pzBody = world.NewBody()->pzYrf3Link->pzKxmBody;
    pzTree = pzBody->GetPairOccurrence()->GetOwnerOccTree();
    pzModel = world.pzSession->GetModel();
    pzModel->AttachOccTree(pzTree);
  }
  bool InModel() const { return !pzModel->GetModelTopOccInstFor(pzTree).IsNull(); }
  KxmSmartPtr<kfc::KxmAsmInst> NewInst() const {
    const KxmSmartPtr<kfc::KxmAsmInst> pzInst = kfc::KfxCreateObject<kfc::KxmAsmInst>(world.Family());
    pzBody->AddAsmInst(pzInst);
    return pzInst;
  }
  test::AssemblyWorld world;
  KxmSmartPtr<kfc::KxmBody> pzBody;
  KxmSmartPtr<kfc::KxmOccTree> pzTree;
  KxmSmartPtr<kfc::KxmModel> pzModel;
  kfc::KxuRefCountPtr<zuk::KevObjectPlugin> plugin{new zuk::KevObjectPlugin};
};

TEST_F(BodyInstances, TreeLeavesWithTheFirstInstanceAndReturnsBeforeTheLast) {
  ASSERT_TRUE(InModel());
  const auto pzFirst = NewInst();
  plugin->OnPostAttachBodyToAsmInst(pzBody, pzFirst);
  EXPECT_FALSE(InModel());
  const auto pzSecond = NewInst();
  plugin->OnPostAttachBodyToAsmInst(pzBody, pzSecond);  // two instances: stays out
  EXPECT_FALSE(InModel());
  plugin->OnPreDetachBodyFromAsmInst(pzBody, pzSecond);  // one of two: stays out
  EXPECT_FALSE(InModel());
  pzBody->RemoveAsmInst(pzSecond);
  plugin->OnPreDetachBodyFromAsmInst(pzBody, pzFirst);
  EXPECT_TRUE(InModel());
}

TEST_F(BodyInstances, DisabledPluginLeavesTheTreeInTheModel) {
  plugin->SetEnabled(false);
  plugin->OnPostAttachBodyToAsmInst(pzBody, NewInst());
  EXPECT_TRUE(InModel());
}

}  // namespace KevObjectPlugin_test
