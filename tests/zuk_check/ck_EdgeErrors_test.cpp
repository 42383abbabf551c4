// The edge check-error records: what the setters relate, what the getters
// give back, and the log lines in each identification mode.
#include <gtest/gtest.h>

#include <string>

#include "CheckErrorTestSupport.h"
#include "CheckTestSupport.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_check/ck_ControlEnvironment.h"
#include "zuk_check/ck_GetErrorInfoEdgeAnalytic.h"
#include "zuk_check/ck_GetErrorInfoEdgeBadDir.h"
#include "zuk_check/ck_GetErrorInfoEdgeClosed.h"
#include "zuk_check/ck_GetErrorInfoEdgeFree.h"
#include "zuk_check/ck_GetErrorInfoEdgeManyFaces.h"
#include "zuk_check/ck_SetErrorEdgeAnalytic.h"
#include "zuk_check/ck_SetErrorEdgeBadDir.h"
#include "zuk_check/ck_SetErrorEdgeClosed.h"
#include "zuk_check/ck_SetErrorEdgeFree.h"
#include "zuk_check/ck_SetErrorEdgeManyFaces.h"
#include "zuk_check/ck_WriteLogEdgeAnalytic.h"
#include "zuk_check/ck_WriteLogEdgeBadDir.h"
#include "zuk_check/ck_WriteLogEdgeClosed.h"
#include "zuk_check/ck_WriteLogEdgeFree.h"
#include "zuk_check/ck_WriteLogEdgeManyFaces.h"

namespace ck_EdgeErrors_test {

class EdgeErrors : public test::CheckErrorFixture {
 protected:
  void SetCurveType(int iType) {
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(ax_GetEdgeGeometryPtr(H(sq.aEdges[0]), &pzCurve), 0);
    pzCurve->type = iType;
  }
};

using Setter = int (*)(_AX_EDGE*, _AX_ATTRIBUTE**);
using Getter = int (*)(_AX_ATTRIBUTE*, _AX_EDGE**);
using Writer = int (*)(_AX_ATTRIBUTE*, std::FILE*);

// Every one-edge category: type, the edge back, the line per identification
// mode, the writer the control table hands out, and the common failures.
TEST_F(EdgeErrors, OneEdgeCategories) {
  SetCurveType(3);
  Name(H(sq.aEdges[0]), "E-1");
  const std::string e = Id(sq.aEdges[0]);
  const struct {
    const char* what;
    int iType;
    Setter pfSet;
    Getter pfGet;
    Writer pfWrite;
    std::string astrLine[3];
  } cases[] = {
      {"EdgeFree", 102, ck_SetErrorEdgeFree, ck_GetErrorInfoEdgeFree, ck_WriteLogEdgeFree,
       {",," + e + "\n", ",," + e + ",E-1\n", ",,<*E-1>,<->,<->,,,,,,\n"}},
      {"EdgeClosed", 154, ck_SetErrorEdgeClosed, ck_GetErrorInfoEdgeClosed, ck_WriteLogEdgeClosed,
       {"   Edge ID[" + e + "]\n", "   Edge ID[" + e + "]\n", "   Edge ID[" + e + "]\n"}},
      {"EdgeAnalytic", 184, ck_SetErrorEdgeAnalytic, ck_GetErrorInfoEdgeAnalytic, ck_WriteLogEdgeAnalytic,
       {"   Edge ID[" + e + "], type[Circle]\n", "   Edge ID[" + e + "], type[Circle]\n",
        "   Edge ID[" + e + "], type[Circle]\n"}},
  };
  ck_InitControlData2(1);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(k.pfSet(H(sq.aEdges[0]), &pzAttr), 0);
    int iType = 0;
    ASSERT_EQ(ax_GetAttrType(pzAttr, &iType), 0);
    EXPECT_EQ(iType, k.iType);
    _AX_EDGE* pzEdge = nullptr;
    ASSERT_EQ(k.pfGet(pzAttr, &pzEdge), 0);
    EXPECT_EQ(pzEdge, H(sq.aEdges[0]));
    for (int iMode = 0; iMode < 3; ++iMode) {
      ASSERT_EQ(ch_SetFlagWriteIdentification(iMode), 0);
      int iStatus = -1;
      EXPECT_EQ(Log(k.pfWrite, pzAttr, &iStatus), k.astrLine[iMode]) << "mode " << iMode;
      EXPECT_EQ(iStatus, 0);
    }
    fpWriteLog pfTable = nullptr;
    EXPECT_EQ(ck_GetFuncToWriteLog(k.iType, &pfTable), 0);
    EXPECT_EQ(pfTable, k.pfWrite);

    test::ScopedReports reports;
    EXPECT_EQ(k.pfGet(pzAttr, nullptr), 1);
    _AX_ATTRIBUTE* pzOther = Record(k.iType == 102 ? 154 : 102, {H(sq.aEdges[0])}, {});
    EXPECT_EQ(k.pfGet(pzOther, &pzEdge), 12);
    EXPECT_EQ(k.pfGet(Record(k.iType, {H(sq.pzFace)}, {}), &pzEdge), 24);
    EXPECT_EQ(k.pfGet(Record(k.iType, {H(sq.aEdges[0]), H(sq.aEdges[1])}, {}), &pzEdge), 22);
    EXPECT_EQ(k.pfWrite(pzAttr, nullptr), 1);
    int iStatus = -1;
    EXPECT_EQ(Log(k.pfWrite, pzOther, &iStatus), "");
    EXPECT_EQ(iStatus, 11);
  }
}

TEST_F(EdgeErrors, AnalyticEdgeOfAnUnlistedTypeIsStillLogged) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorEdgeAnalytic(H(sq.aEdges[0]), &pzAttr), 0);
  for (const auto& [iType, acName] : {std::pair<int, const char*>{1, "Line"},
                                      {2, "Unknown type (internal error)"},
                                      {6, "Hyperbola"},
                                      {7, "Unknown type (internal error)"}}) {
    SCOPED_TRACE(iType);
    SetCurveType(iType);
    int iStatus = -1;
    EXPECT_EQ(Log(ck_WriteLogEdgeAnalytic, pzAttr, &iStatus),
              "   Edge ID[" + Id(sq.aEdges[0]) + "], type[" + acName + "]\n");
    EXPECT_EQ(iStatus, 0);
  }
  SetCurveType(6);
  OpenFormats("8501,edge %ld is a %s\n");
  int iStatus = -1;
  EXPECT_EQ(Log(ck_WriteLogEdgeAnalytic, pzAttr, &iStatus), "edge " + Id(sq.aEdges[0]) + " is a Hyperbola\n");
}

TEST_F(EdgeErrors, OverUsedEdgeListsTheFacesOfItsUses) {
  // Two more faces use the square's first edge.
  test::BrepWorld::Ptr<kfc::KxmBrepFace> apzFace[2];
  for (auto& pzFace : apzFace) {
    pzFace = w.AddFace(w.AddTSur());
    w.AddUvc(w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop), sq.aEdges[0], 0);
  }
  Name(H(sq.aEdges[0]), "E");
  Name(H(apzFace[1]), "F3");
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorEdgeManyFaces(H(sq.aEdges[0]), &pzAttr), 0);
  _AX_EDGE* pzEdge = nullptr;
  int nUse = 0;
  ASSERT_EQ(ck_GetErrorInfoEdgeManyFaces(pzAttr, &pzEdge, &nUse), 0);
  EXPECT_EQ(nUse, 3);
  const std::string e = Id(sq.aEdges[0]);
  const std::string f1 = Id(sq.pzFace), f2 = Id(apzFace[0]), f3 = Id(apzFace[1]);
  const std::string astrLine[3] = {
      ",," + e + ",3," + f1 + "," + f2 + "," + f3 + "\n",
      ",," + e + ",E,3," + f1 + ",," + f2 + ",," + f3 + ",F3\n",
      ",,<*E>,<->,<->,,x,x,x,,3 Connected Faces," + f1 + ",," + f2 + ",," + f3 + ",F3\n",
  };
  for (int iMode = 0; iMode < 3; ++iMode) {
    SCOPED_TRACE(iMode);
    ASSERT_EQ(ch_SetFlagWriteIdentification(iMode), 0);
    int iStatus = -1;
    EXPECT_EQ(Log(ck_WriteLogEdgeManyFaces, pzAttr, &iStatus), astrLine[iMode]);
    EXPECT_EQ(iStatus, 0);
  }
}

TEST_F(EdgeErrors, BadDirectionNamesTheLoopAndTheNextEdge) {
  Name(H(sq.pzFace), "F");
  Name(H(sq.aEdges[1]), "E2");
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorEdgeBadDir(H(sq.aUvcs[0]), &pzAttr), 0);
  _AX_LOOP* pzLoop = nullptr;
  _AX_EDGE* pzEdge = nullptr;
  _AX_EDGE* pzNext = nullptr;
  ASSERT_EQ(ck_GetErrorInfoEdgeBadDir(pzAttr, &pzLoop, &pzEdge, &pzNext), 0);
  EXPECT_EQ(pzLoop, H(sq.pzLoop));
  EXPECT_EQ(pzEdge, H(sq.aEdges[0]));
  EXPECT_EQ(pzNext, H(sq.aEdges[1]));
  EXPECT_EQ(ck_GetErrorInfoEdgeBadDir(pzAttr, nullptr, nullptr, nullptr), 0) << "every output optional";
  const std::string f = Id(sq.pzFace), e = Id(sq.aEdges[0]), n = Id(sq.aEdges[1]);
  const std::string astrLine[3] = {
      ",," + f + "," + e + "," + n + "\n",
      ",," + f + "," + e + "," + n + ",F,,E2\n",
      ",,<*F>,<*>,<*E2>,,0.500000,0.000000,0.000000,,\n",
  };
  for (int iMode = 0; iMode < 3; ++iMode) {
    SCOPED_TRACE(iMode);
    ASSERT_EQ(ch_SetFlagWriteIdentification(iMode), 0);
    int iStatus = -1;
    EXPECT_EQ(Log(ck_WriteLogEdgeBadDir, pzAttr, &iStatus), astrLine[iMode]);
    EXPECT_EQ(iStatus, 0);
  }

  test::ScopedReports reports;
  EXPECT_EQ(ck_GetErrorInfoEdgeBadDir(Record(104, {H(sq.aEdges[0])}, {}), &pzLoop, nullptr, nullptr), 21);
  sq.aEdges[0]->GetCurve()->SetDegenerateFlag(1);
  EXPECT_EQ(ck_GetErrorInfoEdgeBadDir(pzAttr, &pzLoop, &pzEdge, &pzNext), 24);
  int iStatus = -1;
  EXPECT_EQ(Log(ck_WriteLogEdgeBadDir, pzAttr, &iStatus), "");
  EXPECT_EQ(iStatus, 11);
}

}  // namespace ck_EdgeErrors_test
