#include "platform/vb/TextFit.h"

namespace vb {

bool isFigure(const QString& text) {
    bool digit = false;
    for (QChar c : text) {
        if (c.isDigit()) digit = true;
        else if (c != u',' && c != u'.' && c != u'-' && c != u'(' && c != u')' && c != u'*' && !c.isSpace()) return false;
    }
    return digit;
}

}  // namespace vb
