// Switch presets that the configuration file and the environment apply when a
// conversion mode is chosen.
#pragma once

/// The switch preset of the HEAL_CASUAL value (2 or 3; other values change nothing).
void ax_ApplyPerformanceModePreset();
/// The NURBS preset of the ZOVedezuru targets; only while CONVERT_INTO_ZOVEDEZURU_AS_NURBS is 1.
void ax_ApplyZovedezuruNurbsPreset(int iSourceSystem, int iTargetSystem);
/// The simplification-off preset; only while CONVERT_INTO_PROE_WITH_SIMP_OFF is 1.
void ax_ApplyProeSimplificationOffPreset();
