// Archive write and read of 10^5 elements with a few properties each, owned by
// one top element: a compact file archive (two passes) and a raw one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmElementArchive_bench {

constexpr int kElements = 100000;

// An element in no scope whose children (only the top element has any) are
// owned through a plain list.
class BenchElement : public kfc::KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  std::vector<kfc::KxmSmartPtr<BenchElement>> m_vecChildren;

  kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> GetElementOwnerScope() const override { return nullptr; }
  void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
  void SerializeRelations(kfc::KxmArchive& ar) override {
    KxmElement::SerializeRelations(ar);
    if (ar.IsSerializeContentsPhase()) ar.MapVoidPointer(&m_vecChildren, !m_vecChildren.empty());
    ar.AddDelaySerialize(&BenchElement::OnDelaySerialize, this);
  }

 protected:
  ~BenchElement() override = default;

 private:
  static void OnDelaySerialize(void* pElement, kfc::KxmArchive& ar) {
    static_cast<BenchElement*>(pElement)->Delayed(ar);
  }
  void Delayed(kfc::KxmArchive& ar) {
    if (ar.IsStoring()) {
      if (!ar.IsSerializeContentsPhase()) ar.WriteCompactCount(static_cast<uint32_t>(m_vecChildren.size()));
      for (const kfc::KxmSmartPtr<BenchElement>& p : m_vecChildren) ar << p;
      return;
    }
    const uint32_t nChildren = ar.ReadCompactCount();
    for (uint32_t i = 0; i < nChildren; ++i) {
      kfc::KxmSmartPtr<BenchElement> p;
      ar >> p;
      if (ar.IsRawArchive() && !p.IsNull()) {
        ar.SerializeRelationsAtOnce(p.GetPointer());
        ar.SerializeSmartPtrsAtOnce(p.GetPointer());
      }
      m_vecChildren.push_back(p);
    }
  }
};

class NoModelPlugin : public kfc::KxmObjectPlugin {
 public:
  bool IsModelClass(const kfc::KxmRuntimeClass*) const override { return false; }
};

struct Session {
  Session() : m_pzTable(new kfc::KxmRuntimeClassTable()) {
    kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(m_pzTable);
    m_pzTable->AddRuntimeClass(BenchElement::StaticRuntimeClass());
    m_pzSession = kfc::KxmModelSession::CreateModel(m_pzTable);
    m_pzSession->GetObjectFamily()->SetDefaultObjectPlugin(new NoModelPlugin());
  }
  kfc::KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }
  kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> m_pzTable;
  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
};

kfc::KxmSmartPtr<BenchElement> MakeTop(const Session& s) {
  kfc::KxmSmartPtr<BenchElement> pTop(new BenchElement());
  pTop->SetObjectFamily(s.Family());
  pTop->m_vecChildren.reserve(kElements);
  for (int i = 0; i < kElements; ++i) {
    kfc::KxmSmartPtr<BenchElement> p(new BenchElement());
    p->SetObjectFamily(s.Family());
    p->SetElementId(i);
    p->SetIntegerProperty("$Layer", i % 256);
    p->SetTextProperty("$Name", "part" + std::to_string(i));
    const double adAt[3] = {i * 0.5, 1.0, -2.0};
    p->SetFloatingPoint3Property("$Origin", adAt, kfc::KXM_PROPTYPE_3D_COORD);
    pTop->m_vecChildren.push_back(p);
  }
  return pTop;
}

void BM_ElementsWriteRead(benchmark::State& state) {
  const bool bRaw = state.range(0) != 0;
  const uint32_t nRaw = bRaw ? uint32_t{kfc::KxmArchive::kModeRaw} : uint32_t{0};
  const Session zSession;
  const kfc::KxmSmartPtr<BenchElement> pTop = MakeTop(zSession);
  int64_t nBytes = 0;
  for (auto _ : state) {
    kfc::KxuMemFile zFile(1 << 20);
    {
      kfc::KxmDocArchiveMapper zMapper;
      kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeStoring | nRaw, &zMapper, zSession.Family(), 2, {}, 4096, true);
      ar << pTop;
    }
    nBytes = zFile.OnGetLength();
    zFile.OnSeek(0, 0);
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeLoading | nRaw, &zMapper, zSession.Family(), 2, {}, 4096, false);
    kfc::KxmSmartPtr<BenchElement> pRead;
    ar >> pRead;
    if (bRaw) {
      ar.SerializeRelationsAtOnce(pRead.GetPointer());
      ar.SerializeSmartPtrsAtOnce(pRead.GetPointer());
    }
    if (pRead.IsNull() || pRead->m_vecChildren.size() != static_cast<std::size_t>(kElements) ||
        pRead->m_vecChildren.back()->GetValueMapSizeForKfcInternalUse() != 3) {
      state.SkipWithError("the elements did not come back");
      break;
    }
    benchmark::DoNotOptimize(pRead->m_vecChildren.back()->GetElementId());
  }
  state.counters["archive_bytes"] = static_cast<double>(nBytes);
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ElementsWriteRead)->ArgName("raw")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace KxmElementArchive_bench

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmElementArchive_bench::BenchElement, kfc::KxmElement,
                                &kfc::KfxNewObjectOfClass<KxmElementArchive_bench::BenchElement>)

namespace KxmElementArchive_bench {
const kfc::KxmRuntimeClassRegistration g_zRegisterElement(&BenchElement::StaticRuntimeClass);
}  // namespace KxmElementArchive_bench
