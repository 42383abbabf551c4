// The geometry getters of surfaces, curves and UV geometries announce the
// change to come only while the thread has no geometry-modify callback, which
// otherwise reports each change itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "geometry_core/nh_ThreadPrivate.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_model/KxmBrepSurface.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmTestObjects.h"

namespace KxmBrepGeometryGetters_test {

using kfc::KfxCreateObject;
using kfc::KxmSmartPtr;

// Puts the thread's callback back whatever the test set.
class CallBackGuard {
 public:
  explicit CallBackGuard(NhModifyCallBack pfnCallBack) : m_pfnSaved(nhSetModifyCallBack(pfnCallBack)) {}
  ~CallBackGuard() { nhSetModifyCallBack(m_pfnSaved); }
  CallBackGuard(const CallBackGuard&) = delete;
  CallBackGuard& operator=(const CallBackGuard&) = delete;

 private:
  NhModifyCallBack m_pfnSaved;
};

constexpr int32_t kChanging = 3;
constexpr int32_t kModified = 7;

class GeometryGetters : public ::testing::Test {
 protected:
  // The kinds of the events sent for pObject since the last call.
  std::vector<int32_t> EventsOf(const void* pObject) {
    std::vector<int32_t> vecKinds;
    auto& zEvents = m_zSession.m_zEvents;
    for (std::size_t i = 0; i < zEvents.m_vecKinds.size(); ++i) {
      if (zEvents.m_vecObjects[i] == pObject) vecKinds.push_back(zEvents.m_vecKinds[i]);
    }
    zEvents.m_vecKinds.clear();
    zEvents.m_vecObjects.clear();
    return vecKinds;
  }
  kxm_test::SessionFixture m_zSession;
  KxmSmartPtr<kfc::KxmBrepSurface> pzSurface = KfxCreateObject<kfc::KxmBrepSurface>(m_zSession.Family());
  KxmSmartPtr<kfc::KxmBrepCurve> pzCurve = KfxCreateObject<kfc::KxmBrepCurve>(m_zSession.Family());
  KxmSmartPtr<kfc::KxmBrepUVGeom> pzUvg = KfxCreateObject<kfc::KxmBrepUVGeom>(m_zSession.Family());
};

TEST_F(GeometryGetters, AnnounceOnlyWithoutACallBack) {
  {
    const CallBackGuard zNone(nullptr);
    EventsOf(nullptr);
    EXPECT_EQ(pzSurface->GetGeometry(), pzSurface->GetSurface().Get());
    EXPECT_EQ(EventsOf(pzSurface.GetPointer()), (std::vector<int32_t>{kChanging, kModified}));
    EXPECT_EQ(pzCurve->GetGeometry(), pzCurve->GetCurve().Get());
    EXPECT_EQ(EventsOf(pzCurve.GetPointer()), (std::vector<int32_t>{kChanging, kModified}));
    EXPECT_EQ(pzUvg->GetGeometry(), pzUvg->GetCurve(0).Get());
    EXPECT_EQ(pzUvg->Get3DGeometry(), pzUvg->GetCurve(1).Get());
    EXPECT_EQ(EventsOf(pzUvg.GetPointer()), (std::vector<int32_t>{kChanging, kChanging}))
        << "a UV geometry is only marked changed";
  }
  const CallBackGuard zOwn([](NH_MODIFY_TRACKER*) {});
  EventsOf(nullptr);
  pzSurface->GetGeometry();
  pzCurve->GetGeometry();
  pzUvg->GetGeometry();
  pzUvg->Get3DGeometry();
  EXPECT_TRUE(m_zSession.m_zEvents.m_vecKinds.empty());
}

}  // namespace KxmBrepGeometryGetters_test
