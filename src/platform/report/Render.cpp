#include "platform/report/Render.h"

#include "platform/sys/Printer.h"
#include "platform/vb/Value.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <utility>
#include <vector>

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

// A one-line text of a page and the room it may take: its box, less what its neighbours on the row
// take. It is drawn whole when it fits the room, else narrowed to fit a rule's width short of the
// room's edge, down to kNarrowest of its width, and cut at the room's edges beyond that.
struct OneLine {
    size_t item = 0;
    QRect box;
    Align align = Align::Left;
    qreal width = 0;  // the text's own width, blanks at its end left out
    qreal gap = 0;    // a blank of its font: the least distance from a neighbour's text
    qreal left = 0, right = 0;  // the room

    qreal drawnWidth() const {
        const qreal room = right - left;
        return width <= room ? width : std::max(kNarrowest * width, room - kRuleWidth);
    }
    // Where the text is drawn, left and right.
    std::pair<qreal, qreal> drawn() const {
        const qreal w = drawnWidth();
        switch (align) {
        case Align::Left: return {left, left + w};
        case Align::Right: return {right - w, right};
        case Align::Center: break;
        }
        const qreal mid = (left + right) / 2;
        return {mid - w / 2, mid + w / 2};
    }
};

qreal trimmedWidth(const QFontMetricsF& fm, const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) --end;
    return fm.horizontalAdvance(text.left(end));
}

// Two texts of one row never touch: where a text would come nearer its left neighbour's than a
// blank, the room of the one that is free to give way shrinks (a right-aligned text keeps its right
// edge, a left-aligned one its left edge); when both or neither are, they share the difference.
void keepApart(std::vector<OneLine>& lines) {
    std::sort(lines.begin(), lines.end(), [](const OneLine& a, const OneLine& b) {
        return a.box.top() != b.box.top() ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
    });
    for (size_t first = 0; first < lines.size();) {
        // a row: the lines whose boxes overlap it from top to bottom
        size_t last = first + 1;
        int bottom = lines[first].box.bottom();
        while (last < lines.size() && lines[last].box.top() <= bottom) bottom = std::max(bottom, lines[last++].box.bottom());
        std::sort(lines.begin() + qsizetype(first), lines.begin() + qsizetype(last),
                  [](const OneLine& a, const OneLine& b) { return a.box.left() < b.box.left(); });
        auto shareHeight = [](const OneLine& x, const OneLine& y) {
            return x.box.top() <= y.box.bottom() && y.box.top() <= x.box.bottom();
        };
        for (size_t b = first + 1; b < last; ++b) {
            OneLine& right = lines[b];
            size_t a = b;  // after the nearest line on its left that shares some height with it
            while (a > first && !shareHeight(lines[a - 1], right)) --a;
            if (a == first) continue;
            OneLine& left = lines[a - 1];
            const qreal gap = std::max(left.gap, right.gap);
            const qreal leftEnd = left.drawn().second, rightStart = right.drawn().first;
            if (leftEnd + gap <= rightStart) continue;
            const bool leftHolds = left.align == Align::Right, rightHolds = right.align == Align::Left;
            if (leftHolds && !rightHolds) {
                right.left = std::max(right.left, leftEnd + gap);
            } else if (rightHolds && !leftHolds) {
                left.right = std::min(left.right, rightStart - gap);
            } else {
                const qreal mid = (leftEnd + rightStart) / 2;
                left.right = std::min(left.right, mid - gap / 2);
                right.left = std::max(right.left, mid + gap / 2);
            }
        }
        first = last;
    }
}

// The one-line texts of a page with their rooms, in item order.
std::vector<OneLine> oneLines(const QPainter& p, const Items& items) {
    // The metrics of each font of the page, made once: a page's texts take turns among a few fonts.
    struct Metrics {
        Font font;
        QFontMetricsF fm;
        int spacing;  // as the painter's font metrics give it
        qreal blank;
    };
    std::vector<Metrics> fonts;
    const auto metricsOf = [&fonts, &p](const Font& font) -> const Metrics& {
        for (const Metrics& m : fonts)
            if (m.font == font) return m;
        const QFont f = qtFont(font);
        const QFontMetricsF fm(f, p.device());
        fonts.push_back({font, fm, std::max(1, QFontMetrics(f, p.device()).lineSpacing()), fm.horizontalAdvance(u' ')});
        return fonts.back();
    };
    std::vector<OneLine> lines;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items.kind(i) != Item::Text) continue;
        const ItemStyle& st = items.style(i);
        const Metrics& m = metricsOf(st.font);
        const QRect box = items.rect(i);
        if (box.height() / m.spacing > 1) continue;
        const QString text = items.text(i);
        if (text.isEmpty()) continue;
        lines.push_back({i, box, st.align, trimmedWidth(m.fm, text), m.blank, qreal(box.left()), qreal(box.right() + 1)});
    }
    keepApart(lines);
    std::sort(lines.begin(), lines.end(), [](const OneLine& a, const OneLine& b) { return a.item < b.item; });
    return lines;
}

// One line of text in its room (see OneLine).
void drawOneLine(QPainter& p, const OneLine& line, const QRect& room, int align, const QString& text) {
    const QRectF r(line.left, room.y(), line.right - line.left, room.height());
    p.setClipRect(r, Qt::IntersectClip);
    if (line.width <= r.width()) {
        p.drawText(r, align, text);
        return;
    }
    const qreal scale = line.drawnWidth() / line.width;
    p.translate(r.x(), 0);
    p.scale(scale, 1);
    p.drawText(QRectF(0, r.y(), r.width() / scale, r.height()), align, text);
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
    const std::vector<OneLine> lines = oneLines(p, page.items);
    auto line = lines.begin();
    size_t index = 0;
    for (const Item& it : page.items) {
        const size_t i = index++;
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
            // A box of one line prints one line in its room (OneLine); a taller box wraps its words into
            // the lines it holds. A font taller than its box prints whole. Nothing runs into the next
            // row or past the box's edges.
            const int spacing = p.fontMetrics().lineSpacing();
            const int count = std::max(1, it.rect.height() / std::max(1, spacing));
            const QRect room(it.rect.x(), it.rect.y(), it.rect.width(), count * spacing);
            p.save();
            if (line != lines.end() && line->item == i) {
                drawOneLine(p, *line++, room, h | Qt::AlignTop, it.text);
            } else {
                p.setClipRect(room, Qt::IntersectClip);
                p.drawText(room, h | Qt::AlignTop | Qt::TextWordWrap, it.text);
            }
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
