// The quality-criterion code of a check category ("G-ED-TI_1"), the name under
// which the check-parameter file and the PDQ logs know it.
#pragma once

/// Size a code buffer must have: at most 9 characters and the terminator.
constexpr int kCkCategoryCodeSize = 10;

/// Writes the code of category iId into acCode (at least kCkCategoryCodeSize bytes);
/// the empty text for a category without one.
/// Status: 0 ok; 1 id outside 100..220; 2 acCode null. On 1 and 2 nothing is written.
int ck_GetCategoryID(int iId, char* acCode);
