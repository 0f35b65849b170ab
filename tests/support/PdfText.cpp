#include "support/PdfText.h"

#include <QProcess>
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
