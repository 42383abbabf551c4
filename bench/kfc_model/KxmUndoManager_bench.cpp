// Undo of one operation that changed a property of 10^4 components: the
// recording of each component's first change and the restoration of all of them.
#include <benchmark/benchmark.h>

#include <string>

#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_model/KxmUndoManager.h"

namespace KxmUndoManager_bench {

constexpr int kComponents = 10000;

struct Setup {
  Setup() : m_pzTable(new kfc::KxmRuntimeClassTable()) {
    kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(m_pzTable);
    m_pzSession = kfc::KxmModelSession::CreateModel(m_pzTable);
    const kfc::KxmSmartPtr<kfc::KxmModel> pzModel = m_pzSession->GetModel();
    for (int i = 0; i < kComponents; ++i) pzModel->CreateComponent(1)->SetIntegerProperty("Weight", i);
    pzModel->CollectAllComponentToList(m_vecComponents);
    m_pzSession->GetUndoManager()->SetEnable(true);
  }
  ~Setup() { m_pzSession->GetUndoManager()->SetEnable(false); }

  kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> m_pzTable;
  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
  kfc::KxmModel::ComponentVector m_vecComponents;
};

void BM_UndoChangeOf10kComponents(benchmark::State& zState) {
  Setup zSetup;
  kfc::KxmUndoManager& zManager = *zSetup.m_pzSession->GetUndoManager();
  for (auto _ : zState) {
    zState.PauseTiming();
    for (const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent : zSetup.m_vecComponents)
      pzComponent->SetIntegerProperty("Weight", -1);
    zManager.AddUndoPoint(nullptr, false);
    zState.ResumeTiming();
    if (!zManager.Undo(false, false, nullptr, nullptr)) zState.SkipWithError("undo refused");
  }
  zState.SetItemsProcessed(zState.iterations() * kComponents);
}
BENCHMARK(BM_UndoChangeOf10kComponents)->Unit(benchmark::kMillisecond);

void BM_RecordChangeOf10kComponents(benchmark::State& zState) {
  Setup zSetup;
  kfc::KxmUndoManager& zManager = *zSetup.m_pzSession->GetUndoManager();
  int32_t iValue = 0;
  for (auto _ : zState) {
    ++iValue;
    for (const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent : zSetup.m_vecComponents)
      pzComponent->SetIntegerProperty("Weight", iValue);
    zState.PauseTiming();
    zManager.AddUndoPoint(nullptr, false);
    zManager.ClearUndo();
    zState.ResumeTiming();
  }
  zState.SetItemsProcessed(zState.iterations() * kComponents);
}
BENCHMARK(BM_RecordChangeOf10kComponents)->Unit(benchmark::kMillisecond);

}  // namespace KxmUndoManager_bench
