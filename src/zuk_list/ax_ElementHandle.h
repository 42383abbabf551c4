// Element handles of the kernel: the type codes at the head of every element
// block and the handle types through which kernel functions name elements.
#pragma once

#include <cstdint>

#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmYrf2ElementHeadInfo.h"

/// The element type code, the first byte of every block a handle points to.
/// Code 15 is never assigned; geometry elements carry 255.
enum AX_ELEMENT_TYPE : uint8_t {
  AX_VERTEX_TYPE = 0,
  AX_VTXEDG_TYPE = 1,
  AX_EDGE_TYPE = 2,
  AX_UVCRV_TYPE = 3,
  AX_TSUR_TYPE = 4,
  AX_LOOP_TYPE = 5,
  AX_FACE_TYPE = 6,
  AX_TFACE_TYPE = 7,
  AX_SHELL_TYPE = 8,
  AX_VOLUME_TYPE = 9,
  AX_BODY_TYPE = 10,
  AX_MODEL_TYPE = 11,
  AX_PRIMITIVE_TYPE = 12,
  AX_HISTORY_TYPE = 13,
  AX_ATTRIBUTE_TYPE = 14,
  AX_ASSEMBLY_TYPE = 16,
  AX_INSTANCE_TYPE = 17,
  AX_NO_ELEMENT_TYPE = 255,
};

// Elements that exist only as data-model elements are handled through the
// object header of that element; the header begins with the type code.
using _AX_VERTEX = kfc::KxmObjectHeader;
using _AX_VTXEDG = kfc::KxmObjectHeader;
using _AX_EDGE = kfc::KxmObjectHeader;
using _AX_UVCRV = kfc::KxmObjectHeader;
using _AX_TSUR = kfc::KxmObjectHeader;
using _AX_LOOP = kfc::KxmObjectHeader;
using _AX_FACE = kfc::KxmObjectHeader;
using _AX_TFACE = kfc::KxmObjectHeader;
using _AX_SHELL = kfc::KxmObjectHeader;
using _AX_VOLUME = kfc::KxmObjectHeader;
using _AX_ATTRIBUTE = kfc::KxmObjectHeader;
using _AX_INSTANCE = kfc::KxmObjectHeader;
using _AX_CURVE = kfc::KxmObjectHeader;
using _AX_POINT = kfc::KxmObjectHeader;
using _AX_SURFACE = kfc::KxmObjectHeader;
using _AX_UVGEOM = kfc::KxmObjectHeader;

// Kernel records: each begins with a KxmYrf2ElementHeadInfo.
struct _AX_MODEL;
struct _AX_BODY;
struct _AX_ASSEMBLY;
struct _AX_PRIMITIVE;
struct _AX_HISTORY;

/// The generic element pointer; whatever it points to begins with the type code.
union _tag_AX_GEN_ELMP {
  void* pVoid;
  _AX_MODEL* pzModel;
  _AX_BODY* pzBody;
  _AX_ASSEMBLY* pzAssembly;
  _AX_PRIMITIVE* pzPrimitive;
  _AX_HISTORY* pzHistory;
  kfc::KxmObjectHeader* pzHeader;
};
