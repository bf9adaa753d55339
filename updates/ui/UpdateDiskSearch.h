#pragma once
// "Update from Disk", from the expired-data dialog and the Updater: the
// maker's update disk when one is mounted, else the folder the pilot points
// to, and the packages it holds of the data to update.

#include <string>

class CSubscriptionMngr;
class QWidget;

namespace UpdateDiskSearch {

constexpr const char* kPickerTitle = "Please select the location of your Quazel update disk.";
constexpr const char* kCaption = "Update from Disk";

// The root below which the mount places are searched: "/" but in a test.
void SetSystemRoot(const std::string& root);

// The mounted update disk, else the folder chosen in the picker; empty when
// the pilot cancels it.
std::string FindUpdateDisk(QWidget* owner);

// Finds the disk and starts taking from it what it holds of the data to
// update; true when anything was taken. Tells the pilot when nothing was.
bool UpdateFromDisk(CSubscriptionMngr* manager, QWidget* owner);

} // namespace UpdateDiskSearch
