#include "platform/report/Page.h"

#include "platform/report/Paging.h"
#include "platform/vb/Value.h"

#include <algorithm>
#include <limits>

namespace report {

QString Items::text(size_t i) const {
    const Placed& p = placed_[i];
    switch (p.from) {
    case TextFrom::Caption: return style(i).caption;
    case TextFrom::Filled: return fillPlaceholders(style(i).caption, page_, pages_, styles_->today);
    case TextFrom::Own: break;
    }
    const quint32 end = i + 1 < placed_.size() ? placed_[i + 1].start : quint32(text_.size());
    return p.start == end ? QString() : text_.mid(p.start, end - p.start);
}

Item Items::at(size_t i) const {
    const Placed& p = placed_[i];
    const ItemStyle& s = style(i);
    Item it;
    it.kind = s.kind;
    it.section = s.section;
    it.name = s.name;
    it.rect = p.rect;
    it.text = text(i);
    it.font = s.font;
    it.align = s.align;
    it.dotted = s.dotted;
    it.fill = s.fill;
    it.image = s.image;
    it.sizeMode = s.sizeMode;
    if (p.clipped) {
        const auto c = std::lower_bound(clips_.begin(), clips_.end(), std::pair<quint32, int>(quint32(i), std::numeric_limits<int>::min()));
        it.clip = QRect(p.rect.x(), p.rect.y(), p.rect.width(), c->second - p.rect.y());
    }
    return it;
}

const Item* Items::find(const QString& control) const {
    for (size_t i = 0; i < placed_.size(); ++i) {
        if (style(i).name.compare(control, Qt::CaseInsensitive) != 0) continue;
        if (!whole_) whole_ = std::make_shared<const std::vector<Item>>(begin(), end());
        return &(*whole_)[i];
    }
    return nullptr;
}

void Items::add(int style, const QRect& rect, TextFrom from, const QString& ownText, int clipBottom) {
    if (style < 0 || style > std::numeric_limits<quint16>::max())
        throw vb::Error(vb::ErrInvalidProcedureCall, QStringLiteral("A report layout has too many controls."));
    whole_.reset();
    Placed p;
    p.rect = rect;
    p.start = quint32(text_.size());
    p.style = quint16(style);
    p.from = from;
    p.clipped = clipBottom >= 0;
    if (from == TextFrom::Own) text_ += ownText;
    if (p.clipped) clips_.emplace_back(quint32(placed_.size()), clipBottom);
    placed_.push_back(p);
}

void Items::squeeze() {
    placed_.shrink_to_fit();
    text_.squeeze();
    clips_.shrink_to_fit();
}

QString Page::text(const QString& control) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items.style(i).name.compare(control, Qt::CaseInsensitive) == 0) return items.text(i);
    return QString();
}

QStringList Page::texts() const {
    QStringList out;
    for (size_t i = 0; i < items.size(); ++i)
        if (items.kind(i) == Item::Text) out << items.text(i);
    return out;
}

QStringList Page::texts(const QString& control) const {
    QStringList out;
    for (size_t i = 0; i < items.size(); ++i)
        if (items.kind(i) == Item::Text && items.style(i).name.compare(control, Qt::CaseInsensitive) == 0)
            out << items.text(i);
    return out;
}

}  // namespace report
