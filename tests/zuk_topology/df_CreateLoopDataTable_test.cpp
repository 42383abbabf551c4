// Loop data, face data and the loop table of a face: uvcs in loop order from
// each loop's first uvc, growth that keeps the entries, copies that own their slots.
#include "zuk_topology/df_CreateLoopDataTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "FaceDivisionWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_topology/df_CreateUvCurveTableInLoop.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace df_CreateLoopDataTable_test {

using test::BrepWorld;

_AX_UVCRV* FakeUvc(int i) { return reinterpret_cast<_AX_UVCRV*>(static_cast<std::uintptr_t>(0x1000 + 16 * i)); }

TEST(df_LoopData, AppendGrowsByDoublingAndFaceDataCopiesTheUvcs) {
  DF_LOOP_DATA* pLoop = nullptr;
  ASSERT_EQ(df_AllocateLoopData(2, &pLoop), 0);
  EXPECT_EQ(pLoop->numuvc, 0);
  EXPECT_EQ(pLoop->loop, nullptr);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(df_AddUVcpLoopData(FakeUvc(i), pLoop), 0);
  EXPECT_EQ(pLoop->numuvc, 5);
  EXPECT_EQ(pLoop->capacity, 8);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pLoop->uv_table[i], FakeUvc(i));

  DF_FACE_DATA* pFace = nullptr;
  ASSERT_EQ(df_AllocateFaceData(1, &pFace), 0);
  ASSERT_EQ(df_AddLoopDataToFaceData(pLoop, pFace), 0);
  df_ReverseUvcArray(pLoop->numuvc, pLoop->uv_table);
  ASSERT_EQ(df_AddLoopDataToFaceData(pLoop, pFace), 0);
  EXPECT_EQ(pFace->count, 2);
  EXPECT_EQ(pFace->capacity, 2);
  // Each slot is a copy of its own: the reversal after the first copy shows
  // only in the second.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(pFace->loops[0]->uv_table[i], FakeUvc(i));
    EXPECT_EQ(pFace->loops[1]->uv_table[i], FakeUvc(4 - i));
  }
  EXPECT_NE(pFace->loops[0], pLoop);
  EXPECT_EQ(pFace->loops[0]->capacity, pLoop->capacity);
  EXPECT_EQ(df_AddLoopDataToFaceData(nullptr, pFace), 1);
  EXPECT_EQ(pFace->count, 2);

  df_FreeFaceData(&pFace);
  EXPECT_EQ(pFace, nullptr);
  df_FreeLoopData(&pLoop);
  EXPECT_EQ(pLoop, nullptr);
  df_FreeLoopData(&pLoop);
  df_FreeFaceData(&pFace);
}

TEST(df_LoopData, EmptyRecordsGrowFromNothing) {
  DF_LOOP_DATA* pLoop = nullptr;
  ASSERT_EQ(df_AllocateLoopData(0, &pLoop), 0);
  ASSERT_EQ(df_AddUVcpLoopData(FakeUvc(0), pLoop), 0);
  EXPECT_EQ(pLoop->uv_table[0], FakeUvc(0));
  DF_FACE_DATA* pFace = nullptr;
  ASSERT_EQ(df_AllocateFaceData(0, &pFace), 0);
  ASSERT_EQ(df_AddLoopDataToFaceData(pLoop, pFace), 0);
  EXPECT_EQ(pFace->loops[0]->numuvc, 1);
  df_FreeFaceData(&pFace);
  df_FreeLoopData(&pLoop);
  EXPECT_EQ(df_AllocateLoopData(-1, &pLoop), 1);
  EXPECT_EQ(pLoop, nullptr);
}

struct SquareWithHole : test::FaceDivisionWorld {
  void SetUp() override {
    MakeFace({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    // A triangular hole whose first uvc is the one added first.
    const auto a = w.AddVertex({0.4, 0.4, 0}), b = w.AddVertex({0.6, 0.4, 0}), c = w.AddVertex({0.5, 0.6, 0});
    pzHole = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
    const BrepWorld::Xyz aUv[3] = {{0.4, 0.4, 0}, {0.5, 0.6, 0}, {0.6, 0.4, 0}};
    const kfc::KxmSmartPtr<kfc::KxmBrepEdge> aEdge[3] = {w.AddEdge(a, c), w.AddEdge(c, b), w.AddEdge(b, a)};
    for (int k = 0; k < 3; ++k) {
      aHoleUvc[k] = w.AddUvc(pzHole, aEdge[k], 1);
      const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
      pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(aUv[k], aUv[(k + 1) % 3]));
      aHoleUvc[k]->SetUVGeom(pzUvg);
      aHoleUvc[k]->SetGeometryStatus(1);
    }
  }
  kfc::KxmSmartPtr<kfc::KxmBrepLoop> pzHole;
  kfc::KxmSmartPtr<kfc::KxmBrepTEdge> aHoleUvc[3];
};

TEST_F(SquareWithHole, LoopTableListsEveryLoopWithItsUvcsInOrder) {
  int32_t nLoop = 0;
  DF_LOOP_DATA** apTable = nullptr;
  ASSERT_EQ(df_CreateLoopDataTable(Face(), &nLoop, &apTable), 0);
  ASSERT_EQ(nLoop, 2);
  EXPECT_EQ(apTable[0]->loop, BrepWorld::Handle(sq.pzLoop));
  EXPECT_EQ(apTable[1]->loop, BrepWorld::Handle(pzHole));
  ASSERT_EQ(apTable[0]->numuvc, 4);
  EXPECT_EQ(apTable[0]->capacity, 8);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(apTable[0]->uv_table[k], BrepWorld::Handle(sq.aUvcs[k]));
  ASSERT_EQ(apTable[1]->numuvc, 3);
  EXPECT_EQ(apTable[1]->capacity, 6);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(apTable[1]->uv_table[k], BrepWorld::Handle(aHoleUvc[k]));
  EXPECT_EQ(apTable[0]->nint, 0);
  for (int32_t j = 0; j < nLoop; ++j) df_FreeLoopData(&apTable[j]);
  ax_free(&apTable);
}

TEST_F(SquareWithHole, UvcWithoutParameterGeometryStopsTheTableWithCode1) {
  aHoleUvc[1]->SetGeometryStatus(0);
  test::ScopedErrorRecord zErrors;
  erSetLogMode(1);
  int32_t iCapacity = -7, nUvc = -7;
  _AX_UVCRV** apzTable = nullptr;
  EXPECT_EQ(df_CreateUvCurveTableInLoop(BrepWorld::Handle(pzHole), &iCapacity, &nUvc, &apzTable), 1);
  EXPECT_EQ(apzTable, nullptr);
  EXPECT_EQ(nUvc, 2);  // the uvcs stored up to the one without geometry
  EXPECT_EQ(iCapacity, -7);
  EXPECT_TRUE(test::PopFor("df_CreateUvCurveTableInLoop", "no uv geom"));

  // The loop table is handed back on failure as well, for the caller to free.
  int32_t nLoop = 0;
  DF_LOOP_DATA** apTable = nullptr;
  EXPECT_EQ(df_CreateLoopDataTable(Face(), &nLoop, &apTable), 1);
  ASSERT_EQ(nLoop, 2);
  ASSERT_NE(apTable, nullptr);
  EXPECT_EQ(apTable[0]->numuvc, 4);
  EXPECT_EQ(apTable[1]->uv_table, nullptr);
  EXPECT_TRUE(test::PopFor("df_CreateLoopDataTable", "create_uv_curve_table_in_loop"));
  erSetLogMode(0);
  for (int32_t j = 0; j < nLoop; ++j) df_FreeLoopData(&apTable[j]);
  ax_free(&apTable);
}

TEST_F(SquareWithHole, LoopsAndFacesWithoutMembers) {
  test::ScopedErrorRecord zErrors;
  erSetLogMode(1);
  int32_t iCapacity = 0, nUvc = 0;
  _AX_UVCRV** apzTable = nullptr;
  const auto pzEmpty = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
  EXPECT_EQ(df_CreateUvCurveTableInLoop(BrepWorld::Handle(pzEmpty), &iCapacity, &nUvc, &apzTable), -1);
  EXPECT_TRUE(test::PopFor("df_CreateUvCurveTableInLoop", "No UVC in the loop"));
  EXPECT_EQ(df_CreateUvCurveTableInLoop(nullptr, &iCapacity, &nUvc, &apzTable), 11);

  const auto pzBare = w.AddFace(w.AddTSur());
  int32_t nLoop = 5;
  DF_LOOP_DATA** apTable = nullptr;
  EXPECT_EQ(df_CreateLoopDataTable(BrepWorld::Handle(pzBare), &nLoop, &apTable), 1);
  EXPECT_TRUE(test::PopFor("df_CreateLoopDataTable", "No loop in the face"));
  EXPECT_EQ(nLoop, 0);
  EXPECT_EQ(apTable, nullptr);
  int32_t nCount = -1;
  EXPECT_EQ(ax_gnlpfc(Face(), &nCount), 0);
  EXPECT_EQ(nCount, 3);
  erSetLogMode(0);
  erClear();
}

}  // namespace df_CreateLoopDataTable_test
