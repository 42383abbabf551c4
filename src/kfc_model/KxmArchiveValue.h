// Archive forms of the geometric values and arrays that the data-model classes
// store: points, vectors, boxes, 4 x 4 matrices, point arrays and 64-bit ids.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kfc {

class KxmArchive;

/// Every value is a run of doubles in the archive's byte order.
using KxmPoint2d = std::array<double, 2>;
using KxmPoint3d = std::array<double, 3>;
/// Minimum x, y, z, then maximum x, y, z. Empty: minimum +inf, maximum -inf.
using KxmBox3d = std::array<double, 6>;
/// 16 values in storage order.
using KxmMatrix4d = std::array<double, 16>;

void KfxWritePoint2d(KxmArchive& ar, const KxmPoint2d& adPoint);
KxmPoint2d KfxReadPoint2d(KxmArchive& ar);
/// Points and vectors alike.
void KfxWritePoint3d(KxmArchive& ar, const KxmPoint3d& adPoint);
KxmPoint3d KfxReadPoint3d(KxmArchive& ar);

/// An empty box, the state a box is read into.
KxmBox3d KfxEmptyBox3d();
void KfxWriteBox3d(KxmArchive& ar, const KxmBox3d& adBox);
/// Both stored corners are added to an empty box, unless the stored minimum x
/// is +inf: an empty box reads back empty, and corners stored in the wrong
/// order read back as a proper box.
KxmBox3d KfxReadBox3d(KxmArchive& ar);

void KfxWriteMatrix4d(KxmArchive& ar, const KxmMatrix4d& adMatrix);
KxmMatrix4d KfxReadMatrix4d(KxmArchive& ar);

/// A 32-bit compact count, then the points. The count sizes nothing: storage
/// grows only as points arrive, so a damaged count ends at the end of the data.
void KfxWritePoint3dArray(KxmArchive& ar, const std::vector<KxmPoint3d>& vecPoints);
std::vector<KxmPoint3d> KfxReadPoint3dArray(KxmArchive& ar);

/// A 64-bit compact count of the length, then each value as a 64-bit compact
/// count of its bits (-1 is the escape byte and eight bytes of all ones).
/// Reading sizes nothing by the count, as above.
void KfxWriteInt64Array(KxmArchive& ar, const std::vector<int64_t>& vecValues);
std::vector<int64_t> KfxReadInt64Array(KxmArchive& ar);

}  // namespace kfc
