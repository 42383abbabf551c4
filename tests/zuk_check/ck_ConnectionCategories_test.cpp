// The connection categories EdgesAcuteConnection, EdgesG1Con, EdgesG2Con and
// FacesAcuteConnection: the next edge found when the line is written, the two
// faces of an edge, and the log per identification mode.
#include <gtest/gtest.h>

#include <string>

#include "CategoryErrorFixture.h"
#include "zuk_check/ck_EdgesConnectionErrors.h"
#include "zuk_check/ck_FacesAcuteConnectionErrors.h"

namespace ck_ConnectionCategories_test {

using ConnectionCategories = test::CategoryErrors;

TEST_F(ConnectionCategories, ConsecutiveEdgesNameTheNextEdgeWhenWritten) {
  using Setter = int (*)(_AX_UVCRV*, double, _AX_ATTRIBUTE**);
  using Getter = int (*)(_AX_ATTRIBUTE*, _AX_UVCRV**, double*);
  using Writer = int (*)(_AX_ATTRIBUTE*, std::FILE*);
  const struct {
    const char* what;
    Setter pfSet;
    Getter pfGet;
    Writer pfWrite;
    const char* acTail;
  } cases[] = {
      {"acute", &ck_SetErrorEdgesAcuteConnection, &ck_GetErrorInfoEdgesAcuteConnection,
       &ck_WriteLogEdgesAcuteConnection, "]  Angle = (0.333333)[DEG]\n"},
      {"G1", &ck_SetErrorEdgesG1Con, &ck_GetErrorInfoEdgesG1Con, &ck_WriteLogEdgesG1Con,
       "]  Angle = (0.333333)[DEG]\n"},
      {"G2", &ck_SetErrorEdgesG2Con, &ck_GetErrorInfoEdgesG2Con, &ck_WriteLogEdgesG2Con, "]  G2 Gap = (0.333333)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(c.pfSet(sq.aUvcs[3].GetHeader(), 1.0 / 3.0, &pzAttr), 0);
    _AX_UVCRV* pzUvc = nullptr;
    double dValue = 0;
    ASSERT_EQ(c.pfGet(pzAttr, &pzUvc, &dValue), 0);
    EXPECT_EQ(pzUvc, sq.aUvcs[3].GetHeader());
    EXPECT_EQ(dValue, 1.0 / 3.0);
    EXPECT_EQ(c.pfGet(pzAttr, nullptr, &dValue), 1);
    // The loop wraps from the last curve to the first.
    const std::string strLine = "    Edge ID[" + Id(sq.aEdges[3]) + "]-[" + Id(sq.aEdges[0]) + c.acTail;
    ExpectLogs(c.pfWrite, pzAttr, {strLine, strLine, strLine});
  }
  EXPECT_EQ(ck_GetErrorInfoEdgesG2Con(Record(kCkEdgesG2Con, {sq.aUvcs[0].GetHeader()}, {}), nullptr, nullptr), 1);
  double dValue = 0;
  _AX_UVCRV* pzUvc = nullptr;
  EXPECT_EQ(ck_GetErrorInfoEdgesG1Con(Record(kCkEdgesG1Con, {sq.aUvcs[0].GetHeader()}, {}), &pzUvc, &dValue), 32);
}

TEST_F(ConnectionCategories, FacesAcuteConnectionNeedsExactlyTwoFaces) {
  const auto pzFace2 = w.AddFace(w.AddTSur());
  w.AddUvc(w.AddLoop(pzFace2, kfc::KxmBrepLoop::kOuterLoop), sq.aEdges[0], -1);
  _AX_EDGE* const pzEdge = sq.aEdges[0].GetHeader();
  Name(pzEdge, "E-0");
  Name(Face(), "F-1");
  Name(H(pzFace2), "F-2");
  const double adTriples[6] = {1, 2, 3, 4, 5, 1.0 / 3.0};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorFacesAcuteConnection(pzEdge, 12.5, 0.75, adTriples, &pzAttr), 0);
  _AX_EDGE* pzEdgeOut = nullptr;
  double dAngle = 0;
  double adOut[6] = {};
  ASSERT_EQ(ck_GetErrorInfoFacesAcuteConnection(pzAttr, &pzEdgeOut, &dAngle, nullptr, adOut), 0);
  EXPECT_EQ(pzEdgeOut, pzEdge);
  EXPECT_EQ(dAngle, 12.5);
  EXPECT_EQ(adOut[5], 1.0 / 3.0);
  const std::string strIds = Id(sq.aEdges[0]) + "," + IdOf(Face()) + "," + Id(pzFace2);
  const std::string strValues = "12.500000,0.750000,1.000000,2.000000,3.000000,4.000000,5.000000,0.333333\n";
  ExpectLogs(&ck_WriteLogFacesAcuteConnection, pzAttr,
             {",," + strIds + "," + strValues, ",," + strIds + ",E-0,F-1,F-2," + strValues,
              ",,<*E-0>,<*F-1>,<*F-2>,,0.750000,0.000000,0.000000,,Angle: 12.500000 [deg].\n"});

  _AX_ATTRIBUTE* pzOneFace = nullptr;
  ASSERT_EQ(ck_SetErrorFacesAcuteConnection(sq.aEdges[1].GetHeader(), 12.5, 0.75, adTriples, &pzOneFace), 0);
  int iStatus = -1;
  EXPECT_EQ(LogIn(&ck_WriteLogFacesAcuteConnection, pzOneFace, 0, &iStatus), "");
  EXPECT_EQ(iStatus, 14);
  EXPECT_EQ(ck_GetErrorInfoFacesAcuteConnection(
                Record(kCkFacesAcuteConnection, {pzEdge}, {"  1.0E+00  2.0E+00", "  1.0E+00  2.0E+00  3.0E+00"}),
                &pzEdgeOut, &dAngle, nullptr, nullptr),
            32);
}

}  // namespace ck_ConnectionCategories_test
