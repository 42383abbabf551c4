// Lookups by id in the index table of a body-sized set of faces.
#include <benchmark/benchmark.h>

#include <vector>

#include "kfc_model/KxmYrf2ElementHeadInfo.h"
#include "zuk_access/ax_IndexTable.h"

namespace ax_IndexTable_bench {

// Faces of a large body: ids 1..n, as a renumbering leaves them.
void BM_CheckIndexTable2(benchmark::State& state) {
  const int32_t nFace = static_cast<int32_t>(state.range(0));
  std::vector<kfc::KxmYrf2ElementHeadInfo> faces(static_cast<std::size_t>(nFace));
  _AX_INDEX_TABLE table{};
  ax_InitializeIndexTable(&table);
  for (int32_t i = 0; i < nFace; ++i) {
    faces[static_cast<std::size_t>(i)].m_eTypeSelf = 6;
    faces[static_cast<std::size_t>(i)].m_iElementId = i + 1;
    ax_AddElementToIndexTable2(&table, -1, &faces[static_cast<std::size_t>(i)]);
  }
  int32_t iId = 1;
  for (auto _ : state) {
    void* pFound = nullptr;
    benchmark::DoNotOptimize(ax_CheckIndexTable2(&table, iId, &pFound));
    benchmark::DoNotOptimize(pFound);
    iId = iId % nFace + 1;
  }
  ax_TerminateIndexTable(&table);
}
BENCHMARK(BM_CheckIndexTable2)->Arg(1000)->Arg(100000);

}  // namespace ax_IndexTable_bench
