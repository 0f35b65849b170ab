#pragma once
// The drive, folder and file lists of a window, chained: choosing a drive moves the folder list there, and
// the folder opened in the folder list (a double click opens, a single click only selects) moves the file
// list. The window's own Drive and Dir Change handlers call these steps.

#include "platform/forms/Controls.h"

namespace forms {

class FolderChain {
public:
    FolderChain(DriveListBox* drive, DirListBox* folder, FileListBox* files)
        : drive_(drive), folder_(folder), files_(files) {}

    // The drive list's Change: the folder list goes to the chosen drive. A drive that is not ready
    // (error 68) gets "Please don't Select this Drive" (information, "Drive Error"); any other failure
    // passes in silence. On a failure the folder and file lists keep their folder, the drive list keeps
    // showing the chosen drive.
    void driveChanged() const;
    // The folder list's Change: the file list follows the opened folder.
    void folderChanged() const;

private:
    DriveListBox* drive_;
    DirListBox* folder_;
    FileListBox* files_;
};

}  // namespace forms
