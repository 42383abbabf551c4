// The wrapper classes: creation by name, no scope, and deletion through the
// element's own step only.
#include "kfc_model/KxmElementWrapper.h"

#include <gtest/gtest.h>

#include <functional>

#include "kfc_model/KxmAnnotationWrapper.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmObjectWrapper.h"

namespace KxmElementWrapper_test {

using kfc::KxmElement;
using kfc::KxmObject;
using kfc::KxmRuntimeClass;
using kfc::KxmSmartPtr;

TEST(KxmElementWrapper, TheThreeWrappersAreCreatedByNameUnderTheirBase) {
  const kxm_test::ArchiveSession zSession;
  struct Case {
    const char* acName;
    KxmRuntimeClass* pzClass;
    KxmRuntimeClass* pzBase;
  };
  const Case aCases[] = {
      {"KxmElementWrapper", kfc::KxmElementWrapper::StaticRuntimeClass(), KxmElement::StaticRuntimeClass()},
      {"KxmAnnotationWrapper", kfc::KxmAnnotationWrapper::StaticRuntimeClass(), KxmElement::StaticRuntimeClass()},
      {"KxmObjectWrapper", kfc::KxmObjectWrapper::StaticRuntimeClass(), KxmObject::StaticRuntimeClass()},
  };
  for (const Case& k : aCases) {
    SCOPED_TRACE(k.acName);
    EXPECT_STREQ(k.pzClass->GetClassName(), k.acName);
    EXPECT_EQ(k.pzClass->GetBaseClass(), k.pzBase);
    EXPECT_EQ(k.pzClass->GetRootConcreteClass(), k.pzClass);
    const KxmSmartPtr<KxmObject> pzObject = kfc::KfxCreateObjectByRuntimeClass(zSession.Family(), k.pzClass);
    ASSERT_FALSE(pzObject.IsNull());
    EXPECT_EQ(pzObject->GetRuntimeClass(), k.pzClass);
  }
}

TEST(KxmElementWrapper, AWrapperBelongsToNoScopeAndDeletingItCutsItsGenericRelations) {
  const kxm_test::ArchiveSession zSession;
  using Factory = std::function<KxmSmartPtr<KxmElement>()>;
  const std::pair<const char*, Factory> aCases[] = {
      {"element wrapper", [&] { return KxmSmartPtr<KxmElement>(kfc::KfxCreateObject<kfc::KxmElementWrapper>(zSession.Family())); }},
      {"annotation wrapper",
       [&] { return KxmSmartPtr<KxmElement>(kfc::KfxCreateObject<kfc::KxmAnnotationWrapper>(zSession.Family())); }},
  };
  for (const auto& [acWhat, fnMake] : aCases) {
    SCOPED_TRACE(acWhat);
    const KxmSmartPtr<KxmElement> pzWrapper = fnMake(), pzOther = fnMake();
    EXPECT_TRUE(pzWrapper->GetElementOwnerScope().IsNull());
    EXPECT_TRUE(pzWrapper->GetElementOwner().IsNull());
    const int32_t iCode = pzWrapper->PrepareGruhMeaningCodeFromText("$Wrapped");
    ASSERT_NE(pzWrapper->AddSlaveGruhPair(pzOther, iCode, false, false), nullptr);
    ASSERT_EQ(pzOther->GetGruhListSize(iCode, false, true), 1u);
    pzWrapper->DeleteElement();
    EXPECT_EQ(pzOther->GetGruhListSize(iCode, false, true), 0u);
  }
}

}  // namespace KxmElementWrapper_test
