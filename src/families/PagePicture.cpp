#include "families/PagePicture.h"

#include <QPainter>

namespace records {

QPixmap pagePicture(int orientation) {
    const bool portrait = orientation != 2;
    QPixmap pm(75, 68);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet = portrait ? QRectF(26, 2, 23, 32) : QRectF(21, 8, 33, 23);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    for (int i = 1; i <= 4; ++i)
        p.drawLine(QPointF(sheet.left() + 4, sheet.top() + i * sheet.height() / 5),
                   QPointF(sheet.right() - 4, sheet.top() + i * sheet.height() / 5));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRectF(0, 44, 75, 20), Qt::AlignCenter, portrait ? "Portrait" : "Landscape");
    return pm;
}

}  // namespace records
