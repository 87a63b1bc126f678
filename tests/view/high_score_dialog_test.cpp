/*
 * Checks the name dialog shown after a high score: its fixed 313 x 172 size, the places and texts
 * of its controls, the focus and 20-character limit of the name field, and that OK, Enter, the
 * close box and Escape each emit nameConfirmed exactly once and hide the dialog. A blank name
 * comes out as "Shy One", the field keeps the last name when shown again, and the dialog stays
 * usable while its parent window is disabled. Each test builds its own dialog, which needs the
 * QApplication that widgets require.
 */
#include "view/high_score_dialog.h"

#include "view/view_layout.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace ozzle {
namespace {

TEST(HighScoreDialog, CaptionSizeAndControlsAtTheirPlaces)
{
    HighScoreDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("High Score"));
    // Equal minimum and maximum sizes keep the dialog from being resized away from 313 x 172.
    EXPECT_EQ(dialog.minimumSize(), QSize(313, 172));
    EXPECT_EQ(dialog.maximumSize(), QSize(313, 172));
    // The caption offers only the close box.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    const std::pair<const char*, QRect> places[] = {
        {"Bevel1", QRect(8, 8, 297, 121)},   {"Label1", QRect(16, 16, 281, 19)},
        {"Label2", QRect(16, 40, 281, 18)},  {"Label3", QRect(16, 64, 281, 18)},
        {"PassW", QRect(32, 96, 249, 21)},   {"OKBtn", QRect(119, 140, 75, 25)},
    };
    for (auto [name, place] : places) {
        // Each control is found by object name, so a renamed control fails the ASSERT before its
        // geometry is read.
        const QWidget* widget = dialog.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget->geometry(), place) << name;
    }
    const std::pair<const char*, const char*> texts[] = {
        {"Label1", "CONGRATULATIONS!"},
        {"Label2", "You have a new high score."},
        {"Label3", "Please enter your name:"},
    };
    // The labels are not null-checked here because the loop above has already asserted that each
    // one exists.
    for (auto [name, text] : texts)
        EXPECT_EQ(dialog.findChild<QLabel*>(QLatin1String(name))->text(), QLatin1String(text)) << name;
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->font().bold());
    EXPECT_EQ(dialog.nameField()->maxLength(), 20);
    EXPECT_TRUE(dialog.okButton()->isDefault());
    EXPECT_EQ(dialog.okButton()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dialog.nameField()->text().isEmpty());
}

TEST(HighScoreDialog, NameFieldHasTheFocusAndTakesAtMostTwentyCharacters)
{
    HighScoreDialog dialog;
    dialog.show();
    // Focus only counts once the window is active, so the test waits for that and stops if the
    // window never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_TRUE(dialog.nameField()->hasFocus());
    // Twenty-six letters are typed and only the first 20 are kept, so the maxLength of 20 drops u
    // through z.
    QTest::keyClicks(dialog.nameField(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(dialog.nameField()->text(), QStringLiteral("abcdefghijklmnopqrst"));
    dialog.hide();
}

// One way of leaving the dialog, with a label that names it in failure traces.
struct ConfirmPath {
    const char* name;
    std::function<void(HighScoreDialog&)> leave;
};

// The test below requires each of these four exits to confirm the name in exactly the same way.
const ConfirmPath kPaths[] = {
    {"OK button", [](HighScoreDialog& d) { QTest::mouseClick(d.okButton(), Qt::LeftButton); }},
    {"Enter", [](HighScoreDialog& d) { QTest::keyClick(d.nameField(), Qt::Key_Return); }},
    {"close box", [](HighScoreDialog& d) { d.close(); }},
    {"Escape", [](HighScoreDialog& d) { QTest::keyClick(d.nameField(), Qt::Key_Escape); }},
};

TEST(HighScoreDialog, EveryWayOutEntersTheNameOnceAndHidesTheDialog)
{
    // Each pair is the typed text and the name that must come out; an empty field yields "Shy
    // One".
    const std::pair<const char*, const char*> names[] = {{"Rosie", "Rosie"}, {"", "Shy One"}};
    for (const ConfirmPath& path : kPaths)
        for (auto [typed, entered] : names) {
            SCOPED_TRACE(::testing::Message() << path.name << " with \"" << typed << "\"");
            // Each combination gets a fresh dialog, so no state carries over from the previous
            // exit.
            HighScoreDialog dialog;
            QSignalSpy confirmed(&dialog, &HighScoreDialog::nameConfirmed);
            dialog.show();
            QTest::keyClicks(dialog.nameField(), QLatin1String(typed));
            path.leave(dialog);
            // The count must be exactly one, so an exit that emits twice (for example once on its
            // own and again when hiding) fails here.
            ASSERT_EQ(confirmed.count(), 1);
            EXPECT_EQ(confirmed.at(0).at(0).toString(), QLatin1String(entered));
            // The default name is written back into the field as well as emitted.
            EXPECT_EQ(dialog.nameField()->text(), QLatin1String(entered));
            EXPECT_FALSE(dialog.isVisible());
        }
}

TEST(HighScoreDialog, TheFieldKeepsTheLastNameForTheNextGame)
{
    HighScoreDialog dialog;
    QSignalSpy confirmed(&dialog, &HighScoreDialog::nameConfirmed);
    dialog.show();
    QTest::keyClicks(dialog.nameField(), QStringLiteral("Ivy"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    // Showing the dialog again must not clear the field, so a second OK sends the same name again.
    dialog.show();
    EXPECT_EQ(dialog.nameField()->text(), QStringLiteral("Ivy"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    ASSERT_EQ(confirmed.count(), 2);
    EXPECT_EQ(confirmed.at(1).at(0).toString(), QStringLiteral("Ivy"));
}

// The opener disables the main window while the dialog shows; the dialog,
// a window of its own, must stay usable.
TEST(HighScoreDialog, WorksWhileItsMainWindowIsDisabled)
{
    QWidget mainWindow;
    mainWindow.show();
    HighScoreDialog dialog(&mainWindow);
    QSignalSpy confirmed(&dialog, &HighScoreDialog::nameConfirmed);
    dialog.show();
    // Disabled only after the dialog is shown, as the opener does; the checks below require the
    // dialog and its button to stay enabled.
    mainWindow.setEnabled(false);
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(confirmed.count(), 1);
}

}  // namespace
}  // namespace ozzle
