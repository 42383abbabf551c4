// The checking snapshot walk over the faces of a large body: every member is
// found again by its id before its step.
#include <benchmark/benchmark.h>

#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_list/BrepBodyWorld.h"

namespace ax_DoForAllByTableCheck_bench {

constexpr int kBodyFaceList = 12;

int CountFace(void*, void* pUserData) {
  ++*static_cast<long*>(pUserData);
  return 0;
}

// A cube body grown to n faces, each on a face use of the cube's shell.
void BM_DoForAllWithDataByTableCheck(benchmark::State& state) {
  test::BrepBodyWorld w;
  const int nFace = static_cast<int>(state.range(0));
  for (int32_t iId = static_cast<int32_t>(w.vecFaces.size()) + 1; iId <= nFace; ++iId) {
    const test::Ptr<kfc::KxmBrepFace> pzFace = w.Make<kfc::KxmBrepFace>(iId);
    const test::Ptr<kfc::KxmBrepTFace> pzTFace = w.Make<kfc::KxmBrepTFace>();
    w.pzShell->AddTFace(pzTFace);
    pzFace->AddTFace(pzTFace);
    w.vecFaces.push_back(pzFace);
    w.vecTFaces.push_back(pzTFace);
  }
  for (const auto& pzFace : w.vecFaces) ax_AddElementToIndexTable(w.pzBody, test::H(pzFace));
  long nVisited = 0;
  for (auto _ : state) {
    nVisited = 0;
    const int iResult = st_DoForAllWithDataByTableCheckPB(w.pzBody, kBodyFaceList, 0, &CountFace, 1, &nVisited, -1, -1);
    if (iResult != 0 || nVisited != nFace) state.SkipWithError("the walk did not visit every face");
  }
  state.SetItemsProcessed(state.iterations() * nFace);
}
BENCHMARK(BM_DoForAllWithDataByTableCheck)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace ax_DoForAllByTableCheck_bench
