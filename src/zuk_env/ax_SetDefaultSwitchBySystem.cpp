// The default switch set of a system pair.
#include "zuk_env/ax_SetDefaultSwitchBySystem.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "geometry_core/uv_CurveSettings.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_env/ax_SetDefaultSwitch.h"
#include "zuk_env/ax_SetDefaultTolerance.h"
#include "zuk_env/ax_SetTargetSystem.h"
#include "zuk_env/ax_SwitchSettingText.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_env/st_SetSwitchByTargetSystem.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetDefaultSwitchBySystem_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_SetDefaultSwitchBySystem";
using namespace zuk;

struct SourceRow {
  std::vector<int32_t> veciSources;
  const char* acSettings;
};

const SourceRow kSourceRows[] = {
    {{100, 128, 132, 136, 151, 154, 157, 159, 161, 162, 169, 175, 176, 180, 181, 182, 191, 194, 196, 197},
     ""},
    {{101, 106},
     "DIVIDE_CREASE_CRV 1, DIVIDE_CREASE_SRF 1, CALCULATE_VERTEX 1, BRK_EDG_PAS_POLE 1, "
     "ISOSUR_TO_FACE 1, CHECK_REV_SURFACE 1, INSERT_CV_BAD_LOOP 1, REMOVE_SPIKE_UVC 2, "
     "RESET_SUR_CLOSED 3, RESET_SUR_POLE 1, BELIEVE_LOOP_ORDER 1, RESET_BAD_UVC or 16, "
     "CHECK_SPIRAL 1"},
    {{102},
     "BRK_EDG_PAS_POLE 1, CHECK_SRF_TYPE 2, MODIFY_DIR_FLAG 2, ADJUST_REVSRF_SEAM 1, "
     "SEPARATE_OUTER_LOOPS 1, INSTANCE_ATTR_TO_ELEM or 1, CHECK_SPIRAL 1, REMOVE_DEGEN_LOOP 1, "
     "DIVIDE_SELFINT_CURVE 1, AVOID_SURF_INTERNAL_DEGEN 1, TRIM_LARGE_ANALYTIC_SRF 2"},
    {{103, 120},
     "NO_PRT_BND_CHK_ORG 1, CHECK_LOOP_DIR 1, MODIFY_DIR_FLAG 1, REMOVE_SPIKE_UVC 2, "
     "FACE_PART_TO_VOLUME 1, RESET_SUR_POLE 2, CHECK_FULL_BND_FLAG 1, RESET_SUR_RATIONAL 1, "
     "RESET_BAD_UVC or 1, CHOOSE_PART_NAME 1, FIX_ILLEGAL_DEGEN_CRV 2, TRIM_LARGE_ANALYTIC_SRF 2"},
    {{104},
     "CREATE_TOPOLOGY 1, REMOVE_SEG_CRV 1, REMOVE_SEG_SRF 1, RECREATE_VOLUME 3, "
     "ADJUST_REVSRF_SEAM 3, SEPARATE_OUTER_LOOPS 1, BREAK_HIGH_CURVATURE_CRV 1, "
     "EXTEND_SURF_POLE_CUTOFF 1, AVOID_GEOM_NEGATIVE_WEIGHT 1"},
    {{105, 108, 109, 114, 115, 116, 135, 138, 149, 160, 184},
     "DIVIDE_CLOSED_FACE 1, BRK_EDG_PAS_POLE 1, CHECK_AN_CRV or 1, CHECK_LOOP_DIR 1, "
     "CLEAN_SEAM_EDGE 1, REMOVE_SPIKE_UVC 2, RECOVER_ILLEGAL_VTX_COD 1, REMOVE_DEGEN_SURFACE or "
     "2, RESET_LOOP_TYPE 2"},
    {{107},
     "DIVIDE_CREASE_CRV 1, DIVIDE_CREASE_SRF 1, CALCULATE_VERTEX 1, BRK_EDG_PAS_POLE 1, "
     "DIVIDE_CLOSED_CURVE 3, ISOSUR_TO_FACE 1, INSERT_CV_BAD_LOOP 1, RESET_SUR_CLOSED 3, "
     "RESET_SUR_POLE 1, DIVIDE_CLOSE_PRIMIVIVE 1, BELIEVE_LOOP_ORDER 1, RESET_BAD_UVC or 16, "
     "WRITE_OLD_FILE 2, WRITE_OLD_FILE_REV 6"},
    {{110, 112},
     "TRIM_SURFACE 1, BRK_EDG_PAS_POLE 1, NO_PRT_BND_CHK_ORG 1, MODIFY_DIR_FLAG 1, "
     "ADJUST_REVSRF_SEAM 1, BELIEVE_LOOP_ORDER 1, AVOID_SURF_INTERNAL_DEGEN 1, "
     "EXTEND_SURF_POLE_CUTOFF 1, AVOID_GEOM_NEGATIVE_WEIGHT 1"},
    {{111},
     "DIVIDE_CREASE_CRV 1, DIVIDE_CREASE_SRF 1, CALCULATE_VERTEX 1, BRK_EDG_PAS_POLE 1, "
     "DIVIDE_CLOSED_CURVE 3, ISOSUR_TO_FACE 1, CHECK_REV_SURFACE 1, INSERT_CV_BAD_LOOP 1, "
     "REMOVE_SPIKE_UVC 2, RESET_SUR_CLOSED 3, RESET_SUR_POLE 1, DIVIDE_CLOSE_PRIMIVIVE 1, "
     "BELIEVE_LOOP_ORDER 1, RESET_BAD_UVC or 16, CHECK_SPIRAL 1, WRITE_OLD_FILE 2, "
     "WRITE_OLD_FILE_REV 6"},
    {{113},
     "DIVIDE_CREASE_CRV 1, CREATE_TOPOLOGY 0, CHECK_AN_CRV or 1, CHECK_LOOP_DIR 0, "
     "RESET_SUR_CLOSED 2, WRITE_OLD_FILE 2, WRITE_OLD_FILE_REV 6"},
    {{117, 179, 195},
     "BRK_EDG_PAS_POLE 1, INSERT_CV_BAD_LOOP 1, CLEAN_REVSRF 9, ADJUST_REVSRF_SEAM 3, "
     "RECOVER_ILLEGAL_VTX_COD 2, RESET_SUR_POLE 1, AVOID_FAR_CPT 2, NOT_SHARE_AMONG_SHL 1, "
     "CHECK_ALMOST_SUR_POLE 1, EXTEND_SURF_POLE_CUTOFF 1, RESET_CRV_RATIONAL 1, "
     "RECALC_SRF_LARGE_DEVIATION_FROM_ORG 1, AVOID_GEOM_NEGATIVE_WEIGHT 1"},
    {{119, 141, 142, 143, 144, 146, 173, 192},
     "CREATE_TOPOLOGY 1, BRK_EDG_PAS_POLE 1, CHECK_SRF_TYPE 2, MODIFY_DIR_FLAG 2, "
     "ADJUST_REVSRF_SEAM 1, SEPARATE_OUTER_LOOPS 1, INSTANCE_ATTR_TO_ELEM or 1, CHECK_SPIRAL 1, "
     "REMOVE_DEGEN_LOOP 1, DIVIDE_SELFINT_CURVE 1, AVOID_SURF_INTERNAL_DEGEN 1, "
     "TRIM_LARGE_ANALYTIC_SRF 2"},
    {{121, 166, 167, 185},
     "DIVIDE_CREASE_SRF 2, CHK_DVD_SRF_ASPCT 1, REMOVE_SEG_CRV 1, REMOVE_SEG_SRF 1, REMOVE_VOL "
     "1, NO_PRT_BND_CHK_ORG 1, REMOVE_SPIKE_UVC 2, RESET_SUR_CLOSED 3, CLEAN_REVSRF 1, "
     "ADJUST_REVSRF_SEAM 3, RECOVER_ILLEGAL_VTX_COD 1, RESET_SUR_POLE 3, "
     "DIVIDE_SELFINT_LOOP_NO_DIVFAC 1, DIVIDE_SELFINT_CURVE or 2"},
    {{123, 137},
     "DIVIDE_CREASE_SRF 2, HEAL_EDGE_ON_FACE 0, CHK_DVD_SRF_ASPCT 1, CONNECT_TAN_CRV 0, "
     "REMOVE_SEG_CRV 1, REMOVE_SEG_SRF 1, REMOVE_VOL 1, NO_PRT_BND_CHK_ORG 1, REMOVE_SPIKE_UVC "
     "2, RESET_SUR_CLOSED 3, CLEAN_REVSRF 1, ADJUST_REVSRF_SEAM 3, RECOVER_ILLEGAL_VTX_COD 1, "
     "RESET_SUR_POLE 3, DIVIDE_SELFINT_LOOP_NO_DIVFAC 1, DIVIDE_SELFINT_CURVE or 2"},
    {{125},
     "DIVIDE_CLOSED_FACE 1, CREATE_TOPOLOGY 1, HEAL_EDGE_ON_FACE 0, CONNECT_TAN_CRV 0"},
    {{129},
     "CREATE_TOPOLOGY 1, SET_BOUNDARY_FLAG 1, RESET_SUR_CLOSED 2, DIVIDE_CLOSED_SURFACE 2, "
     "MAKE_CRV_C0 2"},
    {{133},
     "BRK_EDG_PAS_POLE 1, CHECK_LOOP_DIR 1, INSERT_CV_BAD_LOOP 1, CLEAN_REVSRF 9, "
     "ADJUST_REVSRF_SEAM 3, RECOVER_ILLEGAL_VTX_COD 2, RESET_SUR_POLE 1, NOT_SHARE_AMONG_SHL 1, "
     "CHECK_ALMOST_SUR_POLE 1, RESET_CRV_RATIONAL 1"},
    {{134},
     "BREAK_ASSEMBLY 4"},
    {{147},
     "CHECK_LOOP_DIR 1"},
    {{148},
     "CHECK_SHELL_CLOSE 0"},
    {{152, 199},
     "DIVIDE_CREASE_CRV 1, DIVIDE_CREASE_SRF 1, ISOSUR_TO_FACE 1, CHECK_LOOP_DIR 1, "
     "REMOVE_SPIKE_UVC 2, CLEAN_REVSRF 1, RESET_BEZIER_KNOT 1, ADJUST_REVSRF_SEAM 1, "
     "RECOVER_ILLEGAL_VTX_COD 2, DIVIDE_SELFINT_FACE 2, SEPARATE_OUTER_LOOPS 1, REFINE_FREE_EDGE"
     " 1, MAKE_CRV_C0 2, MAKE_SRF_C0 1, MODIFY_REVSRF_HEIGHT 1"},
    {{156},
     "REMOVE_VOL 1, RESET_SUR_POLE 2, SEPARATE_OUTER_LOOPS 1, MAKE_SRF_C0 1"},
    {{163, 170},
     "BRK_EDG_PAS_POLE 1, INSERT_CV_BAD_LOOP 1, CLEAN_REVSRF 9, ADJUST_REVSRF_SEAM 3, "
     "RECOVER_ILLEGAL_VTX_COD 2, RESET_SUR_POLE 1, AVOID_FAR_CPT 2, NOT_SHARE_AMONG_SHL 1, "
     "CHECK_ALMOST_SUR_POLE 1, EXTEND_SURF_POLE_CUTOFF 1, AVOID_GEOM_NEGATIVE_WEIGHT 1"},
    {{164},
     "DIVIDE_CLOSED_FACE 1, BRK_EDG_PAS_POLE 1, CHECK_AN_CRV or 1, CHECK_LOOP_DIR 1, "
     "CLEAN_SEAM_EDGE 1, REMOVE_SPIKE_UVC 2, RECOVER_ILLEGAL_VTX_COD 1, SEPARATE_OUTER_LOOPS 1, "
     "REMOVE_DEGEN_SURFACE or 2, AVOID_SURF_INTERNAL_DEGEN 2, RESET_LOOP_TYPE 2"},
    {{171},
     "REMOVE_SEG_CRV 1, REMOVE_SEG_SRF 1, RECOVER_ILLEGAL_VTX_COD 2, SEPARATE_OUTER_LOOPS 1, "
     "RESET_BAD_UVC 128, BREAK_HIGH_CURVATURE_CRV 1, EXTEND_SURF_POLE_CUTOFF 1, "
     "AVOID_GEOM_NEGATIVE_WEIGHT 1"},
    {{172},
     "DIVIDE_CLOSED_FACE 1, BRK_EDG_PAS_POLE 1, CHECK_AN_CRV or 1, CHECK_LOOP_DIR 1, "
     "CLEAN_SEAM_EDGE 1, REMOVE_SPIKE_UVC 2, RECOVER_ILLEGAL_VTX_COD 1, REMOVE_DEGEN_SURFACE or "
     "2, RECALC_UVC 2, RESET_LOOP_TYPE 2"},
    {{187},
     "MAKE_CRV_C0 1, MAKE_SRF_C0 1, RESET_CRV_RATIONAL 1, HEAL_WITHOUT_READING_YRF 1, "
     "HEAL_EDGE_ROUGHLY 1, APPROXIMATE_FOR_DATA_REDUCTION 1"},
    {{198},
     "BRK_EDG_PAS_POLE 1, CREATE_SKIN_GROUP 1, CHECK_LOOP_DIR 1, CLEAN_SEAM_EDGE 1, "
     "FACE_PART_TO_VOLUME 1, AVOID_SURF_INTERNAL_DEGEN 1, TRIM_LARGE_ANALYTIC_SRF 1"},
};

const std::vector<std::pair<std::vector<int32_t>, std::vector<AxSwitchSetting>>>& st_SourceRows() {
  static const auto kRows = [] {
    std::vector<std::pair<std::vector<int32_t>, std::vector<AxSwitchSetting>>> rows;
    for (const SourceRow& zRow : kSourceRows) rows.emplace_back(zRow.veciSources, ax_ParseSwitchSettings(zRow.acSettings));
    return rows;
  }();
  return kRows;
}

constexpr const char* kCommonSettings =
    "REMOVE_DEGEN_SURFACE or 2, MERGE_SHORT_CURVE 1, REMOVE_SMALL_FACE 1, FIT_VERTEX 1, "
    "HEAL_EDGE_ON_FACE 2, CONNECT_TAN_CRV 1, CONNECT_TAN_CRV_IN_REMOVE_SEAM 1, PREPARE_ANALYTIC_DATA 1, "
    "FIT_VTX_ON_DGN 1, WRITE_PREVIEW_DATA 1, REMOVE_EMPTY_BODY 0, MAKE_CRV_C0 1, MAKE_SRF_C0 1, "
    "FIX_ILLEGAL_DEGEN_CRV 1, UNSCALE_PART 1, WRITE_ATTRIBUTE 1, APPROXIMATE_SRF_LIMIT 1, "
    "REMOVE_VERTEX_LOOP 1, APPROXIMATE_CRV_LIMIT 1, AVOID_TOO_BAD_CURVE 1, AVOID_FAR_CPT 1, "
    "CHECK_SHELL_CLOSE 5, ADJUST_REVSRF_SEAM_IN_HEALING 1, CLEAN_MODEL_TOP_OCC_INST 1, RECALC_UVC 1, "
    "FIT_SURF_TO_BND_EDGE_GOOD_SRF_QUALITY 1, FIT_SRF_TO_BND_EDGE 11, REMOVE_DEGEN_LOOP 1, "
    "DIVIDE_SELFINT_FACE_USING_TOL_COINC 1, REMOVE_SPECIFIC_PLANE 2, VALIDATE_ANALYTIC_SRF 30";

// Switches that a caller chose for the run itself, not for the system pair.
constexpr std::array<int32_t, 5> kKeptSwitches = {HEAL_CASUAL, HEAL_EXTENDED, WRITE_MULTI_FILE,
                                                  PART_WISE_CNV, LESS_MEMORY_MODE};

constexpr int kNoSettings = 5;

bool st_IsIn(int32_t iSystem, std::initializer_list<int32_t> zSet) {
  for (const int32_t iMember : zSet)
    if (iMember == iSystem) return true;
  return false;
}

int st_Get(int32_t iSwitch) { return ax_GetSwitchValue(iSwitch, nullptr); }
void st_Set(int32_t iSwitch, int iValue) { ax_SetSwitchValue(iSwitch, static_cast<uint8_t>(iValue)); }

void st_ResetKeepingRunChoices() {
  std::array<int, kKeptSwitches.size()> aiKept{};
  for (size_t i = 0; i < kKeptSwitches.size(); ++i) aiKept[i] = st_Get(kKeptSwitches[i]);
  const int iOldFile = st_Get(WRITE_OLD_FILE);
  const int iOldFileRev = st_Get(WRITE_OLD_FILE_REV);
  st_ResetSwitchTables();
  for (size_t i = 0; i < kKeptSwitches.size(); ++i) st_Set(kKeptSwitches[i], aiKept[i]);
  ax_SetWriteOldFileVersion(iOldFile, iOldFileRev);
}

void st_SetCommonSettings(int32_t iSource, int32_t iTarget) {
  static const std::vector<AxSwitchSetting> kCommon = ax_ParseSwitchSettings(kCommonSettings);
  ax_ApplySwitchSettings(kCommon, iSource);
  if (st_IsIn(iSource, {101, 102, 104, 106, 109, 110, 112, 114, 117, 163, 170, 171, 172, 179, 195}) &&
      st_IsIn(iTarget, {103, 105, 109, 114, 115, 116, 141, 142, 149, 173, 184, 192}))
    st_Set(ASSIGN_COLOR_TO_FACE, st_Get(ASSIGN_COLOR_TO_FACE) | 1);
  uvSetUvOnPlaneFirst(0);
  uvSetTryOtherMethod(0);
}

void st_SetParticularSources(int32_t iSource, int32_t iTarget) {
  const std::vector<int32_t> veciV4 = ax_ParseSystemList("V4");
  const std::vector<int32_t> veciCM = ax_ParseSystemList("CM");
  const bool bTargetCM = ax_IsSystemIn(veciCM, iTarget);
  if (ax_IsSystemIn(veciV4, iSource) && !bTargetCM) st_Set(RESET_BEZIER_KNOT, 1);
  if (iSource == 125) {
    st_Set(CREATE_SKIN_GROUP, 3);
    if (iTarget != 106) {
      if (!st_IsIn(iTarget, {103, 120})) st_Set(MERGE_SHORT_CURVE, 0);
      if (iTarget != 104) st_Set(FIT_VERTEX, 0);
    }
    st_Set(DIVIDE_CREASE_CRV, 0);
    st_Set(APPROXIMATE_CRV, 0);
    if (!st_IsIn(iTarget, {103, 120, 106})) st_Set(REMOVE_SMALL_FACE, 0);
    if (iTarget != 106) st_Set(TRIM_SURFACE, 0);
  }
  if (iSource == 187) {
    static const std::vector<AxSwitchSetting> k187 = ax_ParseSwitchSettings(
        "MERGE_SHORT_CURVE 1, REMOVE_SMALL_FACE 1, FIT_VERTEX 1, EXTEND_SURF 1, FIT_SRF_TO_BND_EDGE 11, "
        "PROJECT_ON_VERY_LARGE_FACE 1, HEAL_EDGE_ON_FACE 3, CHECK_SRF_TYPE 2, DIVIDE_SELFINT_FACE 3, "
        "REMOVE_ACUTE_PORTION 1, AVOID_LOOP_SELFINT_CREATION 1");
    ax_ApplySwitchSettings(k187, iSource);
    if (bTargetCM)
      for (const int32_t iSwitch : {APPROXIMATE_CRV, APPROXIMATE_SRF, APX_LMT_CRV_ORD, APX_LMT_SRF_ORD})
        st_Set(iSwitch, 0);
  }
}

bool st_IsParasolidTarget(int32_t iTarget) {
  return st_IsIn(iTarget, {105, 108, 109, 114, 115, 116, 131, 135, 138, 149, 160, 164, 184});
}

// Puts the model's target back when the scope ends, whatever happened inside.
class TargetRestorer {
 public:
  explicit TargetRestorer(int32_t iTarget) : m_iTarget(iTarget) {}
  TargetRestorer(const TargetRestorer&) = delete;
  TargetRestorer& operator=(const TargetRestorer&) = delete;
  ~TargetRestorer() { ax_SetTargetSystem(m_iTarget); }

 private:
  int32_t m_iTarget;
};
}  // namespace ax_SetDefaultSwitchBySystem_cpp

int ax_SetSwitchByOriginalSystem() {
  using namespace ax_SetDefaultSwitchBySystem_cpp;
  constexpr const char* kName = "ax_SetSwitchByOriginalSystem";
  int32_t iSource = 0;
  if (ax_GetModelOrgCadId(ax_GetModel(), &iSource) != 0) {
    ax_ReportError(kName, 1, "ax_GetModelOrgCadId", kSrc, __LINE__);
    return 1;
  }
  st_Set(NORMALIZE_SRF, 1);
  for (const auto& [veciSources, vecSettings] : st_SourceRows()) {
    if (!ax_IsSystemIn(veciSources, iSource)) continue;
    ax_ApplySwitchSettings(vecSettings, iSource);
    return 0;
  }
  ax_ReportError(kName, 2, "Illegal system ID", kSrc, __LINE__);
  return 2;
}

int ax_SetDefaultSwitch(const int* piOption) {
  using namespace ax_SetDefaultSwitchBySystem_cpp;
  const int iOption = piOption != nullptr ? *piOption : -1;
  st_ResetKeepingRunChoices();
  _AX_MODEL* const pzModel = ax_GetModel();
  int32_t iSource = 0;
  int32_t iTarget = 0;
  if (ax_GetModelOrgCadId(pzModel, &iSource) != 0) return 2;
  if (ax_GetModelDstCadId(pzModel, &iTarget) != 0) return 3;
  st_SetCommonSettings(iSource, iTarget);
  if (ax_SetSwitchByOriginalSystem() != 0) return kNoSettings;
  if (st_SetSwitchByTargetSystem(iSource, iTarget, iOption) != 0) return kNoSettings;
  st_SetParticularSources(iSource, iTarget);
  if (st_IsParasolidTarget(iTarget) && iSource != 147) {
    st_Set(APPROXIMATE_CRV, 1);
    st_Set(APPROXIMATE_SRF, 1);
  }
  ax_UpdateSwitchDependency();
  st_SetAdditionalDefaultEnvironment();
  return 0;
}

int ax_InitDefaultSwitchOption(int* piOption) {
  using namespace ax_SetDefaultSwitchBySystem_cpp;
  if (piOption == nullptr) {
    ax_ReportError("ax_InitDefaultSwitchOption", 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *piOption = -1;
  return 0;
}

int ax_SetDefaultSwitchNoOption() {
  const int iOption = -1;
  return ax_SetDefaultSwitch(&iOption);
}

int ax_SetDefaultSwitchForManualHealing() {
  using namespace ax_SetDefaultSwitchBySystem_cpp;
  if (ax_SetDefaultSwitchNoOption() != 0) {
    ax_ReportError("ax_SetDefaultSwitchForManualHealing", 11, "ax_SetDefaultSwitch", "zuk_env/ax_SetDefaultSwitch",
                   __LINE__);
    return 11;
  }
  st_Set(KEEP_G1_CONTINUITY, 0);
  uvSetParamMethod(st_Get(SET_UV_PARAMETERIZATION_METHOD));
  return 0;
}

void ax_SetDefaultSwitchForTarget(int32_t iCurrentTarget, int32_t iHealingTarget) {
  using namespace ax_SetDefaultSwitchBySystem_cpp;
  constexpr const char* kName = "ax_SetDefaultSwitchForTarget";
  try {
    if (iHealingTarget < 100 || iHealingTarget > 199) return;
    _AX_MODEL* const pzModel = ax_GetModel();
    int32_t iModelTarget = 0;
    if (ax_GetModelDstCadId(pzModel, &iModelTarget) != 0 || iModelTarget != iCurrentTarget) return;
    const int iHealCasual = st_Get(HEAL_CASUAL);
    const int iOldFile = st_Get(WRITE_OLD_FILE);
    const int iOldFileRev = st_Get(WRITE_OLD_FILE_REV);
    {
      const TargetRestorer zRestore(iCurrentTarget);
      ax_SetTargetSystem(iHealingTarget);
      ax_SetDefaultSwitchNoOption();
      ax_SetDefaultTolerance();
      if (iHealCasual == 1) {
        ax_SetPerformanceModeForMinimalHealing();
        st_SetToleranceForMinimalHealing();
      }
    }
    ax_SetModelTargetCadIdForHealingSetting(pzModel, iHealingTarget);
    st_Set(WRITE_SEAM_CURVE, 0);
    if (iCurrentTarget == 198) ax_SetWriteOldFileVersion(iOldFile, iOldFileRev);
    if (!st_IsIn(iCurrentTarget, {169, 175, 194})) return;
    static const std::vector<AxSwitchSetting> kProductStructure = ax_ParseSwitchSettings(
        "PUT_ALL_UNDER_TOP_ASSM 1, UNSCALE_PART 1, CLEAN_MODEL_TOP_OCC_INST 1, BREAK_ASSEMBLY 0, SEPARATE_WFG 0, "
        "REMOVE_ISO_GROUP 0, BODYGRP_TO_BODY 0, COPY_MIRROR_INSTANCE 0, CREATE_LOWEST_ASM 0, AVOID_NAMELESS_OBJ 0, "
        "VOLUME_TO_BODY 0, AVOID_SAME_NAME 0, CHOOSE_PART_NAME 0, REMOVE_EMPTY_BODY 0, REPLACE_OBJECT_NAME 0, "
        "REPLACE_PART_NAME 0, REPLACE_PART_NUMBER 0, KEEP_ATTRIBUTE_BODY 0, AVOID_PROHIBITED_NAME_ON_WINDOWS 0, "
        "USE_EXTENDED_ASSEMBLY 0, VOLUME_PROPERTY_TO_BODY_PROPERTY 0, PROMOTE_ATTRIBUTE 0");
    ax_ApplySwitchSettings(kProductStructure, iHealingTarget);
  }
  KXU_CATCH_LOG(kName, kSrc)
}

int ax_IsTargetCatiaV5() {
  int32_t iTarget = 0;
  if (ax_GetModelDstCadId(ax_GetModel(), &iTarget) != 0) return 0;
  return iTarget == 117 || iTarget == 179 ? 1 : 0;
}
