#pragma once
// One way to tell the clerk that something failed: a Failure says what failed and why, with the title and
// icon of its box; report() shows it (an OK-only box, through MsgBox).
//
//   } catch (const vb::Error& e) {
//       forms::report({.what = QStringLiteral("The salary records could not be read."), .why = e.description(),
//                      .title = QStringLiteral("Salary Database"), .icon = forms::vbCritical});
//
// A failure is something the program tried and could not do: read or write the database or a file, print,
// lay out a report, an error that escaped a handler. A refusal of what the clerk typed or chose ("Bad
// Number", a pay month or backup name refused, a question) stays a plain MsgBox.

#include "platform/forms/MsgBox.h"
#include "platform/vb/Value.h"

#include <QString>
#include <exception>

namespace forms {

struct Failure {
    QString what{};   // what failed: "The backup could not be made."
    QString why{};    // why: the reason the layer below gave; empty when what says it all
    QString title{};  // the box's title; empty: the application title
    int icon = 0;     // vbCritical, vbExclamation or vbInformation; 0: none
    QString between = QStringLiteral("\n");  // what stands between what and why (": ", "\n\n" ...)
    QString after{};  // a last line after why: what was kept, what to do now

    // The box's text: what, then why after between, then after on a line of its own.
    QString text() const;
};

// Shows the failure: its text, title and icon in an OK-only box.
void report(const Failure& failure);

// An error that escaped a handler, as the original runtime showed it: "Run-time error '<number>':" and its
// description, critical, under the application title.
Failure runtimeError(const vb::Error& e);
Failure runtimeError(const std::exception& e);

// Runs a handler's steps as a handler that traps errors: a vb::Error ends them with a box (OK, no icon,
// the application title) showing the error number followed directly by its description, or the
// description alone. True when the steps ran to their end.
enum class TrapText { NumberAndDescription, Description };
Failure trappedError(TrapText text, const vb::Error& e);
template <class Steps> bool trapErrors(TrapText text, Steps&& steps) {
    try {
        steps();
        return true;
    } catch (const vb::Error& e) {
        report(trappedError(text, e));
        return false;
    }
}

}  // namespace forms
