// Building a window from its design table, at every load: the controls, the members bound by name,
// the named handlers and the connections made in code.
#include "platform/forms/Form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <stdexcept>

namespace forms {

namespace {
// Window chrome added to the client area (border and caption), in twips; a tool window's caption is
// narrower.
constexpr double FrameWidth = 90, FrameHeight = 405, ToolFrameHeight = 330;

// A message that names the window already (Form::nameError) keeps its words.
[[noreturn]] void designError(const Form* f, const QString& what) {
    const QString prefix = f->formName() + ": ";
    throw std::logic_error((what.startsWith(prefix) ? what : prefix + what).toStdString());
}

QFont fontFrom(const Font& wanted, const QFont& base) {
    QFont f = base;
    if (!wanted.face.isEmpty()) f.setFamily(wanted.face);
    if (wanted.size > 0) f.setPointSizeF(wanted.size);
    if (wanted.bold) f.setBold(true);
    if (wanted.italic) f.setItalic(true);
    if (wanted.underline) f.setUnderline(true);
    return f;
}

int alignOf(Ctl::Align a) {
    return a == Ctl::Align::Right ? vbRightJustify : a == Ctl::Align::Center ? vbCenter : vbLeftJustify;
}

bool isGraphical(const Control* c) {
    return qobject_cast<const Label*>(c) || qobject_cast<const Shape*>(c) || qobject_cast<const Line*>(c) ||
           qobject_cast<const Image*>(c);
}

// A design's picture is part of the program: one that cannot be read fails the load, as a misspelt name does.
[[noreturn]] void pictureError(const Form* f, const QString& path, const QString& of) {
    designError(f, "the picture " + path + " of " + of + " cannot be read");
}
}  // namespace

Control* Form::createControl(const Ctl& ctl, QWidget* parent) {
    const bool aligned = ctl.align != Ctl::Align::Default;
    switch (ctl.kind) {
    case K::Label: {
        auto* x = new Label(parent);
        x->setCaption(ctl.caption);
        if (aligned) x->setAlignment(alignOf(ctl.align));
        if (ctl.isOpaque) x->setBackStyle(1);
        if (ctl.isAutoSize) x->setAutoSize(true);
        if (ctl.wordWrap) x->setWordWrap(true);
        return x;
    }
    case K::TextBox: {
        auto* x = new TextBox(parent, ctl.isMultiLine);
        x->setText(ctl.caption);
        if (ctl.isLocked) x->setLocked(true);
        if (ctl.maxLen > 0) x->setMaxLength(ctl.maxLen);
        if (!ctl.passwordChar.isNull()) x->setPasswordChar(ctl.passwordChar);
        if (aligned) x->setAlignment(alignOf(ctl.align));
        if (ctl.borderless) x->setBorderStyle(0);
        return x;
    }
    case K::CommandButton: {
        auto* x = new CommandButton(parent);
        x->setCaption(ctl.caption);
        if (ctl.standardIcon) x->setPicture(QApplication::style()->standardIcon(*ctl.standardIcon).pixmap(32, 32));
        if (!ctl.picturePath.isEmpty() && !x->setPicture(ctl.picturePath)) pictureError(this, ctl.picturePath, ctl.name);
        return x;
    }
    case K::ComboBox: {
        auto* x = new ComboBox(parent, ctl.comboStyle);
        for (const QString& item : ctl.listItems) x->AddItem(item);
        if (!ctl.caption.isEmpty()) x->setText(ctl.caption);
        if (ctl.isLocked) x->setLocked(true);
        return x;
    }
    case K::ListBox: {
        auto* x = new ListBox(parent);
        for (const QString& item : ctl.listItems) x->AddItem(item);
        return x;
    }
    case K::CheckBox: {
        auto* x = new CheckBox(parent);
        x->setCaption(ctl.caption);
        return x;
    }
    case K::OptionButton: {
        auto* x = new OptionButton(parent);
        x->setCaption(ctl.caption);
        return x;
    }
    case K::Frame: {
        auto* x = new Frame(parent);
        x->setCaption(ctl.caption);
        if (ctl.borderless) x->setBorderStyle(0);
        return x;
    }
    case K::Shape: {
        auto* x = new Shape(parent);
        x->setShape(ctl.shapeKind);
        if (ctl.lineWidth) x->setBorderWidth(*ctl.lineWidth);
        if (ctl.lineColor.isValid()) x->setBorderColor(ctl.lineColor);
        if (ctl.fillColor.isValid()) x->setFillColor(ctl.fillColor);
        if (ctl.borderless) x->setBorderStyle(0);
        if (ctl.backColor.isValid()) x->setFillColor(ctl.backColor);
        return x;
    }
    case K::Line: {
        auto* x = new Line(parent);
        if (ctl.lineWidth) x->setBorderWidth(*ctl.lineWidth);
        if (ctl.lineColor.isValid()) x->setBorderColor(ctl.lineColor);
        return x;
    }
    case K::Image: {
        auto* x = new Image(parent);
        if (ctl.isStretch) x->setStretch(true);
        if (!ctl.picturePath.isEmpty() && !x->tryLoadPicture(ctl.picturePath))
            pictureError(this, ctl.picturePath, ctl.name);
        return x;
    }
    case K::Timer: {
        auto* x = new Timer(parent);
        x->setInterval(ctl.timerInterval);
        if (ctl.isDisabled) x->setEnabled(false);
        return x;
    }
    case K::Grid: return new Grid(parent);
    case K::RichTextBox: {
        auto* x = new RichTextBox(parent);
        x->setText(ctl.caption);
        if (ctl.isLocked) x->setLocked(true);
        if (ctl.borderless) x->setBorderStyle(0);
        return x;
    }
    case K::DriveListBox: return new DriveListBox(parent);
    case K::DirListBox: return new DirListBox(parent);
    case K::FileListBox: {
        auto* x = new FileListBox(parent);
        if (!ctl.filePattern.isEmpty()) x->setPattern(ctl.filePattern);
        return x;
    }
    }
    designError(this, "control " + ctl.name + " of an unknown kind");
}

void Form::build() {
    // The previous controls go; the design table makes new ones.
    for (Control* c : std::as_const(controls_)) {
        c->clearHandlers();
        if (c->parentWidget() == this) {
            c->QWidget::setVisible(false);
            c->deleteLater();
        }
    }
    controls_.clear();
    focused_ = nullptr;
    default_ = cancel_ = nullptr;
    clearHandlers();

    const Design& d = design();
    const WindowProps& wp = d.props;
    setWindowTitle(d.caption);
    if (wp.ownFont) setFont(fontFrom(*wp.ownFont, QApplication::font()));
    if (wp.backColor.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, wp.backColor);
        setPalette(p);
        setAutoFillBackground(true);
    }
    if (!wp.picturePath.isEmpty() && !setPicture(wp.picturePath)) pictureError(this, wp.picturePath, "the window");
    // A borderless window has neither border nor title bar: its outer size is its client area.
    setWindowFlag(Qt::FramelessWindowHint, wp.noFrame);
    // A tool window: a narrow title bar with the close box only, no minimize or maximize box.
    if (wp.tool && !wp.noFrame)
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    chromeW_ = wp.noFrame ? 0 : FrameWidth;
    chromeH_ = wp.noFrame ? 0 : wp.tool ? ToolFrameHeight : FrameHeight;
    width_ = d.width + chromeW_;
    height_ = d.height + chromeH_;
    resize(px(d.width), px(d.height));
    if (wp.fixedSize) setFixedSize(px(d.width), px(d.height));
    if (wp.place) move(px(wp.place->first), px(wp.place->second));
    if (wp.centered && !built_) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect a = s->availableGeometry();
            move(a.center() - QPoint(width() / 2, height() / 2));
        }
    }

    QHash<QString, Control*> byName;
    for (const Ctl& ctl : d.controls) {
        const QString& name = ctl.name;
        if (byName.contains(name)) designError(this, "control " + name + " listed twice");
        QWidget* parent = this;
        if (!ctl.container.isEmpty()) {
            Control* container = byName.value(ctl.container);
            if (!qobject_cast<Frame*>(container))
                designError(this, "container " + ctl.container + " of " + name + " is not a frame listed before it");
            parent = container;
        }
        Control* c = createControl(ctl, parent);
        c->setObjectName(name);
        // A frame's font and colour are its caption's: a control inside starts from the window's.
        if (parent != this) {
            QFont f = font();
            f.setResolveMask(QFont::AllPropertiesResolved);
            c->setFont(f);
            QPalette p = c->palette();
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                p.setColor(role, palette().color(role));
            c->setPalette(p);
        }
        c->setTabIndex(ctl.tabIndex ? *ctl.tabIndex : int(controls_.size()));
        if (!ctl.tabStop) c->setTabStop(false);
        if (!ctl.toolTip.isEmpty()) c->setToolTipText(ctl.toolTip);
        if (ctl.ownFont || ctl.isBold || ctl.pointSize > 0) {
            QFont f = ctl.ownFont ? fontFrom(*ctl.ownFont, c->font()) : c->font();
            if (ctl.isBold) f.setBold(true);
            if (ctl.pointSize > 0) f.setPointSizeF(ctl.pointSize);
            c->setFont(f);
        }
        if (ctl.pointingHand) c->setCursor(Qt::PointingHandCursor);
        if (ctl.foreColor.isValid()) c->setForeColor(ctl.foreColor);
        if (ctl.backColor.isValid() && ctl.kind != K::Shape) {
            c->setBackColor(ctl.backColor);
            if (auto* l = qobject_cast<Label*>(c)) l->setBackStyle(1);
        }
        c->Move(ctl.left, ctl.top, ctl.width, ctl.height);
        if (ctl.kind != K::Timer) {
            c->QWidget::setVisible(!ctl.isHidden);
            if (ctl.isDisabled) c->QWidget::setEnabled(false);
        } else {
            c->QWidget::setVisible(false);
        }
        controls_.append(c);
        byName.insert(name, c);
        // Settings that look at the window come last.
        if (auto* b = qobject_cast<CommandButton*>(c)) {
            if (ctl.isDefault) b->setDefault(true);
            if (ctl.isCancel) b->setCancel(true);
        }
        if (auto* o = qobject_cast<OptionButton*>(c); o && ctl.initialValue != 0) o->setValue(true);
        if (auto* x = qobject_cast<CheckBox*>(c)) x->setValue(ctl.initialValue);
    }
    // Drawn controls lie beneath the others, later ones above earlier ones; a frame's box beneath all.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if (isGraphical(*it)) (*it)->lower();
    for (Control* c : std::as_const(controls_))
        if (auto* fr = qobject_cast<Frame*>(c); fr && fr->inner()) fr->inner()->lower();

    // Members bound by name.
    for (const Slot& s : slots_) {
        Control* c = byName.value(s.name);
        if (!c) designError(this, "no control " + s.name + " in the design table");
        if (!s.bind(c)) designError(this, "control " + s.name + " is of another kind than its member");
    }
    // Handlers connected by name.
    for (const Binding& b : bindings_) {
        const int cut = b.name.lastIndexOf(QLatin1Char('_'));
        if (cut <= 0) designError(this, "handler name " + b.name + " is not <control>_<Event>");
        const QString target = b.name.left(cut), event = b.name.mid(cut + 1);
        EventSource* src = target == QLatin1String("Form") ? static_cast<EventSource*>(this) : byName.value(target);
        if (!src) designError(this, "handler " + b.name + ": no control " + target);
        try {
            src->on(event, b.handler);
        } catch (const std::logic_error& e) {
            designError(this, "handler " + b.name + ": " + QString::fromUtf8(e.what()));
        }
    }
    built_ = true;
    // Connections made in code, in declaration order (a family's before its window's).
    for (const auto& wire : wirings_) {
        try {
            wire();
        } catch (const std::logic_error& e) {
            designError(this, QString::fromUtf8(e.what()));
        }
    }
}

}  // namespace forms
