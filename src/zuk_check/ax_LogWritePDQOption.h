// The PDQ option section of the result log and the category descriptions that it
// writes beside each category's code and severity.
#pragma once

/// Copies the description of category iId into acText, at most iLength bytes, and
/// always zeroes byte iLength - 1 (a short buffer gets a cut text).
/// Status: 0 ok; 99 id outside 100..220, iLength below 1 or acText null (each
/// raised inside and reported under the function's name).
int st_GetErrorDescription(int iId, int iLength, char* acText);
