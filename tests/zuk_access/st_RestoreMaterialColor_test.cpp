// A kernel colour id restored on a data-model element as its "$Color".
#include <gtest/gtest.h>

#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/st_RestoreMaterialColor.h"

namespace st_RestoreMaterialColor_test {

using kfc::KxmSmartPtr;

struct RestoreMaterialColor : ::testing::Test {
  test::AssemblyWorld world;
  KxmSmartPtr<kfc::KxmElement> pzFace{kfc::KfxCreateObject<kfc::KxmBrepFace>(world.Family())};
  const kfc::KxmMaterialColor* Color() const {
    const kfc::KxmMaterialColor* pzColor = nullptr;
    return pzFace->GetMaterialColorProperty("$Color", &pzColor) ? pzColor : nullptr;
  }
};

TEST_F(RestoreMaterialColor, SharedColourOfTheSession) {
  const uint32_t nBefore = pzFace.GetHeader()->GetReferenceCount();
  st_RestoreMaterialColor(pzFace, 2, -5);
  const kfc::KxmMaterialColor* const pzRed = Color();
  ASSERT_NE(pzRed, nullptr);
  EXPECT_EQ(pzRed, world.pzSession->GetMaterialColorInstanceForRGBA(1.0, 0.0, 0.0, 1.0))
      << "a negative transparency counts as opaque";
  EXPECT_EQ(pzFace.GetHeader()->GetReferenceCount(), nBefore) << "the by-value argument is released";

  st_RestoreMaterialColor(pzFace, -1, 0);
  EXPECT_EQ(Color(), pzRed) << "no colour of its own changes nothing";
  st_RestoreMaterialColor(pzFace, 100, 50);
  EXPECT_EQ(Color(), world.pzSession->GetMaterialColorInstanceForRGBA(0.0, 0.0, 0.0, 0.5));
}

TEST_F(RestoreMaterialColor, Refusals) {
  EXPECT_THROW(st_RestoreMaterialColor(nullptr, 2, 0), kfc::KxuException);
  EXPECT_THROW(st_RestoreMaterialColor(pzFace, 50, 0), kfc::KxuException) << "an id that does not decode";
  EXPECT_THROW(st_RestoreMaterialColor(pzFace, 2, 101), kfc::KxuException);
  EXPECT_EQ(Color(), nullptr);
}

}  // namespace st_RestoreMaterialColor_test
