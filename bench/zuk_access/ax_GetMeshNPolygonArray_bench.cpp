// The flattened copy of a large N-gon mesh: a million quadrangles, each with
// one loop, as a body mesh of a detailed part holds them.
#include <benchmark/benchmark.h>

#include "support/AssemblyWorld.h"
#include "zuk_access/ax_FreeMeshData.h"
#include "zuk_access/ax_GetMeshData.h"
#include "zuk_access/ax_SetMeshData.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetMeshNPolygonArray_bench {

void BM_GetMeshNPolygonArray(benchmark::State& state) {
  test::AssemblyWorld zWorld;
  const kfc::KxmSmartPtr<kfc::KxmPolygonVolume> pzVolume =
      kfc::KfxCreateObject<kfc::KxmPolygonVolume>(zWorld.Family());
  kfc::KxmMeshNPolygonSet* const pzSet =
      pzVolume->InitializePolygonSetByMeshNPolygonSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL);
  const auto nPolygon = static_cast<int32_t>(state.range(0));
  _AX_MESHN_POLYGON* pzPolygons = nullptr;
  ax_calloc(static_cast<std::size_t>(nPolygon), sizeof(_AX_MESHN_POLYGON), &pzPolygons);
  pzSet->SetPolygonData(pzPolygons);
  pzSet->SetPolygonCount(nPolygon);
  for (int32_t p = 0; p < nPolygon; ++p) {
    _AX_MESHN_LOOP* pzLoop = nullptr;
    int32_t* piIndex = nullptr;
    ax_calloc(1, sizeof(_AX_MESHN_LOOP), &pzLoop);
    ax_calloc(4, sizeof(int32_t), &piIndex);
    for (int32_t k = 0; k < 4; ++k) piIndex[k] = p + k;
    pzLoop->nVertex = 4;
    pzLoop->piVertexIndex = piIndex;
    pzPolygons[p].nLoop = 1;
    pzPolygons[p].pzLoop = pzLoop;
  }
  for (auto _ : state) {
    int32_t nOutPolygon = 0, nLoop = 0, nVertex = 0;
    int32_t *piLoopCount = nullptr, *piVertexCount = nullptr, *piVertex = nullptr;
    if (ax_GetMeshNPolygonArray(pzVolume.GetPointer(), &nOutPolygon, &nLoop, &nVertex, &piLoopCount, &piVertexCount,
                                &piVertex) != 0 ||
        nVertex != 4 * nPolygon)
      state.SkipWithError("the copy failed");
    ax_free(&piLoopCount);
    ax_free(&piVertexCount);
    ax_free(&piVertex);
  }
  state.SetItemsProcessed(state.iterations() * nPolygon);
}
BENCHMARK(BM_GetMeshNPolygonArray)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace ax_GetMeshNPolygonArray_bench
