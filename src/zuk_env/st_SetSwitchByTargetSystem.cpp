// The switch settings each target system needs.
#include "zuk_env/st_SetSwitchByTargetSystem.h"

#include <initializer_list>
#include <utility>
#include <map>
#include <vector>

#include "zuk_env/ax_ReadConfigInteger.h"
#include "zuk_env/ax_SetDefaultSwitch.h"
#include "zuk_env/ax_SetDefaultSwitchBySystem.h"
#include "zuk_env/ax_SetSwitchByConfigFile.h"
#include "zuk_env/ax_SetSwitchByEnvironment.h"
#include "zuk_env/ax_SwitchSettingText.h"
#include "zuk_env/ax_SwitchValue.h"

namespace st_SetSwitchByTargetSystem_cpp {
using namespace zuk;

struct Target {
  AxSwitchRow zRow;
  bool bParasolid = false;  // ends with the Parasolid conversion settings
};

struct FullRow {
  std::vector<int32_t> veciTargets;
  const char* acCommon;
  const char* acParticular;
  bool bParasolid;
};

// Rows written in full. Settings for particular sources follow the common ones,
// so where both name a switch the particular value wins.
const FullRow kFullRows[] = {
    {{100},
     "KEEP_ORG_SHL_OPCL 2",
     "",
     false},
    {{102},
     "DIVIDE_CLOSED_FACE 0, TRIM_SURFACE 1, CREATE_SKIN_GROUP 1, REMOVE_SEG_CRV 1, "
     "REMOVE_SEG_SRF 1, APX_LMT_SRF_ORD 4, ROTATE_UV_DIR 2, UV_WRITE_SWITCH 2, CHECK_SRF_TYPE 1 "
     "(unchanged for AC, 148), NOT_SHARE_AMONG_VOL 1, ADJUST_REVSRF_SEAM 1, CHECK_ORG_TOL 1, "
     "SEPARATE_WFG 1, CHECK_SHELL_CLOSE 5, FIT_VTX_ON_DGN 1, REMOVE_EMPTY_BODY 2, "
     "NOT_SHARE_AMONG_SHL 1",
     "106: APPROXIMATE_CRV 1, APPROXIMATE_SRF 1, APX_LMT_CRV_ORD 4; 110, 112: "
     "DIVIDE_CLOSED_CURVE 0, CONNECT_TAN_CRV 2, RECALC_ILLEGAL_SURFACE 65; 129: CHECK_SRF_TYPE "
     "0; 148: CHECK_SHELL_CLOSE 0; 152, 198, 199: CHECK_ORG_TOL 0",
     false},
    {{104},
     "APPROXIMATE_CRV 1, APPROXIMATE_SRF 1, DIVIDE_CLOSED_FACE 1, TRIM_SURFACE 2, "
     "BRK_EDG_PAS_POLE 2, HEAL_EDGE_ON_FACE 2, DIVIDE_CLOSED_CURVE 3, CREATE_SKIN_GROUP 3, "
     "CONNECT_TAN_CRV 1, APX_LMT_CRV_ORD 4 (unchanged for 148), APX_LMT_SRF_ORD 4 (unchanged for"
     " 148), ROTATE_UV_DIR 1, DEGENERATE_CURVE 0, UV_WRITE_SWITCH 0, CHECK_SRF_TYPE 1 (unchanged"
     " for AC, 129, 148), CHANGE_FACE_DIR 1, DIVIDE_REV_BIG_ROT 1, NOT_SHARE_AMONG_VOL 1, "
     "BREAK_NOTE_HIERARCHY 1, DIVIDE_FACE_2_DEGEN 1, DIVIDE_SELFINT_FACE 2, "
     "PUT_ALL_UNDER_TOP_ASSM 1, AVOID_LINEAR_NURBS_SRF 1, DIVIDE_LARGE_SF 1, "
     "COPY_MIRROR_INSTANCE 1, CLEAN_NON_MANIFOLD_EDGE 1, BREAK_CUSP_IN_UVC 0, "
     "NOT_SHARE_AMONG_SHL 1, LMT_UVC_ORD 0, USE_UV3D_IN_HEALING 0, MAKE_UV_NON_RATIONAL 0, "
     "APPROXIMATE_RATIONAL_GENERAL_SURFACE 1, NEED_APX_FOR_C2_CONTINUITY 1, CHECK_CRV_TYPE 0",
     "104: MERGE_SHORT_CURVE or 14, APP_CURVE_INTO_LINE 2, REMOVE_SMALL_FACE or 14, "
     "HEAL_EDGE_ON_FACE 3, CREATE_SKIN_GROUP 0, UV_WRITE_SWITCH 2, CHECK_SRF_TYPE 2, "
     "INSERT_CV_BAD_LOOP 1, DIVIDE_CLOSING_FACE 2, DIVIDE_REV_BIG_ROT 0, DIVIDE_SELFINT_FACE 3, "
     "RECALC_ILLEGAL_SURFACE or 1, BREAK_HIGH_CURVATURE_CRV 0, EXTEND_SURF_NEAR_EDGE 5, "
     "BREAK_CUSP_IN_UVC 7, LMT_UVC_ORD 4, USE_UV3D_IN_HEALING 1, MAKE_UV_NON_RATIONAL 1, "
     "EXTEND_SURF_DEGEN 1, KEEP_ORG_SHL_OPCL 1, EXTEND_SURF_UV_PARALLEL 1, CHECK_RELATIVE_TOL 1,"
     " SET_UV_PARAMETERIZATION_METHOD 1, CHECK_OVERLAP_AT_CONNECTION_IN_LOOP 1, "
     "AVOID_LOOP_SELFINT_CREATION 1, CLEAN_NON_MANIFOLD_VERTEX 1, APP_SURFACE_INTO_ANALYTIC 1, "
     "AVOID_EDGES_ACUTE_CON 1, PROJECT_ACUTE_CON_UVC_ONTO_FACE 1, "
     "AVOID_SELFINT_SURF_CREATION_IN_APX 1, REMOVE_ACUTE_PORTION 2, "
     "FIT_SURF_TO_BND_EDGE_GOOD_SRF_QUALITY 1, FIT_SURF_TO_EDGES_GOOD_SRF_QUALITY 1, "
     "DIVIDE_SELFINT_FACE_USING_TOL_COINC 0, BREAK_SELFINT_SURFACE 1, HEAL_EDGE_ROUGHLY 1, "
     "ax_SetAngleTolCheckNearlyClosedSurf 20, ax_SetFlagToUseOldRoutineToInsertCurveIntoBadLoop "
     "1, ax_SetFlagToAvoidIncreasingVSGap 2, ax_SetFlagToCleanInMergeShortCurveConnectExtended "
     "1, ax_SetFlagToFitWithSmallTolForAnalyticSurface 1, ax_SetFlagToAvoidCreatingSmallElement "
     "1, ax_SetFlagToExtendSurfInRemovingEdge 1, ax_SetFlagToConvertFromProeToProe 1, "
     "ax_SetTol4ApxTinyEdge 0.04; 104, 113: AVOID_SURF_INTERNAL_DEGEN 3; 105, 109: "
     "AVOID_NAMELESS_OBJ 2, AVOID_SAME_NAME 3; 105, 109, 110, 112: CHOOSE_PART_NAME 1; 110, 112:"
     " RECALC_ILLEGAL_SURFACE 65; 110, 112, 113: TRIM_SURFACE 1; 113: FIT_VERTEX 0, "
     "REMOVE_SMALL_FACE 0, HEAL_EDGE_ON_FACE 0, CONNECT_TAN_CRV 0, ISOSUR_TO_FACE 1, "
     "CLEAN_REVSRF 1; 156: NOT_SHARE_AMONG_VOL 0, NOT_SHARE_AMONG_SHL 0; V5X: CHECK_CRV_TYPE 1; "
     "V5X, 133: INSERT_CV_BAD_LOOP 0; V5X, V4, 105, 114, 133, 149, 171, 172, 184, 198: "
     "KEEP_ORG_SHL_OPCL 2",
     false},
    {{105},
     "APP_CURVE_INTO_LINE 1, DIVIDE_CREASE_CRV 1, APPROXIMATE_CRV 1, APPROXIMATE_SRF 1, "
     "DIVIDE_CLOSED_FACE 1, TRIM_SURFACE 2, BRK_EDG_PAS_POLE 1, DIVIDE_CLOSED_CURVE 2, "
     "APX_LMT_CRV_ORD 4 (unchanged for 148), APX_LMT_SRF_ORD 4 (unchanged for 148), "
     "DEGENERATE_CURVE 0, CHECK_SRF_TYPE 2, MODIFY_TOUCHING_LOOP 1 (unchanged for 125), "
     "NOT_SHARE_AMONG_VOL 1, DIVIDE_SELFINT_FACE 2 (unchanged for 125), COPY_MIRROR_INSTANCE 1, "
     "ASSIGN_COLOR_TO_FACE or 1, CLEAN_NON_MANIFOLD_EDGE 1, NOT_SHARE_AMONG_SHL 0 (unchanged for"
     " 113, 147), TRIM_SURFACE_BOUNDARY_REVERSAL 1 (unchanged for 125), ADJUST_SPHERE_POLE 1, "
     "CLEAN_NON_MANIFOLD_VERTEX 1, LIMIT_SRF_TYPE_NURBS or 64, AVOID_FLAT_CONE 1, "
     "PARASOLID_CONVERSION_TYPE 1, AVOID_CPT_CONCENTRATED 2, MAKE_GEOM_PERIODIC 1 (unchanged for"
     " 148), CHECK_SWEEPING_CURVE 1",
     "103, 120: UV_WRITE_SWITCH 2; 105: EXTEND_SURF_POLE_CUTOFF 1, PARASOLID_CONVERSION_TYPE 2; "
     "110, 112: CHECK_FULL_BND_FLAG 1, RECALC_ILLEGAL_SURFACE 65, CHOOSE_PART_NAME 1; 110, 112, "
     "113, 147: TRIM_SURFACE 1; 113: DIVIDE_CREASE_SRF 1, HEAL_EDGE_ON_FACE 0, UV_WRITE_SWITCH "
     "1, ISOSUR_TO_FACE 1, AVOID_SURF_INTERNAL_DEGEN 3; 113, 147: FIT_VERTEX 0, "
     "REMOVE_SMALL_FACE 0, CONNECT_TAN_CRV 0; 147: APP_CURVE_INTO_LINE 0, DIVIDE_CREASE_CRV 0, "
     "DIVIDE_CREASE_SRF 0, APPROXIMATE_CRV 0, APPROXIMATE_SRF 0, HEAL_EDGE_ON_FACE 2, "
     "CHECK_LOOP_DIR 1, REMOVE_CRV_KNOT 1, REMOVE_SRF_KNOT 1; 152, 199: REMOVE_ISO_GROUP 2; 198:"
     " REMOVE_DEGEN_SURFACE or 2; P, 147: CHECK_SRF_TYPE 0; V5X, 133: NOT_SHARE_AMONG_SHL 1; "
     "V5X, V4, 104, 105, 114, 133, 149, 171, 172, 184, 198: KEEP_ORG_SHL_OPCL 2",
     true},
    {{106},
     "MERGE_SHORT_CURVE or 16, APP_CURVE_INTO_LINE 1 (unchanged for CM), APPROXIMATE_CRV 1 "
     "(unchanged for CM, 103, 113, 120, 129, 148), APPROXIMATE_SRF 1 (unchanged for CM, 103, "
     "113, 120, 129, 148), DIVIDE_CLOSED_FACE 1, TRIM_SURFACE 1, APX_LMT_CRV_ORD 16, "
     "APX_LMT_SRF_ORD 16, NO_CHK_KNOT_DUP 0, LINE_FORM 1, CIRCLE_FORM 1, ELLIPSE_FORM 1, "
     "NON_LIMIT_PLANE 1, SPHERE_FORM 1, TORUS_FORM 1, CYLINDER_FORM 1, CONE_FORM 1, REVOLVE_FORM"
     " 1, TABCYL_FORM 1, ROTATE_UV_DIR 1, DEGENERATE_CURVE 0, NURBS_CV_BEZIER 1, NURBS_SF_BEZIER"
     " 1, CHECK_SRF_TYPE 1 (unchanged for AC, 129, 148), CHANGE_FACE_DIR 1, RECREATE_VOLUME 2, "
     "DIVIDE_CLOSING_FACE 1, REMOVE_SPIKE_UVC 2, MODIFY_TOUCHING_LOOP 2, EXTEND_SURF 1, "
     "BREAK_NOTE_HIERARCHY 2",
     "101, 106: HEAL_EDGE_ON_FACE 3, REMOVE_SEG_SRF 2, APX_LMT_CRV_ORD 0, APX_LMT_SRF_ORD 0, "
     "ISOSUR_TO_FACE 0, CHECK_SRF_TYPE 0, DIVIDE_SELFINT_FACE 2; 101, 106, 156: NO_CHK_KNOT_DUP "
     "1; 103, 120: REMOVE_SEG_CRV 1, REMOVE_SEG_SRF 1; 104, 167: RECREATE_VOLUME 3; 104, 171: "
     "CREATE_SKIN_GROUP 1; 110, 112: RECALC_ILLEGAL_SURFACE 65; 113: DIVIDE_CREASE_CRV 1, "
     "DIVIDE_CREASE_SRF 1, REMOVE_SMALL_FACE 0, REMOVE_SEG_CRV 0, REMOVE_SEG_SRF 0, "
     "NON_LIMIT_PLANE 2, RECREATE_VOLUME 0; 113, 123, 137: FIT_VERTEX 0; 113, 129: EXTEND_SURF "
     "0; 129: APP_CURVE_INTO_LINE 0, DIVIDE_CLOSED_FACE 0, TRIM_SURFACE 0, HEAL_EDGE_ON_FACE 0, "
     "DIVIDE_CLOSING_FACE 0, REMOVE_SPIKE_UVC 0; 152, 199: RECREATE_VOLUME 1; CM: "
     "CREATE_LOWEST_ASM 1; P, 172: FIT_VTX_ON_DGN 1, ADJUST_SPHERE_POLE 1; V5X, V4, 104, 105, "
     "114, 133, 149, 171, 172, 184, 198: KEEP_ORG_SHL_OPCL 2",
     false},
    {{110},
     "APP_CURVE_INTO_LINE 1, DIVIDE_CREASE_CRV 1, DIVIDE_CLOSED_FACE 0, TRIM_SURFACE 1, "
     "BRK_EDG_PAS_POLE 1, CREATE_SKIN_GROUP 3, REMOVE_SEG_CRV 1, REMOVE_SEG_SRF 1, "
     "APX_LMT_CRV_ORD 255, APX_LMT_SRF_ORD 255, DEGENERATE_CURVE 0, CHECK_SRF_TYPE 0, "
     "INSERT_CV_BAD_LOOP 1, UPDATE_SHORTEST_CRV 1, UPDATE_VOL_TOL 1, MODIFY_TOUCHING_LOOP 1, "
     "UNSTITCH_GAP_EDGE 1, BREAK_ASSEMBLY 0, NOT_SHARE_AMONG_VOL 1, EXTEND_SURF 1, CHECK_ORG_TOL"
     " 1, CHECK_PROFILE_AXIS 1, DIVIDE_SELFINT_FACE 2, VOLUME_TO_BODY 2, RECALC_ILLEGAL_SURFACE "
     "65, REMOVE_DEGEN_SURFACE or 1, KEEP_ATTRIBUTE_BODY 1, APP_CREASE_SRF 1, "
     "NUM_ESSENTIAL_FIGURES_TO_ROUND_OUT 2",
     "102: CHECK_ORG_TOL 2; 104, 171: RECREATE_VOLUME 2; 152, 199: STITCH_FREE_EDGE 1, "
     "CHECK_ORG_TOL 3; 198: CHECK_ORG_TOL 0; V5X: RECALC_ANALYTIC_SRF 126",
     false},
    {{117, 179},
     "APPROXIMATE_CRV 1, APPROXIMATE_SRF 1, DIVIDE_CLOSED_FACE 1, TRIM_SURFACE 0 (unchanged for "
     "104), BRK_EDG_PAS_POLE 1, DIVIDE_CLOSED_CURVE 3, CREATE_SKIN_GROUP 1, IGNORE_MANY_CPT 1, "
     "APX_LMT_CRV_ORD 0, APX_LMT_SRF_ORD 0, ROTATE_UV_DIR 8, TABCYL_UV_DIR 2, DEGENERATE_CURVE "
     "0, UV_WRITE_SWITCH 2, ISOSUR_TO_FACE 0, REMOVE_VOL 0, CHECK_SRF_TYPE 1 (unchanged for AC, "
     "129, 148), RECREATE_VOLUME 2, DIVIDE_CLOSING_FACE 1, REMOVE_SPIKE_UVC 2, UPDATE_VOL_TOL 0,"
     " MODIFY_TOUCHING_LOOP 2, NOT_SHARE_AMONG_VOL 1, EXTEND_SURF 1, DIVIDE_SELFINT_FACE 2, "
     "PUT_ALL_UNDER_TOP_ASSM 1, REMOVE_CRV_KNOT 1, REMOVE_SRF_KNOT 1, FIT_VTX_ON_DGN 1, "
     "BELIEVE_LOOP_ORDER 1, COPY_MIRROR_INSTANCE 0, MAX_PATCH_REV 8, CHANGE_CONE_AXIS_DIR 1, "
     "CHECK_TFACE_SENSE 3, REQUIRED_CRV_CONTINUITY 2, REQUIRED_SRF_CONTINUITY 2, "
     "CLEAN_NON_MANIFOLD_EDGE 1, NOT_SHARE_AMONG_SHL 1, REVSRF_CPT_STYLE 5, "
     "EXTEND_SURF_POLE_CUTOFF 1, SET_UV_PARAMETERIZATION_METHOD 1, ADJUST_SPHERE_POLE 1, "
     "CLEAN_NON_MANIFOLD_VERTEX 1 (unchanged for V5), REMOVE_SPECIFIC_PLANE and 253",
     "102, 103, 104, 110, 112, 120, 121, 141, 144, 166, 167, 184: RECREATE_VOLUME 3; 102, 141: "
     "REMOVE_DEGEN_SURFACE 3; 103, 120: REPLACE_OBJECT_NAME 2; 110, 112: TRIM_SURFACE 1; 129: "
     "APP_CURVE_INTO_LINE 0, DIVIDE_CREASE_CRV 1, DIVIDE_CLOSED_FACE 0, HEAL_EDGE_ON_FACE 0, "
     "DIVIDE_CLOSING_FACE 0, REMOVE_SPIKE_UVC 0, DIVIDE_CLOSED_SURFACE 0, APPROXIMATE_COLOR 3, "
     "VOLUME_TO_BODY 0; 133, 163, 170: MERGE_SHORT_CURVE or 2; 152, 199: RECREATE_VOLUME 1; 167:"
     " TRIM_SURFACE 2; 184: PUT_ALL_UNDER_TOP_ASSM 0; V4, 105, 114, 133, 148, 149, 163, 170, "
     "172, 184, 198: KEEP_ORG_SHL_OPCL 2; V4, 152, 198, 199: ISOSUR_TO_FACE 2; V5: "
     "MERGE_SHORT_CURVE or 14, APP_CURVE_INTO_LINE 2, HEAL_EDGE_ON_FACE 3, CONNECT_TAN_CRV 1, "
     "RECREATE_VOLUME 0, NOT_SHARE_AMONG_VOL 0, MAINTAIN_SUR_DEGEN 1, RESET_BAD_UVC or 12, "
     "REMOVE_DEGEN_SURFACE or 1, CLEAN_REMOVED_SELFINT_FACE 1, AVOID_NARROW_PATCH_CREATION 1, "
     "SUPPRESS_UVC_FITTING 1, EXTEND_SURF_POLE_CUTOFF 2, CONNECT_TAN_CRV_KEEP_VTX 1, "
     "AVOID_LOOP_SELFINT_CREATION 1, REMOVE_SMALL_SELFINT_FACE 1, CHECK_POINT_IN_FITTING_SRF 1, "
     "FIT_SRF_TO_BND_EDGE 15, PROJECT_ON_VERY_LARGE_FACE 1, "
     "FIT_SURF_TO_BND_EDGE_GOOD_SRF_QUALITY 1, FIT_SURF_TO_EDGES_GOOD_SRF_QUALITY 1, "
     "DIVIDE_SELFINT_FACE_USING_TOL_COINC 1, "
     "ax_SetFlagToSkipShellInterfereInSeparatingOuterShell 1; V5, 104, 171: KEEP_ORG_SHL_OPCL 1;"
     " V5, 129: APPROXIMATE_CRV 0, APPROXIMATE_SRF 0; V5X, 103, 120, 133: CHECK_TFACE_SENSE 2; "
     "V5X, 129, 133: REMOVE_CRV_KNOT 0, REMOVE_SRF_KNOT 0; V5X, 133: REMOVE_SMALL_FACE or 2, "
     "IGNORE_MANY_CPT 3, CHECK_SRF_TYPE 0, NO_CHK_CPT_DUP 3, INSERT_CV_BAD_LOOP 1, CLEAN_REVSRF "
     "5, KEEP_G1_CONTINUITY 1, NOT_SHARE_AMONG_SHL 0, USE_UV3D_IN_HEALING 1, RESET_BAD_UV3D 1",
     false},
    {{121},
     "DIVIDE_CREASE_CRV 1, APPROXIMATE_CRV 1 (unchanged for P, CM, 113, 129, 148), "
     "APPROXIMATE_SRF 1 (unchanged for P, CM, 113, 129, 148), DIVIDE_CLOSED_FACE 1, TRIM_SURFACE"
     " 2, DIVIDE_CLOSED_CURVE 2, CREATE_SKIN_GROUP 0, APX_LMT_CRV_ORD 4 (unchanged for 148), "
     "APX_LMT_SRF_ORD 4 (unchanged for 148), LINE_FORM 1, CIRCLE_FORM 1, ELLIPSE_FORM 1, "
     "NON_LIMIT_PLANE 1, SPHERE_FORM 1, TORUS_FORM 0, CYLINDER_FORM 1, CONE_FORM 1, REVOLVE_FORM"
     " 1, TABCYL_FORM 1, DEGENERATE_CURVE 0, NURBS_CV_BEZIER 1, NURBS_SF_BEZIER 1, "
     "CHECK_SRF_TYPE 0, WRITE_ATTRIBUTE 0 (unchanged for 104, 133, 171), MODIFY_TOUCHING_LOOP 1,"
     " CLEAN_REVSRF 17, DIVIDE_CLOSED_SURFACE 3, ADJUST_REVSRF_SEAM 2, DIVIDE_SELFINT_FACE 2, "
     "DIVIDE_LARGE_SF 1, MAINTAIN_SUR_DEGEN 1, UNSHARE_VERTEX 1, AVOID_NAMELESS_OBJ 1, "
     "AVOID_SAME_NAME 11, REMOVE_OPEN_VOL 1, CLEAN_NON_MANIFOLD_EDGE 1, WRITE_OLD_FILE 2, "
     "WRITE_OLD_FILE_REV 2, ADJUST_REVSRF_SEAM_IN_HEALING 2, EXTEND_SURF_POLE_CUTOFF 1",
     "101, 103, 106, 120: NO_CHK_KNOT_DUP 1; 101, 106: IGNORE_MANY_CPT 1, NO_CHK_CPT_DUP 1, "
     "REMOVE_DPL_EDGE 1, MODIFY_DIR_FLAG 1; 103, 104, 120, 171: AVOID_SAME_NAME 3; 104, 171: "
     "CREATE_SKIN_GROUP 1; 105: DIVIDE_SELFINT_CURVE or 1; 123, 137: HEAL_EDGE_ON_FACE 2; CM: "
     "DIVIDE_CREASE_SRF 1, CHK_DVD_SRF_ASPCT 0; V5X, 133: CLEAN_REVSRF 25, "
     "CONNECT_EDGES_FOR_FULL_CIRCLE 1",
     false},
    {{148},
     "",
     "",
     false},
    {{198},
     "CALCULATE_VERTEX 1, APPROXIMATE_CRV 1 (unchanged for CM, 113, 129, 148), APPROXIMATE_SRF 1"
     " (unchanged for CM, 113, 129, 148), APX_LMT_CRV_ORD 4 (unchanged for 148), APX_LMT_SRF_ORD"
     " 4 (unchanged for 148), REMOVE_VOL 0, CHECK_SRF_TYPE 1 (unchanged for AC, 148), "
     "CHANGE_FACE_DIR 1, KEEP_ORG_SHL_OPCL 2",
     "129: CHECK_SRF_TYPE 0",
     false},
    {{199},
     "CALCULATE_VERTEX 1 (unchanged for 156), APPROXIMATE_CRV 1 (unchanged for CM, 113, 129, "
     "148, 156), APPROXIMATE_SRF 1 (unchanged for CM, 113, 129, 148, 156), DIVIDE_CLOSED_FACE 1 "
     "(unchanged for 156), TRIM_SURFACE 2 (unchanged for 156), CREATE_SKIN_GROUP 4 (unchanged "
     "for 156), APX_LMT_CRV_ORD 4 (unchanged for 148, 156), APX_LMT_SRF_ORD 4 (unchanged for "
     "148, 156), ISOSUR_TO_FACE 0 (unchanged for 156), CHECK_SRF_TYPE 1 (unchanged for AC, 148),"
     " CHANGE_FACE_DIR 1 (unchanged for 156), AVOID_SAME_NAME 7",
     "110, 112: TRIM_SURFACE 1, WRITE_SEAM_CURVE 0, BREAK_ASSEMBLY 0, RECALC_ILLEGAL_SURFACE 65;"
     " 129, 156: CHECK_SRF_TYPE 0; 156: MERGE_SHORT_CURVE 0, FIT_VERTEX 0, REMOVE_SMALL_FACE 0, "
     "HEAL_EDGE_ON_FACE 0, CONNECT_TAN_CRV 0, LINE_FORM 1, CIRCLE_FORM 1, ELLIPSE_FORM 1, "
     "UV_WRITE_SWITCH 2, NORMALIZE_SRF 0",
     false},
};

// Targets whose settings are not known beyond their existence: they get none,
// like 148, and the later steps alone decide.
constexpr int32_t kRowsWithoutSettings[] = {103, 120, 113, 122, 125, 128, 129, 130, 133, 134,
                                            136, 139, 141, 142, 143, 144, 145, 146, 147, 156,
                                            159, 161, 167, 170, 173, 191, 192, 195, 196, 197};

// Targets that only carry a picture of the data: everything is cleared first.
constexpr int32_t kViewerTargets[] = {132, 158, 174, 176, 177, 181, 182, 183, 188};
constexpr int32_t kAttributeViewerTargets[] = {154, 180};

std::map<int32_t, Target> st_BuildTargets() {
  std::map<int32_t, Target> targets;
  for (const FullRow& zFull : kFullRows)
    for (const int32_t iTarget : zFull.veciTargets)
      targets[iTarget] = {ax_ParseSwitchRow(zFull.acCommon, zFull.acParticular), zFull.bParasolid};
  for (const int32_t iTarget : kRowsWithoutSettings) targets[iTarget] = {};

  // Rows given as changes against a family row.
  const auto family = [&](int32_t iFamily) { return targets.at(iFamily); };
  constexpr const char* kGroupFor105 = "105";
  constexpr const char* kGroupKeepShells = "V5X, V4, 104, 105, 114, 133, 149, 171, 172, 184, 198";
  Target z101 = family(106);
  z101.zRow.Also("WRITE_OLD_FILE 2, WRITE_OLD_FILE_REV 4").NotSet("CHANGE_FACE_DIR");
  targets[101] = z101;
  Target zP = family(105);
  zP.zRow.Without(kGroupFor105).Without(kGroupKeepShells);
  for (const int32_t iTarget : {108, 115, 116, 135, 138, 160, 164}) targets[iTarget] = zP;
  Target z109 = family(105);
  z109.zRow.Also("PUT_ALL_UNDER_TOP_ASSM 1, AVOID_NAMELESS_OBJ 1, AVOID_PROHIBITED_NAME_ON_WINDOWS 3")
      .Without(kGroupFor105)
      .Without(kGroupKeepShells);
  targets[109] = z109;
  targets[131] = z109;
  Target z114 = family(105);
  z114.zRow.Also("PUT_ALL_UNDER_TOP_ASSM 1, AVOID_PROHIBITED_NAME_ON_WINDOWS 3, ax_SetFlagToConvertToNX 1")
      .Without(kGroupFor105)
      .For("114", "EXTEND_SURF_POLE_CUTOFF 1, PARASOLID_CONVERSION_TYPE 2");
  targets[114] = z114;
  Target z149 = family(105);
  z149.zRow.Also("PUT_ALL_UNDER_TOP_ASSM 1, AVOID_SAME_NAME 3").Without(kGroupFor105);
  targets[149] = z149;
  Target z184 = family(105);
  z184.zRow.Also("UV_WRITE_SWITCH 2, PUT_ALL_UNDER_TOP_ASSM 1")
      .NotSet("COPY_MIRROR_INSTANCE")
      .For("113", "DIVIDE_CREASE_SRF 1, HEAL_EDGE_ON_FACE 0, ISOSUR_TO_FACE 1, AVOID_SURF_INTERNAL_DEGEN 3", true)
      .Without("103, 120")
      .Without(kGroupFor105);
  targets[184] = z184;
  Target z112 = family(110);
  z112.zRow.For("163, 170", "RESET_BAD_UVC or 2");
  targets[112] = z112;
  Target z119 = family(102);
  z119.zRow.Instead("CHECK_SHELL_CLOSE 1").Without("110, 112").Without("148");
  targets[119] = z119;
  constexpr const char* kWriteAttribute = "WRITE_ATTRIBUTE 0 (unchanged for 104, 171)";
  Target z123 = family(121);
  z123.zRow.Instead(kWriteAttribute).NotSet("DIVIDE_LARGE_SF");
  targets[123] = z123;
  Target z137 = family(121);
  z137.zRow.Instead(kWriteAttribute).NotSet("DIVIDE_CLOSED_SURFACE").NotSet("DIVIDE_LARGE_SF").Without("105");
  targets[137] = z137;
  Target z166 = family(121);
  z166.zRow.Instead(kWriteAttribute);
  targets[166] = z166;
  Target z185 = family(121);
  z185.zRow.Instead(kWriteAttribute)
      .Also("REMOVE_CRV_KNOT 1, REMOVE_SRF_KNOT 1")
      .NotSet("DIVIDE_CLOSED_SURFACE")
      .NotSet("DIVIDE_LARGE_SF")
      .Without("105");
  targets[185] = z185;
  Target z189 = family(104);
  z189.zRow.Instead("CHECK_CRV_TYPE 1").Without("V5X");
  targets[189] = z189;
  return targets;
}

const std::map<int32_t, Target>& st_Targets() {
  static const std::map<int32_t, Target> kTargets = st_BuildTargets();
  return kTargets;
}

bool st_IsIn(int32_t iTarget, std::initializer_list<int32_t> zSet) {
  for (const int32_t iMember : zSet)
    if (iMember == iTarget) return true;
  return false;
}

template <size_t N>
bool st_IsIn(int32_t iTarget, const int32_t (&aiSet)[N]) {
  for (const int32_t iMember : aiSet)
    if (iMember == iTarget) return true;
  return false;
}

void st_ResetForViewer() {
  // The seven values kept by the caller are lost here on purpose: a viewer
  // target writes none of the data they govern.
  st_ResetSwitchTables();
}
}  // namespace st_SetSwitchByTargetSystem_cpp

bool st_ZovedezuruNurbsWanted(int iOption) {
  if (iOption == 1) return true;
  if (iOption != -1) return false;
  int iValue = 0;
  if (st_GetEnvInteger("CONVERT_INTO_ZOVEDEZURU_AS_NURBS", &iValue) == 0 && (iValue == 0 || iValue == 1))
    return iValue == 1;
  // Without a word from the environment the block applies unless the
  // configuration switches it off.
  iValue = 1;
  ax_ReadConfigInteger("ZUK", "ConvertIntoZOVedezuruAsNURBS", &iValue);
  return iValue != 0;
}

int st_SetSwitchByTargetSystem(int32_t iSource, int32_t iTarget, int iOption) {
  using namespace st_SetSwitchByTargetSystem_cpp;
  constexpr int kNoTargetRow = 5;
  if (st_IsIn(iTarget, kViewerTargets)) {
    st_ResetForViewer();
    for (const auto [iSwitch, iValue] : {std::pair{APX_LMT_CRV_ORD, 29}, {APX_LMT_SRF_ORD, 29},
                                         {NORMALIZE_SRF, 1}, {UV_WRITE_SWITCH, 2}, {DEGENERATE_CURVE, 1}})
      ax_SetSwitchValue(iSwitch, static_cast<uint8_t>(iValue));
    return 0;
  }
  if (st_IsIn(iTarget, kAttributeViewerTargets)) {
    st_ResetForViewer();
    ax_SetSwitchValue(WRITE_ATTRIBUTE, 1);
    return 0;
  }
  if (st_IsIn(iTarget, {169, 175, 194})) {
    st_SetHealCasualByEnvOrConfig();
    ax_SetDefaultSwitchForTarget(iTarget, iTarget == 194 ? 184 : 100);
    return 0;
  }
  const auto it = st_Targets().find(iTarget);
  if (it == st_Targets().end()) return kNoTargetRow;
  ax_ApplySwitchRow(it->second.zRow, iSource);
  if (it->second.bParasolid) st_SetSwitchForParasolidConversion(iSource, iTarget);
  if (st_IsIn(iTarget, {121, 166, 167}) && st_ZovedezuruNurbsWanted(iOption)) {
    ax_SetSwitchValue(CONVERT_INTO_ZOVEDEZURU_AS_NURBS, 1);
    ax_ApplyZovedezuruNurbsPreset(iSource, iTarget);
  }
  return 0;
}
