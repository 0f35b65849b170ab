#include "platform/forms/Graphics.h"

#include "platform/vb/Value.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QPainter>
#include <algorithm>

namespace forms {

// ---- Frame ----

namespace {
// The caption sits on the top border line, as a classic frame draws it; children keep their places.
const QString kFrameStyle = QStringLiteral(
    "QGroupBox { border: 1px solid #a8a8a8; border-radius: 2px; margin-top: 7px;"
    " background-color: palette(window); }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 2px; }");
}  // namespace

Frame::Frame(QWidget* parent) : Control(parent), box_(new QGroupBox(this)) {
    setInner(box_);
    box_->setStyleSheet(kFrameStyle);
    setAutoFillBackground(true);  // a frame hides what lies under it, also above its border
}
QString Frame::Caption() const { return box_->title(); }
void Frame::setCaption(const QString& c) { box_->setTitle(c); }
void Frame::setBorderStyle(int b) {
    box_->setFlat(b == 0);
    box_->setStyleSheet(b == 0 ? QStringLiteral("QGroupBox { border: none; }") : kFrameStyle);
}

// ---- Shape and Line ----

Shape::Shape(QWidget* parent) : Control(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
void Shape::setShape(int s) { shape_ = s; update(); }
void Shape::setBorderColor(const QColor& c) { borderColor_ = c; update(); }
void Shape::setBorderWidth(int w) { borderWidth_ = std::max(1, w); update(); }
void Shape::setBorderStyle(int s) { borderStyle_ = s; update(); }
void Shape::setFillColor(const QColor& c) { fillColor_ = c; filled_ = true; update(); }
void Shape::setBackStyle(int s) { backStyle_ = s; update(); }
void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, shape_ >= 2);
    p.setPen(borderStyle_ ? QPen(borderColor_, borderWidth_) : QPen(Qt::NoPen));
    p.setBrush(filled_ ? QBrush(fillColor_) : backStyle_ ? QBrush(palette().color(QPalette::Window)) : QBrush());
    const int half = borderWidth_ / 2;
    QRect r = rect().adjusted(half, half, -half - 1, -half - 1);
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {  // square kinds: centred
        const int side = std::min(r.width(), r.height());
        r = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    if (shape_ == 2 || shape_ == 3) p.drawEllipse(r);
    else if (shape_ == 4 || shape_ == 5) p.drawRoundedRect(r, r.width() / 10.0, r.height() / 10.0);
    else p.drawRect(r);
}

Line::Line(QWidget* parent) : Control(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
void Line::applyGeometry() {
    const QRect r = QRect(QPoint(px(Left()), px(Top())), QPoint(px(Left() + Width()), px(Top() + Height())))
                        .normalized()
                        .adjusted(-width_, -width_, width_, width_);
    setGeometry(r);
}
void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, width_));
    const QPoint a = mapFromParent(QPoint(px(Left()), px(Top())));
    const QPoint b = mapFromParent(QPoint(px(Left() + Width()), px(Top() + Height())));
    p.drawLine(a, b);
}

// ---- Image ----

Image::Image(QWidget* parent) : Control(parent) { installEventFilter(this); }
void Image::LoadPicture(const QString& path) {
    if (path.isEmpty()) {
        clearPicture();
        return;
    }
    if (!path.startsWith(QLatin1Char(':')) && !QFileInfo(path).isFile())
        throw vb::Error(53, QStringLiteral("File not found"));
    QPixmap p;
    if (!p.load(path)) throw vb::Error(481, QStringLiteral("Invalid picture"));
    setPicture(p);
}
bool Image::tryLoadPicture(const QString& path) {
    try {
        LoadPicture(path);
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}
void Image::clearPicture() {
    pixmap_ = QPixmap();
    update();
}
void Image::setPicture(const QPixmap& p) {
    pixmap_ = p;
    if (!stretch_ && !p.isNull()) Move(Left(), Top(), twips(p.width()), twips(p.height()));
    update();
}
void Image::setStretch(bool s) {
    stretch_ = s;
    update();
}
void Image::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull()) return;
    QPainter p(this);
    if (stretch_) p.drawPixmap(rect(), pixmap_);
    else p.drawPixmap(0, 0, pixmap_);
}

}  // namespace forms
