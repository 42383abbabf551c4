// Persistent ids between text and bytes, the process-wide switch that turns
// them off (read once at start-up, so tested in a child process), points and
// directions under a 4 x 4 matrix, the checked down-cast and creation by class.
#include "kfc_model/KxmGlobalFuncs.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmPrivateFuncs.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmTestElements.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuLogCapture.h"
#include "kfc_utility/KxuRaisedCondition.h"
#include "support/ErTestSupport.h"

namespace KxmGlobalFuncs_test {

using Bytes = std::vector<uint8_t>;

TEST(KfxPersistIdToBinary, AcceptsTheUuidTextForms) {
  const Bytes vecExpected{0x01, 0x23, 0xab, 0xcd, 0x45, 0x67, 0x89, 0xab,
                          0xcd, 0xef, 0x01, 0x23, 0x45, 0x67, 0x89, 0xab};
  for (const char* acText : {"0123ABCD-4567-89ab-cdef-0123456789AB", "{0123abcd-4567-89ab-cdef-0123456789ab}",
                             "0123abcd456789abcdef0123456789ab"}) {
    SCOPED_TRACE(acText);
    EXPECT_EQ(kfc::KfxPersistIdToBinary(acText), vecExpected);
  }
  EXPECT_EQ(kfc::KfxPersistIdFromBinary(vecExpected.data()), "0123abcd-4567-89ab-cdef-0123456789ab");
}

TEST(KfxPersistIdToBinary, RefusesEveryOtherTextAsAnInvalidUuid) {
  for (const char* acText : {"", "0123abcd-456789ab-cdef-0123456789ab", "0123abcd-4567-89ab-cdef-0123456789a",
                             "0123abcd-4567-89ab-cdef-0123456789ab ", "{0123abcd-4567-89ab-cdef-0123456789ab",
                             "0123abcg-4567-89ab-cdef-0123456789ab", "0123abcd-4567-89ab-cdef-0123456789abcd"}) {
    SCOPED_TRACE(acText);
    EXPECT_EQ(kxu_test::RaisedCondition([&] { kfc::KfxPersistIdToBinary(acText); }), "invalid uuid string");
  }
  EXPECT_EQ(kxu_test::RaisedCondition([] { kfc::KfxPersistIdFromBinary(nullptr); }), "acUuid != NULL");
}

// With the switch set every header is short and no object reports an id.
void CheckPersistIdsOff() {
  bool bOk = kfc::KfxIsPersistIdDisabled();
  kxm_test::PersistentObject* const pObject = new kxm_test::PersistentObject();
  kfc::KxmSmartPtr<kxm_test::PersistentObject> p(pObject);
  bOk = bOk && !p.GetHeader()->IsLongForm() && pObject->GetPersistIdText().empty() &&
        pObject->GetPersistIdBinary().empty() && pObject->m_nStores == 0 &&
        kfc::KxmObject::GetHeaderForPersistId(p.GetHeader()) == nullptr;
  p.Release();
  std::exit(bOk ? 0 : 1);
}

TEST(KfxIsPersistIdDisabled, TestsRunWithPersistentIds) { EXPECT_FALSE(kfc::KfxIsPersistIdDisabled()); }

TEST(KfxIsPersistIdDisabled, TheEnvironmentSwitchTurnsPersistentIdsOffForTheProcess) {
  // The switch is read at start-up: each case runs in a new process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const char* acValue : {"1", "7"}) {
    SCOPED_TRACE(acValue);
    const test::ScopedEnvVar zSwitch("HOX_DISABLE_PERSIST_ID_IMPLEMENTATION", std::string(acValue));
    EXPECT_EXIT(CheckPersistIdsOff(), ::testing::ExitedWithCode(0), "");
  }
  for (const char* acValue : {"0", "-1", "off"}) {
    SCOPED_TRACE(acValue);
    const test::ScopedEnvVar zSwitch("HOX_DISABLE_PERSIST_ID_IMPLEMENTATION", std::string(acValue));
    EXPECT_EXIT(CheckPersistIdsOff(), ::testing::ExitedWithCode(1), "");
  }
}

// ---- points and directions under a matrix ------------------------------------

using Point = std::array<double, 3>;
using Matrix = std::array<double, 16>;

constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

/// The point's image and the number of "Too small weight" warnings printed.
std::pair<Point, int> TransformCounting(double dTol, const Matrix& zMatrix, const Point& zPoint) {
  const kxu_test::LogCapture zLog;
  std::vector<std::string> vecPrinted;
  erSetOutputCallBack(&vecPrinted, test::CaptureLine);
  Point zResult{};
  kfc::KfxTransformCoord(dTol, zMatrix.data(), zPoint.data(), zResult.data());
  erSetOutputCallBack(nullptr, nullptr);
  int nWarnings = 0;
  for (const std::string& strLine : vecPrinted) nWarnings += strLine.find("Too small weight") != std::string::npos;
  return {zResult, nWarnings};
}

TEST(KfxTransformCoord, DividesByWButNeverByLessThanTheToleranceAllows) {
  struct Case {
    const char* what;
    double dTol;
    Matrix zMatrix;
    Point zPoint;
    Point zExpected;
    int nWarnings;
  };
  const Case cases[] = {
      {"identity", 1e-6, kIdentity, {1, 2, 3}, {1, 2, 3}, 0},
      {"translation", 1e-6, {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1}, {1, 2, 3}, {11, 22, 33}, 0},
      {"w = 2", 1e-6, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2}, {2, 4, 6}, {1, 2, 3}, 0},
      {"negative w keeps its sign", 1e-6, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1}, {1, 2, 3}, {-1, -2, -3}, 0},
      // W = 0: the divisor rises to the tolerance, then to tol · |x| and tol · |y|.
      {"w = 0", 1e-3, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {2, -4, 1}, {500, -1000, 250}, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto [zResult, nWarnings] = TransformCounting(k.dTol, k.zMatrix, k.zPoint);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(zResult[i], k.zExpected[i], 1e-9 * std::abs(k.zExpected[i]));
    EXPECT_EQ(nWarnings, k.nWarnings);
  }
}

TEST(KfxTransformCoord, TransformsInPlaceAndRefusesNullArrays) {
  Point zPoint{1, 2, 3};
  const Matrix zShift = {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1};
  kfc::KfxTransformCoord(1e-6, zShift.data(), zPoint.data(), zPoint.data());
  EXPECT_EQ(zPoint, (Point{2, 3, 4}));
  EXPECT_EQ(kxu_test::RaisedCondition([&] { kfc::KfxTransformCoord(1e-6, nullptr, nullptr, nullptr); }),
            "adXform != NULL");
  EXPECT_EQ(kxu_test::RaisedCondition([&] { kfc::KfxTransformCoord(1e-6, kIdentity.data(), nullptr, nullptr); }),
            "adOldCoord != NULL");
  EXPECT_EQ(
      kxu_test::RaisedCondition([&] { kfc::KfxTransformCoord(1e-6, kIdentity.data(), zPoint.data(), nullptr); }),
      "adNewCoord != NULL");
}

TEST(KfxTransformDirection, NormalisesTheImageWithoutTranslationAndReturnsItsLength) {
  // A quarter turn about z, doubled, with a translation that directions ignore.
  const Matrix zMatrix = {0, -2, 0, 5, 2, 0, 0, 6, 0, 0, 2, 7, 0, 0, 0, 1};
  Point zDirection{1, 0, 0};
  EXPECT_DOUBLE_EQ(kfc::KfxTransformDirection(1e-6, zMatrix.data(), zDirection.data(), zDirection.data()), 2.0);
  EXPECT_NEAR(zDirection[0], 0.0, 1e-15);
  EXPECT_NEAR(zDirection[1], 1.0, 1e-15);
  EXPECT_NEAR(zDirection[2], 0.0, 1e-15);
}

TEST(KfxTransformDirection, AVanishingImageFailsUnlessTheToleranceIsNotPositive) {
  const Matrix zFlatten = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  const Point zUp{0, 0, 1};
  Point zOut{7, 7, 7};
  EXPECT_EQ(kxu_test::RaisedCondition(
                [&] { kfc::KfxTransformDirection(1e-6, zFlatten.data(), zUp.data(), zOut.data()); }),
            "direction becomes 0-length");
  const Point zTiny{1e-16, 0, 0};
  EXPECT_EQ(kfc::KfxTransformDirection(0.0, kIdentity.data(), zTiny.data(), zOut.data()), 0.0);
  EXPECT_EQ(zOut, (Point{7, 7, 7})) << "left untouched";
  EXPECT_EQ(kxu_test::RaisedCondition([&] { kfc::KfxTransformDirection(1e-6, kIdentity.data(), zUp.data(), nullptr); }),
            "adNewDir != NULL");
  EXPECT_EQ(kxu_test::RaisedCondition([&] { kfc::KfxTransformDirection(1e-6, kIdentity.data(), nullptr, nullptr); }),
            "adOldDir != NULL");
}

// ---- the checked down-cast --------------------------------------------------

class Owner : public kfc::KxmElementOwner {
 public:
  kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> GetElementOwnerScope() const override { return nullptr; }
  void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
  kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> OnGetChildScope() override { return nullptr; }
};

TEST(KfxDynamicCast, GivesTheObjectForItsClassOrASubclassAndNullOtherwise) {
  const kfc::KxmSmartPtr<kfc::KxmElement> pElement(new kxm_test::TestElement());
  const kfc::KxmSmartPtr<kfc::KxmElement> pOwner(new Owner());
  const kfc::KxmSmartPtr<kfc::KxmObject> pAlias(new kfc::KxmElementAlias());
  EXPECT_EQ(kfc::KfxDynamicCast<kfc::KxmElement>(pElement.GetPointer()), pElement.GetPointer());
  EXPECT_EQ(kfc::KfxDynamicCast<kfc::KxmElementOwner>(pElement.GetPointer()), nullptr);
  EXPECT_EQ(kfc::KfxDynamicCast<kfc::KxmElementOwner>(pOwner.GetPointer()), pOwner.GetPointer());
  EXPECT_EQ(kfc::KfxDynamicCast<kfc::KxmElement>(pAlias.GetPointer()), nullptr);
  const kfc::KxmElementOwner* const pzTag = nullptr;
  EXPECT_EQ(kfc::KfxDynamicCastImpl(pOwner.GetPointer(), pzTag), pOwner.GetPointer());
  kfc::KxmElement* const pNull = nullptr;
  EXPECT_EQ(kxu_test::RaisedCondition([&] { kfc::KfxDynamicCast<kfc::KxmElement>(pNull); }), "pzObject != NULL");
}

// ---- creation by class -------------------------------------------------------

TEST(KfxCreateObject, MakesAnObjectOfTheFamilyHeldByTheOneReferenceReturned) {
  const kxm_test::ArchiveSession s(false);
  const int nLive = kxm_test::ArchivedItem::Live();
  {
    const kfc::KxmSmartPtr<kxm_test::ArchivedItem> p = kfc::KfxCreateObject<kxm_test::ArchivedItem>(s.Family());
    ASSERT_FALSE(p.IsNull());
    EXPECT_EQ(p->GetObjectFamily(), s.Family());
    EXPECT_EQ(p->GetRuntimeClass(), kxm_test::ArchivedItem::StaticRuntimeClass());
    EXPECT_EQ(p.GetHeader()->GetReferenceCount(), 1u);
    EXPECT_EQ(kxm_test::ArchivedItem::Live(), nLive + 1);
  }
  EXPECT_EQ(kxm_test::ArchivedItem::Live(), nLive);

  // Failures leave nothing behind.
  kxu_test::LogCapture zCapture;
  EXPECT_EQ(kxu_test::RaisedCondition([] { kfc::KfxCreateObject<kxm_test::ArchivedItem>(nullptr); }),
            "pzFamily != NULL");
  EXPECT_EQ(kxu_test::RaisedCondition(
                [] { kfc::KfxCreateObjectByRuntimeClass(kxm_test::ArchiveSession().Family(), nullptr); }),
            "pzRuntimeClass != NULL");
  EXPECT_THROW(kfc::KfxCreateObject<kxm_test::RareItem>(s.Family()), kfc::KxuException);  // not in this family
  EXPECT_EQ(kxm_test::ArchivedItem::Live(), nLive);
}

TEST(KfxCreateObject, RunsThePostCreationHookOnceWhichTheBareCreationLeavesToItsCaller) {
  const kxm_test::ArchiveSession s(false);
  kxm_test::ArchivedItem::PostCreated().clear();
  const kfc::KxmSmartPtr<kxm_test::ArchivedItem> p = kfc::KfxCreateObject<kxm_test::ArchivedItem>(s.Family());
  EXPECT_EQ(kxm_test::ArchivedItem::PostCreated().size(), 1u);

  const kfc::KxmSmartPtr<kfc::KxmObject> pBare(kfc::KfxCreateObjectWithoutThrowPostCreate(
      s.Family(), kxm_test::ArchivedItem::StaticRuntimeClass()->GetClassId(), nullptr, false));
  ASSERT_FALSE(pBare.IsNull());
  EXPECT_EQ(kxm_test::ArchivedItem::PostCreated().size(), 1u);
}

}  // namespace KxmGlobalFuncs_test
