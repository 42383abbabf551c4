// Appending to the growable vector: 10^7 pushes from empty, through the generic
// and the typed form, against a standard vector as the yardstick.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "zuk_utility/ax_QVector.h"
#include "zuk_utility/ax_TypedVector.h"

namespace ax_QVector_bench {

constexpr int32_t kPushes = 10'000'000;

void BM_QVectorPushBack(benchmark::State& state) {
  for (auto _ : state) {
    QVector* pVector = nullptr;
    ax_QVectorNew(&pVector, sizeof(int32_t));
    for (int32_t i = 0; i < kPushes; ++i) ax_QVectorPushBack(pVector, &i);
    benchmark::DoNotOptimize(pVector->pStorage);
    ax_QVectorDelete(&pVector);
  }
  state.SetItemsProcessed(state.iterations() * kPushes);
}

void BM_DVectorPushBack(benchmark::State& state) {
  for (auto _ : state) {
    QVector* pVector = nullptr;
    ax_DVectorNew(&pVector);
    for (int32_t i = 0; i < kPushes; ++i) ax_DVectorPushBack(pVector, i * 0.5);
    benchmark::DoNotOptimize(pVector->pStorage);
    ax_QVectorDelete(&pVector);
  }
  state.SetItemsProcessed(state.iterations() * kPushes);
}

void BM_StdVectorPushBack(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<int32_t> vec;
    for (int32_t i = 0; i < kPushes; ++i) vec.push_back(i);
    benchmark::DoNotOptimize(vec.data());
  }
  state.SetItemsProcessed(state.iterations() * kPushes);
}

BENCHMARK(BM_QVectorPushBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DVectorPushBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdVectorPushBack)->Unit(benchmark::kMillisecond);

}  // namespace ax_QVector_bench
