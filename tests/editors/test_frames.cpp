// Frames of the paper form on a window: named by box, captioned "n. title", coloured by
// whether the box takes input, clickable, and below the controls placed inside them.

#include "widgets/BoxWidgets.h"
#include "core/Globals.h"
#include "widgets/KrataWidget.h"
#include "widgets/GSkEditCalc.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

// The row grid at the top is a control-free frame, while b39 is added after its edit (whose object
// name comes from BoxControlName) and b41 after its label (named by BoxLabelName). This order lets
// the test show that a box frame sinks below controls placed inside it, whatever the creation
// order.
TEST(BoxFrames, NamedCaptionedColouredAndUnderTheirControls)
{
    QWidget page;
    page.resize(520, 200);
    auto* grid = new TKrataWidget(&page, 6);
    grid->setGeometry(10, 10, 500, 40);
    grid->grid()->setEqual(true, 500);
    grid->base().setRows(2);
    auto* edit = new TGSkEditCalc(&page);
    edit->setObjectName(BoxControlName(39));
    edit->setGeometry(20, 82, 150, 22);
    edit->setValue(*Amount::parse(u"51234.5"));
    auto* b39 = AddBoxFrame(&page, 39, QString::fromUtf8("Przychód"), QRect(10, 60, 170, 50), true);
    auto* label = new QLabel(QStringLiteral("51 234,50"), &page);
    label->setObjectName(BoxLabelName(41));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(200, 82, 150, 22);
    auto* b41 = AddBoxFrame(&page, 41, QString::fromUtf8("Dochód"), QRect(190, 60, 170, 50), false);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    EXPECT_EQ(page.findChild<TKrataWidget*>(QStringLiteral("b39")), b39);
    EXPECT_EQ(b39->krata()->Caption(), QString::fromUtf8("39. Przychód"));
    EXPECT_EQ(b39->krata()->Brush().color(), EditColour(true));
    EXPECT_EQ(b41->krata()->Brush().color(), EditColour(false));
    // A frame carries either a grid or a captioned krata, never both: the box frame has no grid
    // and the grid-built frame has no krata.
    EXPECT_EQ(b39->grid(), nullptr);
    EXPECT_EQ(grid->krata(), nullptr);
    // The frame was added after the edit but lies below it.
    EXPECT_EQ(page.childAt(30, 90), edit);
    EXPECT_EQ(page.childAt(15, 65), b39);

    QSignalSpy clicks(b41, &TKrataWidget::clicked);
    // Point (5, 5) is in b41's own coordinates, in the frame's corner and clear of the label, so
    // the click reaches the frame itself.
    QTest::mouseClick(b41, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);

    const QString dir = qEnvironmentVariable("ZORVIK_SHOTS");
    if (!dir.isEmpty()) page.grab().save(dir + QStringLiteral("/frames.png"));
}

TEST(BoxFrames, BuildersNameAndStyleTheControlsOfABox)
{
    QWidget page;
    // With no style given, AddAmountEdit gives the plain style. The builders derive object names
    // from the box number, "F39", "F41Lbl" and "F39Btn", and the button also carries the number in
    // its "box" property.
    auto* plain = AddAmountEdit(&page, 39, QRect(0, 0, 120, 21));
    auto* whole = AddAmountEdit(&page, 43, QRect(0, 30, 120, 21), TAmountStyle::Whole);
    auto* capped = AddAmountEdit(&page, 93, QRect(0, 60, 120, 21), TAmountStyle::Capped);
    auto* checked = AddAmountEdit(&page, 44, QRect(0, 90, 120, 21), TAmountStyle::Checked);
    auto* label = AddAmountLabel(&page, 41, QRect(130, 0, 120, 21));
    auto* button = AddItemiseButton(&page, 39, QRect(250, 0, 20, 21));
    EXPECT_EQ(page.findChild<TGSkEditCalc*>(QStringLiteral("F39")), plain);
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("F41Lbl")), label);
    EXPECT_EQ(button->objectName(), QStringLiteral("F39Btn"));
    EXPECT_EQ(button->property("box").toInt(), 39);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);

    // Each style fixes a display format and a set of check options: Whole drops the decimals,
    // Capped adds the high-limit check with cropping, and Checked only checks on exit.
    struct Case { TGSkEditCalc* e; const char* format; TGSkEditCheckOptions options; };
    const Case cases[] = {
        {plain, "#,##0.00", {}},
        {whole, "#,##0", {}},
        {capped, "#,##0.00", coCheckHighLimit | coCheckOnExit | coCropBeyondLimit},
        {checked, "#,##0.00", coCheckOnExit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.e->DisplayFormat(), QString::fromLatin1(c.format)) << c.e->objectName().toStdString();
        EXPECT_EQ(c.e->CheckOptions(), c.options) << c.e->objectName().toStdString();
    }

    // Alt+Up asks for the itemised list; other keys are only reported.
    QSignalSpy itemise(plain, &TGSkEditCalc::itemiseRequested);
    QSignalSpy keys(plain, &TGSkEditCalc::keyDown);
    QTest::keyClick(plain, Qt::Key_Up, Qt::AltModifier);
    QTest::keyClick(plain, Qt::Key_Up);
    QTest::keyClick(plain, Qt::Key_5);
    EXPECT_EQ(itemise.count(), 1);
    ASSERT_GE(keys.count(), 3);                // (the Alt key itself is reported too)
    // The last key reported is the digit, and it is typed into the empty edit, so the text becomes
    // "5"; neither Up press adds any text.
    EXPECT_EQ(keys.last().at(0).toInt(), int(Qt::Key_5));
    EXPECT_EQ(plain->text(), QStringLiteral("5"));
}
