// The element-owner listener: dispatch by event kind, and leaving its
// dispatcher when destroyed.
#include "kfc_model/KxmZukElementOwnerEventListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kfc_model/KxmElementOwner.h"

namespace KxmZukElementOwnerEventListener_test {

using kfc::KxmElementOwner;
using kfc::KxmSmartPtr;
using kfc::KxmZukElementOwnerEvent;
using kfc::KxmZukElementOwnerEventDispatcher;

class Recorder : public kfc::KxmZukElementOwnerEventListener {
 public:
  void OnPostCopyAllAttribute(const KxmSmartPtr<KxmElementOwner>&, const KxmSmartPtr<KxmElementOwner>&,
                              kfc::KxmElementMap* pzMap) override {
    m_vecLog.push_back("copy");
    m_pzMap = pzMap;
  }
  void OnPostTransformAllAttribute(const KxmSmartPtr<KxmElementOwner>&, double dScale,
                                   const double adTransform[16]) override {
    m_vecLog.push_back("transform");
    m_dScale = dScale;
    m_dCorner = adTransform[15];
  }

  std::vector<std::string> m_vecLog;
  kfc::KxmElementMap* m_pzMap = nullptr;
  double m_dScale = 0.0;
  double m_dCorner = 0.0;
};

TEST(KxmZukElementOwnerEventListener, EachKindReachesItsOwnHandlerAndOtherKindsNone) {
  KxmZukElementOwnerEventDispatcher zDispatcher;
  Recorder zListener;
  zDispatcher.AddListener(&zListener);
  auto* const pzMap = reinterpret_cast<kfc::KxmElementMap*>(&zListener);  // only compared

  KxmZukElementOwnerEvent zEvent;
  zEvent.m_iKind = KxmZukElementOwnerEvent::kCopyAllAttribute;
  zEvent.m_pzElementMap = pzMap;
  zDispatcher.Notify(&zEvent);
  zEvent.m_iKind = KxmZukElementOwnerEvent::kTransformAllAttribute;
  zEvent.m_dScale = 2.5;
  zEvent.m_adTransform[15] = 1.0;
  zDispatcher.Notify(&zEvent);
  for (const int32_t iKind : {2, -1}) {
    zEvent.m_iKind = iKind;
    zDispatcher.Notify(&zEvent);
  }
  EXPECT_EQ(zListener.m_vecLog, (std::vector<std::string>{"copy", "transform"}));
  EXPECT_EQ(zListener.m_pzMap, pzMap);
  EXPECT_EQ(zListener.m_dScale, 2.5);
  EXPECT_EQ(zListener.m_dCorner, 1.0);
}

TEST(KxmZukElementOwnerEventListener, ADestroyedListenerLeavesItsDispatcherAndOnlyThatOne) {
  KxmZukElementOwnerEventDispatcher zDispatcher, zBystander;
  Recorder zStaying;
  zDispatcher.AddListener(&zStaying);
  zBystander.AddListener(&zStaying);  // moves: a listener has one dispatcher
  EXPECT_TRUE(zDispatcher.IsEmpty());

  auto pzLeaving = std::make_unique<Recorder>();
  zDispatcher.AddListener(pzLeaving.get());
  pzLeaving.reset();
  EXPECT_TRUE(zDispatcher.IsEmpty());
  EXPECT_FALSE(zBystander.IsEmpty());

  { const Recorder zNeverRegistered; }
  EXPECT_FALSE(zBystander.IsEmpty()) << "an unregistered listener touches no dispatcher";
  KxmZukElementOwnerEvent zEvent;
  zBystander.Notify(&zEvent);
  EXPECT_EQ(zStaying.m_vecLog, std::vector<std::string>{"copy"});
}

}  // namespace KxmZukElementOwnerEventListener_test
