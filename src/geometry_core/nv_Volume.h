// The geometry core's trivariate NURBS volume record: allocate, build from
// arrays, read, copy and transform by a matrix.
#pragma once

#include <cstdint>
#include <memory>

/// A NURBS volume. One block holds the record, the control points and the u, v
/// and w knots; it is released by nvFreNbv. Control points are (x, y, z, w),
/// u fastest, then v, then w: point (i, j, k) at double (i + (j + k × vcpnt) × ucpnt) × 4.
/// No flags, no attachments, no tracker.
struct NV_VOLUME {
  int32_t uord;
  int32_t vord;
  int32_t word;
  int32_t ucpnt;
  int32_t vcpnt;
  int32_t wcpnt;
  double* uknot;  // uord + ucpnt
  double* vknot;  // vord + vcpnt
  double* wknot;  // word + wcpnt
  double* cpnt;   // ucpnt × vcpnt × wcpnt × 4
};

// Statuses 0 on success; failures push (own name, code, message).

/// A zero volume. Status: 0; 1 out null; 2, 3, 4 u, v, w counts invalid
/// (fewer than 2 control points, fewer than the order, order below 1);
/// 10 no memory (also when the sizes overflow). *out is null on 2 to 10.
int nvAlcNbv(int32_t uord, int32_t vord, int32_t word, int32_t ucpnt, int32_t vcpnt,
             int32_t wcpnt, NV_VOLUME** out);

/// Builds a volume from arrays (cpnt in the stored order); *out must be null.
/// Status: 0; 1 *out not null (or out null); 2, 4, 6 u, v, w order outside
/// 2..25; 3, 5, 7 u, v, w count below the order; 8 cpnt null or a weight not
/// positive and finite; 9, 10, 11 u, v, w knots null, decreasing or not finite;
/// 20 nvAlcNbv failed.
int nvStNURB(int32_t uord, int32_t vord, int32_t word, int32_t ucpnt, int32_t vcpnt,
             int32_t wcpnt, const double* cpnt, const double* kntu, const double* kntv,
             const double* kntw, NV_VOLUME** out);

/// Releases the volume's one block and clears *pp; null is fine.
void nvFreNbv(NV_VOLUME** pp);

/// Fills the outputs that are not null. Status: 0; 1 null volume; 2, 3, 4 u, v,
/// w counts invalid.
int nvGetInt(const NV_VOLUME* volume, int32_t* uord, int32_t* vord, int32_t* word,
             int32_t* ucpnt, int32_t* vcpnt, int32_t* wcpnt);
/// Copies out the control points (stored order) and the three knot vectors;
/// each optional. Status: 0; 1 null volume; 2, 3, 4 counts invalid; 5 points
/// asked, none stored; 6, 7, 8 u, v, w knots asked, none stored.
int nvGetDbl(const NV_VOLUME* volume, double* cpnt, double* uknot, double* vknot,
             double* wknot);

/// An independent copy. Status: 0; 1 null source; 2 out null; 3, 4, 5 u, v, w
/// counts invalid; 10 allocation failed; 11 source without control points;
/// 12, 13, 14 without u, v, w knots. *out is null on every failure but 1.
int nvCpyNbv(const NV_VOLUME* src, NV_VOLUME** out);

/// Replaces every control point (x, y, z, w) by matrix × (x, y, z, w); matrix
/// is 4 × 4 row-major. tol is accepted and not used. Status: 0; 1 null volume
/// (or null matrix).
int nvMtxNbv(const double* tol, const double matrix[16], NV_VOLUME* volume);

/// Owns a volume record; the deleter is nvFreNbv.
struct NvVolumeFree {
  void operator()(NV_VOLUME* p) const { nvFreNbv(&p); }
};
using NvVolumePtr = std::unique_ptr<NV_VOLUME, NvVolumeFree>;
