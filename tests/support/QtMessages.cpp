#include "support/QtMessages.h"

#include <QMessageLogContext>
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <vector>

struct QtMessageCheck {
    static inline std::mutex lock;
    static inline std::vector<ExpectQtWarning*> expected;
    static inline QtMessageHandler previous = nullptr;

    // The offscreen platform's notes: it has no window manager, no keyboard grab, no runtime folder.
    static bool platformNote(const QString& m) {
        return m.startsWith(QLatin1String("This plugin does not support ")) ||
               m.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
    }

    static bool takenByExpectation(const QString& m) {
        std::lock_guard<std::mutex> g(lock);
        for (ExpectQtWarning* e : expected)
            if (m.startsWith(e->start_)) {
                ++e->seen_;
                return true;
            }
        return false;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg) {
            previous(type, context, message);
            return;
        }
        if (platformNote(message) || takenByExpectation(message)) return;
        previous(type, context, message);
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
    }
};

void failTestsOnQtWarnings() { QtMessageCheck::previous = qInstallMessageHandler(&QtMessageCheck::handle); }

ExpectQtWarning::ExpectQtWarning(QString startOfMessage) : start_(std::move(startOfMessage)) {
    std::lock_guard<std::mutex> g(QtMessageCheck::lock);
    QtMessageCheck::expected.push_back(this);
}

ExpectQtWarning::~ExpectQtWarning() {
    std::lock_guard<std::mutex> g(QtMessageCheck::lock);
    auto& e = QtMessageCheck::expected;
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

int ExpectQtWarning::seen() const {
    std::lock_guard<std::mutex> g(QtMessageCheck::lock);
    return seen_;
}
