#include "platform/report/Render.h"

#include "platform/sys/Files.h"
#include "platform/sys/Printer.h"
#include "platform/vb/TextFit.h"
#include "platform/vb/Value.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace report {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr int kRuleWidth = 15;  // one screen pixel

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

// A one-line text of a page and the room it may take: its box, less what its neighbours on its printed
// line take. It is drawn whole when it fits the room, else narrowed to fit a rule's width short of the
// room's edge, down to vb::kNarrowest of its width; beyond that a figure takes a smaller type and any
// other text is elided.
struct OneLine {
    size_t item = 0;
    QRect box;
    qreal top = 0, bottom = 0;  // where its letters stand: from their capitals' top to half their descent
    Align align = Align::Left;
    qreal width = 0;  // the text's own width, blanks at its end left out
    qreal gap = 0;    // a blank of its font: the distance kept from a neighbour's text where there is room
    qreal least = 0;  // the room it gives up only to a text it would run into: its box, or what it prints whole in
    qreal shortest = 0;  // the room it keeps even then: least for a figure, room for a few letters else
    bool figure = false;
    qreal left = 0, right = 0;  // the room
    QString text;
    const QFontMetricsF* fm = nullptr;
    std::vector<std::pair<qreal, qreal>> words = {};  // where its words stand in the text, made when needed

    qreal drawnWidth() const {
        const qreal room = right - left;
        return width <= room ? width : std::max(room - kRuleWidth, room / 2);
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
    // Moves the room's right edge (or its left edge) in to edge, keeping floor.
    void giveRight(qreal edge, qreal floor) { right = std::max(std::min(right, edge), left + floor); }
    void giveLeft(qreal edge, qreal floor) { left = std::min(std::max(left, edge), right - floor); }

    // Where its words are drawn, left and right.
    std::vector<std::pair<qreal, qreal>> inks() {
        if (words.empty()) {
            for (qsizetype i = 0; i < text.size();) {
                if (text[i].isSpace()) {
                    ++i;
                    continue;
                }
                qsizetype j = i;
                while (j < text.size() && !text[j].isSpace()) ++j;
                words.emplace_back(fm->horizontalAdvance(text.left(i)), fm->horizontalAdvance(text.left(j)));
                i = j;
            }
        }
        const auto [start, end] = drawn();
        const qreal scale = width > 0 ? (end - start) / width : 1;
        std::vector<std::pair<qreal, qreal>> out;
        out.reserve(words.size());
        for (const auto& [a, b] : words) out.emplace_back(start + a * scale, start + b * scale);
        return out;
    }
};

qreal trimmedWidth(const QFontMetricsF& fm, const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) --end;
    return fm.horizontalAdvance(text.left(end));
}

// Whether a word of one text comes nearer a word of the other than gap (a text written into the
// blanks of another, as a number into its sentence, does not).
bool touch(OneLine& a, OneLine& b, qreal gap) {
    const auto [aStart, aEnd] = a.drawn();
    const auto [bStart, bEnd] = b.drawn();
    if (aEnd + gap <= bStart || bEnd + gap <= aStart) return false;
    const auto aWords = a.inks(), bWords = b.inks();
    for (const auto& [x0, x1] : aWords)
        for (const auto& [y0, y1] : bWords)
            if (x1 + gap > y0 && y1 + gap > x0) return true;
    return false;
}

// Two texts on one printed line keep a blank apart where their rooms allow: where a text would come
// nearer a neighbour's on its left than a blank, the one that is free to give way gives room (a
// right-aligned text keeps its right edge, a left-aligned one its left edge; when both or neither are,
// they share it), never below what it prints whole in; where that is not enough, the one that is no
// figure gives more and is elided. Texts are taken left to right, then top to bottom, then in item
// order, so the outcome never depends on the sort.
void keepApart(std::vector<OneLine>& lines) {
    const auto byPlace = [](const OneLine& a, const OneLine& b) {
        if (a.box.left() != b.box.left()) return a.box.left() < b.box.left();
        if (a.top != b.top) return a.top < b.top;
        return a.item < b.item;
    };
    std::sort(lines.begin(), lines.end(), [](const OneLine& a, const OneLine& b) {
        return a.top != b.top ? a.top < b.top : a.item < b.item;
    });
    for (size_t first = 0; first < lines.size();) {
        // a printed line: the texts whose letters overlap from top to bottom
        size_t last = first + 1;
        qreal bottom = lines[first].bottom;
        while (last < lines.size() && lines[last].top < bottom) bottom = std::max(bottom, lines[last++].bottom);
        if (last - first > 1) std::sort(lines.begin() + qsizetype(first), lines.begin() + qsizetype(last), byPlace);
        for (size_t b = first + 1; b < last; ++b) {
            for (size_t a = first; a < b; ++a) {
                OneLine& left = lines[a];
                OneLine& right = lines[b];
                if (left.top >= right.bottom || right.top >= left.bottom) continue;
                const qreal gap = std::max(left.gap, right.gap);
                if (!touch(left, right, gap)) continue;
                const qreal leftEnd = left.drawn().second, rightStart = right.drawn().first;
                const bool leftHolds = left.align == Align::Right, rightHolds = right.align == Align::Left;
                if (leftHolds && !rightHolds) {
                    right.giveLeft(leftEnd + gap, right.least);
                } else if (rightHolds && !leftHolds) {
                    left.giveRight(rightStart - gap, left.least);
                } else {
                    const qreal mid = (leftEnd + rightStart) / 2;
                    left.giveRight(mid - gap / 2, left.least);
                    right.giveLeft(mid + gap / 2, right.least);
                }
                // what one could not give, the other gives; then a text that is no figure gives more
                for (bool more : {false, true}) {
                    if (touch(left, right, gap)) left.giveRight(right.drawn().first - gap, more ? left.shortest : left.least);
                    if (touch(left, right, gap)) right.giveLeft(left.drawn().second + gap, more ? right.shortest : right.least);
                }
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
    std::deque<Metrics> fonts;  // a text keeps the address of its font's metrics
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
        const qreal width = trimmedWidth(m.fm, text);
        const qreal boxWidth = box.width();
        const qreal least = std::min(boxWidth, std::max(boxWidth / 2, vb::kNarrowest * width + kRuleWidth));
        const bool figure = vb::isFigure(text);
        const qreal shortest = figure ? least : std::min(least, 4 * m.blank + kRuleWidth);
        const qreal baseline = box.top() + m.fm.ascent();
        lines.push_back({i, box, baseline - m.fm.capHeight(), baseline + m.fm.descent() / 2, st.align, width, m.blank, least,
                         shortest, figure, qreal(box.left()), qreal(box.right() + 1), text, &m.fm});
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
    const qreal fits = line.drawnWidth() / line.width;
    if (fits >= vb::kNarrowest - 1e-6) {
        p.translate(r.x(), 0);
        p.scale(fits, 1);
        p.drawText(QRectF(0, r.y(), r.width() / fits, r.height()), align, text);
        return;
    }
    p.translate(r.x(), r.y());
    if (line.figure) {
        // a smaller type, narrowed as far as a text may be
        const qreal type = fits / vb::kNarrowest;
        p.scale(fits, type);
        p.drawText(QRectF(0, 0, r.width() / fits, r.height() / type), align, text);
        return;
    }
    p.scale(vb::kNarrowest, 1);
    const qreal elided = line.drawnWidth() / vb::kNarrowest;
    QString shown = QFontMetricsF(p.font(), p.device()).elidedText(text.trimmed(), Qt::ElideRight, elided);
    if (shown.isEmpty()) shown = QStringLiteral("\u2026");  // never left out
    p.drawText(QRectF(0, 0, r.width() / vb::kNarrowest, r.height()), align, shown);
}
// A text wrapped into the lines of its room; when it needs more lines than the room holds, in a type
// just small enough that they fit.
void drawWrapped(QPainter& p, const QRect& room, int flags, const QString& text) {
    p.setClipRect(room, Qt::IntersectClip);
    const auto height = [&](qreal type) {
        return p.boundingRect(QRectF(0, 0, room.width() / type, 1e9), flags, text).height() * type;
    };
    if (height(1) <= room.height()) {
        p.drawText(room, flags, text);
        return;
    }
    qreal type = 1;
    while (type > 0.2 && height(type) > room.height()) type -= 0.025;
    p.translate(room.topLeft());
    p.scale(type, type);
    p.drawText(QRectF(0, 0, room.width() / type, room.height() / type), flags, text);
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
            // the lines it holds, in a smaller type when they need more. A font taller than its box prints
            // whole. Nothing runs into the next row or past the box's edges.
            const int spacing = p.fontMetrics().lineSpacing();
            const int count = std::max(1, it.rect.height() / std::max(1, spacing));
            const QRect room(it.rect.x(), it.rect.y(), it.rect.width(), count * spacing);
            p.save();
            if (line != lines.end() && line->item == i) {
                drawOneLine(p, *line++, room, h | Qt::AlignTop, it.text);
            } else {
                drawWrapped(p, room, h | Qt::AlignTop | Qt::TextWordWrap, it.text);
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
    const QPageLayout a4(QPageSize(QPageSize::A4), doc.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                         QMarginsF(0, 0, 0, 0));
    const QString why = sys::writePdf(path, doc.title, a4, 1200, 0, int(doc.pages.size()) - 1,
                                      [&doc](QPainter& p, int page, const QRectF&) { renderPage(p, doc.pages[size_t(page)]); });
    if (!why.isEmpty())
        throw vb::Error(sys::ErrPathFileAccess, QStringLiteral("Path/File access error: %1 (%2)").arg(path, why));
}

sys::PrintResult printDocument(std::shared_ptr<const Document> doc, QWidget* parent) {
    const QString title = doc->title;
    const int orientation = doc->orientation, pages = int(doc->pages.size());
    return sys::printer().printPages(
        title, orientation, pages,
        [doc = std::move(doc)](QPainter& p, int page, const QRectF&) { renderPage(p, doc->pages[size_t(page)]); },
        parent);
}

}  // namespace report
