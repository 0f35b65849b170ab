#include "platform/forms/Failure.h"

namespace forms {

QString Failure::text() const {
    QString t = what;
    if (!why.isEmpty()) t += between + why;
    if (!after.isEmpty()) t += QLatin1Char('\n') + after;
    return t;
}

void report(const Failure& failure) { MsgBox(failure.text(), vbOKOnly | failure.icon, failure.title); }

Failure runtimeError(const vb::Error& e) {
    return {.what = QStringLiteral("Run-time error '%1':").arg(e.number()), .why = e.description(),
            .icon = vbCritical, .between = QStringLiteral("\n\n")};
}

Failure runtimeError(const std::exception& e) {
    return {.what = QStringLiteral("Run-time error:"), .why = QString::fromUtf8(e.what()), .icon = vbCritical,
            .between = QStringLiteral("\n\n")};
}

Failure trappedError(TrapText text, const vb::Error& e) {
    if (text == TrapText::Description) return {.what = e.description()};
    return {.what = QString::number(e.number()), .why = e.description(), .between = {}};
}

}  // namespace forms
