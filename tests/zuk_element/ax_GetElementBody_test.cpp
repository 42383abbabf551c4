#include "zuk_element/ax_GetElementBody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ErTestSupport.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_element/TwoBodyWorld.h"
#include "zuk_element/ax_ElementAttrUseList.h"

namespace ax_GetElementBody_test {

using test::BrepWorld;

class ElementBody : public ::testing::Test {
 protected:
  void SetUp() override { erSetLogMode(1); }
  void TearDown() override { erSetLogMode(0); }
  test::ScopedErrorRecord errors;
  test::TwoBodyWorld t;
  BrepWorld& w = t.w;
};

TEST_F(ElementBody, EveryKindLeadsToItsBody) {
  void* pTFace = nullptr;
  ASSERT_EQ(ax_GetFirstElement(t.sq.pzFace.GetHeader(), 5, &pTFace), 0);
  struct Case {
    const char* acKind;
    void* pElement;
    _AX_BODY* pzBody;
  };
  const Case cases[] = {
      {"vertex", t.sq.aVertices[1].GetHeader(), w.pzBody},
      {"vertex use", t.sq.aEdges[2]->GetEndTVertex().GetHeader(), w.pzBody},
      {"edge", t.sq.aEdges[3].GetHeader(), w.pzBody},
      {"parameter curve", t.sq.aUvcs[0].GetHeader(), w.pzBody},
      {"trimmed surface", t.sq.pzTSur.GetHeader(), w.pzBody},
      {"loop", t.sq.pzLoop.GetHeader(), w.pzBody},
      {"face", t.sq.pzFace.GetHeader(), w.pzBody},
      {"face use", pTFace, w.pzBody},
      {"shell", w.pzShell.GetHeader(), w.pzBody},
      {"volume", w.pzVolume.GetHeader(), w.pzBody},
      {"body", w.pzBody, w.pzBody},
      {"vertex of the other body", t.pzVertex2.GetHeader(), t.pzBody2},
      {"attribute of the other body", t.pzAttr2.GetHeader(), t.pzBody2},
      {"the other body", t.pzBody2, t.pzBody2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acKind);
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(ax_GetElementBody(c.pElement, &pzBody), 0);
    EXPECT_EQ(pzBody, c.pzBody);
  }
}

TEST_F(ElementBody, ElementsWithoutBodyAreAnsweredNegatively) {
  _AX_BODY* pzBody = w.pzBody;
  // The model is no B-rep element: -1 without a report.
  EXPECT_EQ(ax_GetElementBody(ax_GetModel(), &pzBody), -1);
  EXPECT_EQ(pzBody, nullptr);
  int32_t nEntry = -1;
  erGetNumEntry(&nEntry);
  EXPECT_EQ(nEntry, 0);

  // An attribute that no body holds is the model's.
  const BrepWorld::Ptr<kfc::KxmAttribute> pzModelAttr = w.Make<kfc::KxmAttribute>();
  pzBody = w.pzBody;
  EXPECT_EQ(ax_GetElementBody(pzModelAttr.GetHeader(), &pzBody), -2);
  EXPECT_EQ(pzBody, nullptr);
  EXPECT_TRUE(test::PopFor("ax_GetElementBody", "model attribute"));

  // A B-rep element outside every body, and null arguments, are failures.
  const BrepWorld::Ptr<kfc::KxmBrepVertex> pzLoose = w.Make<kfc::KxmBrepVertex>();
  EXPECT_EQ(ax_GetElementBody(pzLoose.GetHeader(), &pzBody), 99);
  EXPECT_EQ(pzBody, nullptr);
  EXPECT_EQ(ax_GetElementBody(nullptr, &pzBody), 99);
  EXPECT_TRUE(test::PopFor("KxuRuntimeError", "pzElm != 0 && ppzBody != 0"));
  EXPECT_EQ(ax_GetElementBody(w.pzBody, nullptr), 99);
}

TEST_F(ElementBody, CommonBodyOfASet) {
  struct Case {
    const char* acWhat;
    std::vector<void*> vecElements;
    int iResult;
    _AX_BODY* pzBody;
  };
  const Case cases[] = {
      {"none", {}, 0, nullptr},
      {"one body", {t.sq.aEdges[0].GetHeader(), t.sq.pzFace.GetHeader(), w.pzBody}, 0, w.pzBody},
      {"two bodies", {t.sq.aEdges[0].GetHeader(), t.pzVertex2.GetHeader()}, -2, nullptr},
      {"a bodyless element", {t.sq.aEdges[0].GetHeader(), ax_GetModel()}, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    _AX_BODY* pzBody = w.pzBody;
    EXPECT_EQ(ax_GetElementCommonBody(static_cast<int>(c.vecElements.size()), c.vecElements.data(), &pzBody),
              c.iResult);
    EXPECT_EQ(pzBody, c.pzBody);
  }
  void* apElement[] = {t.sq.pzLoop.GetHeader(), nullptr};
  _AX_BODY* pzBody = nullptr;
  EXPECT_EQ(ax_GetElementCommonBody(2, apElement, &pzBody), 2);
  EXPECT_EQ(ax_GetElementCommonBody(1, apElement, nullptr), 1);
  EXPECT_EQ(ax_GetElementCommonBody(1, nullptr, &pzBody), 1);
}

TEST_F(ElementBody, ListTypesByKind) {
  const int aiBody[][2] = {{0, 8}, {2, 9}, {4, 10}, {5, 11}, {6, 12}, {8, 13}, {9, 14}, {14, 30}};
  for (const auto& aiCase : aiBody) {
    int iListType = -5;
    EXPECT_EQ(ax_GetBodyElementListType(aiCase[0], &iListType), 0);
    EXPECT_EQ(iListType, aiCase[1]) << aiCase[0];
  }
  for (const int iKind : {1, 3, 7, 10, 12, 13, 16, -1, 255}) {
    int iListType = -5;
    EXPECT_EQ(ax_GetBodyElementListType(iKind, &iListType), -1) << iKind;
    EXPECT_EQ(iListType, -5);
  }
  EXPECT_TRUE(test::PopFor("st_GetBodyListType", "Invalid Element"));
  EXPECT_EQ(ax_GetBodyElementListType(0, nullptr), 1);

  struct Case {
    void* pElement;
    int iStatus;
    int iListType;
  };
  const Case cases[] = {
      {t.sq.aVertices[0].GetHeader(), 0, 17}, {t.sq.aEdges[0].GetHeader(), 0, 18},
      {t.sq.aUvcs[0].GetHeader(), 0, 19},     {t.sq.pzTSur.GetHeader(), 0, 20},
      {t.sq.pzLoop.GetHeader(), 0, 21},       {t.sq.pzFace.GetHeader(), 0, 22},
      {w.pzShell.GetHeader(), 0, 24},         {w.pzVolume.GetHeader(), 0, 25},
      {w.pzBody, 0, 26},                      {ax_GetModel(), 0, 27},
      {t.pzAttr2.GetHeader(), 0, 32},         {t.sq.aEdges[0]->GetStartTVertex().GetHeader(), 99, -5},
      {nullptr, 2, -5},
  };
  for (const Case& c : cases) {
    int iListType = -5;
    EXPECT_EQ(ax_GetElementAttrUseListType(c.pElement, &iListType), c.iStatus) << c.iListType;
    EXPECT_EQ(iListType, c.iListType);
  }
  EXPECT_EQ(ax_GetElementAttrUseListType(w.pzBody, nullptr), 1);
}

TEST_F(ElementBody, ShellFlagHasTheOppositeCodingOfTheStoredState) {
  const int aiCases[][2] = {{0, 1}, {1, 0}, {-1, -1}, {5, -1}};
  for (const auto& aiCase : aiCases) {
    w.pzShell->SetClosureCode(aiCase[0]);
    int iFlag = 77;
    EXPECT_EQ(ax_GetShellOpenClose(w.pzShell.GetHeader(), &iFlag), 0);
    EXPECT_EQ(iFlag, aiCase[1]) << aiCase[0];
  }
  int iFlag = 77;
  EXPECT_EQ(ax_GetShellOpenClose(nullptr, &iFlag), 1);
  EXPECT_EQ(ax_GetShellOpenClose(w.pzShell.GetHeader(), nullptr), 2);
  EXPECT_EQ(ax_GetShellOpenClose(t.sq.pzFace.GetHeader(), &iFlag), 99);  // no shell
  EXPECT_EQ(iFlag, 77);

  _AX_SHELL* pzPrev = nullptr;
  EXPECT_EQ(ax_GetShellPrevInBody(w.pzShell.GetHeader(), &pzPrev), 0);
  EXPECT_EQ(pzPrev, w.pzShell.GetHeader());
}

}  // namespace ax_GetElementBody_test
