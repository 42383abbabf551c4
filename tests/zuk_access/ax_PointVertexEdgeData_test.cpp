// Point, vertex and edge data on a square face: coordinates seen through the
// vertex, counters and their cascades, reserve slots, layers and names, the
// edges around a vertex, the element-modify callbacks and the refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AccessTestSupport.h"
#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_ExecElementModifyCallBack.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetPointData.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_ModelRecord.h"
#include "zuk_access/ax_SetEdgeData.h"
#include "zuk_access/ax_SetPointData.h"
#include "zuk_access/ax_SetVertexData.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_free.h"

namespace ax_PointVertexEdgeData_test {

using test::BrepWorld;
using H = kfc::KxmObjectHeader*;

template <class T>
H Of(const kfc::KxmSmartPtr<T>& p) {
  return BrepWorld::Handle(p);
}

using access_test::HasMessage;

std::vector<std::string> g_vecShown;
void CaptureShown(int iKind, int iLevel, const char* acText) {
  g_vecShown.push_back(std::to_string(iKind) + "/" + std::to_string(iLevel) + ":" + acText);
}

class SquareData : public ::testing::Test {
 protected:
  void SetUp() override { erSetLogMode(1); }
  void TearDown() override {
    erClear();
    erSetLogMode(0);
  }
  H Point(int k) const { return Of(sq.aVertices[k]->GetPoint()); }
  H Vertex(int k) const { return Of(sq.aVertices[k]); }
  H Edge(int k) const { return Of(sq.aEdges[k]); }

  test::ScopedErrorRecord zErrors;
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
};

TEST_F(SquareData, PointAndVertexLeadToEachOther) {
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    H pzPoint = nullptr;
    ASSERT_EQ(ax_GetVertexPoint(Vertex(k), &pzPoint), 0);
    EXPECT_EQ(pzPoint, Point(k));
    H pzVertex = nullptr;
    ASSERT_EQ(ax_GetPointVertex(pzPoint, &pzVertex), 0);
    EXPECT_EQ(pzVertex, Vertex(k));
  }
  // A point on its own has no vertex.
  const auto pzLone = w.Make<kfc::KxmBrepPoint>();
  H pzVertex = Vertex(0);
  EXPECT_EQ(ax_GetPointVertex(Of(pzLone), &pzVertex), 0);
  EXPECT_EQ(pzVertex, nullptr);
}

TEST_F(SquareData, SetPointGeometryIsSeenThroughItsVertexAndRaisesThePointsCounters) {
  const double adNew[3] = {2.5, -1.0, 1e-9};
  ASSERT_EQ(ax_SetPointGeometry(Point(1), adNew), 0);
  double adRead[3] = {0, 0, 0};
  ASSERT_EQ(ax_GetVertexGeometry(Vertex(1), adRead), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(adRead[i], adNew[i]);  // stored, not computed
  ASSERT_EQ(ax_gtcdvx(Vertex(1), adRead), 0);
  EXPECT_EQ(adRead[0], 2.5);

  int32_t iMod = -1, iAll = -1;
  ASSERT_EQ(ax_GetPointModifyNum(Point(1), &iMod), 0);
  ASSERT_EQ(ax_GetPointAllModifyNum(Point(1), &iAll), 0);
  EXPECT_EQ(iMod, 1);
  EXPECT_EQ(iAll, 1);
  // The vertex's own counters do not move.
  EXPECT_EQ(sq.aVertices[1]->GetModifyNumber(), 0);
  EXPECT_TRUE(test::PopAllMessages().empty());
}

TEST_F(SquareData, SetPointGeometryRefusals) {
  const double adNew[3] = {7, 7, 7};
  EXPECT_EQ(ax_SetPointGeometry(nullptr, adNew), 1);
  const std::vector<std::string> vecLines = test::PopAllMessages();
  ASSERT_EQ(vecLines.size(), 1u);
  EXPECT_EQ(vecLines[0], "ax_IncrementPointModification|1|NULL pointer");

  EXPECT_EQ(ax_SetPointGeometry(Point(0), nullptr), 2);
  EXPECT_EQ(sq.aVertices[0]->GetPoint()->GetModifyNumber(), 0);
  EXPECT_EQ(sq.aVertices[0]->GetPoint()->GetPoint()[0], 0.0);

  // A vertex handle is no point: refused at the boundary, nothing stored.
  EXPECT_EQ(ax_SetPointGeometry(Vertex(0), adNew), 99);
  EXPECT_EQ(sq.aVertices[0]->GetModifyNumber(), 0);
}

TEST_F(SquareData, SetPointGeometryListsTheChangeAboveDebugLevelFive) {
  const int32_t iSavedLevel = ax_GetDebugLevel();
  const AxShowMessageCallback pfnSaved = ax_SetShowMessageCallback(&CaptureShown);
  const auto pzLone = w.Make<kfc::KxmBrepPoint>();
  const double adNew[3] = {1.5, 2, 3};
  struct Case {
    const char* acWhat;
    int32_t iLevel;
    H pzPoint;
    size_t nLines;
  };
  const Case aCases[] = {
      {"level 6", 6, Point(2), 3},
      {"level 5", 5, Point(2), 0},
      {"level 6, point without vertex", 6, Of(pzLone), 0},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.acWhat);
    g_vecShown.clear();
    ax_SetDebugLevel(c.iLevel);
    EXPECT_EQ(ax_SetPointGeometry(c.pzPoint, adNew), 0);
    ax_SetDebugLevel(iSavedLevel);
    ASSERT_EQ(g_vecShown.size(), c.nLines);
    if (c.nLines == 3) {
      EXPECT_EQ(g_vecShown[0], "6/1:   /ax_SetPointGeometry/");
      EXPECT_EQ(g_vecShown[1], "6/1:      Changed coord. of VTX[" +
                                   std::to_string(sq.aVertices[2].GetHeader()->GetElementId()) + "]");
      EXPECT_EQ(g_vecShown[2], "6/1:      New coord. = ( 1.500000, 2.000000, 3.000000 )");
    }
  }
  EXPECT_EQ(pzLone->GetModifyNumber(), 1);
  EXPECT_EQ(pzLone->GetAllModifyNumber(), 1);
  ax_SetShowMessageCallback(pfnSaved);
}

TEST_F(SquareData, VertexGeometryRefusals) {
  double adRead[3] = {0, 0, 0};
  EXPECT_EQ(ax_GetVertexGeometry(nullptr, adRead), 1);
  const auto pzBare = w.Make<kfc::KxmBrepVertex>();
  EXPECT_EQ(ax_GetVertexGeometry(Of(pzBare), adRead), 2);
  EXPECT_EQ(ax_GetVertexGeometry(Vertex(0), nullptr), 2);
  // A point handle is no vertex.
  EXPECT_EQ(ax_GetVertexGeometry(Point(0), adRead), 2);
  const std::vector<std::string> vecLines = test::PopAllMessages();
  EXPECT_TRUE(test::HasLine(vecLines, "ax_GetVertexGeometry|1|NULL"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_GetVertexGeometry|2|ax_GetVertexPoint"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_GetVertexGeometry|2|ax_GetPointGeometry"));
}

TEST_F(SquareData, SilentGetterRefusals) {
  int32_t iValue = 0;
  double adXyz[3];
  H pz = nullptr;
  struct Case {
    const char* acWhat;
    int iGot;
    int iWant;
  };
  const Case aCases[] = {
      {"point geometry, null point", ax_GetPointGeometry(nullptr, adXyz), 1},
      {"point geometry, null output", ax_GetPointGeometry(Point(0), nullptr), 2},
      {"point geometry, edge handle", ax_GetPointGeometry(Edge(0), adXyz), 99},
      {"point vertex, null output", ax_GetPointVertex(Point(0), nullptr), 2},
      {"point counter, null point", ax_GetPointModifyNum(nullptr, &iValue), 1},
      {"point dummy, index 2", ax_GetPointDummy(Point(0), 2, &iValue), 2},
      {"point dummy, index -1", ax_GetPointDummy(Point(0), -1, &iValue), 2},
      {"vertex point, null output", ax_GetVertexPoint(Vertex(0), nullptr), 1},
      {"vertex point, edge handle", ax_GetVertexPoint(Edge(0), &pz), 99},
      {"vertex status, null vertex", ax_GetVertexStatus(nullptr, &iValue), 1},
      {"vertex status, null output", ax_GetVertexStatus(Vertex(0), nullptr), 1},
      {"vertex dummy, null output", ax_GetVertexDummy(Vertex(0), 0, nullptr), 1},
      {"vertex dummy, index 2", ax_GetVertexDummy(Vertex(0), 2, &iValue), 2},
      {"set vertex status, null", ax_SetVertexStatus(nullptr, 3), 1},
      {"set vertex dummy, index -1", ax_SetVertexDummy(Vertex(0), -1, 3), 2},
      {"set point dummy, null", ax_SetPointDummy(nullptr, 0, 3), 1},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.acWhat);
    EXPECT_EQ(c.iGot, c.iWant);
  }
  // Silent refusals leave no report of their own. The wrong-kind handles do:
  // their exception logs itself with its serial number, which may well be 1.
  for (const std::string& s : test::PopAllMessages()) {
    if (s.find("Kxu") != std::string::npos) continue;
    EXPECT_EQ(s.find("|1|"), std::string::npos) << s;
  }
}

TEST_F(SquareData, StatusAndReserveSlotsRoundTripWithoutCounting) {
  ASSERT_EQ(ax_SetVertexStatus(Vertex(0), 42), 0);
  ASSERT_EQ(ax_SetVertexDummy(Vertex(0), 1, -7), 0);
  ASSERT_EQ(ax_SetPointDummy(Point(0), 0, 9), 0);
  ASSERT_EQ(ax_SetEdgeDummy(Edge(0), 1, 11), 0);
  ASSERT_EQ(ax_SetEdgeApxFlag(Edge(0), 3), 0);
  int32_t iValue = 0;
  ASSERT_EQ(ax_GetVertexStatus(Vertex(0), &iValue), 0);
  EXPECT_EQ(iValue, 42);
  ASSERT_EQ(ax_GetVertexDummy(Vertex(0), 1, &iValue), 0);
  EXPECT_EQ(iValue, -7);
  ASSERT_EQ(ax_GetVertexDummy(Vertex(0), 0, &iValue), 0);
  EXPECT_EQ(iValue, 0);
  ASSERT_EQ(ax_GetPointDummy(Point(0), 0, &iValue), 0);
  EXPECT_EQ(iValue, 9);
  EXPECT_EQ(sq.aEdges[0]->GetReservedValue(1), 11);
  ASSERT_EQ(ax_GetEdgeApxFlag(Edge(0), &iValue), 0);
  EXPECT_EQ(iValue, 3);
  EXPECT_EQ(sq.aVertices[0]->GetModifyNumber(), 0);
  EXPECT_EQ(sq.aEdges[0]->GetModifyNumber(), 0);

  EXPECT_EQ(ax_SetEdgeDummy(Edge(0), 2, 1), 2);
  EXPECT_EQ(ax_SetEdgeDummy(nullptr, 0, 1), 1);
  EXPECT_EQ(ax_SetEdgeApxFlag(nullptr, 1), 1);
  const std::vector<std::string> vecLines = test::PopAllMessages();
  EXPECT_TRUE(test::HasLine(vecLines, "ax_SetEdgeDummy|2|Index is out of range"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_SetEdgeDummy|1|NULL pointer"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_SetEdgeApxFlag|1|NULL pointer"));
}

TEST_F(SquareData, CountersIncrementAndResetWithTheirPointOrCurve) {
  kfc::KxmBrepVertex& zVertex = *sq.aVertices[3];
  kfc::KxmBrepPoint& zPoint = *zVertex.GetPoint();
  ASSERT_EQ(ax_IncrementVertexModification(Vertex(3)), 0);
  ASSERT_EQ(ax_IncrementVertexModification(Vertex(3)), 0);
  ASSERT_EQ(ax_IncrementPointModification(Point(3)), 0);
  ASSERT_EQ(ax_ResetVertexModification(Vertex(3)), 0);
  EXPECT_EQ(zVertex.GetModifyNumber(), 0);
  EXPECT_EQ(zVertex.GetAllModifyNumber(), 2);
  EXPECT_EQ(zPoint.GetModifyNumber(), 0);
  EXPECT_EQ(zPoint.GetAllModifyNumber(), 1);
  int32_t iAll = 0;
  ASSERT_EQ(ax_GetVertexAllModifyNum(Vertex(3), &iAll), 0);
  EXPECT_EQ(iAll, 2);
  ASSERT_EQ(ax_ResetVertexAllModification(Vertex(3)), 0);
  EXPECT_EQ(zVertex.GetAllModifyNumber(), 0);
  EXPECT_EQ(zPoint.GetAllModifyNumber(), 0);

  kfc::KxmBrepEdge& zEdge = *sq.aEdges[2];
  kfc::KxmBrepCurve& zCurve = *zEdge.GetCurve();
  ASSERT_EQ(ax_IncrementEdgeModification(Edge(2)), 0);
  zCurve.SetModifyNumber(4);
  zCurve.SetAllModifyNumber(5);
  ASSERT_EQ(ax_ResetEdgeAllModification(Edge(2)), 0);
  EXPECT_EQ(zEdge.GetModifyNumber(), 0);
  EXPECT_EQ(zEdge.GetAllModifyNumber(), 0);
  EXPECT_EQ(zCurve.GetModifyNumber(), 0);
  EXPECT_EQ(zCurve.GetAllModifyNumber(), 0);

  // Without a point (curve) the vertex (edge) is reset all the same.
  const auto pzBare = w.Make<kfc::KxmBrepVertex>();
  pzBare->SetModifyNumber(3);
  EXPECT_EQ(ax_ResetVertexModification(Of(pzBare)), 0);
  EXPECT_EQ(pzBare->GetModifyNumber(), 0);

  EXPECT_EQ(ax_IncrementVertexModification(nullptr), 1);
  EXPECT_EQ(ax_IncrementEdgeModification(nullptr), 1);
  EXPECT_EQ(ax_ResetEdgeModification(nullptr), 1);
  EXPECT_EQ(ax_IncrementVertexModification(Edge(0)), 99);
  const std::vector<std::string> vecLines = test::PopAllMessages();
  EXPECT_TRUE(test::HasLine(vecLines, "ax_IncrementVertexModification|1|NULL pointer"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_IncrementEdgeModification|1|NULL pointer"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_ResetEdgeModification|1|NULL pointer"));
}

struct CallLog {
  std::vector<void*> vecElements;
};
void RecordCall(void* pElement, void* pUserData) { static_cast<CallLog*>(pUserData)->vecElements.push_back(pElement); }

/// Registers a callback for one kind on the current model for the scope.
class ScopedModifyCallBack {
 public:
  ScopedModifyCallBack(int iKind, CallLog* pzLog) : m_iKind(iKind) {
    List().push_back({&RecordCall, pzLog});
  }
  ~ScopedModifyCallBack() { List().clear(); }
  ScopedModifyCallBack(const ScopedModifyCallBack&) = delete;
  ScopedModifyCallBack& operator=(const ScopedModifyCallBack&) = delete;

 private:
  AxElementModifyCallBackList& List() const { return ax_GetModel()->pzModifyCallBackLists[m_iKind]; }
  int m_iKind;
};

TEST_F(SquareData, IncrementsRunTheModifyCallbacksOfTheirKind) {
  CallLog zLog;
  {
    ScopedModifyCallBack zVertexKind(1, &zLog);
    // An element outside every body runs none, and the increment still counts.
    const auto pzBare = w.Make<kfc::KxmBrepVertex>();
    EXPECT_EQ(ax_IncrementVertexModification(Of(pzBare)), 0);
    EXPECT_EQ(pzBare->GetAllModifyNumber(), 1);
    EXPECT_TRUE(zLog.vecElements.empty());
    // A point of another kind's list runs nothing of kind 1.
    EXPECT_EQ(ax_IncrementPointModification(Point(0)), 0);
    EXPECT_TRUE(zLog.vecElements.empty());
  }
  {
    // A vertex of the body that its id table does not hold stops the dispatch.
    ScopedModifyCallBack zVertexKind(1, &zLog);
    EXPECT_EQ(ax_ExecElementModifyCallBack(Vertex(0), 1), 99);
    EXPECT_TRUE(HasMessage(test::PopAllMessages(), "ax_ExecElementModifyCallBack", "ax_CheckIndexTable"));
    EXPECT_TRUE(zLog.vecElements.empty());
    // Once held, every entry runs, in order, with the element as given.
    ASSERT_EQ(ax_AddElementToIndexTable(w.pzBody, Vertex(0)), 0);
    CallLog zSecond;
    ax_GetModel()->pzModifyCallBackLists[1].push_back({&RecordCall, &zSecond});
    EXPECT_EQ(ax_IncrementVertexModification(Vertex(0)), 0);
    EXPECT_EQ(zLog.vecElements, std::vector<void*>{Vertex(0)});
    EXPECT_EQ(zSecond.vecElements, std::vector<void*>{Vertex(0)});
    // The point's kind tests its vertex but hands the point to the callback.
    ScopedModifyCallBack zPointKind(0, &zSecond);
    EXPECT_EQ(ax_IncrementPointModification(Point(0)), 0);
    EXPECT_EQ(zSecond.vecElements, (std::vector<void*>{Vertex(0), Point(0)}));
    EXPECT_EQ(ax_DeleteElementFromIndexTable(w.pzBody, Vertex(0)), 0);
  }
  EXPECT_EQ(ax_ExecElementModifyCallBack(nullptr, 1), 99);
  EXPECT_EQ(ax_ExecElementModifyCallBack(Vertex(0), 7), 99);
  EXPECT_EQ(ax_ExecElementModifyCallBack(Vertex(0), -1), 99);
  // Nothing registered: nothing looked up, whatever the element.
  EXPECT_EQ(ax_ExecElementModifyCallBack(Edge(0), 1), 0);
  {
    // A registered kind whose element has the wrong type fails the check.
    CallLog zUnused;
    ScopedModifyCallBack zVertexKind(1, &zUnused);
    EXPECT_EQ(ax_ExecElementModifyCallBack(Edge(0), 1), 99);
    EXPECT_TRUE(HasMessage(test::PopAllMessages(), "KxuRuntimeError", "eTypeCheck == eTypeZuk"));
    EXPECT_TRUE(zUnused.vecElements.empty());
  }
}

TEST_F(SquareData, LayerLivesOnThePointAndDisplayAttributesHaveTheirDefaults) {
  int32_t iValue = 0;
  ASSERT_EQ(ax_GetVertexLayer(Vertex(0), &iValue), 0);
  EXPECT_EQ(iValue, -1);
  ASSERT_EQ(ax_SetVertexLayer(Vertex(0), 300), 0);
  ASSERT_EQ(ax_GetPointLayer(Point(0), &iValue), 0);
  EXPECT_EQ(iValue, 300);
  ASSERT_EQ(ax_GetVertexLayer(Vertex(0), &iValue), 0);
  EXPECT_EQ(iValue, 300);

  struct Case {
    int32_t iIndex;
    int32_t iWant;
  };
  // Layer 300 is no display layer; display and pick default to 1, symbol to 0.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 0}, Case{5, 0}, Case{7, 0}}) {
    SCOPED_TRACE(c.iIndex);
    iValue = -9;
    ASSERT_EQ(ax_GetPointDispAttr(Point(0), c.iIndex, &iValue), 0);
    EXPECT_EQ(iValue, c.iWant);
  }
  ASSERT_EQ(ax_SetPointDispAttr(Point(0), 0, 12), 0);
  ASSERT_EQ(ax_GetPointDispAttr(Point(0), 0, &iValue), 0);
  EXPECT_EQ(iValue, 12);
  ASSERT_EQ(ax_SetVertexLayer(Vertex(0), -5), 0);  // removes the layer
  ASSERT_EQ(ax_GetPointLayer(Point(0), &iValue), 0);
  EXPECT_EQ(iValue, -1);

  ASSERT_EQ(ax_SetPointDispAttr(Point(0), 3, 4), 0);
  EXPECT_EQ(ax_SetPointDispAttr(Point(0), 3, -1), 99);
  ASSERT_EQ(ax_GetPointDispAttr(Point(0), 3, &iValue), 0);
  EXPECT_EQ(iValue, 4);
  EXPECT_EQ(ax_SetPointDispAttr(Point(0), 5, 7), 0);
  EXPECT_EQ(ax_SetPointDispAttr(Point(0), 8, 0), 2);
  EXPECT_EQ(ax_GetPointDispAttr(Point(0), 8, &iValue), 2);
  EXPECT_EQ(ax_GetPointDispAttr(nullptr, 1, &iValue), 1);
  const std::vector<std::string> vecLines = test::PopAllMessages();
  EXPECT_TRUE(test::HasLine(vecLines, "ax_SetPointDispAttr|2|Invalid index"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_GetPointDispAttr|1|NULL pointer"));

  EXPECT_EQ(ax_GetVertexLayer(nullptr, &iValue), 99);
  const auto pzBare = w.Make<kfc::KxmBrepVertex>();
  EXPECT_EQ(ax_SetVertexLayer(Of(pzBare), 3), 99);
}

TEST_F(SquareData, EdgeLayerLivesOnTheCurve) {
  ASSERT_EQ(ax_SetEdgeLayer(Edge(1), 17), 0);
  int32_t iValue = 0;
  ASSERT_TRUE(sq.aEdges[1]->GetCurve()->GetIntegerProperty("$Layer", &iValue));
  EXPECT_EQ(iValue, 17);
  ASSERT_EQ(ax_SetEdgeLayerText(Edge(1), "walls"), 0);
  std::string strText;
  ASSERT_TRUE(sq.aEdges[1]->GetCurve()->GetTextProperty("$LayerText", &strText));
  EXPECT_EQ(strText, "walls");
  ASSERT_EQ(ax_SetEdgeLayer(Edge(1), -1), 0);
  EXPECT_FALSE(sq.aEdges[1]->GetCurve()->GetIntegerProperty("$Layer", &iValue));
  EXPECT_EQ(ax_SetEdgeLayer(nullptr, 1), 99);
}

TEST_F(SquareData, MaterialColourOfAPoint) {
  kfc::KxmMaterialColorDefinition zColor{};
  zColor.iType = -1;
  int32_t bOk = -1;
  double adRgb[3] = {-1, -1, -1};
  ASSERT_EQ(ax_GetPointMaterialColor(Point(0), &zColor, &bOk), 0);
  EXPECT_EQ(bOk, 0);
  EXPECT_EQ(zColor.iType, -1);
  kfc::KxmModelSession& zSession = *w.zWorld.pzSession;
  struct Case {
    const char* acWhat;
    const kfc::KxmMaterialColor* pzColor;
    int32_t bWantRgb;
  };
  const Case aCases[] = {
      {"RGB", zSession.GetMaterialColorInstanceForRGB(0.25, 0.5, 1.0), 1},
      {"RGBA", zSession.GetMaterialColorInstanceForRGBA(0.25, 0.5, 1.0, 0.5), 1},
      {"default (opacity only)", zSession.GetMaterialColorInstanceForAlpha(0.5), 0},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.acWhat);
    ASSERT_EQ(ax_SetPointMaterialColor(Point(0), &c.pzColor->GetDefinition()), 0);
    const kfc::KxmMaterialColor* pzStored = nullptr;
    ASSERT_TRUE(sq.aVertices[0]->GetPoint()->GetMaterialColorProperty("$Color", &pzStored));
    EXPECT_EQ(pzStored, c.pzColor);  // the session's shared instance
    ASSERT_EQ(ax_GetPointMaterialColor(Point(0), &zColor, &bOk), 0);
    EXPECT_EQ(bOk, 1);
    EXPECT_EQ(zColor.iType, c.pzColor->GetDefinition().iType);
    ASSERT_EQ(ax_GetPointMaterialColorRgb(Point(0), adRgb, &bOk), 0);
    EXPECT_EQ(bOk, c.bWantRgb);
    if (c.bWantRgb == 1) {
      EXPECT_EQ(adRgb[1], 0.5);
    }
  }
  EXPECT_EQ(ax_SetPointMaterialColor(Point(0), nullptr), 99);
  EXPECT_EQ(ax_SetPointMaterialColor(nullptr, &zColor), 99);
  ASSERT_EQ(ax_RemovePointMaterialColor(Point(0)), 0);
  ASSERT_EQ(ax_GetPointMaterialColor(Point(0), &zColor, &bOk), 0);
  EXPECT_EQ(bOk, 0);
  EXPECT_EQ(ax_GetPointMaterialColor(Point(0), nullptr, &bOk), 99);
  EXPECT_EQ(ax_GetPointMaterialColorRgb(Point(0), adRgb, nullptr), 99);
}

TEST_F(SquareData, LayerTextIsHandedOutAsANewCopy) {
  char* acText = reinterpret_cast<char*>(0x1);  // must stay untouched while absent
  EXPECT_EQ(ax_GetVertexLayerText(Vertex(2), &acText), -1);
  EXPECT_EQ(acText, reinterpret_cast<char*>(0x1));
  ASSERT_EQ(ax_SetVertexLayerText(Vertex(2), "Top level"), 0);
  acText = nullptr;
  ASSERT_EQ(ax_GetPointLayerText(Point(2), &acText), 0);
  ASSERT_NE(acText, nullptr);
  EXPECT_STREQ(acText, "Top level");
  ax_free(&acText);
  ASSERT_EQ(ax_GetVertexLayerText(Vertex(2), &acText), 0);
  EXPECT_STREQ(acText, "Top level");
  ax_free(&acText);
  ASSERT_EQ(ax_SetPointLayerText(Point(2), nullptr), 0);
  EXPECT_EQ(ax_GetPointLayerText(Point(2), &acText), -1);
  EXPECT_EQ(ax_GetPointLayerText(nullptr, &acText), 99);
}

TEST_F(SquareData, NameIsTheVertexsAndCutToTheBuffer) {
  char acBuffer[8] = "xxxxxxx";
  int32_t nLength = -3, bOk = -3;
  ASSERT_EQ(ax_GetVertexNameProperty(Vertex(1), 4, &nLength, acBuffer, &bOk), 0);
  EXPECT_EQ(bOk, 0);
  EXPECT_EQ(nLength, -3);
  EXPECT_STREQ(acBuffer, "xxxxxxx");

  ASSERT_EQ(ax_SetPointName(Point(1), "corner"), 0);
  ASSERT_EQ(ax_GetVertexNameProperty(Vertex(1), 4, &nLength, acBuffer, &bOk), 0);
  EXPECT_EQ(bOk, 1);
  EXPECT_EQ(nLength, 6);
  EXPECT_STREQ(acBuffer, "cor");
  ASSERT_EQ(ax_GetPointName(Point(1), sizeof acBuffer, nullptr, acBuffer, &bOk), 0);
  EXPECT_STREQ(acBuffer, "corner");

  EXPECT_EQ(ax_GetVertexNameProperty(Vertex(1), -1, nullptr, acBuffer, &bOk), 99);
  EXPECT_EQ(ax_GetVertexNameProperty(Vertex(1), 4, nullptr, acBuffer, nullptr), 99);
  EXPECT_EQ(ax_SetVertexNameProperty(Vertex(1), nullptr), 99);
  // A point without vertex has no name to read or write.
  const auto pzLone = w.Make<kfc::KxmBrepPoint>();
  EXPECT_EQ(ax_GetPointName(Of(pzLone), 4, &nLength, acBuffer, &bOk), 99);
  EXPECT_EQ(ax_SetPointName(Of(pzLone), "x"), 99);

  ASSERT_EQ(ax_SetEdgeNameProperty(Edge(0), "seam"), 0);
  std::string strName;
  ASSERT_TRUE(sq.aEdges[0]->GetTextProperty("$Name", &strName));
  EXPECT_EQ(strName, "seam");
}

TEST_F(SquareData, EdgesAroundAVertexWithAClosedEdge) {
  // Vertex 0 meets edges 3 (end) and 0 (start); add a closed edge on it.
  const auto pzLoopEdge = w.AddEdge(sq.aVertices[0], sq.aVertices[0]);
  int nEdge = 0;
  _AX_EDGE** apEdge = nullptr;
  int32_t* aiConnection = nullptr;
  ASSERT_EQ(ax_GetVertexAllEdge2(Vertex(0), &nEdge, &apEdge, &aiConnection), 0);
  ASSERT_EQ(nEdge, 4);
  int nClosed = 0, nStart = 0;
  for (int i = 0; i < nEdge; ++i) {
    nClosed += apEdge[i] == Of(pzLoopEdge);
    nStart += aiConnection[i] == 1;
    EXPECT_TRUE(aiConnection[i] == 1 || aiConnection[i] == 2);
  }
  EXPECT_EQ(nClosed, 2);
  EXPECT_EQ(nStart, 2);
  ax_free(&apEdge);
  ax_free(&aiConnection);

  ASSERT_EQ(ax_GetVertexAllEdge(Vertex(0), &nEdge, &apEdge), 0);
  ASSERT_EQ(nEdge, 3);
  EXPECT_NE(apEdge[0], apEdge[1]);
  EXPECT_NE(apEdge[1], apEdge[2]);
  EXPECT_NE(apEdge[0], apEdge[2]);
  ax_free(&apEdge);

  // The count alone.
  ASSERT_EQ(ax_GetVertexAllEdge2(Vertex(0), &nEdge, nullptr, nullptr), 0);
  EXPECT_EQ(nEdge, 4);
}

TEST_F(SquareData, EdgesAroundAVertexRefusals) {
  const auto pzBare = w.Make<kfc::KxmBrepVertex>();
  int nEdge = -1;
  _AX_EDGE** apEdge = nullptr;
  int32_t* aiConnection = nullptr;
  ASSERT_EQ(ax_GetVertexAllEdge2(Of(pzBare), &nEdge, &apEdge, &aiConnection), 0);
  EXPECT_EQ(nEdge, 0);
  EXPECT_EQ(apEdge, nullptr);
  EXPECT_EQ(aiConnection, nullptr);

  EXPECT_EQ(ax_GetVertexAllEdge2(nullptr, &nEdge, &apEdge, nullptr), 99);
  EXPECT_EQ(apEdge, nullptr);
  EXPECT_EQ(ax_GetVertexAllEdge(Vertex(0), &nEdge, nullptr), 1);
  EXPECT_EQ(ax_GetVertexAllEdge(nullptr, &nEdge, &apEdge), 1);
  EXPECT_EQ(apEdge, nullptr);
  EXPECT_EQ(ax_GetVertexAllVxe(nullptr, &nEdge, nullptr), 1);
  const std::vector<std::string> vecLines = test::PopAllMessages();
  EXPECT_TRUE(test::HasLine(vecLines, "ax_GetVertexAllEdge|1|ax_GetVertexAllEdge Error"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_GetVertexAllVxe|1|NULL data"));
}

TEST_F(SquareData, FirstVertexUseCanBeChosen) {
  int nVxe = 0;
  _AX_VTXEDG** apVxe = nullptr;
  ASSERT_EQ(ax_GetVertexAllVxe(Vertex(1), &nVxe, &apVxe), 0);
  ASSERT_EQ(nVxe, 2);
  H const pzSecond = apVxe[1];
  ax_free(&apVxe);
  ASSERT_EQ(ax_SetVertexFirstVtxEdg(Vertex(1), pzSecond), 0);
  ASSERT_EQ(ax_GetVertexAllVxe(Vertex(1), &nVxe, &apVxe), 0);
  ASSERT_EQ(nVxe, 2);
  EXPECT_EQ(apVxe[0], pzSecond);
  ax_free(&apVxe);
  EXPECT_EQ(ax_SetVertexFirstVtxEdg(nullptr, pzSecond), 1);
}

}  // namespace ax_PointVertexEdgeData_test
