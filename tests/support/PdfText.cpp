#include "support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// The standard output of a poppler tool run to its end.
QString run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << tool.toStdString() << " did not finish";
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

QString pdfText(const QString& pdf) { return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}); }

QString pdfInfo(const QString& pdf) { return run(QStringLiteral("pdfinfo"), {pdf}); }

namespace {
// The lines of a poppler listing below its two heading lines.
QStringList listed(const QString& tool, const QStringList& args) {
    return run(tool, args).split(u'\n', Qt::SkipEmptyParts).mid(2);
}
}  // namespace

QStringList pdfFonts(const QString& pdf) { return listed(QStringLiteral("pdffonts"), {pdf}); }

std::vector<QSize> pdfImageSizes(const QString& pdf) {
    std::vector<QSize> out;
    for (const QString& line : listed(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})) {
        const QStringList f = line.simplified().split(u' ');  // page num type width height ...
        EXPECT_GE(f.size(), 5) << line.toStdString();
        if (f.size() >= 5) out.emplace_back(f[3].toInt(), f[4].toInt());
    }
    return out;
}

std::vector<PdfWord> pdfWords(const QString& pdf) {
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression pageOrWord(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> out;
    int page = 0;
    for (auto m = pageOrWord.globalMatch(html); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        if (w.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        const double twips = 20;  // to the point
        out.push_back({page, w.captured(5),
                       QRectF(QPointF(w.captured(1).toDouble() * twips, w.captured(2).toDouble() * twips),
                              QPointF(w.captured(3).toDouble() * twips, w.captured(4).toDouble() * twips))});
    }
    return out;
}
