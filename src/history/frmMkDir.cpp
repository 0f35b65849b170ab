#include "history/frmMkDir.h"

#include "history/frmBackup.h"
#include "platform/sys/Files.h"
#include "platform/vb/Value.h"

const forms::Design& frmMkDir::design() const {
    using namespace forms;
    static const Design d{"New Folder", 3825, 1440, WindowProps().center().fixed(), {
        Ctl{K::Label, "Label1", "Name", 360, 360, 615, 255}.bold(),
        Ctl{K::TextBox, "Text1", "", 1080, 240, 2415, 375}.hidden(),
        Ctl{K::TextBox, "Text2", "", 1080, 240, 2415, 375},
        Ctl{K::CommandButton, "Command1", "Create", 1080, 840, 975, 375}.bold(),
        Ctl{K::CommandButton, "Command2", "Cancel", 2520, 840, 975, 375}.bold(),
    }};
    return d;
}

void frmMkDir::Command1_Click() {
    const QString path = Text1->Text() + QLatin1Char('/') + Text2->Text();
    try {
        sys::MkDir(path);
    } catch (const vb::Error& e) {
        if (e.number() == sys::ErrPathFileAccess)
            forms::report({.what = QStringLiteral("A file with the name you specified already exists."),
                           .title = QStringLiteral("Error"), .icon = forms::vbInformation});
        else
            forms::report({.what = QStringLiteral("The folder could not be made.\n\nFolder: ") + path,
                           .why = e.description(), .title = QStringLiteral("Error"), .icon = forms::vbExclamation,
                           .between = QStringLiteral("\nReason: ")});
        return;
    }
    Unload();
    forms::form<frmBackup>()->Show();
}

void frmMkDir::Command2_Click() {
    Unload();
    forms::form<frmBackup>()->Show();
}
