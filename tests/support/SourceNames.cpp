#include "support/SourceNames.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>

QStringList namesInSources(const QRegularExpression& pattern) {
    static const QRegularExpression comments(QStringLiteral(R"(/\*.*?\*/|//[^\n]*)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression definitions(QStringLiteral(R"(^[ \t]*#[ \t]*define(?:[^\n]*\\\n)*[^\n]*)"),
                                                QRegularExpression::MultilineOption);
    QSet<QString> names;
    QDirIterator it(QStringLiteral(TARVO_SOURCE_DIR "/src"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        QString code = QString::fromUtf8(f.readAll());
        code.remove(comments).remove(definitions);
        for (const QRegularExpressionMatch& m : pattern.globalMatch(code)) names.insert(m.captured(1));
    }
    QStringList out(names.begin(), names.end());
    out.sort();
    return out;
}
