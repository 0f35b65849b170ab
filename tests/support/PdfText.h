#pragma once
// The text of a PDF file as pdftotext lays it out ("" when it cannot be read).

#include <QString>

QString pdfText(const QString& pdf);
// What pdfinfo says of a PDF file ("Page size: 842 x 595 pts" ...).
QString pdfInfo(const QString& pdf);
