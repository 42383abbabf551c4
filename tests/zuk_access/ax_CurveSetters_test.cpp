// Curve element setters: counters that run the curve-modify callbacks through
// the curve's edge, length data, the open/closed flag under its change notice,
// the name kept on the edge, and the curve type table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccessTestSupport.h"
#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ac_CnvCurveTypNHtoAX.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_ModelRecord.h"
#include "zuk_access/ax_SetCurveData.h"

namespace ax_CurveSetters_test {

using test::BrepWorld;
using H = kfc::KxmObjectHeader*;

using access_test::HasMessage;

using access_test::g_vecCalled;
using access_test::RecordCall;

class CurveSetters : public access_test::ModifyCallbackSquare<2> {
 protected:
  H Curve() const { return BrepWorld::Handle(sq.aEdges[0]->GetCurve()); }
  kfc::KxmBrepCurve& Element() const { return *sq.aEdges[0]->GetCurve(); }

  static constexpr int kCurveKind = kKind;
};

TEST_F(CurveSetters, IncrementRunsTheCurveCallbacksThroughItsEdge) {
  w.IndexSquare(sq);
  ax_GetModel()->pzModifyCallBackLists[kCurveKind].push_back({&RecordCall, nullptr});
  EXPECT_EQ(ax_IncrementCurveModification(Curve()), 0);
  EXPECT_EQ(Element().GetModifyNumber(), 1);
  EXPECT_EQ(Element().GetAllModifyNumber(), 1);
  EXPECT_EQ(g_vecCalled, std::vector<void*>{Curve()});
  EXPECT_EQ(ax_IncrementCurveModification(nullptr), 1);
  EXPECT_TRUE(test::HasLine(test::PopAllMessages(), "ax_IncrementCurveModification|1|NULL pointer"));
}

TEST_F(CurveSetters, LengthDataAndDummySlots) {
  EXPECT_EQ(ax_SetCurveLength(Curve(), -3.5), 0) << "any length is stored";
  EXPECT_EQ(Element().GetLength(), -3.5);
  EXPECT_EQ(ax_SetCurveLengthType(Curve(), 2), 0);
  EXPECT_EQ(ax_SetCurveLengthType(Curve(), 1), 99) << "through pass points is refused";
  EXPECT_EQ(Element().GetLengthType(), 2);
  const std::vector<std::string> vecRefusal = test::PopAllMessages();
  // An exception reports its serial number as the code.
  EXPECT_TRUE(HasMessage(vecRefusal, "KxuRuntimeError", "eLenType != AX_LEN_PASS_PT"));
  EXPECT_TRUE(HasMessage(vecRefusal, "ax_SetCurveLengthType", "KxuException"));

  EXPECT_EQ(ax_SetCurveDummy(Curve(), 2, 9), 2);
  EXPECT_EQ(ax_SetCurveDummy(Curve(), -1, 9), 2);
  EXPECT_EQ(ax_SetCurveDummy(nullptr, 0, 9), 1);
  EXPECT_EQ(ax_SetCurveLength(nullptr, 1.0), 1);
  const std::vector<std::string> vecLines = test::PopAllMessages();
  EXPECT_TRUE(test::HasLine(vecLines, "ax_SetCurveDummy|2|Index is out of range"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_SetCurveDummy|1|NULL pointer"));
  EXPECT_EQ(ax_SetCurveDummy(Curve(), 1, 9), 0);
  EXPECT_EQ(Element().GetReservedValue(1), 9);
}

TEST_F(CurveSetters, OpenClosedFlagTellsTheOwnerOfTheFirstChangeOnly) {
  NW_CURVE* pzRecord = nullptr;
  ASSERT_EQ(ax_GetCurveGeometryPtr(Curve(), &pzRecord), 0);
  pzRecord->tracker.notified = 0;  // armed
  ASSERT_EQ(ax_SetCurveOpnCls(Curve(), pzRecord->clsflg), 0);
  EXPECT_EQ(pzRecord->tracker.notified, 0) << "an unchanged flag sends nothing";
  ASSERT_EQ(ax_SetCurveOpnCls(Curve(), 1), 0);
  EXPECT_EQ(pzRecord->clsflg, 1);
  EXPECT_EQ(pzRecord->tracker.notified, 1);
  ASSERT_EQ(ax_SetCurveOpnCls(Curve(), 0), 0);
  EXPECT_EQ(pzRecord->clsflg, 0) << "stored while the notice stays sent";

  const auto pzBare = w.Make<kfc::KxmBrepCurve>();
  EXPECT_EQ(ax_SetCurveOpnCls(BrepWorld::Handle(pzBare), 1), 2);
  EXPECT_TRUE(test::HasLine(test::PopAllMessages(), "ax_SetCurveOpnCls|2|NULL pointer"));
}

TEST_F(CurveSetters, NameLivesOnTheEdge) {
  ASSERT_EQ(ax_SetCurveName(Curve(), "rim"), 0);
  char acName[16] = {};
  int32_t bOk = 0;
  ASSERT_EQ(ax_GetEdgeNameProperty(BrepWorld::Handle(sq.aEdges[0]), sizeof acName, nullptr, acName, &bOk), 0);
  EXPECT_EQ(bOk, 1);
  EXPECT_STREQ(acName, "rim");

  const auto pzBare = w.Make<kfc::KxmBrepCurve>();
  EXPECT_EQ(ax_SetCurveName(BrepWorld::Handle(pzBare), "x"), 99);
}

TEST(ac_CnvCurveTypNHtoAX, Table) {
  struct Case {
    int32_t iCore;
    int iStatus;
    int32_t iAx;
  };
  const Case cases[] = {{-1, 0, 1}, {0, 0, 1}, {1, 0, 2}, {2, 0, 1}, {3, 0, 3}, {6, 0, 6}, {7, 2, 42}, {-2, 2, 42}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.iCore);
    int32_t iAx = 42;
    EXPECT_EQ(ac_CnvCurveTypNHtoAX(k.iCore, &iAx), k.iStatus);
    EXPECT_EQ(iAx, k.iAx);
  }
  erClear();
}

}  // namespace ax_CurveSetters_test
