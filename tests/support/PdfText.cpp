#include "support/PdfText.h"

#include <QProcess>
#include <gtest/gtest.h>

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext did not finish";
    return QString::fromUtf8(p.readAllStandardOutput());
}
