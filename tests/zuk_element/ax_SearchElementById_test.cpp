#include "zuk_element/ax_SearchElementById.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ErTestSupport.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_element/TwoBodyWorld.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_list/ax_getidx.h"

namespace ax_SearchElementById_test {

using test::BrepWorld;
constexpr int kCurrentBody = 0;
constexpr int kAllBodies = 1;

void* CurrentBody() {
  void* pBody = nullptr;
  ax_GetCurrentBody(&pBody);
  return pBody;
}

class SearchById : public ::testing::Test {
 protected:
  void SetUp() override {
    erSetLogMode(1);
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    // An attribute held by the model itself, id 5, in the model's table.
    ASSERT_EQ(ax_GetModelAttrIndex(ax_GetModel(), &pzModelTable), 0);
    ASSERT_EQ(ax_InitializeIndexTable(pzModelTable), 0);
    pzModelAttr = w.Make<kfc::KxmAttribute>();
    pzModelAttr.GetHeader()->SetElementId(5);
    ASSERT_EQ(ax_AddElementToIndexTable(ax_GetModel(), pzModelAttr.GetHeader()), 0);
  }
  void TearDown() override {
    ax_TerminateIndexTable(pzModelTable);
    ax_ClearCurrentBody();
    erSetLogMode(0);
  }
  test::ScopedErrorRecord errors;
  test::SwitchTableGuard switches;
  test::TwoBodyWorld t;
  BrepWorld& w = t.w;
  BrepWorld::Ptr<kfc::KxmAttribute> pzModelAttr;
  _AX_INDEX_TABLE* pzModelTable = nullptr;
};

TEST_F(SearchById, FindsByKindAndIdInTheScopeAsked) {
  constexpr int32_t iBody2Id = 42;
  ASSERT_EQ(ax_setidx(t.pzBody2, iBody2Id), 0);
  struct Case {
    const char* acWhat;
    int bAllBodies;
    int iType;
    int32_t iId;
    int iResult;
    void* pExpected;
  };
  const Case cases[] = {
      {"vertex of the current body", kCurrentBody, 0, 2, 0, t.sq.aVertices[1].GetHeader()},
      {"edge of the current body", kCurrentBody, 2, 4, 0, t.sq.aEdges[3].GetHeader()},
      {"face in all bodies", kAllBodies, 6, 1, 0, t.sq.pzFace.GetHeader()},
      {"vertex of another body", kCurrentBody, 0, 7, 14, nullptr},
      {"vertex of another body, all bodies", kAllBodies, 0, 7, 0, t.pzVertex2.GetHeader()},
      {"unknown id", kAllBodies, 5, 99, 13, nullptr},
      {"primitive without primitives", kCurrentBody, 12, 1, 14, nullptr},
      {"face use", kCurrentBody, 7, 1, 14, nullptr},
      {"vertex use, all bodies", kAllBodies, 1, 1, 13, nullptr},
      {"body", kCurrentBody, 10, iBody2Id, 0, t.pzBody2},
      {"unknown body", kAllBodies, 10, 9999, 11, nullptr},
      {"unknown assembly", kAllBodies, 16, 9999, 12, nullptr},
      {"model attribute", kCurrentBody, 14, 5, 0, pzModelAttr.GetHeader()},
      {"model attribute, all bodies", kAllBodies, 14, 5, 0, pzModelAttr.GetHeader()},
      {"attribute of another body", kCurrentBody, 14, 1, 14, nullptr},
      {"attribute of another body, all bodies", kAllBodies, 14, 1, 0, t.pzAttr2.GetHeader()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    void* pFound = &w;
    EXPECT_EQ(ax_SearchElementById(c.bAllBodies, c.iType, c.iId, &pFound), c.iResult);
    EXPECT_EQ(pFound, c.pExpected);
    EXPECT_EQ(CurrentBody(), w.pzBody) << "the current body is kept";
  }
  EXPECT_EQ(ax_SearchElementById(kAllBodies, 0, 1, nullptr), 1);
}

TEST_F(SearchById, RefusedKindsAreReportedAndNotFound) {
  void* pFound = nullptr;
  EXPECT_EQ(ax_SearchElementById(kCurrentBody, 3, 1, &pFound), 14);
  EXPECT_TRUE(test::PopFor("ax_SearchElementByIdInBody", "Invalid Type"));
  AxSearchElementById zSearch{0, 1, nullptr};
  zSearch.eType = 7;
  EXPECT_EQ(st_SearchInModel(&zSearch), 99);
  EXPECT_EQ(zSearch.pElement, nullptr);

  // Without a current body the body search finds nothing, even what all bodies hold.
  ax_ClearCurrentBody();
  EXPECT_EQ(ax_SearchElementById(kCurrentBody, 0, 2, &pFound), 14);
  EXPECT_EQ(pFound, nullptr);
  EXPECT_EQ(ax_SearchElementById(kAllBodies, 0, 2, &pFound), 0);
  EXPECT_EQ(pFound, t.sq.aVertices[1].GetHeader());
}

TEST_F(SearchById, SwitchChoosesCurrentOrAllBodies) {
  _AX_VERTEX* pzVertex = nullptr;
  _AX_EDGE* pzEdge = nullptr;
  _AX_TSUR* pzTSur = nullptr;
  EXPECT_EQ(ax_ckvxid(7, &pzVertex), 14);
  EXPECT_EQ(ax_ckegid(3, &pzEdge), 0);
  EXPECT_EQ(pzEdge, t.sq.aEdges[2].GetHeader());
  ASSERT_EQ(ax_SetCurrentBody(t.pzBody2), 0);
  EXPECT_EQ(ax_cksrid(1, &pzTSur), 14);
  ax_SetCheckAllIndex(1);
  EXPECT_EQ(ax_ckvxid(7, &pzVertex), 0);
  EXPECT_EQ(pzVertex, t.pzVertex2.GetHeader());
  EXPECT_EQ(ax_cksrid(1, &pzTSur), 0);
  EXPECT_EQ(pzTSur, t.sq.pzTSur.GetHeader());
  void* pPrimitive = &w;
  EXPECT_EQ(ax_SearchPrimitiveById(1, &pPrimitive), 13);
  EXPECT_EQ(pPrimitive, nullptr);
  EXPECT_EQ(CurrentBody(), t.pzBody2);
}

TEST_F(SearchById, LargestIdPerKind) {
  struct Case {
    const char* acName;
    int (*pfMax)(int*);
    int iMax;
  };
  const Case cases[] = {
      {"ax_mxvxid", ax_mxvxid, 7},   {"ax_mxegid", ax_mxegid, 4},   {"ax_mxlpid", ax_mxlpid, 1},
      {"ax_mxfcid", ax_mxfcid, 1},   {"ax_mxshid", ax_mxshid, 1},   {"ax_mxvlid", ax_mxvlid, 1},
      {"ax_mxtsid", ax_mxtsid, 1},   {"ax_mxvxid2", ax_mxvxid2, 4}, {"ax_mxegid2", ax_mxegid2, 4},
      {"ax_mxfcid2", ax_mxfcid2, 1}, {"ax_mxatid", ax_mxatid, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acName);
    int iMax = -7;
    EXPECT_EQ(c.pfMax(&iMax), 0);
    EXPECT_EQ(iMax, c.iMax);
  }
  ASSERT_EQ(ax_SetCurrentBody(t.pzBody2), 0);
  int iMax = -7;
  EXPECT_EQ(ax_mxvxid2(&iMax), 0);
  EXPECT_EQ(iMax, 7);
  EXPECT_EQ(ax_mxfcid2(&iMax), 0);
  EXPECT_EQ(iMax, 0) << "a body without faces";
  ax_ClearCurrentBody();
  EXPECT_EQ(ax_mxvxid2(&iMax), 1);
  EXPECT_EQ(ax_mxvxid(nullptr), 1);
  EXPECT_EQ(ax_mxatid(nullptr), 1);
}

TEST_F(SearchById, ABodyOnlyATemporaryComponentHoldsIsFound) {
  _AX_BODY* const pzTemporary = w.zWorld.NewBody(false);
  ASSERT_EQ(ax_setidx(pzTemporary, 77), 0);
  const kfc::KxmSmartPtr<kfc::KxmModel> pzModel = w.zWorld.pzSession->GetModel();
  // A component of another type is passed over.
  for (const int32_t eType : {1, 3}) {
    const kfc::KxmSmartPtr<kfc::KxmComponent> pzComponent = pzModel->CreateTemporaryComponent("h3-search", eType);
    const kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep = kfc::KfxCreateObject<kfc::KxmCompRep>(w.zWorld.Family());
    pzRep->SetCompRepTypeName("brep");
    pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    pzRep->SetBodyForZukInternalUse(pzTemporary, nullptr);
    void* pFound = nullptr;
    EXPECT_EQ(ax_SearchElementById(kCurrentBody, 10, 77, &pFound), eType == 3 ? 0 : 11) << eType;
    EXPECT_EQ(pFound, eType == 3 ? pzTemporary : nullptr);
    pzRep->SetBodyForZukInternalUse(nullptr, nullptr);
  }
  pzModel->DeleteTemporaryComponentByRootKey("h3-search");
  _AX_BODY* pzBody = nullptr;
  EXPECT_EQ(st_FindTemporaryBodyById(77, &pzBody), 2);
  EXPECT_EQ(st_FindTemporaryBodyById(77, nullptr), 99);
}

TEST_F(SearchById, AttributeIdsInUse) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  EXPECT_EQ(ax_ckatid(5, &pzAttr), 0);
  EXPECT_EQ(pzAttr, pzModelAttr.GetHeader());
  EXPECT_EQ(ax_ckatid(1, &pzAttr), 0);
  EXPECT_EQ(pzAttr, t.pzAttr2.GetHeader());
  EXPECT_EQ(ax_ckatid(99, &pzAttr), 3);
  EXPECT_EQ(pzAttr, nullptr);
  EXPECT_EQ(ax_ckatid(1, nullptr), 1);

  EXPECT_EQ(ax_CheckAttrIdInOwner(1, t.pzBody2, &pzAttr), 0);
  EXPECT_EQ(pzAttr, t.pzAttr2.GetHeader());
  EXPECT_EQ(ax_CheckAttrIdInOwner(1, w.pzBody, &pzAttr), 4);
  EXPECT_EQ(ax_CheckAttrIdInOwner(5, ax_GetModel(), &pzAttr), 0);
  EXPECT_EQ(ax_CheckAttrIdInOwner(5, ax_GetModel(), nullptr), 1);
}

}  // namespace ax_SearchElementById_test
