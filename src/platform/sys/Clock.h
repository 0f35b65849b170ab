#pragma once
// The clock the program reads: today's date and the time of day. Tests fix it.

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace sys {

QDateTime Now();
QDate Date();
QTime Time();

// Fixes the clock at a moment (tests); an invalid QDateTime lets it run again.
void setFixedNow(const QDateTime& moment);
bool clockFixed();

}  // namespace sys
