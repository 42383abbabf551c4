// Test helper for the check-error categories: a square face on a grid plane,
// named elements, the log text of a writer per identification mode, and
// attributes filled with raw items as a model file may hold them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "geometry_core/nf_Surface.h"
#include "kfc_attribute/KfxAddAttributeProperty.h"
#include "support/BrepWorld.h"
#include "support/ScratchDir.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetAllAttribute.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_support/ax_MessageFormat.h"

namespace test {

/// S(u, v) = (u, v, 0) over [0, nU] x [0, nV], bilinear, with the knots 0, 0,
/// 1, ..., n, n in each direction (span k runs from knot k to knot k + 1).
inline NF_SURFACE* GridPlaneSurface(int nU, int nV) {
  std::vector<double> vecCpnt;
  for (int i = 0; i <= nU; ++i)
    for (int j = 0; j <= nV; ++j) vecCpnt.insert(vecCpnt.end(), {double(i), double(j), 0.0, 1.0});
  auto knots = [](int n) {
    std::vector<double> vec{0.0};
    for (int i = 0; i <= n; ++i) vec.push_back(i);
    vec.push_back(n);
    return vec;
  };
  const std::vector<double> vecU = knots(nU);
  const std::vector<double> vecV = knots(nV);
  NF_SURFACE* pzSurface = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, nU + 1, nV + 1, vecCpnt.data(), vecU.data(), vecV.data(), &pzSurface), 0);
  return pzSurface;
}

class CategoryErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    ax_CloseMessageFormatFile();
    iSavedFlag = ch_GetFlagWriteIdentification();
    ASSERT_EQ(ch_SetFlagWriteIdentification(0), 0);
    w.zWorld.pzModel->adTolerance[0] = 0.01;
    sq.pzTSur->GetSurface()->ModifySurface().Attach(GridPlaneSurface(4, 3));
  }
  void TearDown() override {
    ax_CloseMessageFormatFile();
    ch_SetFlagWriteIdentification(iSavedFlag);
  }
  void OpenFormats(const std::string& strContent) {
    const std::string strPath = dir / "ZukCheck.msg";
    std::ofstream(strPath, std::ios::binary) << strContent;
    ASSERT_EQ(ax_OpenMessageFormatFile(strPath.c_str()), 0);
  }
  /// What the writer wrote under write-identification flag iFlag, and its status.
  template <class Writer>
  static std::string Log(Writer pfWrite, _AX_ATTRIBUTE* pzAttr, int iFlag, int* piStatus) {
    EXPECT_EQ(ch_SetFlagWriteIdentification(iFlag), 0);
    std::FILE* const pzFile = std::tmpfile();
    EXPECT_NE(pzFile, nullptr);
    *piStatus = pfWrite(pzAttr, pzFile);
    std::rewind(pzFile);
    std::string str;
    for (int c = std::fgetc(pzFile); c != EOF; c = std::fgetc(pzFile)) str += static_cast<char>(c);
    std::fclose(pzFile);
    return str;
  }
  /// The log of each mode 0, 1, 2 must be the expected text, with status 0.
  template <class Writer>
  static void ExpectLogs(Writer pfWrite, _AX_ATTRIBUTE* pzAttr, const std::string (&astrExpected)[3]) {
    for (int iFlag = 0; iFlag < 3; ++iFlag) {
      SCOPED_TRACE("mode " + std::to_string(iFlag));
      int iStatus = -1;
      EXPECT_EQ(Log(pfWrite, pzAttr, iFlag, &iStatus), astrExpected[iFlag]);
      EXPECT_EQ(iStatus, 0);
    }
  }
  /// Gives the element the identification text strText (a note with "ID").
  void Name(void* pElement, const char* acText) {
    _AX_ATTRIBUTE* pzNote = nullptr;
    ASSERT_EQ(ax_CreateAttribute(++iNextNoteId, 6, w.pzBody, &pzNote), 0);
    ASSERT_EQ(ax_AttachAttribute(pElement, pzNote), 0);
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3;
    ASSERT_EQ(ax_GetAttrYrf3Attribute(pzNote, &pzYrf3), 0);
    kfc::KfxAddNoteProperty(pzYrf3, "ID", acText);
  }
  /// An attribute of type iType related to the elements and holding the items
  /// as given, as a model file may bring it.
  _AX_ATTRIBUTE* Raw(int iType, std::initializer_list<void*> lstElement, const std::vector<std::string>& vecItem) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    EXPECT_EQ(ax_CreateAttribute(++iNextNoteId, iType, w.pzBody, &pzAttr), 0);
    for (void* p : lstElement) EXPECT_EQ(ax_AttachAttribute(p, pzAttr), 0);
    std::vector<const char*> vecText;
    for (const std::string& s : vecItem) vecText.push_back(s.c_str());
    if (!vecText.empty()) {
      EXPECT_EQ(ax_addatr(pzAttr, static_cast<int32_t>(vecText.size()), vecText.data()), 0);
    }
    return pzAttr;
  }
  /// How many attributes of type iType the body holds.
  int CountOfType(int iType) const {
    int n = -1;
    EXPECT_EQ(ax_GetAllAttributeTypeOwner(w.pzBody, iType, &n, nullptr), 0);
    return n;
  }
  static std::string Id(const void* pElement) {
    return std::to_string(static_cast<const kfc::KxmObjectHeader*>(pElement)->GetElementId());
  }
  _AX_TSUR* TSur() const { return sq.pzTSur.GetHeader(); }
  _AX_FACE* Face() const { return sq.pzFace.GetHeader(); }

  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}});
  ScratchDir dir;
  int iSavedFlag = 0;
  int iNextNoteId = 900;
};

}  // namespace test
