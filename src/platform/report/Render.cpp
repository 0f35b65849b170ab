#include "platform/report/Render.h"

#include "platform/sys/Printer.h"
#include "platform/vb/Value.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace report {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr int kRuleWidth = 15;  // one screen pixel
constexpr qreal kNarrowest = 0.7;  // the least horizontal scale of a line that does not fit its box

// The picture's own size in twips (from its resolution, else 15 twips a pixel).
QSizeF naturalSize(const QImage& img) {
    const double dpm = img.dotsPerMeterX();
    const double perPixel = dpm > 0 ? kTwipsPerInch / (dpm * 0.0254) : 15.0;
    return QSizeF(img.width() * perPixel, img.height() * perPixel);
}

void drawPicture(QPainter& p, const Item& it) {
    const QRectF box(it.rect);
    switch (it.sizeMode) {
    case SizeMode::Stretch:
        p.drawImage(box, it.image);
        break;
    case SizeMode::Zoom: {
        const QSizeF s = naturalSize(it.image).scaled(box.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(box.topLeft(), s), it.image);
        break;
    }
    case SizeMode::Clip:
        p.save();
        p.setClipRect(box, Qt::IntersectClip);
        p.drawImage(QRectF(box.topLeft(), naturalSize(it.image)), it.image);
        p.restore();
        break;
    }
}

// One line of text in its box. A line wider than the box is narrowed to fit, a rule's width short of
// the edge it would cross (so it does not touch the next box's text), down to kNarrowest of its width,
// and cut at the box's edges beyond that. Blanks at its end take no room.
void drawOneLine(QPainter& p, const QRect& box, int align, const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) --end;
    const qreal width = QFontMetricsF(p.font(), p.device()).horizontalAdvance(text.left(end));
    if (width <= box.width()) {
        p.drawText(box, align, text);
        return;
    }
    const qreal scale = std::max(kNarrowest, (box.width() - kRuleWidth) / width);
    p.translate(box.x(), 0);
    p.scale(scale, 1);
    p.drawText(QRectF(0, box.y(), box.width() / scale, box.height()), align, text);
}
}  // namespace

QFont qtFont(const Font& f) {
    QFont q;
    q.setFamilies({f.face});
    q.setPixelSize(qMax(1, qRound(f.size * 20)));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

void renderPage(QPainter& p, const Page& page) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    Font current;
    p.setFont(qtFont(current));
    for (const Item& it : page.items) {
        if (it.kind == Item::Text && it.text.isEmpty()) continue;
        const bool clipped = !it.clip.isNull();
        if (clipped) {
            p.save();
            p.setClipRect(it.clip, Qt::IntersectClip);
        }
        switch (it.kind) {
        case Item::Text: {
            if (!(it.font == current)) {
                current = it.font;
                p.setFont(qtFont(current));
            }
            p.setPen(Qt::black);
            const int h = it.align == Align::Right ? Qt::AlignRight : it.align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
            // A box of one line prints one line, narrowed when it is too wide (drawOneLine); a taller box
            // wraps its words into the lines it holds. A font taller than its box prints whole. Nothing
            // runs into the next row or past the box's edges.
            const int spacing = p.fontMetrics().lineSpacing();
            const int lines = std::max(1, it.rect.height() / std::max(1, spacing));
            const QRect room(it.rect.x(), it.rect.y(), it.rect.width(), lines * spacing);
            p.save();
            p.setClipRect(room, Qt::IntersectClip);
            if (lines > 1)
                p.drawText(room, h | Qt::AlignTop | Qt::TextWordWrap, it.text);
            else
                drawOneLine(p, room, h | Qt::AlignTop, it.text);
            p.restore();
            break;
        }
        case Item::Line:
            p.setPen(QPen(Qt::black, kRuleWidth, it.dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap));
            p.drawLine(it.rect.x(), it.rect.y(), it.rect.x() + it.rect.width(), it.rect.y() + it.rect.height());
            break;
        case Item::Box:
            p.fillRect(it.rect, it.fill);
            break;
        case Item::Picture:
            drawPicture(p, it);
            break;
        }
        if (clipped) p.restore();
    }
}

void writePdf(const Document& doc, const QString& path) {
    QPdfWriter writer(path);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("Tarvo"));
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     doc.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&writer)) throw vb::Error(75, QStringLiteral("Path/File access error: %1").arg(path));
    const double scale = writer.resolution() / kTwipsPerInch;
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        if (i > 0) writer.newPage();
        p.save();
        p.scale(scale, scale);
        renderPage(p, doc.pages[i]);
        p.restore();
    }
    if (!p.end()) throw vb::Error(75, QStringLiteral("Path/File access error: %1").arg(path));
}

sys::PrintResult printDocument(const Document& doc, QWidget* parent) {
    return sys::printer().printPages(
        doc.title, doc.orientation, int(doc.pages.size()),
        [&doc](QPainter& p, int page, const QRectF&) { renderPage(p, doc.pages[page]); }, parent);
}

}  // namespace report
