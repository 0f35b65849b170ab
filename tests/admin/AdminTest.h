#pragma once
// Shared fixture of the start-up windows' tests: a temporary program with the delivered database.

#include "admin/frmLogin.h"
#include "admin/frmLogin2.h"
#include "admin/frmSpalsh.h"
#include "records/frmMain.h"
#include "support/WindowTest.h"

class AdminTest : public ProgramTest {
protected:
    // A column of the single Bank row, as stored.
    QString bank(const QString& column) const { return program->value("select " + column + " from Bank"); }
    void setBank(const QString& column, const QString& sqlValue) const {
        program->exec("UPDATE Bank SET " + column + " = " + sqlValue);
    }
    // The login window shown, with a school name that does not block the login.
    frmLogin* showLogin(const QString& schoolName = "Green Hill College") {
        setBank("sn", "'" + QString(schoolName).replace("'", "''") + "'");
        auto* w = forms::form<frmLogin>();
        w->Show();
        return w;
    }
    // A successful administrator login: the pay period window in front of the hidden main window.
    frmLogin2* logIn() {
        auto* w = showLogin();
        type(w->txt_pass, "admin");
        click(w->cmdOK);
        return forms::form<frmLogin2>();
    }
    // The login window with its details panel open for editing (the administrator password typed first).
    frmLogin* editDetails() {
        auto* w = showLogin();
        type(w->txt_pass, "admin");
        click(w->Command1);
        click(w->cmd_Change);
        return w;
    }
    // A small picture file in the program folder.
    QString pictureFile(const QString& name = "logo.png") const;
};
