// Transformation of the positions and directions that attributes keep as numbers
// in the text of their version-2 data slots and properties.
#include "kfc_model/KxmAttribute.h"

#include <string>

#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmVersion.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"

namespace KxmAttributeTransform_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmAttribute";
// One line of a polyline property: 75 columns of numbers and 5 blanks.
constexpr std::size_t kLineWidth = 80;

enum class st_Kind { kPoint, kDirection };

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

std::string st_Bytes(const kfc::KxuString& strText) {
  kfc::KxuString copy(strText);
  return copy.GetString();
}

std::string st_Format(const char* acFormat, auto... values) {
  char acBuffer[512];
  const int n = kfx_snprintf(acBuffer, sizeof(acBuffer), acFormat, values...);
  st_Check(n >= 0, "n >= 0", __LINE__);
  return acBuffer;
}

/// One call of OnPostTransformProperties: each step catches, reports and ends
/// its own failure, so that the other steps still run.
class st_Transformer {
 public:
  st_Transformer(kfc::KxmAttribute& zAttr, double dTol, const double adMatrix[16])
      : m_zAttr(zAttr), m_dTol(dTol), m_adMatrix(adMatrix) {}

  void Run() {
    switch (m_zAttr.GetAttributeType()) {
      case 1:
        TransformYrf2Data(2, st_Kind::kPoint);
        for (int32_t i = 3; i <= 5; ++i) TransformYrf2Data(i, st_Kind::kDirection);
        break;
      case 6:
      case 21:
      case 22:
        TransformYrf2PmiData(1, false);
        break;
      case 7:
        TransformYrf2Property("POSI", 0, true, st_Kind::kPoint);
        TransformYrf2Property("DIREC", 0, true, st_Kind::kDirection);
        TransformYrf2Property2Vector("PLANE", 0, true, st_Kind::kPoint, st_Kind::kDirection);
        TransformYrf2Property2Vector("TXTPLANE", 0, true, st_Kind::kDirection, st_Kind::kDirection);
        TransformYrf2Property("CIRCLE_CENTER", 0, true, st_Kind::kPoint);
        TransformDimWitness(0);
        break;
      case 8:
      case 35:
        TransformYrf2PmiData(0, false);
        break;
      case 10:
        TransformYrf2PmiData(1, true);
        break;
      case 17:
        TransformYrf2Data(0, st_Kind::kPoint);
        break;
      case 25:
        TransformPolyline2DFrame();
        TransformPolyline3DPolyline();
        break;
      default:
        break;
    }
  }

 private:
  void Apply(st_Kind eKind, const double adIn[3], double adOut[3]) const {
    if (eKind == st_Kind::kPoint)
      kfc::KfxTransformCoord(m_dTol, m_adMatrix, adIn, adOut);
    else
      kfc::KfxTransformDirection(m_dTol, m_adMatrix, adIn, adOut);
  }

  std::string Triple(st_Kind eKind, const double adIn[3]) const {
    double ad[3];
    Apply(eKind, adIn, ad);
    return st_Format("%25.16E%25.16E%25.16E", ad[0], ad[1], ad[2]);
  }

  std::string PropertyText(int32_t i) const {
    kfc::KxuString strContent("", kfc::KxuString::GetDefaultEncoding());
    const bool bKeep = kfc::KxmEnumAttributeType(m_zAttr.GetAttributeType()).IsKeep1LineLengthOfAttributeProperty();
    m_zAttr.GetYrf2PropertyAt(i, bKeep ? 1 : 0, nullptr, &strContent);
    return st_Bytes(strContent);
  }

  void TransformYrf2Data(int32_t iData, st_Kind eKind) {
    try {
      st_Check(iData < m_zAttr.GetYrf2DataLength(), "iData < m_pzAttr->GetYrf2DataLength()", __LINE__);
      const std::string strText = m_zAttr.GetYrf2DataAt(iData);
      double ad[3] = {0, 0, 0};
      const int iRcF = kfx_sscanf3(strText.c_str(), "%lf%lf%lf", &ad[0], &ad[1], &ad[2]);
      st_Check(iRcF == 3, "iRcF == 3", __LINE__);
      m_zAttr.SetYrf2DataAt(iData, Triple(eKind, ad));
    }
    KXU_CATCH_LOG("st_Transformer::TransformYrf2Data", kSrc)
  }

  void TransformYrf2Property(const char* acKey, int32_t iMode, bool bFirstOnly, st_Kind eKind) {
    try {
      for (const int32_t i : m_zAttr.FindYrf2Property(acKey)) {
        double ad[3] = {0, 0, 0};
        const int iRcF = kfx_sscanf3(PropertyText(i).c_str(), "%lf%lf%lf", &ad[0], &ad[1], &ad[2]);
        st_Check(iRcF == 3, "iRcF == 3", __LINE__);
        m_zAttr.SetYrf2PropertyAt(i, acKey, Triple(eKind, ad).c_str(), iMode);
        if (bFirstOnly) break;
      }
    }
    KXU_CATCH_LOG("st_Transformer::TransformYrf2Property", kSrc)
  }

  void TransformYrf2Property2Vector(const char* acKey, int32_t iMode, bool bFirstOnly, st_Kind eFirst,
                                    st_Kind eSecond) {
    try {
      for (const int32_t i : m_zAttr.FindYrf2Property(acKey)) {
        double ad[6] = {0, 0, 0, 0, 0, 0};
        const int iRcF = kfx_sscanf6(PropertyText(i).c_str(), "%lf%lf%lf%lf%lf%lf", &ad[0], &ad[1], &ad[2], &ad[3],
                                     &ad[4], &ad[5]);
        st_Check(iRcF == 6, "iRcF == 6", __LINE__);
        const std::string strText = Triple(eFirst, ad) + "     " + Triple(eSecond, ad + 3);
        m_zAttr.SetYrf2PropertyAt(i, acKey, strText.c_str(), iMode);
        if (bFirstOnly) break;
      }
    }
    KXU_CATCH_LOG("st_Transformer::TransformYrf2Property2Vector", kSrc)
  }

  void TransformYrf2PmiData(int32_t iMode, bool bFirstArrowOnly) {
    try {
      TransformYrf2Property("POSI", iMode, true, st_Kind::kPoint);
      TransformYrf2Property("DIRC", iMode, true, st_Kind::kDirection);
      TransformYrf2Property("NORM", iMode, true, st_Kind::kDirection);
      TransformYrf2Property("ARWPOSI", iMode, bFirstArrowOnly, st_Kind::kPoint);
    }
    KXU_CATCH_LOG("st_Transformer::TransformYrf2PmiData", kSrc)
  }

  void TransformDimWitness(int32_t iMode) {
    try {
      for (const int32_t i : m_zAttr.FindYrf2Property("WITNESS")) {
        double ad[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        long al[2] = {0, 0};
        const int iRcF = kfx_sscanf10(PropertyText(i).c_str(), "%lf%lf%lf%lf%lf%lf%lf%lf%ld%ld", &ad[0], &ad[1],
                                      &ad[2], &ad[3], &ad[4], &ad[5], &ad[6], &ad[7], &al[0], &al[1]);
        st_Check(iRcF == 10, "iRcF == 10", __LINE__);
        const std::string strText = Triple(st_Kind::kPoint, ad) + "     " + Triple(st_Kind::kDirection, ad + 3) +
                                    "     " + st_Format("%25.16E%25.16E", ad[6], ad[7]) +
                                    "                              " + st_Format("%8ld%8ld", al[0], al[1]);
        m_zAttr.SetYrf2PropertyAt(i, "WITNESS", strText.c_str(), iMode);
      }
    }
    KXU_CATCH_LOG("st_Transformer::TransformDimWitness", kSrc)
  }

  void TransformPolyline2DFrame() {
    try {
      const std::vector<int32_t> vecFound = m_zAttr.FindYrf2Property("2D_FRAME");
      if (vecFound.empty()) return;
      const int32_t i = vecFound.front();
      double ad[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
      const int iRcF = kfx_sscanf9(PropertyText(i).c_str(), "%lf%lf%lf%lf%lf%lf%lf%lf%lf", &ad[0], &ad[1], &ad[2],
                                   &ad[3], &ad[4], &ad[5], &ad[6], &ad[7], &ad[8]);
      st_Check(iRcF == 9, "iRcF == 9", __LINE__);
      const std::string strText = Triple(st_Kind::kPoint, ad) + "     " + Triple(st_Kind::kDirection, ad + 3) +
                                  "     " + Triple(st_Kind::kDirection, ad + 6);
      m_zAttr.SetYrf2PropertyAt(i, "2D_FRAME", strText.c_str(), 0);
    }
    KXU_CATCH_LOG("st_Transformer::TransformPolyline2DFrame", kSrc)
  }

  void TransformPolyline3DPolyline() {
    try {
      for (const int32_t i : m_zAttr.FindYrf2Property("3D_POLYLN")) {
        std::string strText = PropertyText(i);
        for (std::size_t nStart = kLineWidth; nStart + kLineWidth <= strText.size(); nStart += kLineWidth) {
          double ad[3] = {0, 0, 0};
          const std::string strLine = strText.substr(nStart, kLineWidth);
          const int iRcF = kfx_sscanf3(strLine.c_str(), "%lf%lf%lf", &ad[0], &ad[1], &ad[2]);
          st_Check(iRcF == 3, "iRcF == 3", __LINE__);
          strText.replace(nStart, kLineWidth, Triple(st_Kind::kPoint, ad) + "     ");
        }
        m_zAttr.SetYrf2PropertyAt(i, "3D_POLYLN", strText.c_str(), 0);
      }
    }
    KXU_CATCH_LOG("st_Transformer::TransformPolyline3DPolyline", kSrc)
  }

  kfc::KxmAttribute& m_zAttr;
  double m_dTol;
  const double* m_adMatrix;
};
}  // namespace KxmAttributeTransform_cpp

namespace kfc {

void KxmAttribute::OnPostTransformProperties(double dZeroTol, const double adMatrix[16]) {
  using namespace KxmAttributeTransform_cpp;
  try {
    st_Transformer zTransformer(*this, dZeroTol, adMatrix);
    zTransformer.Run();
  }
  KXU_CATCH_LOG("KxmAttribute::OnPostTransformProperties", kSrc)
}

}  // namespace kfc
