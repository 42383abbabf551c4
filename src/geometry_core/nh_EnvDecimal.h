// Environment switches of the geometry core read as decimal numbers, with the
// leniency of atoi but without its undefined overflow or locale dependence.
#pragma once

#include <cstdint>

/// The leading decimal number of text (blanks, an optional sign, digits; the
/// rest ignored), saturated to the 32-bit range; 0 for null or no digits.
int32_t nhParseDecimal(const char* text);

/// nhParseDecimal of the variable's value; 0 when it is not set.
int32_t nhGetEnvDecimal(const char* name);
