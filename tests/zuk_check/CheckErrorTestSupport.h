// Test helper for the check-error categories: a small body with one square
// face, the write-identification flag and the format file put back after each
// test, the text a writer writes, and records stored as a model file holds them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "kfc_attribute/KfxAddAttributeProperty.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "support/ScratchDir.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetAllAttribute.h"
#include "zuk_element/ax_GetIdentification.h"
#include "zuk_support/ax_MessageFormat.h"

namespace test {

class CheckErrorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ax_CloseMessageFormatFile();
    m_iSavedFlag = ch_GetFlagWriteIdentification();
    m_iSavedSimply = ch_GetFlagCountErrorNumSimplyInDetailLog();
    ASSERT_EQ(ch_SetFlagWriteIdentification(0), 0);
    w.zWorld.pzModel->adTolerance[0] = 0.01;
  }
  void TearDown() override {
    ax_CloseMessageFormatFile();
    ch_SetFlagWriteIdentification(m_iSavedFlag);
    ch_SetFlagCountErrorNumSimplyInDetailLog(m_iSavedSimply);
  }
  /// Opens a format file of the given lines ("id,format").
  void OpenFormats(const std::string& strContent) {
    const std::string strPath = dir / "ZukCheck.msg";
    std::ofstream(strPath, std::ios::binary) << strContent;
    ASSERT_EQ(ax_OpenMessageFormatFile(strPath.c_str()), 0);
  }
  /// What the writer wrote, and its status in *piStatus.
  template <class Writer>
  static std::string Log(Writer pfWrite, _AX_ATTRIBUTE* pzAttr, int* piStatus) {
    std::FILE* const pzFile = std::tmpfile();
    EXPECT_NE(pzFile, nullptr);
    *piStatus = pfWrite(pzAttr, pzFile);
    std::rewind(pzFile);
    std::string str;
    for (int c = std::fgetc(pzFile); c != EOF; c = std::fgetc(pzFile)) str += static_cast<char>(c);
    std::fclose(pzFile);
    return str;
  }
  /// A record of type iType as a model file may hold it: related to the
  /// elements in order, with the items as given.
  _AX_ATTRIBUTE* Record(int iType, const std::vector<void*>& vecElement, const std::vector<std::string>& vecItem) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    EXPECT_EQ(ax_CreateAttribute(++m_iNextRecordId + 5000, iType, w.pzBody, &pzAttr), 0);
    for (void* p : vecElement) EXPECT_EQ(ax_AttachAttribute(p, pzAttr), 0);
    std::vector<const char*> vecText;
    for (const std::string& s : vecItem) vecText.push_back(s.c_str());
    if (!vecText.empty()) EXPECT_EQ(ax_addatr(pzAttr, static_cast<int32_t>(vecText.size()), vecText.data()), 0);
    return pzAttr;
  }
  /// Gives the element the identification text through a note.
  void Name(void* pElement, const char* acText) {
    _AX_ATTRIBUTE* pzNote = nullptr;
    ASSERT_EQ(ax_CreateAttribute(++m_iNextRecordId + 8000, 6, w.pzBody, &pzNote), 0);
    ASSERT_EQ(ax_AttachAttribute(pElement, pzNote), 0);
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3;
    ASSERT_EQ(ax_GetAttrYrf3Attribute(pzNote, &pzYrf3), 0);
    kfc::KfxAddNoteProperty(pzYrf3, "ID", acText);
  }
  /// Number of attributes of the type in the body.
  int CountOfType(int iType) {
    int n = -1;
    EXPECT_EQ(ax_GetAllAttributeTypeOwner(w.pzBody, iType, &n, nullptr), 0);
    return n;
  }
  template <class T>
  static kfc::KxmObjectHeader* H(const BrepWorld::Ptr<T>& p) {
    return p.GetHeader();
  }
  template <class T>
  static std::string Id(const BrepWorld::Ptr<T>& p) {
    return std::to_string(p.GetHeader()->GetElementId());
  }

  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  ScratchDir dir;

 private:
  int m_iSavedFlag = 0;
  int m_iSavedSimply = 0;
  int m_iNextRecordId = 0;
};

}  // namespace test
