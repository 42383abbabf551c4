// The primitive record: a geometric primitive of the source model with its
// placement, its kind's parameter record, allocation, release and field access.
#pragma once

#include <cstdint>

#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmYrf2ElementHeadInfo.h"
#include "zuk_list/ax_ElementHandle.h"

namespace kfc {
class KxmElement;
}

/// The primitive type codes, as the neutral-file writer dispatches them.
enum AX_PRIMITIVE_KIND : int32_t {
  AX_PRM_PLANE_TYPE = 2,
  AX_PRM_CUBOID_TYPE = 3,
  AX_PRM_SPHERE_TYPE = 4,
  AX_PRM_CYLINDER_TYPE = 5,
  AX_PRM_CONE_TYPE = 6,
  AX_PRM_TORUS_TYPE = 7,
  AX_PRM_PRISM_TYPE = 8,
  AX_PRM_PYRAMID_TYPE = 9,
  AX_PRM_PIPE_TYPE = 10,
  AX_PRM_VASE_TYPE = 11,
  AX_PRM_ASSOCIATED_TYPE = 12,       // written with its associated element, no parameter record
  AX_PRM_ASSOCIATED_FACE_TYPE = 13,  // a face written with its associated element
  AX_PRM_FACE_TYPE = 14,
  AX_PRM_OFFSET_TYPE = 15,
  AX_PRM_PROJECT_TYPE = 16,
  AX_PRM_CLOSE_TYPE = 17,
  AX_PRM_MACRO_TYPE = 18,
  AX_PRM_DITTO_TYPE = 19,
  AX_PRM_DUMMY_TYPE = 99,
};

/// Made by ax_AllocatePrimitive (value-initialised, every field zero) and
/// deleted by ax_FreePrimitive, which also frees its parameter record.
struct _AX_PRIMITIVE {
  kfc::KxmYrf2ElementHeadInfo zHead;
  /// Owner and neighbours in the owner's list (list type 15).
  void* apLink[3];
  int32_t iColor;
  int32_t iPrimitiveType;
  /// The kind's parameter record, owned; it points back at this primitive.
  void* pGen;
  double aadMatrix[4][4];
  int32_t aiDummy[2];
  /// The data-model representative, made on demand.
  kfc::KxmSmartPtr<kfc::KxmElement> pzYrf3Element;
};

// Parameter records: zero-filled blocks (ax_calloc) freed with ax_free. Each
// begins with its primitive; vectors and points are x, y, z. A plane reference
// is a plane record that the referring record owns.
struct _AX_PRM_PLANE {
  _AX_PRIMITIVE* pzPrimitive;
  double adPoint[3];
  double adVector1[3];
  double adVector2[3];
};
struct _AX_PRM_CUBOID {
  _AX_PRIMITIVE* pzPrimitive;
  double adVector1[3];
  double adVector2[3];
  double adVector3[3];
  double dLength1;
  double dLength2;
  double dLength3;
  double dThick;
};
struct _AX_PRM_SPHERE {
  _AX_PRIMITIVE* pzPrimitive;
  double dOuterRadius;
  double dInnerRadius;
};
struct _AX_PRM_CYLINDER {
  _AX_PRIMITIVE* pzPrimitive;
  double dHeight;
  double dOuterRadius;
  double dInnerRadius;
};
struct _AX_PRM_CONE {
  _AX_PRIMITIVE* pzPrimitive;
  double dHeight;
  double dBottomRadius;
  double dTopRadius;
};
struct _AX_PRM_TORUS {
  _AX_PRIMITIVE* pzPrimitive;
  double dSpineRadius;
  double dSectionRadius;
};
struct _AX_PRM_PRISM {
  _AX_PRIMITIVE* pzPrimitive;
  double adVector[3];
  _AX_PRM_PLANE* pzStartPlane;
  _AX_PRM_PLANE* pzEndPlane;
};
struct _AX_PRM_PYRAMID {
  _AX_PRIMITIVE* pzPrimitive;
  double adApex[3];
};
struct _AX_PRM_PIPE {
  _AX_PRIMITIVE* pzPrimitive;
  double dRadius;
};
struct _AX_PRM_VASE {
  _AX_PRIMITIVE* pzPrimitive;
  _AX_PRM_PLANE* pzLoopPlane;
  double adAxisPoint[3];
  double adAxisVector[3];
  double dStartAngle;
  double dEndAngle;
};
struct _AX_PRM_OFFSET {
  _AX_PRIMITIVE* pzPrimitive;
  double dOffset1;
  double dOffset2;
};
struct _AX_PRM_PROJECT {
  _AX_PRIMITIVE* pzPrimitive;
  double adVector[3];
  _AX_PRM_PLANE* pzPlane;
};
struct _AX_PRM_CLOSE {
  _AX_PRIMITIVE* pzPrimitive;
  int32_t iCloseType;  // 1 to 3
};
struct _AX_PRM_FACE {
  _AX_PRIMITIVE* pzPrimitive;
  int32_t iFaceType;  // 1 or 2
};
/// Macro and ditto share one record.
struct _AX_PRM_MACRO_DITTO {
  _AX_PRIMITIVE* pzPrimitive;
  void* pMacroDitto;
};
using _AX_PRM_MACRO = _AX_PRM_MACRO_DITTO;
using _AX_PRM_DITTO = _AX_PRM_MACRO_DITTO;
/// Draft, fillet, sweep, unknown and volume carry one reserve value.
struct _AX_PRM_DUMMY {
  _AX_PRIMITIVE* pzPrimitive;
  int32_t iDummy;
};
using _AX_PRM_DRAFT = _AX_PRM_DUMMY;
using _AX_PRM_FILLET = _AX_PRM_DUMMY;
using _AX_PRM_SWEEP = _AX_PRM_DUMMY;
using _AX_PRM_UNKNOWN = _AX_PRM_DUMMY;
using _AX_PRM_VOLUME = _AX_PRM_DUMMY;

// ---- the field family: plain frame, "NULL pointer" -------------------------
// Getters: 0; 1 null record; 2 null output. Setters: 0; 1 null record; 2 null
// vector, point or reference.

int ax_GetPrimitiveOwnType(const _AX_PRIMITIVE* pzPrimitive, uint8_t* peType);
int ax_SetPrimitiveOwnType(_AX_PRIMITIVE* pzPrimitive, uint8_t eType);
int ax_GetPrimitiveIndex(const _AX_PRIMITIVE* pzPrimitive, int32_t* piIndex);
int ax_SetPrimitiveIndex(_AX_PRIMITIVE* pzPrimitive, int32_t iIndex);
int ax_GetPrimitiveColor(const _AX_PRIMITIVE* pzPrimitive, int32_t* piColor);
int ax_SetPrimitiveColor(_AX_PRIMITIVE* pzPrimitive, int32_t iColor);
int ax_GetPrimitiveType(const _AX_PRIMITIVE* pzPrimitive, int32_t* piType);
int ax_SetPrimitiveType(_AX_PRIMITIVE* pzPrimitive, int32_t iType);
int ax_GetPrimitiveGen(const _AX_PRIMITIVE* pzPrimitive, void** ppGen);
/// Also points the parameter record back at the primitive; a null record only
/// empties the slot.
int ax_SetPrimitiveGen(_AX_PRIMITIVE* pzPrimitive, void* pGen);
int ax_GetPrimitiveMatrix(const _AX_PRIMITIVE* pzPrimitive, double aadMatrix[4][4]);
/// 2 "NULL pointer" for a null matrix.
int ax_SetPrimitiveMatrix(_AX_PRIMITIVE* pzPrimitive, const double aadMatrix[4][4]);
/// Index 0 or 1, else 3 "Index is out of range".
int ax_GetPrimitiveDummy(const _AX_PRIMITIVE* pzPrimitive, int32_t iIndex, int32_t* piValue);
int ax_SetPrimitiveDummy(_AX_PRIMITIVE* pzPrimitive, int32_t iIndex, int32_t iValue);

/// The parameter record as the named kind, whatever the primitive's type.
int ax_GetPrimitiveClose(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_CLOSE** ppzPrm);
int ax_GetPrimitiveCone(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_CONE** ppzPrm);
int ax_GetPrimitiveCuboid(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_CUBOID** ppzPrm);
int ax_GetPrimitiveCylinder(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_CYLINDER** ppzPrm);
int ax_GetPrimitiveDitto(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_DITTO** ppzPrm);
int ax_GetPrimitiveDraft(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_DRAFT** ppzPrm);
int ax_GetPrimitiveFace(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_FACE** ppzPrm);
int ax_GetPrimitiveFillet(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_FILLET** ppzPrm);
int ax_GetPrimitiveMacro(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_MACRO** ppzPrm);
int ax_GetPrimitiveOffset(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_OFFSET** ppzPrm);
int ax_GetPrimitivePipe(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PIPE** ppzPrm);
int ax_GetPrimitivePlane(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PLANE** ppzPrm);
int ax_GetPrimitivePrism(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PRISM** ppzPrm);
int ax_GetPrimitiveProject(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PROJECT** ppzPrm);
int ax_GetPrimitivePyramid(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PYRAMID** ppzPrm);
int ax_GetPrimitiveSphere(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_SPHERE** ppzPrm);
int ax_GetPrimitiveSweep(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_SWEEP** ppzPrm);
int ax_GetPrimitiveTorus(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_TORUS** ppzPrm);
int ax_GetPrimitiveUnknown(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_UNKNOWN** ppzPrm);
int ax_GetPrimitiveVase(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_VASE** ppzPrm);
int ax_GetPrimitiveVolume(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_VOLUME** ppzPrm);

/// The primitive of any parameter record.
int ax_GetParentPrimitive(const void* pGen, _AX_PRIMITIVE** ppzPrimitive);

int ax_GetPrmPlanePoint(const _AX_PRM_PLANE* pzPrm, double adPoint[3]);
int ax_SetPrmPlanePoint(_AX_PRM_PLANE* pzPrm, const double adPoint[3]);
int ax_GetPrmPlaneVector1(const _AX_PRM_PLANE* pzPrm, double adVector[3]);
int ax_SetPrmPlaneVector1(_AX_PRM_PLANE* pzPrm, const double adVector[3]);
int ax_GetPrmPlaneVector2(const _AX_PRM_PLANE* pzPrm, double adVector[3]);
int ax_SetPrmPlaneVector2(_AX_PRM_PLANE* pzPrm, const double adVector[3]);

int ax_GetPrmCuboidVector1(const _AX_PRM_CUBOID* pzPrm, double adVector[3]);
int ax_SetPrmCuboidVector1(_AX_PRM_CUBOID* pzPrm, const double adVector[3]);
int ax_GetPrmCuboidVector2(const _AX_PRM_CUBOID* pzPrm, double adVector[3]);
int ax_SetPrmCuboidVector2(_AX_PRM_CUBOID* pzPrm, const double adVector[3]);
int ax_GetPrmCuboidVector3(const _AX_PRM_CUBOID* pzPrm, double adVector[3]);
int ax_SetPrmCuboidVector3(_AX_PRM_CUBOID* pzPrm, const double adVector[3]);
int ax_GetPrmCuboidLength1(const _AX_PRM_CUBOID* pzPrm, double* pdValue);
int ax_SetPrmCuboidLength1(_AX_PRM_CUBOID* pzPrm, double dValue);
int ax_GetPrmCuboidLength2(const _AX_PRM_CUBOID* pzPrm, double* pdValue);
int ax_SetPrmCuboidLength2(_AX_PRM_CUBOID* pzPrm, double dValue);
int ax_GetPrmCuboidLength3(const _AX_PRM_CUBOID* pzPrm, double* pdValue);
int ax_SetPrmCuboidLength3(_AX_PRM_CUBOID* pzPrm, double dValue);
int ax_GetPrmCuboidThick(const _AX_PRM_CUBOID* pzPrm, double* pdValue);
int ax_SetPrmCuboidThick(_AX_PRM_CUBOID* pzPrm, double dValue);

int ax_GetPrmSphereOuterRadius(const _AX_PRM_SPHERE* pzPrm, double* pdValue);
int ax_SetPrmSphereOuterRadius(_AX_PRM_SPHERE* pzPrm, double dValue);
int ax_GetPrmSphereInnerRadius(const _AX_PRM_SPHERE* pzPrm, double* pdValue);
int ax_SetPrmSphereInnerRadius(_AX_PRM_SPHERE* pzPrm, double dValue);

int ax_GetPrmCylinderHeight(const _AX_PRM_CYLINDER* pzPrm, double* pdValue);
int ax_SetPrmCylinderHeight(_AX_PRM_CYLINDER* pzPrm, double dValue);
int ax_GetPrmCylinderOuterRadius(const _AX_PRM_CYLINDER* pzPrm, double* pdValue);
int ax_SetPrmCylinderOuterRadius(_AX_PRM_CYLINDER* pzPrm, double dValue);
int ax_GetPrmCylinderInnerRadius(const _AX_PRM_CYLINDER* pzPrm, double* pdValue);
int ax_SetPrmCylinderInnerRadius(_AX_PRM_CYLINDER* pzPrm, double dValue);

int ax_GetPrmConeHeight(const _AX_PRM_CONE* pzPrm, double* pdValue);
int ax_SetPrmConeHeight(_AX_PRM_CONE* pzPrm, double dValue);
int ax_GetPrmConeBottomRadius(const _AX_PRM_CONE* pzPrm, double* pdValue);
int ax_SetPrmConeBottomRadius(_AX_PRM_CONE* pzPrm, double dValue);
int ax_GetPrmConeTopRadius(const _AX_PRM_CONE* pzPrm, double* pdValue);
int ax_SetPrmConeTopRadius(_AX_PRM_CONE* pzPrm, double dValue);

int ax_GetPrmTorusSpineRadius(const _AX_PRM_TORUS* pzPrm, double* pdValue);
int ax_SetPrmTorusSpineRadius(_AX_PRM_TORUS* pzPrm, double dValue);
int ax_GetPrmTorusSectionRadius(const _AX_PRM_TORUS* pzPrm, double* pdValue);
int ax_SetPrmTorusSectionRadius(_AX_PRM_TORUS* pzPrm, double dValue);

/// The plane setters store the reference as given; the plane the record held
/// before stays the caller's to free (ax_FreePrmPlane).
int ax_GetPrmPrismVector(const _AX_PRM_PRISM* pzPrm, double adVector[3]);
int ax_SetPrmPrismVector(_AX_PRM_PRISM* pzPrm, const double adVector[3]);
int ax_GetPrmPrismStartPlaneP(const _AX_PRM_PRISM* pzPrm, _AX_PRM_PLANE** ppzPlane);
int ax_SetPrmPrismStartPlaneP(_AX_PRM_PRISM* pzPrm, _AX_PRM_PLANE* pzPlane);
int ax_GetPrmPrismEndPlaneP(const _AX_PRM_PRISM* pzPrm, _AX_PRM_PLANE** ppzPlane);
int ax_SetPrmPrismEndPlaneP(_AX_PRM_PRISM* pzPrm, _AX_PRM_PLANE* pzPlane);

int ax_GetPrmPyramidApex(const _AX_PRM_PYRAMID* pzPrm, double adPoint[3]);
int ax_SetPrmPyramidApex(_AX_PRM_PYRAMID* pzPrm, const double adPoint[3]);

int ax_GetPrmPipeRadius(const _AX_PRM_PIPE* pzPrm, double* pdValue);
int ax_SetPrmPipeRadius(_AX_PRM_PIPE* pzPrm, double dValue);

int ax_GetPrmVaseLoopPlaneP(const _AX_PRM_VASE* pzPrm, _AX_PRM_PLANE** ppzPlane);
int ax_SetPrmVaseLoopPlaneP(_AX_PRM_VASE* pzPrm, _AX_PRM_PLANE* pzPlane);
int ax_GetPrmVaseAxisPoint(const _AX_PRM_VASE* pzPrm, double adPoint[3]);
int ax_SetPrmVaseAxisPoint(_AX_PRM_VASE* pzPrm, const double adPoint[3]);
int ax_GetPrmVaseAxisVector(const _AX_PRM_VASE* pzPrm, double adVector[3]);
int ax_SetPrmVaseAxisVector(_AX_PRM_VASE* pzPrm, const double adVector[3]);
int ax_GetPrmVaseStartAngle(const _AX_PRM_VASE* pzPrm, double* pdValue);
int ax_SetPrmVaseStartAngle(_AX_PRM_VASE* pzPrm, double dValue);
int ax_GetPrmVaseEndAngle(const _AX_PRM_VASE* pzPrm, double* pdValue);
int ax_SetPrmVaseEndAngle(_AX_PRM_VASE* pzPrm, double dValue);

int ax_GetPrmOffsetOffset1(const _AX_PRM_OFFSET* pzPrm, double* pdValue);
int ax_SetPrmOffsetOffset1(_AX_PRM_OFFSET* pzPrm, double dValue);
int ax_GetPrmOffsetOffset2(const _AX_PRM_OFFSET* pzPrm, double* pdValue);
int ax_SetPrmOffsetOffset2(_AX_PRM_OFFSET* pzPrm, double dValue);

int ax_GetPrmProjectVector(const _AX_PRM_PROJECT* pzPrm, double adVector[3]);
int ax_SetPrmProjectVector(_AX_PRM_PROJECT* pzPrm, const double adVector[3]);
int ax_GetPrmProjectPlaneP(const _AX_PRM_PROJECT* pzPrm, _AX_PRM_PLANE** ppzPlane);
int ax_SetPrmProjectPlaneP(_AX_PRM_PROJECT* pzPrm, _AX_PRM_PLANE* pzPlane);

/// Setters: 3 "Index is out of range" (nothing stored) outside 1 to 3 for a
/// close type, outside 1 to 2 for a face type.
int ax_GetPrmCloseType(const _AX_PRM_CLOSE* pzPrm, int32_t* piType);
int ax_SetPrmCloseType(_AX_PRM_CLOSE* pzPrm, int32_t iType);
int ax_GetPrmFaceType(const _AX_PRM_FACE* pzPrm, int32_t* piType);
int ax_SetPrmFaceType(_AX_PRM_FACE* pzPrm, int32_t iType);

int ax_GetPrmMacroDittoP(const _AX_PRM_MACRO_DITTO* pzPrm, void** ppMacroDitto);
int ax_SetPrmMacroDittoP(_AX_PRM_MACRO_DITTO* pzPrm, void* pMacroDitto);

int ax_GetPrmDraftDummy(const _AX_PRM_DRAFT* pzPrm, int32_t* piValue);
int ax_SetPrmDraftDummy(_AX_PRM_DRAFT* pzPrm, int32_t iValue);
int ax_GetPrmFilletDummy(const _AX_PRM_FILLET* pzPrm, int32_t* piValue);
int ax_SetPrmFilletDummy(_AX_PRM_FILLET* pzPrm, int32_t iValue);
int ax_GetPrmSweepDummy(const _AX_PRM_SWEEP* pzPrm, int32_t* piValue);
int ax_SetPrmSweepDummy(_AX_PRM_SWEEP* pzPrm, int32_t iValue);
int ax_GetPrmUnknownDummy(const _AX_PRM_UNKNOWN* pzPrm, int32_t* piValue);
int ax_SetPrmUnknownDummy(_AX_PRM_UNKNOWN* pzPrm, int32_t iValue);
int ax_GetPrmVolumeDummy(const _AX_PRM_VOLUME* pzPrm, int32_t* piValue);
int ax_SetPrmVolumeDummy(_AX_PRM_VOLUME* pzPrm, int32_t iValue);

// ---- the data-model representative: guarded frame, 0 or 99 ----------------

/// *ppzElement := the primitive's element, or null. A stored element whose
/// object is gone or that reports itself deleted is dropped from the record
/// first. Throws (reported, 99) "pzPrimitive != 0", "ppzElement != 0".
int ax_GetPrimitiveYrf3Element(_AX_PRIMITIVE* pzPrimitive, kfc::KxmSmartPtr<kfc::KxmElement>* ppzElement);
/// The primitive refers to pzElement (null clears). "pzPrimitive != 0".
int ax_SetPrimitiveYrf3Element(_AX_PRIMITIVE* pzPrimitive, const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement);

// ---- elements associated through the primitive's one attribute ------------
// The primitive's attribute uses are its list 33; it shares one attribute with
// the elements associated with it. Plain frame, reports under the own name;
// the temporary array of uses is freed on every path.

/// *ppElement := the element of the use that follows the primitive's own use in
/// the attribute. Status: 0; 1 "ax_GetAllElement"; 2 "NULL pointer" (output);
/// 3 "ax_GetAtuNextInAttribute"; 4 "ax_GetAtuElement"; -2 "No Relation" (not
/// exactly one use); -1 "No Related Element" (the attribute has no other use;
/// *ppElement null).
int ax_GetPrmAssociatedElement(_AX_PRIMITIVE* pzPrimitive, void** ppElement);
/// The elements of the attribute's other uses, in the attribute's order after
/// the primitive's own use, in a caller-owned array (ax_free), also after a
/// failure of statuses 5 and 6. Status: 0; 1 "ax_GetAllElement"; 2 "Strange
/// Data" (not exactly one use) or "NULL pointer" (output); 3 "ax_GetAtuAttribute";
/// 4 the count of the attribute's uses; 5 "ax_GetAtuNextInAttribute"; 6
/// "ax_GetAtuElement"; 9 "ax_calloc"; -1 "No Relation" (count 0, array null).
int ax_GetPrmAllAssociatedElements(_AX_PRIMITIVE* pzPrimitive, int* pnElement, void*** papElement);

// ---- allocation and release ----------------------------------------------

/// A new primitive of type code 12, index 0, everything else zero. Status
/// (pushed): 0; 1 "NULL pointer"; the code of ax_SetPrimitiveOwnType; 99.
int ax_AllocatePrimitive(_AX_PRIMITIVE** ppzPrimitive);
/// Frees the parameter record with the plane records it owns, deletes the
/// data-model element from the data model, frees the primitive and clears
/// *ppzPrimitive. Status: 0; 1 "NULL input"; 2 "NULL Pointer" (*ppzPrimitive
/// null); 3, 4 the type and parameter getters; 11, 12, 13 a plane getter;
/// 14 "unexpected exception" while the element goes (*ppzPrimitive is kept,
/// its parameter record already freed).
int ax_FreePrimitive(_AX_PRIMITIVE** ppzPrimitive);
/// Status: 0; 1 "NULL Input"; 2 "NULL Pointer" (*ppzPlane null).
int ax_FreePrmPlane(_AX_PRM_PLANE** ppzPlane);
