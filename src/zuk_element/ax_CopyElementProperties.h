// Copies of the named properties of one element onto another, for elements
// that are copied, split or merged.
#pragma once

/// The source's named properties onto the target, replacing same-named ones;
/// the target's others stay. A source without a property element, or with only
/// its persistent id while the target has none, changes nothing and creates
/// nothing. Status: 0; 99 (reported under "ax_CopypElementProperties").
int ax_CopyElementProperties(void* pSource, void* pTarget);
/// As ax_CopyElementProperties, but a property the target already has keeps the
/// target's value. Status: 0; 99.
int ax_CopyElementPropertiesWithoutOverwriting(void* pSource, void* pTarget);
