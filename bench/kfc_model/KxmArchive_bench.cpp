// The binary object archive on 10^5 small objects owned by one top object: a
// write and a read of a file archive (two passes, sized blocks) and of a raw one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmArchive_bench {

constexpr int kObjects = 100000;

// A small element: a number, a coordinate and a short name, and a list of
// children that it owns (only the top object has any).
class BenchItem : public kfc::KxmObject {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  int32_t m_iValue = 0;
  double m_dCoordinate = 0;
  std::string m_strName;
  std::vector<kfc::KxmSmartPtr<BenchItem>> m_vecChildren;

  void SerializeContents(kfc::KxmArchive& ar) override {
    KxmObject::SerializeContents(ar);
    if (ar.IsStoring())
      ar << m_iValue << m_dCoordinate << m_strName;
    else
      ar >> m_iValue >> m_dCoordinate >> m_strName;
  }
  void SerializeRelations(kfc::KxmArchive& ar) override {
    if (ar.IsSerializeContentsPhase()) ar.MapVoidPointer(&m_vecChildren, !m_vecChildren.empty());
    ar.AddDelaySerialize(&BenchItem::OnDelaySerialize, this);
  }

 private:
  static void OnDelaySerialize(void* pItem, kfc::KxmArchive& ar) { static_cast<BenchItem*>(pItem)->Delayed(ar); }
  void Delayed(kfc::KxmArchive& ar) {
    if (ar.IsStoring()) {
      if (!ar.IsSerializeContentsPhase()) ar.WriteCompactCount(static_cast<uint32_t>(m_vecChildren.size()));
      for (const kfc::KxmSmartPtr<BenchItem>& p : m_vecChildren) ar << p;
      return;
    }
    const uint32_t nChildren = ar.ReadCompactCount();
    m_vecChildren.resize(nChildren);
    for (kfc::KxmSmartPtr<BenchItem>& p : m_vecChildren) {
      ar >> p;
      // A raw archive writes each new child whole where it is first met.
      if (ar.IsRawArchive() && !p.IsNull()) {
        ar.SerializeRelationsAtOnce(p.GetPointer());
        ar.SerializeSmartPtrsAtOnce(p.GetPointer());
      }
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
    m_pzTable->AddRuntimeClass(BenchItem::StaticRuntimeClass());
    m_pzSession = kfc::KxmModelSession::CreateModel(m_pzTable);
    m_pzSession->GetObjectFamily()->SetDefaultObjectPlugin(new NoModelPlugin());
  }
  kfc::KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }
  kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> m_pzTable;
  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
};

kfc::KxmSmartPtr<BenchItem> MakeTop(const Session& s) {
  kfc::KxmSmartPtr<BenchItem> pTop(new BenchItem());
  pTop->SetObjectFamily(s.Family());
  pTop->m_vecChildren.reserve(kObjects);
  for (int i = 0; i < kObjects; ++i) {
    BenchItem* const p = new BenchItem();
    p->SetObjectFamily(s.Family());
    p->m_iValue = i;
    p->m_dCoordinate = i * 0.25;
    p->m_strName = "$Color" + std::to_string(i % 100);
    pTop->m_vecChildren.emplace_back(p);
  }
  return pTop;
}

void BM_WriteRead(benchmark::State& state) {
  const bool bRaw = state.range(0) != 0;
  const uint32_t nRaw = bRaw ? uint32_t{kfc::KxmArchive::kModeRaw} : uint32_t{0};
  const Session zSession;
  const kfc::KxmSmartPtr<BenchItem> pTop = MakeTop(zSession);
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
    kfc::KxmSmartPtr<BenchItem> pRead;
    ar >> pRead;
    if (bRaw) {
      ar.SerializeRelationsAtOnce(pRead.GetPointer());
      ar.SerializeSmartPtrsAtOnce(pRead.GetPointer());
    }
    if (pRead.IsNull() || pRead->m_vecChildren.size() != static_cast<std::size_t>(kObjects)) {
      state.SkipWithError("the objects did not come back");
      break;
    }
    benchmark::DoNotOptimize(pRead->m_vecChildren.back()->m_iValue);
  }
  state.counters["archive_bytes"] = static_cast<double>(nBytes);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_WriteRead)->ArgName("raw")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace KxmArchive_bench

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmArchive_bench::BenchItem, kfc::KxmObject,
                                &kfc::KfxNewObjectOfClass<KxmArchive_bench::BenchItem>)

namespace KxmArchive_bench {
const kfc::KxmRuntimeClassRegistration g_zRegisterItem(&BenchItem::StaticRuntimeClass);
}  // namespace KxmArchive_bench
