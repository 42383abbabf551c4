// The special tolerances that operators set through environment variables (most
// with the prefix HOX_), each echoed as an information message.
#pragma once

/// Reads the tolerance variables in their fixed order. For each one that is set
/// and not empty: parses it ("%lf" or "%ld"; text that does not parse, or an
/// integer outside 32 bits, leaves -1), shows its message with the value
/// (information, level 2) and, when the value passes the variable's condition,
/// stores it on the global model through the special-tolerance setter.
/// Nothing is reported; a missing global model stores nothing.
void st_SetToleranceByEnv();
