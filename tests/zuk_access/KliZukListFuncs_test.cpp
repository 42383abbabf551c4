// The record lists' link accessors: which list types have them, the codes and
// messages of every refusal, and the controls they hand out.
#include <gtest/gtest.h>

#include <string>

#include "support/AssemblyWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/KliZukListFuncs.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KliZukListFuncs_test {

struct Reported {
  int iStatus;
  std::string strStack;
};

/// Runs the call with reports on and returns its status and the error stack.
template <class Fn>
Reported Reporting(Fn fn) {
  test::ScopedErrorRecord zErrors;
  erSetLogMode(1);
  const int iStatus = fn();
  erSetLogMode(0);
  std::string strStack;
  for (const std::string& strLine : test::PopAllMessages()) strStack += (strStack.empty() ? "" : "\n") + strLine;
  return {iStatus, strStack};
}

TEST(KliZukListFuncs, AccessorTablesServeOnlyTheRecordLists) {
  struct Case {
    const char* what;
    int iType;
    bool bParent;  // the list accessor, else the link accessor
    bool bNullOut;
    int iStatus;
    const char* acStack;  // the one entry expected, "" for none
  };
  const Case cases[] = {
      {"link of 15", 15, false, false, 0, ""},
      {"link of 35", 35, false, false, 0, ""},
      {"list of 16", 16, true, false, 0, ""},
      {"list of 31", 31, true, false, 0, ""},
      {"link, null out", 15, false, true, 1, "ax_GetFncChildLink|1|NULL pointer"},
      {"list, null out", 15, true, true, 1, "ax_GetFncParentList|1|NULL pointer"},
      {"link of 42", 42, false, false, 2, "ax_GetFncChildLink|2|Illegal type"},
      {"link of -1", -1, false, false, 2, "ax_GetFncChildLink|2|Illegal type"},
      {"list of 42", 42, true, false, 1, "ax_GetFncParentList|1|Illegal type, 42"},
      {"link of a template list", 9, false, false, 3, "fncGetLinkDataPtr|3|Finction is not implemented"},
      {"list of an instance list", 36, true, false, 3, "fncGetLinkDataPtr|3|Function is not implemented"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    AxFncGetLinkCtl pfnLink = nullptr;
    AxFncGetListCtl pfnList = nullptr;
    const Reported r = Reporting([&] {
      return k.bParent ? ax_GetFncParentList(k.iType, k.bNullOut ? nullptr : &pfnList)
                       : ax_GetFncChildLink(k.iType, k.bNullOut ? nullptr : &pfnLink);
    });
    EXPECT_EQ(r.iStatus, k.iStatus);
    EXPECT_EQ(r.strStack, k.acStack);
    EXPECT_EQ(pfnLink != nullptr || pfnList != nullptr, k.iStatus == 0);
  }
}

TEST(KliZukListFuncs, ControlsOfRecordsAndTheirRefusals) {
  test::AssemblyWorld world;
  _AX_BODY* const pzBody = world.NewBody(false);
  _AX_ASSEMBLY* const pzAssembly = world.NewAssembly(false);
  AxLinkControl* pzLink = nullptr;
  AxListControl* pzList = nullptr;

  EXPECT_EQ(ax_GetLinkCtl(pzBody, 31, &pzLink), 0);
  EXPECT_EQ(pzLink, &pzBody->zModelLink);
  EXPECT_EQ(ax_GetLinkCtl(pzAssembly, 35, &pzLink), 0);
  EXPECT_EQ(pzLink, &pzAssembly->zModelLink);
  EXPECT_EQ(ax_GetListCtl(world.pzModel, 35, &pzList), 0);
  EXPECT_EQ(pzList, &world.pzModel->zAssemblyList);
  EXPECT_EQ(ax_GetListCtl(pzBody, 16, &pzList), 0);
  EXPECT_EQ(pzList, &pzBody->zHistoryList);

  // A record of another kind is refused instead of written through.
  EXPECT_EQ(Reporting([&] { return ax_GetLinkCtl(pzAssembly, 31, &pzLink); }).strStack, "ax_GetBodyModelLinkP|3|Illegal type");
  EXPECT_EQ(ax_GetListCtl(pzBody, 31, &pzList), 3);
  EXPECT_EQ(Reporting([&] { return ax_GetLinkCtl(nullptr, 31, &pzLink); }).strStack, "ax_GetLinkCtl|1|NULL input");
  EXPECT_EQ(ax_GetListCtl(world.pzModel, 31, nullptr), 2);
  EXPECT_EQ(ax_GetLinkCtl(pzBody, 9, &pzLink), 3);
  // The body's model link alone refuses a null body silently.
  EXPECT_EQ(Reporting([&] { return ax_GetBodyModelLinkP(nullptr, &pzLink); }).strStack, "");
  EXPECT_EQ(Reporting([&] { return ax_GetAssemblyModelLinkP(nullptr, &pzLink); }).strStack,
            "ax_GetAssemblyModelLinkP|1|NULL pointer");
}

TEST(KliZukListFuncs, FieldAccessorsAndNextThroughAnAccessor) {
  void* pA = reinterpret_cast<void*>(0x10);
  AxLinkControl zLink{nullptr, nullptr, nullptr};
  AxListControl zList{nullptr, 0};
  void* pOut = nullptr;
  int n = -1;
  EXPECT_EQ(ax_SetLinkNext(&zLink, pA), 0);
  EXPECT_EQ(ax_GetLinkNext(&zLink, &pOut), 0);
  EXPECT_EQ(pOut, pA);
  EXPECT_EQ(ax_SetListFirst(&zList, pA), 0);
  EXPECT_EQ(ax_IncrementElementNumber(&zList), 0);
  EXPECT_EQ(ax_IncrementElementNumber(&zList), 0);
  EXPECT_EQ(ax_DecrementElementNumber(&zList), 0);
  EXPECT_EQ(ax_GetListElementNumber(&zList, &n), 0);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(zList.pFirst, pA);

  EXPECT_EQ(ax_GetLinkParent(nullptr, &pOut), 1);
  EXPECT_EQ(ax_GetLinkPrev(&zLink, nullptr), 2);
  EXPECT_EQ(ax_SetLinkParent(nullptr, pA), 1);
  EXPECT_EQ(ax_GetListFirst(&zList, nullptr), 2);
  EXPECT_EQ(ax_GetListElementNumber(nullptr, &n), 1);
  EXPECT_EQ(ax_DecrementElementNumber(nullptr), 1);

  test::AssemblyWorld world;
  _AX_BODY* const pzFirst = world.NewBody();
  _AX_BODY* const pzSecond = world.NewBody();
  EXPECT_EQ(ax_GetNextElementInList(pzFirst, ax_GetBodyModelLinkP, &pOut), 0);
  EXPECT_EQ(pOut, pzSecond);
  EXPECT_EQ(ax_GetNextElementInList(pzFirst, ax_GetBodyModelLinkP, nullptr), 1);
  EXPECT_EQ(Reporting([&] { return ax_GetNextElementInList(pzFirst, ax_GetAssemblyModelLinkP, &pOut); }).strStack,
            "ax_GetAssemblyModelLinkP|3|Illegal type\nax_GetNextElementInList|3|pfncAccess");
}

}  // namespace KliZukListFuncs_test
