// Object families and plug-ins: only registered classes take plug-ins, the
// default serves the rest, and the tables count the plug-ins they hold.
#include "kfc_model/KxmObjectFamily.h"

#include <gtest/gtest.h>

#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmObjectPluginTable.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmObjectFamily_test {

using kfc::KxmObjectFamily;
using kfc::KxmObjectPlugin;
using kfc::KxmObjectPluginTable;
using kfc::KxmRuntimeClassTable;
using kfc::KxuRefCountPtr;
using kxm_test::CountedObject;
using kxm_test::PersistentObject;
using kxu_test::RaisedCondition;

class CountedPlugin : public KxmObjectPlugin {
 public:
  CountedPlugin() { ++s_nLive; }
  ~CountedPlugin() override { --s_nLive; }
  static inline int s_nLive = 0;
};

// A family whose table holds only this library's classes.
struct KfcFamily {
  KfcFamily() {
    const KxuRefCountPtr<KxmRuntimeClassTable> pzTable(new KxmRuntimeClassTable());
    KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(pzTable);
    m_zFamily.SetRuntimeClassTable(pzTable);
  }
  KxmObjectFamily m_zFamily;
};

TEST(KxmObjectFamily, OnlyRegisteredClassesTakePlugins) {
  KfcFamily zKfc;
  KxmObjectFamily& zFamily = zKfc.m_zFamily;
  EXPECT_EQ(zFamily.GetRegisteredRuntimeClass(kfc::KxmObject::StaticRuntimeClass()),
            kfc::KxmObject::StaticRuntimeClass());
  EXPECT_EQ(zFamily.GetRegisteredRuntimeClass(CountedObject::StaticRuntimeClass()), nullptr);
  EXPECT_EQ(zFamily.GetRegisteredRuntimeClass(nullptr), nullptr);
  EXPECT_EQ(RaisedCondition([&] { zFamily.AddObjectPlugin(CountedObject::StaticRuntimeClass(), nullptr); }),
            "GetRegisteredRuntimeClass(pzRuntimeClass) != NULL");
  EXPECT_EQ(RaisedCondition([&] { zFamily.RemoveObjectPlugin(CountedObject::StaticRuntimeClass()); }),
            "GetRegisteredRuntimeClass(pzRuntimeClass) != NULL");

  KxmObjectFamily zWithoutTable;
  EXPECT_EQ(RaisedCondition([&] { zWithoutTable.GetRegisteredRuntimeClass(nullptr); }),
            "!m_pzRuntimeClassTable.IsNull()");
}

TEST(KxmObjectFamily, TheDefaultServesClassesWithoutTheirOwnPlugin) {
  KfcFamily zKfc;
  KxmObjectFamily& zFamily = zKfc.m_zFamily;
  const kfc::KxmRuntimeClass* const pzObject = kfc::KxmObject::StaticRuntimeClass();
  EXPECT_EQ(RaisedCondition([&] { zFamily.GetObjectPlugin(pzObject); }), "pzPlugin != NULL");
  EXPECT_EQ(RaisedCondition([&] { zFamily.GetObjectPlugin(nullptr); }), "pzRuntimeClass != NULL");

  KxmObjectPlugin* const pzDefault = new KxmObjectPlugin();
  zFamily.SetDefaultObjectPlugin(pzDefault);
  EXPECT_EQ(zFamily.GetObjectPlugin(pzObject), pzDefault);
  KxmObjectPlugin* const pzOwn = new KxmObjectPlugin();
  zFamily.AddObjectPlugin(pzObject, pzOwn);
  EXPECT_EQ(zFamily.GetObjectPlugin(pzObject), pzOwn);
  EXPECT_EQ(zFamily.GetObjectPlugin(kfc::KxmObjectBase::StaticRuntimeClass()), pzDefault);
  zFamily.RemoveObjectPlugin(pzObject);
  EXPECT_EQ(zFamily.GetObjectPlugin(pzObject), pzDefault);
}

TEST(KxmObjectPluginTable, SlotsHoldOneReferenceEachAndReleaseThem) {
  const int nLive = CountedPlugin::s_nLive;
  {
    KxmObjectPluginTable zTable;
    CountedPlugin* const pzShared = new CountedPlugin();
    zTable.AddObjectPlugin(CountedObject::StaticRuntimeClass(), pzShared);
    zTable.AddObjectPlugin(PersistentObject::StaticRuntimeClass(), pzShared);
    zTable.SetDefaultObjectPlugin(pzShared);
    EXPECT_EQ(pzShared->GetRefCount(), 3);
    zTable.AddObjectPlugin(CountedObject::StaticRuntimeClass(), pzShared);
    EXPECT_EQ(pzShared->GetRefCount(), 3) << "storing the plug-in already held";

    zTable.AddObjectPlugin(PersistentObject::StaticRuntimeClass(), new CountedPlugin());
    EXPECT_EQ(pzShared->GetRefCount(), 2) << "the replaced plug-in was released";
    zTable.RemoveObjectPlugin(CountedObject::StaticRuntimeClass());
    zTable.RemoveObjectPlugin(kfc::KxmObjectBase::StaticRuntimeClass());
    EXPECT_EQ(zTable.GetObjectPlugin(CountedObject::StaticRuntimeClass()), pzShared);
    EXPECT_EQ(CountedPlugin::s_nLive, nLive + 2);
    EXPECT_EQ(RaisedCondition([&] { zTable.AddObjectPlugin(nullptr, nullptr); }), "pzRuntimeClass != NULL");
    EXPECT_EQ(RaisedCondition([&] { zTable.RemoveObjectPlugin(nullptr); }), "pzRuntimeClass != NULL");
  }
  EXPECT_EQ(CountedPlugin::s_nLive, nLive);
}

TEST(KxmObjectPlugin, DefaultsAndNullChecks) {
  const KxuRefCountPtr<KxmObjectPlugin> pzPlugin(new KxmObjectPlugin());
  EXPECT_TRUE(pzPlugin->IsAutoCreateOccInst());
  kfc::KxmSmartPtr<kfc::KxmElement> pzNone;
  EXPECT_EQ(RaisedCondition([&] { pzPlugin->OnCanLinkToGenericRUHList(pzNone, pzNone); }),
            "!pzMasterElement.IsNull()");
  EXPECT_EQ(RaisedCondition([&] { pzPlugin->OnUseElementReference(pzNone, pzNone); }), "!pzMasterElement.IsNull()");
  EXPECT_EQ(RaisedCondition([&] { pzPlugin->IsModelClass(nullptr); }), "pzRuntimeClass != NULL");
  EXPECT_TRUE(pzPlugin->IsModelClass(kfc::KxmModel::StaticRuntimeClass()));
  EXPECT_FALSE(pzPlugin->IsModelClass(kfc::KxmElement::StaticRuntimeClass()));
  kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> pzScope;
  EXPECT_FALSE(pzPlugin->OnGetMementoOwnerScope(nullptr, pzScope));
}

}  // namespace KxmObjectFamily_test
