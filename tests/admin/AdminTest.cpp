#include "AdminTest.h"

#include <QDir>
#include <QImage>

QString AdminTest::pictureFile(const QString& name) const {
    const QString path = QDir(program->folder()).filePath(name);
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    img.save(path);
    return path;
}
