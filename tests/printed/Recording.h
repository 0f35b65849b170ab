#pragma once
// A paint device that keeps the texts drawn on it: where each stands, how much of it the clip lets be
// seen, and how narrowed it is.

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextItem>
#include <climits>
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

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<Drawn> texts;
    int page = 1;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}

    void drawTextItem(const QPointF& at, const QTextItem& ti) override {
        const QString text = ti.text();
        if (text.trimmed().isEmpty()) return;
        const QFontMetricsF fm(ti.font());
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
        const double stretch = (ti.font().stretch() > 0 ? ti.font().stretch() / 100.0 : 1.0) * t.m11() / t.m22();
        texts.push_back({page, text.mid(lead, end - lead), ink, seen, whole, stretch});
    }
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

}  // namespace printed
