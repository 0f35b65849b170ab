#pragma once
// The text of a PDF file as pdftotext lays it out ("" when it cannot be read).

#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

QString pdfText(const QString& pdf);
// What pdfinfo says of a PDF file ("Page size: 842 x 595 pts" ...).
QString pdfInfo(const QString& pdf);
// The fonts of a PDF file as pdffonts lists them, one line each (name, type, encoding ...).
QStringList pdfFonts(const QString& pdf);
// The size in pixels of every image of a PDF file, as pdfimages -list gives them.
std::vector<QSize> pdfImageSizes(const QString& pdf);

// A word of a PDF page as pdftotext -bbox finds it, its box in twips from the page's top-left corner.
struct PdfWord {
    int page;  // from 1
    QString text;
    QRectF box;
};
std::vector<PdfWord> pdfWords(const QString& pdf);
