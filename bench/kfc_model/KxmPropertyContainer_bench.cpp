// One property container under a million sets and gets, as an element's typed
// accessors drive it. The element class is not in the library yet, so a minimal
// owner object stands in for it; the container's work is the same.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmPropertyContainer.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_model/KxmSmartPtr.h"

namespace KxmPropertyContainer_bench {

constexpr int64_t kOperations = 1000000;
// About the number of "$" properties an annotated face carries.
constexpr int kKeys = 16;

class Owner : public kfc::KxmObject, public kfc::KxmPropertyContainer {
 public:
  kfc::KxmObject* GetPropertyContainerOwner() override { return this; }
  kfc::KxmModelSession* GetPropertyContainerModelSession() const override { return GetModelSessionRaw(); }
  void CachePersistIdFromPropertyToObjHeader(bool* pbCached) override { *pbCached = false; }
  void OnPersistIdChanged(const kfc::KxuString&, const kfc::KxuString&) override {}
};

struct Setup {
  Setup() : m_pzTable(new kfc::KxmRuntimeClassTable()) {
    kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(m_pzTable);
    m_pzSession = kfc::KxmModelSession::CreateModel(m_pzTable);
    Owner* const pOwner = new Owner();
    pOwner->SetObjectFamily(m_pzSession->GetObjectFamily());
    m_pzOwner = pOwner;
    for (int i = 0; i < kKeys; ++i) {
      m_vecKeys.push_back("$Bench/$" + std::to_string(i));
      m_vecCodes.push_back(m_pzOwner->GetMeaningCode(m_vecKeys.back()));
    }
  }
  kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> m_pzTable;
  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
  kfc::KxmSmartPtr<Owner> m_pzOwner;
  std::vector<std::string> m_vecKeys;
  std::vector<int32_t> m_vecCodes;
};

// By meaning code: the form the element's cached codes use.
void BM_SetAndGetByCode(benchmark::State& state) {
  Setup zSetup;
  Owner& zOwner = *zSetup.m_pzOwner;
  kfc::KxmPropertyValue zRead;
  int64_t i = 0;
  for (auto _ : state) {
    const int32_t iCode = zSetup.m_vecCodes[static_cast<std::size_t>(i % kKeys)];
    zOwner.SetProperty(iCode, kfc::KxmPropertyValue(static_cast<double>(i), kfc::KXM_PROPTYPE_LENGTH));
    benchmark::DoNotOptimize(zOwner.GetProperty(iCode, &zRead));
    ++i;
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_SetAndGetByCode)->Iterations(kOperations);

// By key text: each call also finds the key's code in the registry.
void BM_SetAndGetByKey(benchmark::State& state) {
  Setup zSetup;
  Owner& zOwner = *zSetup.m_pzOwner;
  kfc::KxmPropertyValue zRead;
  int64_t i = 0;
  for (auto _ : state) {
    const std::string& strKey = zSetup.m_vecKeys[static_cast<std::size_t>(i % kKeys)];
    zOwner.SetProperty(strKey, kfc::KxmPropertyValue(static_cast<int32_t>(i)));
    benchmark::DoNotOptimize(zOwner.GetProperty(strKey, &zRead));
    ++i;
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_SetAndGetByKey)->Iterations(kOperations);

}  // namespace KxmPropertyContainer_bench
