#pragma once
// The in-flight settings of the global preferences, read where the cockpit's
// windows lay themselves out; the defaults when there are no preferences.

class CInflightPrefs;

const CInflightPrefs& CockpitPrefs();
