#include "cheques/PayMonth.h"

#include "records/frmMain.h"

namespace cheques {

Source payMonth() {
    return joined({textOf<frmMain>(&frmMain::lblYear), text(QStringLiteral(" ")), textOf<frmMain>(&frmMain::lblMonth)});
}

}  // namespace cheques
