#include "platform/sys/Clock.h"

namespace sys {
namespace {
QDateTime& fixed() {
    static QDateTime moment;
    return moment;
}
}  // namespace

QDateTime Now() { return fixed().isValid() ? fixed() : QDateTime::currentDateTime(); }
QDate Date() { return Now().date(); }
QTime Time() { return Now().time(); }
void setFixedNow(const QDateTime& moment) { fixed() = moment; }
bool clockFixed() { return fixed().isValid(); }

}  // namespace sys
