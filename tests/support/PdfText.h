#pragma once
// The text of a PDF file as pdftotext lays it out ("" when it cannot be read).

#include <QString>

QString pdfText(const QString& pdf);
