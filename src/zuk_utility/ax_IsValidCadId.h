// Predicates over CAD system ids (100 to 499) and six-digit product ids SSSTTK
// (source SSS, target TT + 100 * K), shared by the environment and the file formats.
#pragma once

/// 1 when iCadId lies in 100 to 499, else 0.
int ax_IsValidCadId(int iCadId);

/// 1 when the product id is SSSTTK with K in 1 to 4, the id in 100000 to 499999,
/// and both the source SSS and the target TT + 100 * K valid CAD ids; else 0.
int ax_IsValidProductId(int iProductId);

/// 1 for the CAD ids that share the default switch set of 105 (105 itself included), else 0.
int ax_IsCadIdOfGroup105(int iCadId);
