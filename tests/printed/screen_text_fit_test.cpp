// Texts too wide for their boxes on screen: narrowed no further than on paper; beyond that a figure
// takes a smaller size and is seen whole, any other text keeps its whole self in the box's tip.
#include "admin/frm_Settings.h"
#include "records/MainFixture.h"

#include "platform/vb/TextFit.h"
#include "Recording.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <functional>

namespace {

class ScreenTextFitTest : public MainWindowTest {
public:
    using MainWindowTest::openInPayMonth;
    using MainWindowTest::teacher;
};

struct Case {
    const char* name;
    bool figure;
    std::function<forms::TextBox*(ScreenTextFitTest&)> open;
};

// a name of 63 characters
const QString kLongName = QStringLiteral("Wijesinghe Mudiyanselage Chandrika Kumari Ekanayake Rathnayake.");

const Case kCases[] = {
    {"SplashTime", true, [](ScreenTextFitTest&) {
         forms::form<frm_Settings>()->Show();
         return forms::form<frm_Settings>()->txt_splash;
     }},
    {"WelcomeTime", true, [](ScreenTextFitTest&) {
         forms::form<frm_Settings>()->Show();
         return forms::form<frm_Settings>()->txt_welcome;
     }},
    {"TeacherName", false, [](ScreenTextFitTest& t) {
         t.teacher(1, {{"Name", kLongName}});
         frmMain* w = t.openInPayMonth("2009", "December");
         EXPECT_EQ(w->txtName->Text(), kLongName);
         return w->txtName;
     }},
};

class ScreenTextFit : public ScreenTextFitTest, public ::testing::WithParamInterface<Case> {};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

TEST_P(ScreenTextFit, NarrowedNoFurtherThanOnPaper) {
    const Case& c = GetParam();
    forms::TextBox* box = c.open(*this);
    ASSERT_FALSE(box->Text().isEmpty());
    box->window()->grab();  // painted as the clerk sees it
    auto* line = qobject_cast<QLineEdit*>(box->inputWidget());
    ASSERT_TRUE(line);
    const QFont shown = line->font();
    const int stretch = shown.stretch() > 0 ? shown.stretch() : 100;
    EXPECT_GE(stretch, qRound(vb::kNarrowest * 100)) << box->Text().toStdString();
    EXPECT_LT(stretch, 100) << "narrowed: the text is wider than its box";
    const qreal ink = QFontMetricsF(shown).tightBoundingRect(box->Text()).right();
    if (c.figure) {
        EXPECT_LE(ink, line->contentsRect().width()) << "the figure is seen whole";
        EXPECT_LT(shown.pointSizeF(), box->font().pointSizeF()) << "in a smaller size";
    } else {
        EXPECT_EQ(line->toolTip(), box->Text()) << "the whole text in the box's tip";
        // what the box shows while the clerk is elsewhere: the start of the text, and that it goes on
        box->window()->setFocus();
        ASSERT_FALSE(line->hasFocus());
        printed::RecordingDevice dev(false);
        {
            QPainter p(&dev);
            line->render(&p);
        }
        ASSERT_EQ(dev.engine.texts.size(), 1u);
        const QString seen = dev.engine.texts[0].text;
        EXPECT_TRUE(seen.endsWith(u'…')) << seen.toStdString();
        EXPECT_TRUE(box->Text().startsWith(seen.chopped(1))) << seen.toStdString();
        EXPECT_TRUE(dev.engine.texts[0].whole) << "the shown part is not cut";
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, ScreenTextFit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
