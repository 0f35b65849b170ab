#include "families/ChequeSources.h"

namespace cheques {

Source text(const QString& fixed) {
    return [fixed] { return fixed; };
}

Source joined(std::vector<Source> parts) {
    return [parts = std::move(parts)] {
        QString s;
        for (const Source& p : parts) s += p();
        return s;
    };
}

}  // namespace cheques
