// The removed-element record: its text per element kind, and when an edge
// deletion leaves one (switch WRITE_REMOVED_ATTR) or takes it back (refusal).
#include "zuk_element/ax_CreateRemovedInfo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "kfc_attribute/KfxAddAttributeProperty.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_ListShorthands.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_GetIdentification.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_CreateRemovedInfo_test {

using test::BrepWorld;
template <class T>
using Ptr = BrepWorld::Ptr<T>;

class RemovedInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    erSetLogMode(1);
  }
  void TearDown() override { erSetLogMode(0); }

  /// The body's removed-element records.
  std::vector<_AX_ATTRIBUTE*> Records() const {
    int n = 0;
    _AX_ATTRIBUTE** ap = nullptr;
    EXPECT_EQ(ax_GetBodyAllAttribute(w.pzBody, &n, &ap), 0);
    std::vector<_AX_ATTRIBUTE*> vec;
    for (int i = 0; i < n; ++i) {
      int iType = 0;
      EXPECT_EQ(ax_GetAttrType(ap[i], &iType), 0);
      if (iType == kAxRemovedElementAttrType) vec.push_back(ap[i]);
    }
    ax_free(&ap);
    return vec;
  }
  /// The record's data items.
  static std::vector<std::string> Items(_AX_ATTRIBUTE* pzAttr) {
    int n = 0;
    EXPECT_EQ(ax_GetAttrDataLen(pzAttr, &n), 0);
    std::vector<std::string> vec;
    for (int i = 0; i < n; ++i) {
      char* acData = nullptr;
      EXPECT_EQ(ax_GetAttrData(pzAttr, i, &acData), 0);
      vec.emplace_back(acData != nullptr ? acData : "");
      ax_free(&acData);
    }
    return vec;
  }
  static std::string Text(long iCode, long iId) {
    char ac[32] = {};
    std::snprintf(ac, sizeof ac, "%8ld%8ld", iCode, iId);
    return ac;
  }
  Ptr<kfc::KxmBrepEdge> FreeEdge() { return w.AddEdge(w.AddVertex({0, 0, 0}), w.AddVertex({1, 0, 0})); }

  test::ScopedErrorRecord errors;
  test::SwitchTableGuard switches;
  BrepWorld w;
};

TEST_F(RemovedInfo, TextNamesKindAndId) {
  const Ptr<kfc::KxmBrepEdge> pzEdge = FreeEdge();
  const Ptr<kfc::KxmBrepTSurface> pzTSur = w.AddTSur();
  const Ptr<kfc::KxmBrepFace> pzFace = w.AddFace(pzTSur);
  struct Case {
    const char* acWhat;
    void* pElement;
    long iCode;
  };
  const Case cases[] = {
      {"edge", pzEdge.GetHeader(), 300},
      {"trimmed surface", pzTSur.GetHeader(), 400},
      {"face", pzFace.GetHeader(), 600},
      {"vertex", pzEdge->GetStartVertex().GetHeader(), 100},
      {"body", w.pzBody, 10200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(ax_CreateRemovedInfo(c.pElement, &pzAttr), 0);
    ASSERT_NE(pzAttr, nullptr);
    int iId = -1;
    ASSERT_EQ(ax_getidx(c.pElement, &iId), 0);
    EXPECT_EQ(Items(pzAttr), (std::vector<std::string>{Text(c.iCode, iId)}));
  }
  EXPECT_EQ(Records().size(), 5u);
}

TEST_F(RemovedInfo, RecordsTakeTheNextAttributeIds) {
  _AX_ATTRIBUTE* pzFirst = nullptr;
  _AX_ATTRIBUTE* pzSecond = nullptr;
  ASSERT_EQ(ax_CreateRemovedInfo(FreeEdge().GetHeader(), &pzFirst), 0);
  ASSERT_EQ(ax_CreateRemovedInfo(FreeEdge().GetHeader(), &pzSecond), 0);
  EXPECT_EQ(pzSecond->GetElementId(), pzFirst->GetElementId() + 1);
}

TEST_F(RemovedInfo, ElementOutsideAnyBodyIsRefused) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  EXPECT_EQ(ax_CreateRemovedInfo(nullptr, &pzAttr), 1);
  EXPECT_EQ(pzAttr, nullptr);
  EXPECT_TRUE(Records().empty());
}

TEST_F(RemovedInfo, EdgeDeletionLeavesARecordFromSwitchValueTwo) {
  for (const int iSwitch : {0, 1, 2}) {
    SCOPED_TRACE(iSwitch);
    ax_SetSwitchValue(zuk::WRITE_REMOVED_ATTR, static_cast<uint8_t>(iSwitch));
    const size_t nBefore = Records().size();
    const Ptr<kfc::KxmBrepEdge> pzEdge = FreeEdge();
    const long iId = pzEdge.GetHeader()->GetElementId();
    _AX_EDGE* pzHandle = pzEdge.GetHeader();
    ASSERT_EQ(ax_deledg(&pzHandle), 0);
    const std::vector<_AX_ATTRIBUTE*> vec = Records();
    ASSERT_EQ(vec.size(), nBefore + (iSwitch > 1 ? 1 : 0));
    if (iSwitch > 1) {
      EXPECT_EQ(Items(vec.back()), (std::vector<std::string>{Text(300, iId)}));
    }
  }
}

TEST_F(RemovedInfo, RefusedEdgeDeletionTakesItsRecordBack) {
  ax_SetSwitchValue(zuk::WRITE_REMOVED_ATTR, 2);
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  _AX_EDGE* pzHandle = sq.aEdges[1].GetHeader();
  EXPECT_EQ(ax_deledg(&pzHandle), 1);
  EXPECT_TRUE(Records().empty());
}

/// A note on the element with the properties given, in order.
void AddNote(void* pElement, _AX_BODY* pzBody, std::initializer_list<std::pair<const char*, const char*>> props) {
  static int32_t iNextId = 500;
  _AX_ATTRIBUTE* pzNote = nullptr;
  ASSERT_EQ(ax_CreateAttribute(++iNextId, 6, pzBody, &pzNote), 0);
  ASSERT_EQ(ax_AttachAttribute(pElement, pzNote), 0);
  kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3;
  ASSERT_EQ(ax_GetAttrYrf3Attribute(pzNote, &pzYrf3), 0);
  for (const auto& [acKey, acValue] : props) kfc::KfxAddNoteProperty(pzYrf3, acKey, acValue);
}

// Only a property named exactly "ID" counts, and the first note that has one.
TEST_F(RemovedInfo, IdentificationFromNotesAndVolumeName) {
  const Ptr<kfc::KxmBrepEdge> pzEdge = FreeEdge();
  char acText[kAxIdentificationSize] = "untouched";
  EXPECT_EQ(ax_GetIdentification(pzEdge.GetHeader(), acText), -1);
  AddNote(pzEdge.GetHeader(), w.pzBody, {{"id", "lower"}, {"NOTE", "text"}});
  EXPECT_EQ(ax_GetIdentification(pzEdge.GetHeader(), acText), -1);
  AddNote(pzEdge.GetHeader(), w.pzBody, {{"NOTE", "x"}, {"ID", "E-17"}});
  AddNote(pzEdge.GetHeader(), w.pzBody, {{"ID", "later"}});
  EXPECT_EQ(ax_GetIdentification(pzEdge.GetHeader(), acText), 0);
  EXPECT_STREQ(acText, "E-17");

  EXPECT_EQ(ax_GetIdentification(w.pzVolume.GetHeader(), acText), 3);  // a volume without name
  w.pzVolume->SetTextProperty("$Name", "");
  EXPECT_EQ(ax_GetIdentification(w.pzVolume.GetHeader(), acText), 0);
  EXPECT_STREQ(acText, "");
  w.pzVolume->SetTextProperty("$Name", "Housing");
  EXPECT_EQ(ax_GetIdentification(w.pzVolume.GetHeader(), acText), 0);
  EXPECT_STREQ(acText, "Housing");
  EXPECT_EQ(ax_GetIdentification(nullptr, acText), 1);
}

// The identification is the record's second item, whole even when longer than
// the first item's text (up to the identification's own limit of 255 bytes).
TEST_F(RemovedInfo, RecordCarriesTheIdentification) {
  const std::string strLong(200, 'L');
  for (const std::string& strId : {std::string("F-1"), strLong, std::string(300, 'M')}) {
    SCOPED_TRACE(strId.size());
    const Ptr<kfc::KxmBrepEdge> pzEdge = FreeEdge();
    AddNote(pzEdge.GetHeader(), w.pzBody, {{"ID", strId.c_str()}});
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(ax_CreateRemovedInfo(pzEdge.GetHeader(), &pzAttr), 0);
    const std::vector<std::string> vec = Items(pzAttr);
    ASSERT_EQ(vec.size(), 2u);
    EXPECT_EQ(vec[0], Text(300, pzEdge.GetHeader()->GetElementId()));
    EXPECT_EQ(vec[1], strId.substr(0, kAxIdentificationSize - 1));
  }
}
}  // namespace ax_CreateRemovedInfo_test
