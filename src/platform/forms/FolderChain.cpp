#include "platform/forms/FolderChain.h"

#include "platform/forms/Failure.h"
#include "platform/sys/Files.h"
#include "platform/vb/Value.h"

namespace forms {

void FolderChain::driveChanged() const {
    try {
        folder_->setPath(drive_->Drive());
    } catch (const vb::Error& e) {
        if (e.number() == sys::ErrDeviceUnavailable)
            report({.what = QStringLiteral("Please don't Select this Drive"), .title = QStringLiteral("Drive Error"),
                    .icon = vbInformation});
    }
}

void FolderChain::folderChanged() const {
    try {
        files_->setPath(folder_->Path());
    } catch (const vb::Error&) {
        // The folder went away between opening and listing: the file list keeps its folder.
    }
}

}  // namespace forms
