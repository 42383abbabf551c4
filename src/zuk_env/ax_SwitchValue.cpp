// The processing switch tables and their accessors.
#include "zuk_env/ax_SwitchValue.h"

#include <array>
#include <atomic>

#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SwitchValue_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_SwitchValue";

// The names are the external interface (environment variables, logs) and stay
// exactly so, misspellings included.
constexpr std::array<const char*, zuk::kAxSwitchCount> kSwitchName = {
    "MERGE_SHORT_CURVE",  // 0
    "APP_CURVE_INTO_LINE",  // 1
    "APP_CURVE_INTO_CIRCLE",  // 2
    "DIVIDE_CREASE_CRV",  // 3
    "DIVIDE_CREASE_SRF",  // 4
    "CALCULATE_VERTEX",  // 5
    "FIT_VERTEX",  // 6
    "APPROXIMATE_CRV",  // 7
    "APPROXIMATE_SRF",  // 8
    "",  // 9
    "USE_OLD_SRF_APX",  // 10
    "DIVIDE_CLOSED_FACE",  // 11
    "TRIM_SURFACE",  // 12
    "CREATE_TOPOLOGY",  // 13
    "",  // 14
    "APP_CREASE_CRV",  // 15
    "REMOVE_SMALL_FACE",  // 16
    "BRK_EDG_PAS_POLE",  // 17
    "",  // 18
    "HEAL_EDGE_ON_FACE",  // 19
    "DIVIDE_CLOSED_CURVE",  // 20
    "CHK_DVD_SRF_ASPCT",  // 21
    "CREATE_SKIN_GROUP",  // 22
    "CONNECT_TAN_CRV",  // 23
    "REMOVE_SEG_CRV",  // 24
    "REMOVE_SEG_SRF",  // 25
    "IGNORE_MANY_CPT",  // 26
    "APX_LMT_CRV_ORD",  // 27
    "APX_LMT_SRF_ORD",  // 28
    "NO_CHK_KNOT_DUP",  // 29
    "LINE_FORM",  // 30
    "CIRCLE_FORM",  // 31
    "ELLIPSE_FORM",  // 32
    "NON_LIMIT_PLANE",  // 33
    "SPHERE_FORM",  // 34
    "TORUS_FORM",  // 35
    "CYLINDER_FORM",  // 36
    "CONE_FORM",  // 37
    "REVOLVE_FORM",  // 38
    "TABCYL_FORM",  // 39
    "ROTATE_UV_DIR",  // 40
    "TABCYL_UV_DIR",  // 41
    "DEGENERATE_CURVE",  // 42
    "RESERVE_ORG_UNIT",  // 43
    "UV_WRITE_SWITCH",  // 44
    "ISOSUR_TO_FACE",  // 45
    "NURBS_CV_BEZIER",  // 46
    "NURBS_SF_BEZIER",  // 47
    "SET_BOUNDARY_FLAG",  // 48
    "REMOVE_VOL",  // 49
    "WRITE_SEAM_CURVE",  // 50
    "NO_PRT_BND_CHK_ORG",  // 51
    "CHECK_SRF_TYPE",  // 52
    "CHECK_AN_CRV",  // 53
    "NORMALIZE_SRF",  // 54
    "CHANGE_FACE_DIR",  // 55
    "CHECK_LOOP_DIR",  // 56
    "NO_CHK_CPT_DUP",  // 57
    "CLEAN_SEAM_EDGE",  // 58
    "REMOVE_DPL_EDGE",  // 59
    "CHECK_REV_SURFACE",  // 60
    "INSERT_CV_BAD_LOOP",  // 61
    "COLLAPSE_SKIN_GROUP",  // 62
    "NON_SEAM_SPHERE",  // 63
    "RECREATE_VOLUME",  // 64
    "MODIFY_DIR_FLAG",  // 65
    "DIVIDE_CLOSING_FACE",  // 66
    "WRITE_ATTRIBUTE",  // 67
    "UPDATE_SHORTEST_CRV",  // 68
    "",  // 69
    "REMOVE_SPIKE_UVC",  // 70
    "UPDATE_VOL_TOL",  // 71
    "MODIFY_TOUCHING_LOOP",  // 72
    "UNSTITCH_GAP_EDGE",  // 73
    "BREAK_ASSEMBLY",  // 74
    "RESET_SUR_CLOSED",  // 75
    "LOOP_NOT_START_AT_POLE",  // 76
    "DIVIDE_REV_BIG_ROT",  // 77
    "COPY_SUR_SHOW",  // 78
    "CLEAN_REVSRF",  // 79
    "RESET_BEZIER_KNOT",  // 80
    "NOT_SHARE_AMONG_VOL",  // 81
    "DIVIDE_CLOSED_SURFACE",  // 82
    "EXTEND_SURF",  // 83
    "STITCH_FREE_EDGE",  // 84
    "ADJUST_REVSRF_SEAM",  // 85
    "CHECK_ORG_TOL",  // 86
    "",  // 87
    "BREAK_NOTE_HIERARCHY",  // 88
    "FACE_PART_TO_VOLUME",  // 89
    "DIVIDE_FACE_2_DEGEN",  // 90
    "",  // 91
    "RECOVER_ILLEGAL_VTX_COD",  // 92
    "COPY_CRV_SHOW",  // 93
    "CHECK_PROFILE_AXIS",  // 94
    "DIVIDE_SELFINT_FACE",  // 95
    "RESET_SUR_POLE",  // 96
    "",  // 97
    "PUT_ALL_UNDER_TOP_ASSM",  // 98
    "SEPARATE_OUTER_LOOPS",  // 99
    "REMOVE_CRV_KNOT",  // 100
    "REMOVE_SRF_KNOT",  // 101
    "REMOVE_ISO_PLANE",  // 102
    "REFINE_FREE_EDGE",  // 103
    "SEPARATE_WFG",  // 104
    "CHECK_SHELL_CLOSE",  // 105
    "REMOVE_ISO_GROUP",  // 106
    "AVOID_LINEAR_NURBS_SRF",  // 107
    "VALIDATE_ANALYTIC_SRF",  // 108
    "APPROXIMATE_COLOR",  // 109
    "MAINTAIN_FACE_DIR",  // 110
    "DIVIDE_CLOSE_PRIMIVIVE",  // 111
    "FIT_VTX_ON_DGN",  // 112
    "BELIEVE_LOOP_ORDER",  // 113
    "DIVIDE_LARGE_SF",  // 114
    "DIVIDE_MANY_LOOP_CV",  // 115
    "CHECK_ALL_INDEX",  // 116
    "MAKE_CRV_C0",  // 117
    "MAKE_SRF_C0",  // 118
    "BODYGRP_TO_BODY",  // 119
    "FACE_SRF_1TO1",  // 120
    "COPY_MIRROR_INSTANCE",  // 121
    "ASSIGN_COLOR_TO_FACE",  // 122
    "CHECK_FULL_BND_FLAG",  // 123
    "MAX_SEG_CIR",  // 124
    "MAX_PATCH_REV",  // 125
    "MAINTAIN_SUR_DEGEN",  // 126
    "UNSHARE_VERTEX",  // 127
    "RESET_SUR_RATIONAL",  // 128
    "",  // 129
    "INSTANCE_ATTR_TO_ELEM",  // 130
    "CREATE_LOWEST_ASM",  // 131
    "AVOID_NAMELESS_OBJ",  // 132
    "VOLUME_TO_BODY",  // 133
    "REMOVE_NON_SOLID_ELM",  // 134
    "REMOVE_BODYGRP",  // 135
    "REMOVE_NOTE",  // 136
    "CREATE_SEAM",  // 137
    "AVOID_SAME_NAME",  // 138
    "RECALC_ILLEGAL_SURFACE",  // 139
    "RESET_BAD_UVC",  // 140
    "ROTATE_UV_TURN_DIR",  // 141
    "WRITE_PREVIEW_DATA",  // 142
    "CHOOSE_PART_NAME",  // 143
    "MODIFY_SURF_PARAM",  // 144
    "CHANGE_CONE_AXIS_DIR",  // 145
    "DIVIDE_MANY_FACE_CV",  // 146
    "REMOVE_EMPTY_BODY",  // 147
    "CHECK_SPIRAL",  // 148
    "WRITE_CHECK_RESULT",  // 149
    "CHECK_TFACE_SENSE",  // 150
    "WRITE_REMOVED_ATTR",  // 151
    "REMOVE_UNCHANGED_ELM",  // 152
    "BREAK_HIGH_CURVATURE_CRV",  // 153
    "EXTEND_SURF_NEAR_EDGE",  // 154
    "RECALC_HIGH_CURVATURE_SRF",  // 155
    "REMOVE_DEGEN_LOOP",  // 156
    "DIVIDE_ANALYTIC_SRF",  // 157
    "DIVIDE_SELFINT_LOOP_NO_DIVFAC",  // 158
    "REMOVE_OPEN_VOL",  // 159
    "KEEP_G1_CONTINUITY",  // 160
    "MARK_SRF_ALMOST_PLANE",  // 161
    "REQUIRED_CRV_CONTINUITY",  // 162
    "REQUIRED_SRF_CONTINUITY",  // 163
    "DIVIDE_SELFINT_CURVE",  // 164
    "FIX_ILLEGAL_DEGEN_CRV",  // 165
    "UNSCALE_PART",  // 166
    "CREATE_AXIS_REV",  // 167
    "REMOVE_DEGEN_SURFACE",  // 168
    "AVOID_FAR_CPT",  // 169
    "BREAK_FACE_HOLE_SIDE",  // 170
    "CLEAN_NON_MANIFOLD_EDGE",  // 171
    "REMOVE_DUPLICATE_SURFACE",  // 172
    "BREAK_CUSP_IN_UVC",  // 173
    "",  // 174
    "CONV_ATTR_MAP",  // 175
    "PERMIT_CIRCULAR_ISOPARA",  // 176
    "CHECK_SELFINT_CURVE_INTENSIVE",  // 177
    "REFPNT_INFO_ON_FACE",  // 178
    "REMOVE_ILLEGAL_UVC",  // 179
    "APPROXIMATE_CRV_LIMIT",  // 180
    "APPROXIMATE_SRF_LIMIT",  // 181
    "REMOVE_VERTEX_LOOP",  // 182
    "AVOID_SURF_INTERNAL_DEGEN",  // 183
    "REPLACE_OBJECT_NAME",  // 184
    "REPLACE_PART_NAME",  // 185
    "REPLACE_PART_NUMBER",  // 186
    "NOT_SHARE_AMONG_SHL",  // 187
    "AVOID_ANALYTIC_OUTRANGE",  // 188
    "CLEAN_REMOVED_SELFINT_FACE",  // 189
    "LMT_UVC_ORD",  // 190
    "RESET_FACE_COLOR",  // 191
    "MODIFY_REVSRF_HEIGHT",  // 192
    "KEEP_ATTRIBUTE_BODY",  // 193
    "KEEP_VOL_ORG",  // 194
    "UV3D_WRITE_SWITCH",  // 195
    "USE_UV3D_IN_HEALING",  // 196
    "NOT_KEEP_UV3D",  // 197
    "CREATE_ID_ATTRIBUTE",  // 198
    "REPAIR_FACE_BAD_ASPECT",  // 199
    "WRITE_OLD_FILE",  // 200
    "WRITE_MULTI_FILE",  // 201
    "PART_WISE_CNV",  // 202
    "WRITE_OLD_FILE_REV",  // 203
    "LESS_MEMORY_MODE",  // 204
    "HEAL_CASUAL",  // 205
    "HEAL_EXTENDED",  // 206
    "REMOVE_GAP_UVC",  // 207
    "MAKE_UV_NON_RATIONAL",  // 208
    "REVSRF_CPT_STYLE",  // 209
    "CHECK_ALMOST_SUR_POLE",  // 210
    "EXTEND_SURF_DEGEN",  // 211
    "RESET_BAD_UV3D",  // 212
    "KEEP_ORG_SHL_OPCL",  // 213
    "ADJUST_REVSRF_SEAM_IN_HEALING",  // 214
    "AVOID_NARROW_PATCH_CREATION",  // 215
    "FORCE_DEFAULT_COLOR_TO_ALL",  // 216
    "COMPLETE_FEATURE_GROUP",  // 217
    "NO_CHK_APX_SELFINT",  // 218
    "EXTEND_SURF_UV_PARALLEL",  // 219
    "CHECK_RELATIVE_TOL",  // 220
    "SUPPRESS_UVC_FITTING",  // 221
    "TRIM_SURFACE_BOUNDARY_REVERSAL",  // 222
    "APPROXIMATE_RATIONAL_GENERAL_SURFACE",  // 223
    "EXTEND_SURF_POLE_CUTOFF",  // 224
    "SET_UV_PARAMETERIZATION_METHOD",  // 225
    "MERGE_SKIN_VOLUME",  // 226
    "REMOVE_FULL_BND_FACE",  // 227
    "CHANGE_SHOW_FLAG",  // 228
    "",  // 229
    "CHECK_OVERLAP_AT_CONNECTION_IN_LOOP",  // 230
    "AVOID_PROHIBITED_NAME_ON_WINDOWS",  // 231
    "CONNECT_TAN_CRV_KEEP_VTX",  // 232
    "ADJUST_SPHERE_POLE",  // 233
    "AVOID_LOOP_SELFINT_CREATION",  // 234
    "CLEAN_NON_MANIFOLD_VERTEX",  // 235
    "RECALC_ANALYTIC_SRF",  // 236
    "REMOVE_SMALL_SELFINT_FACE",  // 237
    "CLEAN_MODEL_TOP_OCC_INST",  // 238
    "APP_CREASE_SRF",  // 239
    "APP_SURFACE_INTO_ANALYTIC",  // 240
    "AVOID_EDGES_ACUTE_CON",  // 241
    "PROJECT_ACUTE_CON_UVC_ONTO_FACE",  // 242
    "CHECK_POINT_IN_FITTING_SRF",  // 243
    "FIT_SRF_TO_BND_EDGE",  // 244
    "PROJECT_ON_VERY_LARGE_FACE",  // 245
    "AVOID_SELFINT_SURF_CREATION_IN_APX",  // 246
    "NO_MARGIN_TO_DIVIDE_FACE",  // 247
    "CONNECT_TAN_CRV_IN_REMOVE_SEAM",  // 248
    "PREPARE_ANALYTIC_DATA",  // 249
    "REMOVE_ACUTE_PORTION",  // 250
    "REMOVE_DUPLICATE_FACE",  // 251
    "NEED_APX_FOR_C2_CONTINUITY",  // 252
    "NUM_ESSENTIAL_FIGURES_TO_ROUND_OUT",  // 253
    "NO_PROJECT_FREE_EDGE_ON_SELFINT_FACE",  // 254
    "FIT_VERTEX_UV3D",  // 255
    "FIT_SURF_TO_BND_EDGE_GOOD_SRF_QUALITY",  // 256
    "DIVIDE_SELFINT_INNER_LOOP",  // 257
    "SKIP_EXTEND_SURF",  // 258
    "CHECK_CRV_TYPE",  // 259
    "REMOVE_SMALL_SHELL",  // 260
    "FIT_SURF_TO_EDGES_GOOD_SRF_QUALITY",  // 261
    "DIVIDE_CREASE_CRV_CX_DISCONTINUITY",  // 262
    "REMOVE_SPECIFIC_PLANE",  // 263
    "LIMIT_SRF_TYPE_NURBS",  // 264
    "RECREATE_SHELL",  // 265
    "DIVIDE_SPECIFIC_LENGTH_EDGE",  // 266
    "RECALC_UVC",  // 267
    "AVOID_FLAT_CONE",  // 268
    "RESET_CRV_RATIONAL",  // 269
    "TRIM_LARGE_ANALYTIC_SRF",  // 270
    "DIVIDE_SELFINT_FACE_USING_TOL_COINC",  // 271
    "DIVIDE_LARGE_CV",  // 272
    "DIVIDE_LARGE_FACE",  // 273
    "MODIFY_REV_SURFACE_NORMAL",  // 274
    "USE_EXTENDED_ASSEMBLY",  // 275
    "USE_OLD_FIT_SURF_TO_EDGES_G1",  // 276
    "VOLUME_PROPERTY_TO_BODY_PROPERTY",  // 277
    "AVOID_ANALYTIC_SURFACE",  // 278
    "CONVERT_INTO_PROE_WITH_SIMP_OFF",  // 279
    "CONTROL_REVSRF_TRIM",  // 280
    "LMT_SRF_LOWER_ORD",  // 281
    "LMT_CRV_LOWER_ORD",  // 282
    "BREAK_GEOMETRIC_CUSP",  // 283
    "AVOID_NARROW_PATCH",  // 284
    "AVOID_SHORT_SEGMENT",  // 285
    "CHANGE_SRF_INTO_FERGUSON",  // 286
    "DIVIDE_MANY_INNER_LOOP",  // 287
    "DIVIDE_WIDE_PATCH",  // 288
    "NOT_MODIFY_UVC_INTO_SURF_RANGE",  // 289
    "MERGE_FREE_EDGE_VERTEX",  // 290
    "MODIFY_UV_SHAPE",  // 291
    "BREAK_SELFINT_SURFACE",  // 292
    "REDUCE_CRV_NUM_SEG",  // 293
    "WRITE_HELIX_TYPE",  // 294
    "PROMOTE_ATTRIBUTE",  // 295
    "PARASOLID_CONVERSION_TYPE",  // 296
    "CLEAN_FOLDED_SURFACE",  // 297
    "EXTEND_SURF_UVC_CPT_OUT_RANGE",  // 298
    "AVOID_CPT_CONCENTRATED",  // 299
    "CALCULATE_VOLUME",  // 300
    "MERGE_FILLET_CORNER_FACES",  // 301
    "MAKE_GEOM_PERIODIC",  // 302
    "MODIFY_G1_CONTINUITY",  // 303
    "HEAL_WITHOUT_READING_YRF",  // 304
    "RECALC_SRF_LARGE_DEVIATION_FROM_ORG",  // 305
    "AVOID_TOO_BAD_CURVE",  // 306
    "HEAL_EDGE_ROUGHLY",  // 307
    "APPROXIMATE_FOR_DATA_REDUCTION",  // 308
    "CHECK_SWEEPING_CURVE",  // 309
    "REMOVE_AXIS",  // 310
    "CONNECT_EDGES_FOR_FULL_CIRCLE",  // 311
    "AVOID_BENDING_SHAPE",  // 312
    "HANDLE_REFERENCE_AXIS",  // 313
    "RESET_LOOP_TYPE",  // 314
    "AVOID_BAD_SEAM_EDGE",  // 315
    "AVOID_GEOM_NEGATIVE_WEIGHT",  // 316
    "FIX_FACES_ACUTE_CONNECTION",  // 317
    "CONVERT_INTO_ZOVEDEZURU_AS_NURBS",  // 318
    "ASSIGN_COLOR_TO_SURFACE",  // 319
    "CONNECT_TAN_FREE_EDGE",  // 320
    "CONSTRAIN_FREE_EDGES",  // 321
    "CLEAN_FACES_DUPLICATE_PARTLY",  // 322
    "CONVERT_TO_YRF2_ASSY",  // 323
    "AVOID_SPHERE_POLE_ONLY_ON_EDGE",  // 324
    "AVOID_TORUS_POLE",  // 325
};

using SwitchTable = std::array<std::atomic<uint8_t>, zuk::kAxSwitchCount>;
SwitchTable g_aucSwitch{};
SwitchTable g_aucOrgSwitch{};

bool st_IsSwitchNumber(int32_t iNumber) {
  return iNumber >= 0 && iNumber < zuk::kAxSwitchCount;
}

void st_Store(SwitchTable& aucTable, const char* acName, int32_t iNumber, uint8_t ucValue) {
  if (!st_IsSwitchNumber(iNumber)) {
    ax_ReportError(acName, 1, "Switch number is out of range", kSrc, __LINE__);
    return;
  }
  aucTable[static_cast<size_t>(iNumber)].store(ucValue, std::memory_order_relaxed);
}

int st_Load(const SwitchTable& aucTable, const char* acName, int32_t iNumber, int* piValue) {
  int iValue = -1;
  if (st_IsSwitchNumber(iNumber))
    iValue = aucTable[static_cast<size_t>(iNumber)].load(std::memory_order_relaxed);
  else
    ax_ReportError(acName, 1, "Switch number is out of range", kSrc, __LINE__);
  if (piValue != nullptr) *piValue = iValue < 0 ? 0 : iValue;
  return iValue;
}

// Switches set by the typed setters; always in range.
void st_Set(int32_t iNumber, int iValue) {
  g_aucSwitch[static_cast<size_t>(iNumber)].store(static_cast<uint8_t>(iValue & 0xFF),
                                                  std::memory_order_relaxed);
}

int st_Get(int32_t iNumber) {
  return g_aucSwitch[static_cast<size_t>(iNumber)].load(std::memory_order_relaxed);
}

struct OldFileMode {
  int iHighestRevision;
  int iDefaultRevision;
};
// Indexed by mode 1 to 3.
constexpr std::array<OldFileMode, 3> kOldFileMode = {{{1, 1}, {7, 6}, {4, 4}}};
}  // namespace ax_SwitchValue_cpp

void ax_SetSwitchValue(int32_t iNumber, uint8_t ucValue) {
  using namespace ax_SwitchValue_cpp;
  st_Store(g_aucSwitch, "ax_SetSwitchValue", iNumber, ucValue);
}

int ax_GetSwitchValue(int32_t iNumber, int* piValue) {
  using namespace ax_SwitchValue_cpp;
  return st_Load(g_aucSwitch, "ax_GetSwitchValue", iNumber, piValue);
}

int32_t ax_GetSwitchCount() {
  return static_cast<int32_t>(ax_SwitchValue_cpp::kSwitchName.size());
}

const char* ax_GetSwitchName(int32_t iNumber) {
  using namespace ax_SwitchValue_cpp;
  return st_IsSwitchNumber(iNumber) ? kSwitchName[static_cast<size_t>(iNumber)] : nullptr;
}

void ax_SetOrgSwitchValue(int32_t iNumber, uint8_t ucValue) {
  using namespace ax_SwitchValue_cpp;
  st_Store(g_aucOrgSwitch, "ax_SetOrgSwitchValue", iNumber, ucValue);
}

int ax_GetOrgSwitchValue(int32_t iNumber, int* piValue) {
  using namespace ax_SwitchValue_cpp;
  return st_Load(g_aucOrgSwitch, "ax_GetOrgSwitchValue", iNumber, piValue);
}

void st_ResetSwitchTables() {
  using namespace ax_SwitchValue_cpp;
  for (std::atomic<uint8_t>& ucValue : g_aucSwitch) ucValue.store(0, std::memory_order_relaxed);
  for (std::atomic<uint8_t>& ucValue : g_aucOrgSwitch)
    ucValue.store(0, std::memory_order_relaxed);
}

int ax_GetApproximateCrvLimit() { return ax_SwitchValue_cpp::st_Get(zuk::APPROXIMATE_CRV_LIMIT); }
int ax_GetApproximateSrfLimit() { return ax_SwitchValue_cpp::st_Get(zuk::APPROXIMATE_SRF_LIMIT); }

void ax_SetApproximateCrvLimit(int iValue) {
  ax_SwitchValue_cpp::st_Set(zuk::APPROXIMATE_CRV_LIMIT, iValue);
}

void ax_SetApproximateSrfLimit(int iValue) {
  ax_SwitchValue_cpp::st_Set(zuk::APPROXIMATE_SRF_LIMIT, iValue);
}

void ax_SetWriteAttribute(int bFlag) {
  ax_SwitchValue_cpp::st_Set(zuk::WRITE_ATTRIBUTE, bFlag != 0 ? 1 : 0);
}

void ax_SetCheckAllIndex(int bFlag) {
  ax_SwitchValue_cpp::st_Set(zuk::CHECK_ALL_INDEX, bFlag != 0 ? 1 : 0);
}

void ax_SetWriteCheckResult(int bFlag) {
  ax_SwitchValue_cpp::st_Set(zuk::WRITE_CHECK_RESULT, bFlag != 0 ? 1 : 0);
}

void ax_SetWriteMultiFile(int bFlag) {
  ax_SwitchValue_cpp::st_Set(zuk::WRITE_MULTI_FILE, bFlag != 0 ? 1 : 0);
}

int ax_SetHealCasual(int iValue) {
  ax_SwitchValue_cpp::st_Set(zuk::HEAL_CASUAL, iValue);
  return 0;
}

int ax_SetHealExtended(int iValue) {
  ax_SwitchValue_cpp::st_Set(zuk::HEAL_EXTENDED, iValue);
  return 0;
}

void ax_SetLessMemoryMode(int iValue) {
  ax_SwitchValue_cpp::st_Set(zuk::LESS_MEMORY_MODE, iValue);
}

void ax_SetWriteOldFileVersion(int iMode, int iRevision) {
  using namespace ax_SwitchValue_cpp;
  const int iModeByte = iMode & 0xFF;
  if (iModeByte < 1 || iModeByte > 3) {
    st_Set(zuk::WRITE_OLD_FILE, 0);
    st_Set(zuk::WRITE_OLD_FILE_REV, 0);
    return;
  }
  const OldFileMode& zMode = kOldFileMode[static_cast<size_t>(iModeByte - 1)];
  const int iRevisionByte = iRevision & 0xFF;
  st_Set(zuk::WRITE_OLD_FILE, iModeByte);
  st_Set(zuk::WRITE_OLD_FILE_REV,
         iRevisionByte <= zMode.iHighestRevision ? iRevisionByte : zMode.iDefaultRevision);
}

void ax_SetApproximateAnalyticInReadYrf(int iValue) {
  ax_SetFlagToApproximateAnalyticInReadYrf(ax_GetModel(), iValue);
}
