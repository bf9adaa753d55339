#pragma once
// The weather-graphics downloads that hold NEXRAD images, as the user picks
// one: each download's folder under "WeatherCharts\" is named by its start
// time, YYYYMMDDhhmmss.

#include <string>
#include <vector>

// The download folders below root + "WeatherCharts\" (each as the directory
// snapshot names it, "20120910083000\") that hold a file whose name begins
// with "xnx" or "xnl" (letter case counts), newest first.
std::vector<std::string> FindNexradFolders(const std::string& root);

// "9/10/2012 08:30" for the folder "20120910083000\": month and day without
// leading zeros, no seconds. Digits a short name lacks read as 0.
std::string NexradFolderLabel(const std::string& subFolder);
