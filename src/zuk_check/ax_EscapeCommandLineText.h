// Quoting of a text that becomes part of a child program's command line, so that
// quotes, dollars, backquotes and percent signs pass through unchanged.
#pragma once

/// Copies acText into acOut, writing a backslash before each '"', '$' and '`' and
/// each '%' as "%" (between two double quotes), then a terminator. acOut must
/// hold 3 * strlen(acText) + 1 bytes.
/// Status: 0 ok; 1 acText or acOut null ("NULL pointer", nothing written).
int ax_EscapeCommandLineText(const char* acText, char* acOut);
