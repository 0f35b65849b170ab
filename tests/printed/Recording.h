#pragma once
// A paint device that keeps what is drawn on it. Texts: where each stands, how much of it the clip lets
// be seen, and how narrowed it is. And everything drawn, in the order drawn, as a line of its page
// (tab-separated, in twips from the page's top-left corner):
//   text       left, baseline, stretch %, face, size in points, style (b bold, i italic, u underline,
//              - none; then a colour other than black), the text
//   line       x1, y1, x2, y2, pen
//   rect       left, top, width, height, pen, fill (ellipse the same)
//   polygon    its points, pen, fill (polyline: no fill)
//   path       its elements (M move, L line, C curve), pen, fill; a long one: bounds, count and a hash
//   points     count, bounds, pen
//   image      left, top, width, height, the pixels drawn: their size and a hash (tiled: a tiled picture)
// pen: width in twips (c1: a cosmetic pen of one device pixel), dot or dash, a colour other than black;
// fill: a colour, gradient, texture and its hash, or a pattern; "-" for none. A shape or picture the clip
// cuts ends in "seen" and what the clip leaves of it.

#include "platform/sys/Printer.h"

#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextItem>
#include <climits>
#include <cmath>
#include <vector>

namespace printed {

struct Drawn {
    int page = 0;
    QString text;
    QRectF ink;      // where the text stands: its advance, from the cap height to the baseline (device pixels)
    std::vector<QRectF> seen;  // the parts of its words inside the clip
    bool whole = false;  // nothing of it lies outside the clip
    double stretch = 1;  // its width against its height
};

// One thing drawn, as its page's reference keeps it.
struct Mark {
    int page = 0;
    QString line;
};

class RecordingEngine : public QPaintEngine {
public:
    static constexpr double kTwipsPerPixel = 1440.0 / 1200;  // the device's 1200 dpi

    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<Drawn> texts;
    std::vector<Mark> marks;
    int page = 1;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        picture(r, pm.cacheKey(), [&pm] { return pm.toImage(); }, sr);
    }
    void drawImage(const QRectF& r, const QImage& img, const QRectF& sr, Qt::ImageConversionFlags) override {
        picture(r, img.cacheKey(), [&img] { return img; }, sr);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF&) override {
        picture(r, pm.cacheKey(), [&pm] { return pm.toImage(); }, QRectF(pm.rect()), QStringLiteral("tiled"));
    }
    void drawPath(const QPainterPath& path) override {
        const QPainterPath mapped = transform().map(path);
        QString out = QStringLiteral("path\t");
        if (mapped.elementCount() <= 16) {
            QStringList elements;
            for (int i = 0; i < mapped.elementCount(); ++i) {
                const QPainterPath::Element e = mapped.elementAt(i);
                const char* kind = e.isMoveTo() ? "M" : e.isLineTo() ? "L" : e.isCurveTo() ? "C" : "";
                elements << QLatin1String(kind) + point(e);
            }
            out += elements.join(u' ');
        } else {
            QCryptographicHash hash(QCryptographicHash::Sha1);
            for (int i = 0; i < mapped.elementCount(); ++i)
                hash.addData(point(mapped.elementAt(i)).toLatin1() + char(mapped.elementAt(i).type));
            out += rect(mapped.boundingRect()) + QStringLiteral("\t%1 elements %2")
                                                      .arg(mapped.elementCount())
                                                      .arg(QString::fromLatin1(hash.result().toHex().left(10)));
        }
        mark(out + u'\t' + pen() + u'\t' + brush(), mapped.boundingRect());
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        const QTransform t = transform();
        QStringList at;
        QPolygonF mapped;
        for (int i = 0; i < count; ++i) mapped << t.map(points[i]);
        for (const QPointF& p : mapped) at << point(p);
        const bool open = mode == PolylineMode;
        mark((open ? QStringLiteral("polyline\t") : QStringLiteral("polygon\t")) + at.join(u' ') + u'\t' + pen() +
                 (open ? QString() : u'\t' + brush()),
             mapped.boundingRect());
    }
    void drawRects(const QRectF* rects, int count) override {
        const QTransform t = transform();
        for (int i = 0; i < count; ++i) {
            const QRectF r = t.mapRect(rects[i]);
            mark(QStringLiteral("rect\t") + rect(r) + u'\t' + pen() + u'\t' + brush(), r);
        }
    }
    void drawLines(const QLineF* lines, int count) override {
        const QTransform t = transform();
        for (int i = 0; i < count; ++i) {
            const QLineF l = t.map(lines[i]);
            mark(QStringLiteral("line\t%1\t%2\t%3\t%4\t").arg(tw(l.x1())).arg(tw(l.y1())).arg(tw(l.x2())).arg(tw(l.y2())) + pen(),
                 QRectF(l.p1(), l.p2()).normalized());
        }
    }
    void drawEllipse(const QRectF& r) override {
        const QRectF mapped = transform().mapRect(r);
        mark(QStringLiteral("ellipse\t") + rect(mapped) + u'\t' + pen() + u'\t' + brush(), mapped);
    }
    void drawPoints(const QPointF* points, int count) override {
        QPolygonF mapped;
        for (int i = 0; i < count; ++i) mapped << transform().map(points[i]);
        mark(QStringLiteral("points\t%1\t").arg(count) + rect(mapped.boundingRect()) + u'\t' + pen(), mapped.boundingRect());
    }

    void drawTextItem(const QPointF& at, const QTextItem& ti) override {
        const QString text = ti.text();
        if (text.trimmed().isEmpty()) return;
        const QFont font = ti.font();
        const QFontMetricsF fm(font);
        qsizetype lead = 0, end = text.size();
        while (lead < end && text[lead].isSpace()) ++lead;
        while (end > lead && text[end - 1].isSpace()) --end;
        const qreal x0 = at.x() + fm.horizontalAdvance(text.left(lead)), x1 = at.x() + fm.horizontalAdvance(text.left(end));
        const QRectF logical(QPointF(x0, at.y() - fm.capHeight()), QPointF(x1, at.y()));
        const QPainter* p = painter();
        const QTransform t = p->combinedTransform();
        const QRectF ink = t.mapRect(logical);
        const QRectF clip = p->hasClipping() ? t.mapRect(p->clipBoundingRect()) : QRectF(-1e9, -1e9, 2e9, 2e9);
        const bool whole = clip.adjusted(-2, -2, 2, 2).contains(ink);
        std::vector<QRectF> seen;
        for (qsizetype i = lead; i < end;) {
            qsizetype j = i;
            while (j < end && !text[j].isSpace()) ++j;
            const QRectF word(QPointF(at.x() + fm.horizontalAdvance(text.left(i)), logical.top()),
                              QPointF(at.x() + fm.horizontalAdvance(text.left(j)), logical.bottom()));
            seen.push_back(clip.intersected(t.mapRect(word)));
            while (j < end && text[j].isSpace()) ++j;
            i = j;
        }
        const double stretch = (font.stretch() > 0 ? font.stretch() / 100.0 : 1.0) * t.m11() / t.m22();
        const QString shown = text.mid(lead, end - lead);
        texts.push_back({page, shown, ink, seen, whole, stretch});

        // the type's size on paper: its em, as drawn, in points
        const qreal em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * fm.fontDpi() / 72;
        const qreal points = em * std::abs(t.m22()) * 72 / 1200;
        QString style = QString(font.bold() ? "b" : "") + (font.italic() ? "i" : "") + (font.underline() ? "u" : "");
        if (style.isEmpty()) style = QStringLiteral("-");
        if (p->pen().color() != Qt::black) style += u' ' + colour(p->pen().color());
        const QString line = QStringLiteral("text\t%1\t%2\t%3\t%4\t%5\t%6\t%7")
                                 .arg(tw(ink.left()))
                                 .arg(tw(ink.bottom()))
                                 .arg(qRound(stretch * 100))
                                 .arg(font.family())
                                 .arg(QString::number(std::round(points * 100) / 100))
                                 .arg(style, shown);
        marks.push_back({page, line});
    }

private:
    static int tw(qreal pixels) { return qRound(pixels * kTwipsPerPixel); }
    static QString point(const QPointF& p) { return QStringLiteral("%1,%2").arg(tw(p.x())).arg(tw(p.y())); }
    static QString rect(const QRectF& r) {
        return QStringLiteral("%1\t%2\t%3\t%4").arg(tw(r.left())).arg(tw(r.top())).arg(tw(r.width())).arg(tw(r.height()));
    }
    static QString colour(const QColor& c) { return c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb); }
    QTransform transform() const { return painter()->combinedTransform(); }
    QString pen() const {
        const QPen& pen = painter()->pen();
        if (pen.style() == Qt::NoPen) return QStringLiteral("-");
        const QTransform t = transform();
        QString out = pen.isCosmetic() ? QStringLiteral("c%1").arg(std::max<qreal>(1, pen.widthF()))
                                       : QString::number(tw(pen.widthF() * std::sqrt(std::abs(t.determinant()))));
        switch (pen.style()) {
        case Qt::SolidLine: break;
        case Qt::DotLine: out += QStringLiteral(" dot"); break;
        case Qt::DashLine: out += QStringLiteral(" dash"); break;
        default: out += QStringLiteral(" style%1").arg(int(pen.style())); break;
        }
        if (pen.brush().style() != Qt::SolidPattern) out += QStringLiteral(" brush%1").arg(int(pen.brush().style()));
        else if (pen.color() != Qt::black) out += u' ' + colour(pen.color());
        return out;
    }
    QString brush() const {
        const QBrush& b = painter()->brush();
        switch (b.style()) {
        case Qt::NoBrush: return QStringLiteral("-");
        case Qt::SolidPattern: return colour(b.color());
        case Qt::LinearGradientPattern: case Qt::RadialGradientPattern: case Qt::ConicalGradientPattern:
            return QStringLiteral("gradient");
        case Qt::TexturePattern: return QStringLiteral("texture ") + pixels(b.textureImage(), b.textureImage().rect());
        default: return QStringLiteral("pattern%1 ").arg(int(b.style())) + colour(b.color());
        }
    }
    // What the clip leaves of a shape or picture, when it cuts it.
    QString seen(const QRectF& bounds) const {
        const QPainter* p = painter();
        if (!p->hasClipping()) return QString();
        const QRectF clip = transform().mapRect(p->clipBoundingRect());
        if (clip.adjusted(-2, -2, 2, 2).contains(bounds)) return QString();
        return QStringLiteral("\tseen ") + rect(clip.intersected(bounds));
    }
    void mark(const QString& line, const QRectF& bounds) { marks.push_back({page, line + seen(bounds)}); }

    // A short hash of the pixels of a picture's part (a picture's cache key changes from run to run).
    static QString pixels(const QImage& img, const QRectF& part) {
        const QRect r = part.toAlignedRect() & img.rect();
        QImage argb = (r == img.rect() ? img : img.copy(r)).convertToFormat(QImage::Format_ARGB32);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (int y = 0; y < argb.height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4));
        return QStringLiteral("%1x%2 %3").arg(r.width()).arg(r.height()).arg(QString::fromLatin1(hash.result().toHex().left(10)));
    }
    template <class ToImage>
    void picture(const QRectF& r, qint64 key, ToImage image, const QRectF& part, const QString& kind = QStringLiteral("image")) {
        const QString partKey = QStringLiteral("%1 %2 %3 %4 %5").arg(key).arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height());
        auto known = hashes_.find(partKey);
        if (known == hashes_.end()) known = hashes_.insert(partKey, pixels(image(), part));
        const QRectF mapped = transform().mapRect(r);
        mark(kind + u'\t' + rect(mapped) + u'\t' + *known, mapped);
    }
    QHash<QString, QString> hashes_;  // the pixels' hash of a picture's part, by its cache key in this run
};

class RecordingDevice : public QPaintDevice {
public:
    static constexpr int kDpi = 1200;
    explicit RecordingDevice(bool landscape) : size_(landscape ? QSize(14032, 9921) : QSize(9921, 14032)) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / (kDpi * 10);
        case PdmHeightMM: return size_.height() * 254 / (kDpi * 10);
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return kDpi;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
    mutable RecordingEngine engine;

private:
    QSize size_;
};

// A print job's pages drawn again, as its printer drew them.
struct Replayed {
    std::vector<Drawn> texts;
    std::vector<Mark> marks;
    int pages = 0;
};

inline Replayed replay(const sys::PrintJob& job) {
    if (!job.paint) return {};
    RecordingDevice dev(job.orientation == sys::Printer::Landscape);
    QPainter p(&dev);
    for (int i = 0; i < job.pages; ++i) {
        dev.engine.page = i + 1;
        p.save();
        p.scale(RecordingDevice::kDpi / 1440.0, RecordingDevice::kDpi / 1440.0);
        job.paint(p, i, job.printable);
        p.restore();
    }
    p.end();
    return {std::move(dev.engine.texts), std::move(dev.engine.marks), job.pages};
}

}  // namespace printed
