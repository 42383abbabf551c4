// Relating one attribute to faces of a body and separating it again, the legacy
// connection mode with the forced attach, and the text-file opener.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmRUHObserverForBackNet.h"
#include "support/AssemblyWorld.h"
#include "support/ScratchDir.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_env/KevAttributePlugin.h"
#include "zuk_utility/ax_free.h"

namespace ax_AttachAttribute_test {

using kfc::KxmSmartPtr;

/// Three faces of a body and one attribute of the body, in a model whose
/// attribute class has the kernel's attribute plug-in.
struct FacesAndAttribute : ::testing::Test {
  kfc::KxuRefCountPtr<zuk::KevAttributePlugin> pzAttributePlugin{new zuk::KevAttributePlugin()};
  test::AssemblyWorld world;
  KxmSmartPtr<kfc::KxmCompRep> pzRep;
  KxmSmartPtr<kfc::KxmBrepFace> apzFaces[3];
  KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;

  void SetUp() override {
    world.Family()->AddObjectPlugin(kfc::KxmAttribute::StaticRuntimeClass(), pzAttributePlugin.Get());
    _AX_BODY* const pzBody = world.NewBody();
    pzRep = pzBody->pzYrf3Link->pzKxmBody->GetPairCompRep();
    for (KxmSmartPtr<kfc::KxmBrepFace>& pzFace : apzFaces) {
      pzFace = kfc::KfxCreateObject<kfc::KxmBrepFace>(world.Family());
      kfc::KxmRUHObserverForBackNet::SetBackNetUpToDown(pzFace.GetPointer(), pzRep->GetCompRepScope().GetPointer());
    }
    pzYrf3Attr = pzRep->CreateAttribute();
    pzYrf3Attr->SetAttributeType(23);
  }
  void TearDown() override { world.Family()->RemoveObjectPlugin(kfc::KxmAttribute::StaticRuntimeClass()); }
  void* Face(int i) const { return apzFaces[i].GetHeader(); }
  _AX_ATTRIBUTE* Attr() const { return pzYrf3Attr.GetHeader(); }
  std::vector<void*> Elements() const {
    int nCount = 0;
    void** apElements = nullptr;
    EXPECT_EQ(ax_GetAttrAllElements(Attr(), &nCount, &apElements), 0);
    std::vector<void*> vecOut(apElements, apElements + nCount);
    ax_free(&apElements);
    return vecOut;
  }
};

TEST_F(FacesAndAttribute, AttachKeepsOrderAndRefusesDuplicates) {
  EXPECT_EQ(ax_AttachAttribute(Face(0), Attr()), 0);
  EXPECT_EQ(ax_AttachAttribute(Face(1), Attr()), 0);
  EXPECT_EQ(ax_AttachAttribute(Face(0), Attr()), -1) << "related already";
  EXPECT_EQ(ax_AttachAttribute2(Face(1), Attr(), 1), -1);
  std::vector<void*> vecExpected = {Face(0), Face(1)};
  EXPECT_EQ(Elements(), vecExpected);

  EXPECT_EQ(ax_AttachFirstAttribute(Face(2), Attr()), 0);
  vecExpected.insert(vecExpected.begin(), Face(2));
  EXPECT_EQ(Elements(), vecExpected) << "the first attach puts the element first";
  EXPECT_EQ(ax_AttachFirstAttribute(Face(2), Attr()), -1);

  EXPECT_EQ(ax_AttachAttribute(nullptr, Attr()), -2);
  EXPECT_EQ(ax_AttachFirstAttribute(nullptr, Attr()), -2);
  EXPECT_EQ(ax_AttachAttribute(Face(0), nullptr), 99);
  EXPECT_EQ(Elements(), vecExpected);
}

TEST_F(FacesAndAttribute, SeparateRemovesOneRelation) {
  ASSERT_EQ(ax_AttachAttribute(Face(0), Attr()), 0);
  ASSERT_EQ(ax_AttachAttribute(Face(1), Attr()), 0);
  int bFound = -1;
  EXPECT_EQ(ax_SeparateAttribute(Face(0), Attr(), &bFound), 0);
  EXPECT_EQ(bFound, 1);
  const std::vector<void*> vecExpected = {Face(1)};
  EXPECT_EQ(Elements(), vecExpected);

  bFound = -1;
  EXPECT_EQ(ax_SeparateAttribute(Face(0), Attr(), &bFound), 0) << "not related any more";
  EXPECT_EQ(bFound, 0);
  EXPECT_EQ(ax_SeparateAttribute(Face(2), Attr(), nullptr), 0);
  EXPECT_EQ(ax_SeparateAttribute(nullptr, Attr(), &bFound), 1);
  EXPECT_EQ(Elements(), vecExpected);

  EXPECT_EQ(ax_AttachAttribute(Face(0), Attr()), 0) << "a separated pair can be related again";
}

TEST_F(FacesAndAttribute, LegacyModeAndForcedAttach) {
  int bLegacy = -1;
  ASSERT_EQ(ax_IsLegacyAttributeConnectionMode(&bLegacy), 0);
  EXPECT_EQ(bLegacy, 0);
  ASSERT_EQ(ax_SetLegacyAttributeConnectionMode(5), 0);
  ASSERT_EQ(ax_IsLegacyAttributeConnectionMode(&bLegacy), 0);
  EXPECT_EQ(bLegacy, 1);

  EXPECT_EQ(ax_ForceToAttachAttribute(Face(0), Attr()), 0);
  EXPECT_EQ(ax_ForceToAttachAttribute(Face(0), Attr()), -1);
  ASSERT_EQ(ax_IsLegacyAttributeConnectionMode(&bLegacy), 0);
  EXPECT_EQ(bLegacy, 0) << "a forced attach leaves the mode off";
  EXPECT_EQ(ax_IsLegacyAttributeConnectionMode(nullptr), 99);
}

TEST(ax_AttachAttribute, LegacyModeNeedsTheKernelPlugin) {
  test::AssemblyWorld world;
  _AX_BODY* const pzBody = world.NewBody();
  const KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr = pzBody->pzYrf3Link->pzKxmBody->GetPairCompRep()->CreateAttribute();
  int bLegacy = -1;
  EXPECT_EQ(ax_IsLegacyAttributeConnectionMode(&bLegacy), 99);
  EXPECT_EQ(ax_SetLegacyAttributeConnectionMode(1), 99);
  EXPECT_EQ(ax_ForceToAttachAttribute(nullptr, pzYrf3Attr.GetHeader()), 99);
}

TEST(ax_OpenTextFile, FirstLineDecides) {
  const test::ScratchDir zDir;
  struct Case { const char* what; const char* acName; const char* acContent; bool bOpen; };
  const Case cases[] = {
      {"line feeds", "lf.txt", "first\nsecond\n", true},
      {"carriage return and line feed", "crlf.txt", "first\r\nsecond\r\n", true},
      {"a single character", "one.txt", "x", true},
      {"empty file", "empty.txt", "", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::string strPath = zDir.Path() + "/" + k.acName;
    std::ofstream(strPath, std::ios::binary) << k.acContent;
    std::FILE* const pzFile = ax_OpenTextFile(strPath.c_str());
    EXPECT_EQ(pzFile != nullptr, k.bOpen);
    if (pzFile == nullptr) continue;
    EXPECT_EQ(std::ftell(pzFile), 0L) << "rewound";
    EXPECT_EQ(std::fgetc(pzFile), k.acContent[0]);
    std::fclose(pzFile);
  }
  EXPECT_EQ(ax_OpenTextFile((zDir.Path() + "/missing.txt").c_str()), nullptr);
  EXPECT_EQ(ax_OpenTextFile(nullptr), nullptr);
}

}  // namespace ax_AttachAttribute_test
