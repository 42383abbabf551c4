// A million typed property sets and gets on one element, by key text, as the
// kernel's "$"-keyed accessors use them: plain numbers, points and texts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_model/KxmSmartPtr.h"

namespace KxmElement_bench {

constexpr int64_t kOperations = 1000000;
// About the number of "$" properties an annotated face carries.
constexpr int kKeys = 16;

class BenchElement : public kfc::KxmElement {
 public:
  kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> GetElementOwnerScope() const override { return nullptr; }
  void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
};

struct Setup {
  Setup() : m_pzTable(new kfc::KxmRuntimeClassTable()) {
    kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(m_pzTable);
    m_pzSession = kfc::KxmModelSession::CreateModel(m_pzTable);
    BenchElement* const pElement = new BenchElement();
    pElement->SetObjectFamily(m_pzSession->GetObjectFamily());
    m_pzElement = pElement;
    for (int i = 0; i < kKeys; ++i) m_vecKeys.push_back("$Bench/$" + std::to_string(i));
  }
  const std::string& Key(int64_t i) const { return m_vecKeys[static_cast<std::size_t>(i % kKeys)]; }

  kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> m_pzTable;
  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
  kfc::KxmSmartPtr<BenchElement> m_pzElement;
  std::vector<std::string> m_vecKeys;
};

void BM_IntegerSetAndGet(benchmark::State& state) {
  Setup zSetup;
  BenchElement& zElement = *zSetup.m_pzElement;
  int32_t iRead = 0;
  int64_t i = 0;
  for (auto _ : state) {
    zElement.SetIntegerProperty(zSetup.Key(i), static_cast<int32_t>(i));
    benchmark::DoNotOptimize(zElement.GetIntegerProperty(zSetup.Key(i), &iRead));
    ++i;
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_IntegerSetAndGet)->Iterations(kOperations);

void BM_PointSetAndGet(benchmark::State& state) {
  Setup zSetup;
  BenchElement& zElement = *zSetup.m_pzElement;
  double adPoint[3] = {1, 2, 3};
  double adRead[3] = {};
  int64_t i = 0;
  for (auto _ : state) {
    adPoint[0] = static_cast<double>(i);
    zElement.SetFloatingPoint3Property(zSetup.Key(i), adPoint, kfc::KXM_PROPTYPE_3D_COORD);
    benchmark::DoNotOptimize(zElement.GetFloatingPoint3Property(zSetup.Key(i), adRead));
    ++i;
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_PointSetAndGet)->Iterations(kOperations);

void BM_TextSetAndGet(benchmark::State& state) {
  Setup zSetup;
  BenchElement& zElement = *zSetup.m_pzElement;
  const std::string strName = "Face of the annotated part";
  std::string strRead;
  int64_t i = 0;
  for (auto _ : state) {
    zElement.SetTextProperty(zSetup.Key(i), strName);
    benchmark::DoNotOptimize(zElement.GetTextProperty(zSetup.Key(i), &strRead));
    ++i;
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_TextSetAndGet)->Iterations(kOperations);

}  // namespace KxmElement_bench
