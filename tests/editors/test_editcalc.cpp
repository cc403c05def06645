// The amount edit: reading typed text, number formats, limits, and the widget's
// behaviour when the user types into it and leaves it.

#include "widgets/GSkEditCalc.h"

#include "core/Messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Dereferences the parse result without checking it, so every literal passed in must parse.
Amount A(const char* s) { return *Amount::parse(QString::fromUtf8(s)); }
QString U(const char* s) { return QString::fromUtf8(s); }

// Types the characters one key press each; letters outside ASCII are inserted as typed text.
void typeText(QLineEdit* w, const QString& text)
{
    // ASCII characters go through real key presses, because keyClick takes a char. Other
    // characters are inserted as text.
    for (QChar c : text) {
        if (c.unicode() < 128) QTest::keyClick(w, char(c.unicode()));
        else w->insert(QString(c));
    }
}

}  // namespace

TEST(AmountText, ReadsForgivinglyAndReportsWhatItHadToDrop)
{
    struct Case { const char* text; const char* value; bool ok; };
    const Case cases[] = {
        {"", "0", true},
        {"   ", "0", true},
        {"zł 1234,50 zł", "1234.50", true},     // leading and trailing text dropped
        {"1 234,50", "1234.50", true},          // thousands separator typed as a space
        {"1\u00A0234,50", "1234.50", true},     // ... or as a no-break space
        {"-12,5", "-12.50", true},
        {"+7", "7", true},
        {"12.50", "12.50", true},               // a point from the numeric keypad
        {"0,12345", "0.1234", true},            // ten-thousandths kept, half to even beyond
        {"12a3", "123", false},                 // stray letter: digits kept
        {"1x2,5y0", "12.50", false},            // a trailing letter after a digit is stray too
        {"1,2,3", "0", false},                  // nothing convertible left
        {"abc", "0", false},
        {"1.234,50", "1234.50", false},         // foreign grouping: the point is dropped
    };
    // ok is false whenever characters had to be dropped, even if a value was still read: "12a3"
    // yields 123 but is not ok.
    for (const Case& c : cases) {
        const TAmountParse r = ParseAmountText(U(c.text));
        EXPECT_EQ(r.value, A(c.value)) << c.text;
        EXPECT_EQ(r.ok, c.ok) << c.text;
    }
}

TEST(AmountText, ZeroSectionOfTheFormatReadsAsZero)
{
    // The three sections are the positive, negative and zero forms. The zero section is "-", so "
    // - " reads as 0 and is ok, while the one-section format rejects "-".
    const QString fmt = U("#,##0.00;-#,##0.00;-");
    const TAmountParse r = ParseAmountText(QStringLiteral(" - "), fmt);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.value, Amount());
    EXPECT_FALSE(ParseAmountText(QStringLiteral("-"), QStringLiteral("#,##0.00")).ok);
}

TEST(AmountText, FormatsBySections)
{
    // Sections split by ";" are the positive, negative and zero forms. Output groups thousands
    // with a space and uses a comma for decimals. An empty format gives the currency form ending
    // in " zł".
    struct Case { const char* format; const char* value; const char* text; };
    const Case cases[] = {
        {"#,##0.00", "1234.56", "1 234,56"},
        {"#,##0.00", "1234567.891", "1 234 567,89"},
        {"#,##0.00", "-0.004", "0,00"},                 // no minus on a value that rounds to 0
        {"#,##0.00", "-1234.5", "-1 234,50"},
        {"#,##0", "1234.5", "1 235"},                   // half away from zero
        {"#,##0", "-1234.5", "-1 235"},
        {"##0.00", "1234.5", "1234,50"},
        {",0.00", "0", "0,00"},
        {",0.00 zł;-,0.00 zł; ", "1234", "1 234,00 zł"},
        {",0.00 zł;-,0.00 zł; ", "-5", "-5,00 zł"},
        {",0.00 zł;-,0.00 zł; ", "0", " "},
        {"#0.00 %", "19", "19,00 %"},
        {"0.##", "2.5", "2,5"},                         // optional decimals
        {"", "1234.56", "1 234,56 zł"},                 // currency format
        {"", "-0.5", "-0,50 zł"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDisplayAmount(A(c.value), U(c.format)), U(c.text)) << c.format << " " << c.value;
}

TEST(AmountText, LimitsCropOrColour)
{
    struct Case {
        TGSkEditCheckOptions options;
        const char* value;
        bool focused;
        const char* text;
        TEditBackground background;
        const char* clamped;
        const char* displayed;
    };
    // Every case uses the limits 100 to 500. clamped() applies any checked limit even without
    // cropping. displayed() crops only with coCropBeyondLimit set and the box unfocused, for
    // example high without cropping: clamped 500, displayed 800.
    const auto N = TEditBackground::Normal, Ab = TEditBackground::Above, Be = TEditBackground::Below;
    const TGSkEditCheckOptions high = coCheckHighLimit, low = coCheckLowLimit;
    const Case cases[] = {
        {high | coCropBeyondLimit, "800", false, "500,00", N, "500", "500"},
        {high | coCropBeyondLimit, "800", true, "800,00", N, "500", "800"},
        {high, "800", false, "800,00", Ab, "500", "800"},
        {coCropBeyondLimit, "800", false, "800,00", N, "800", "800"},     // no check: no limit
        {low | coCropBeyondLimit, "50", false, "100,00", N, "100", "100"},
        {low, "50", false, "50,00", Be, "100", "50"},
        {high | low, "300", false, "300,00", N, "300", "300"},
    };
    for (const Case& c : cases) {
        TEditCalcState s;
        s.options = c.options;
        s.lowLimit = A("100");
        s.highLimit = A("500");
        s.displayFormat = QStringLiteral("#,##0.00");
        s.value = A(c.value);
        // display() takes the raw text and the focus: a focused box shows the typed value, an
        // unfocused one the cropped or coloured form.
        const TEditDisplay d = s.display(QStringLiteral("x"), c.focused);
        EXPECT_EQ(d.text, U(c.text)) << c.value << " focused " << c.focused;
        EXPECT_EQ(d.background, c.background) << c.value;
        EXPECT_EQ(s.clamped(), A(c.clamped)) << c.value;
        EXPECT_EQ(s.displayed(c.focused), A(c.displayed)) << c.value;
    }
    // A default state keeps blank text blank, while "0" is shown in the currency form, so blank
    // and zero differ.
    TEditCalcState blank;
    EXPECT_EQ(blank.display(QString(), false).text, QString());       // blank stays blank
    EXPECT_EQ(blank.display(QStringLiteral("0"), false).text, U("0,00 zł"));
}

// ---- The widget, driven as a user drives it ---------------------------------------------------

class EditCalcWidget : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window holds the amount box and a second line edit to move focus to. It is made
        // active and awaited so focus changes arrive as they would for a user.
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = new TGSkEditCalc(window.get());
        edit->setObjectName(QStringLiteral("F39"));
        edit->setDisplayFormat(QStringLiteral("#,##0.00"));
        other = new QLineEdit(window.get());
        layout->addWidget(edit);
        layout->addWidget(other);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Counts each exit and records the value the handler saw at that moment.
        QObject::connect(edit, &TGSkEditCalc::exited, [this] {
            ++exits;
            valueAtExit = edit->Value();
        });
    }

    void typeAndLeave(const QString& text)
    {
        // Enters the box, clears it with select-all and Delete, types, then tabs away. Events are
        // processed twice so that any posted while the first batch runs are delivered before the
        // checks.
        edit->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, text);
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // Collects the messages the box reports during each test.
    RecordingSink messages;
    std::unique_ptr<QWidget> window;
    TGSkEditCalc* edit = nullptr;
    QLineEdit* other = nullptr;
    int exits = 0;
    Amount valueAtExit;
};

TEST_F(EditCalcWidget, StartsBlankRightAlignedAndBlankDiffersFromZero)
{
    EXPECT_TRUE(edit->IsEmpty());
    EXPECT_EQ(edit->Value(), Amount());
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    edit->setValue(Amount());                 // a 0 put into a blank box keeps it blank
    EXPECT_TRUE(edit->IsEmpty());
    // On a blank box setIsEmpty(false) shows 0,00; on a box holding a value it changes nothing.
    edit->setIsEmpty(false);
    EXPECT_EQ(edit->text(), QStringLiteral("0,00"));
    edit->setValue(A("12.5"));
    edit->setIsEmpty(false);                  // not blank: unchanged
    EXPECT_EQ(edit->text(), QStringLiteral("12,50"));
    // Making the box blank clears its text and zeroes ValueReal too.
    edit->setIsEmpty(true);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(edit->ValueReal(), Amount());

    // Typing 0 makes the box non-blank with a value of zero.
    typeAndLeave(QStringLiteral("0"));
    EXPECT_FALSE(edit->IsEmpty());
    EXPECT_EQ(edit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(edit->Value(), Amount());
}

TEST_F(EditCalcWidget, TypedTextIsReadFormattedAndSeenByTheExitHandler)
{
    // The text around the number is dropped without a message. The exit handler sees 1 234,50 and
    // the box shows it formatted.
    typeAndLeave(U("zł 1234,50 zł"));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(valueAtExit, A("1234.50"));
    EXPECT_EQ(edit->text(), U("1 234,50"));
    EXPECT_EQ(messages.count(), 0);

    typeAndLeave(QString());                  // clearing the box makes it blank again
    EXPECT_TRUE(edit->IsEmpty());
    EXPECT_EQ(valueAtExit, Amount());
}

TEST_F(EditCalcWidget, MalformedAmountShowsTheMessageAndKeepsTheFocus)
{
    // coCheckOnExit makes a malformed amount an error when the box is left.
    edit->setCheckOptions(coCheckOnExit);
    typeAndLeave(QStringLiteral("12a3"));
    ASSERT_EQ(messages.texts(), QStringList{U("Niepoprawna zawartość pola")});
    EXPECT_EQ(messages.records().front().kind, MessageKind::Error);
    EXPECT_EQ(valueAtExit, A("123"));         // the exit handler got what the digits give
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text(), QStringLiteral("12a3"));   // kept for correcting
    EXPECT_TRUE(edit->parseErrorPending());

    // Leaving again without a fix complains again; a fix lets the focus go.
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(messages.count(), 2);
    EXPECT_TRUE(edit->hasFocus());

    // Select-all then typing replaces the text. 123 parses cleanly, so no third message appears
    // and the box shows it formatted.
    edit->selectAll();
    typeText(edit, QStringLiteral("123"));
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(messages.count(), 2);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(edit->text(), QStringLiteral("123,00"));
}

TEST_F(EditCalcWidget, ClickThatLeavesAMalformedAmountDoesNotRunItsButton)
{
    // The button is added to the layout and events are processed so it is laid out and clickable
    // before the click.
    auto* save = new QPushButton(QStringLiteral("Zapisz"), window.get());
    window->layout()->addWidget(save);
    QApplication::processEvents();
    int saves = 0;
    QObject::connect(save, &QPushButton::clicked, [&] { ++saves; });
    edit->setCheckOptions(coCheckOnExit);
    edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    typeText(edit, QStringLiteral("12a3"));
    // The click takes focus from the malformed box; the button's clicked handler must not run.
    QTest::mouseClick(save, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(messages.texts(), QStringList{U("Niepoprawna zawartość pola")});
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(edit->hasFocus());

    // Corrected, the same click goes through.
    edit->selectAll();
    typeText(edit, QStringLiteral("123"));
    // After the correction the same click leaves the box without a message and runs the handler
    // once.
    QTest::mouseClick(save, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(edit->text(), QStringLiteral("123,00"));
}

TEST_F(EditCalcWidget, WithoutCheckOnExitAMalformedAmountIsTakenQuietly)
{
    // With no check options the stray letter is dropped quietly and the digits are kept.
    edit->setCheckOptions({});
    typeAndLeave(QStringLiteral("12a3"));
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(edit->text(), QStringLiteral("123,00"));
    EXPECT_EQ(edit->Value(), A("123"));
}

TEST_F(EditCalcWidget, CroppedToTheHighLimitWhenLeftAndShownInFullWhenEntered)
{
    // The typed 800 stays in ValueReal. Value, the displayed value and the exit handler all get
    // the cropped 500, and the background stays normal.
    edit->setCheckOptions(coCheckHighLimit | coCheckOnExit | coCropBeyondLimit);
    edit->setHighLimit(A("500"));
    typeAndLeave(QStringLiteral("800"));
    EXPECT_EQ(edit->text(), QStringLiteral("500,00"));
    EXPECT_EQ(edit->background(), TEditBackground::Normal);
    EXPECT_EQ(edit->ValueReal(), A("800"));
    EXPECT_EQ(edit->Value(), A("500"));
    EXPECT_EQ(edit->ValueDispalyed(), A("500"));
    EXPECT_EQ(valueAtExit, A("500"));

    // Entering the box again shows the full 800 for editing.
    edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("800,00"));
    EXPECT_EQ(edit->ValueDispalyed(), A("800"));
}

TEST_F(EditCalcWidget, BeyondTheLimitWithoutCroppingIsColoured)
{
    // Without cropping, out-of-range values keep their text and colour the base: ColorAbove for
    // 800, ColorBelow for 50.
    edit->setCheckOptions(coCheckHighLimit | coCheckLowLimit);
    edit->setHighLimit(A("500"));
    edit->setLowLimit(A("100"));
    typeAndLeave(QStringLiteral("800"));
    EXPECT_EQ(edit->text(), QStringLiteral("800,00"));
    EXPECT_EQ(edit->background(), TEditBackground::Above);
    EXPECT_EQ(edit->palette().color(QPalette::Base), edit->ColorAbove());
    typeAndLeave(QStringLiteral("50"));
    EXPECT_EQ(edit->background(), TEditBackground::Below);
    EXPECT_EQ(edit->palette().color(QPalette::Base), edit->ColorBelow());
    edit->setFocus(Qt::TabFocusReason);       // no limit colour while typing
    QApplication::processEvents();
    EXPECT_EQ(edit->background(), TEditBackground::Normal);
    // Changing the options keeps the value and recolours.
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Dropping the checks after the box was left keeps 50 and restores the normal background.
    edit->setCheckOptions({});
    EXPECT_EQ(edit->Value(), A("50"));
    EXPECT_EQ(edit->background(), TEditBackground::Normal);
}

TEST_F(EditCalcWidget, LosingTheWindowActivationIsNotLeavingTheBox)
{
    edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    typeText(edit, QStringLiteral("12"));
    // A focus-out with ActiveWindowFocusReason must not count as leaving the box: no exit is
    // signalled and the text stays unformatted.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(edit, &out);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
}
