#pragma once
// The frame and the drawn controls: frame, shape, line, image.

#include "platform/forms/Control.h"

#include <QPixmap>

class QGroupBox;

namespace forms {

// Frame: a container with a caption; controls placed in it are positioned relative to it and hidden,
// disabled with it. Events: Click, MouseMove.
class Frame : public Control {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);
    QString Caption() const;
    void setCaption(const QString& c);
    void setBorderStyle(int b);  // 0 none, 1 fixed single

protected:
    bool clickOnMouseRelease() const override { return true; }

private:
    QGroupBox* box_;
};

// Drawn shape: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
class Shape : public Control {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent);
    int ShapeKind() const { return shape_; }
    void setShape(int s);
    void setBorderColor(const QColor& c);
    void setBorderWidth(int w);
    void setBorderStyle(int s);  // 0 transparent, 1 solid
    void setFillColor(const QColor& c);  // also makes the fill solid
    void setBackStyle(int s);  // 0 transparent, 1 opaque (BackColor)

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int shape_ = 0, borderWidth_ = 1, borderStyle_ = 1, backStyle_ = 0;
    QColor borderColor_ = Qt::black, fillColor_, backColor_ = Qt::white;
    bool filled_ = false;
};

// A straight line from (Left, Top) to (Left + Width, Top + Height) in twips of its container.
class Line : public Control {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);
    void setBorderColor(const QColor& c) { color_ = c; update(); }
    void setBorderWidth(int w) { width_ = w; update(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void applyGeometry() override;

private:
    QColor color_ = Qt::black;
    int width_ = 1;
};

// Picture that reads a file. Events: Click, DblClick, MouseMove.
class Image : public Control {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
    // Shows the picture file (or resource ":/..."). Throws vb::Error 53 "File not found" or 481
    // "Invalid picture" and keeps the old picture when the file is missing or not a readable picture.
    void LoadPicture(const QString& path);
    bool tryLoadPicture(const QString& path);  // the same without throwing; false on failure
    void clearPicture();                        // the empty picture
    void setPicture(const QPixmap& p);
    const QPixmap& Picture() const { return pixmap_; }
    bool hasPicture() const { return !pixmap_.isNull(); }
    bool Stretch() const { return stretch_; }
    void setStretch(bool s);

protected:
    void paintEvent(QPaintEvent*) override;
    bool clickOnMouseRelease() const override { return true; }

private:
    QPixmap pixmap_;
    bool stretch_ = false;
};

}  // namespace forms
