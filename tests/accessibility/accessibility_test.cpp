// What a screen reader meets: every control of the window and of each dialog
// has a name, the game's state is there as text that follows the game, and
// Tab goes through each dialog's controls in the order they are read.
#include "editor_fixture.h"

#include "app/dialogs/level_open_dialog.h"
#include "app/dialogs/prompter.h"
#include "app/input/pad_control.h"
#include "app/levels/progress_desk.h"
#include "app/main_menus.h"
#include "app/main_window.h"
#include "app/pad/letter_picker.h"
#include "app/pad/pause_menu.h"
#include "app/pad/picker_dialog.h"
#include "app/replays/replay_desk.h"
#include "app/screen/game_canvas.h"
#include "app/screen/screen.h"
#include "app/screen/status_panel.h"
#include "app/window_dialogs.h"
#include "editor/edit_password_dialog.h"
#include "editor/level_editor.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMetaEnum>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <set>

namespace ozzle {
namespace {

QString RoleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// What a player works with, as opposed to text and pictures he only reads.
bool Interactive(QAccessibleInterface& element)
{
    static const std::set<QAccessible::Role> kControls = {
        QAccessible::PushButton, QAccessible::CheckBox,     QAccessible::RadioButton,    QAccessible::ComboBox,
        QAccessible::SpinBox,    QAccessible::Slider,       QAccessible::Dial,           QAccessible::EditableText,
        QAccessible::List,       QAccessible::ListItem,     QAccessible::Tree,           QAccessible::TreeItem,
        QAccessible::Table,      QAccessible::MenuItem,     QAccessible::PageTab,        QAccessible::ButtonMenu,
        QAccessible::ButtonDropDown, QAccessible::ButtonDropGrid, QAccessible::HotkeyField, QAccessible::Link,
    };
    return kControls.count(element.role()) > 0 || element.state().focusable;
}

QString Step(QAccessibleInterface& element)
{
    const QString name = element.text(QAccessible::Name).trimmed();
    if (!name.isEmpty()) return QStringLiteral("%1 \"%2\"").arg(RoleName(element.role()), name);
    QString what = RoleName(element.role());
    if (QObject* object = element.object()) {
        what += QLatin1Char(' ') + QString::fromLatin1(object->metaObject()->className());
        if (!object->objectName().isEmpty()) what += QLatin1Char('#') + object->objectName();
    }
    return what;
}

// The path of every interactive element under `element` that has no name.
// What does not show is not read either (every mode and dialog is walked
// while it shows), and a combo box speaks for its own list and edit.
void FindUnnamed(QAccessibleInterface& element, const QString& path, int depth, QStringList& unnamed)
{
    if (element.state().invisible) return;
    const QString here = path.isEmpty() ? Step(element) : path + QStringLiteral(" / ") + Step(element);
    if (Interactive(element) && element.text(QAccessible::Name).trimmed().isEmpty()) unnamed << here;
    if (depth > 40 || element.role() == QAccessible::ComboBox) return;  // a loop in the tree would be a fault of its own
    for (int i = 0; i < element.childCount(); ++i)
        if (QAccessibleInterface* child = element.child(i)) FindUnnamed(*child, here, depth + 1, unnamed);
}

QStringList Unnamed(QWidget& top)
{
    QStringList unnamed;
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&top);
    if (!element) return {QStringLiteral("no accessible interface for ") + top.metaObject()->className()};
    FindUnnamed(*element, QString(), 0, unnamed);
    return unnamed;
}

// How many elements the tree under `top` holds: a walk that sees nothing proves nothing.
int TreeSize(QAccessibleInterface& element)
{
    int size = 1;
    for (int i = 0; i < element.childCount(); ++i)
        if (QAccessibleInterface* child = element.child(i)) size += TreeSize(*child);
    return size;
}

// The window other than the main window that shows now: a popup first.
QWidget* ShownWindow(const MainWindow& main)
{
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    QWidget* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &main && top->isVisible() && !qobject_cast<QMenu*>(top)) shown = top;
    return shown;
}

struct Fixture {
    StartFolder folder;
    WindowUnderTest test{folder};
    MainWindow& window() { return *test.window; }
    WindowParts& parts() { return test.window->Parts(); }
    void Trigger(Item item) { parts().menus->action(item).trigger(); }
};

struct DialogCase {
    const char* name;
    std::function<void(Fixture&)> open;
};

// Every dialog of the game and the editor, opened as the player opens it.
const std::vector<DialogCase>& Dialogs()
{
    static const std::vector<DialogCase> dialogs = {
        {"level password", [](Fixture& f) { f.Trigger(Item::LevelPassword); }},
        {"game speed", [](Fixture& f) { f.Trigger(Item::TitleGameSpeed); }},
        {"about", [](Fixture& f) { f.Trigger(Item::About); }},
        {"controls", [](Fixture& f) { f.Trigger(Item::Controls); }},
        {"help",
         [](Fixture& f) {
             QFile::copy(QStringLiteral(OZZLE_HELP_SOURCE), f.folder.file(QStringLiteral("Ozzle.html")));
             f.Trigger(Item::HelpContents);
         }},
        {"level chooser", [](Fixture& f) { f.Trigger(Item::ChooseLevel); }},
        {"high-score name", [](Fixture& f) { f.parts().dialogs->AskName(); }},
        {"password picker", [](Fixture& f) { f.parts().dialogs->Open(f.parts().pad->passwordPicker()); }},
        {"name picker", [](Fixture& f) { f.parts().dialogs->Open(f.parts().pad->namePicker()); }},
        {"pause menu",
         [](Fixture& f) {
             f.window().show();  // the pad works only in a window that is enabled and shown
             f.Trigger(Item::NewGame);
             f.parts().pad->Pressed(PadButton::Start);
         }},
        {"open level", [](Fixture& f) { (new LevelOpenDialog(&f.window()))->show(); }},
        {"level settings",
         [](Fixture& f) {
             f.window().OpenEditor();
             f.Trigger(Item::LevelSettings);
         }},
        {"exchange levels",
         [](Fixture& f) {
             f.window().OpenEditor();
             f.Trigger(Item::ExchangeLevels);
         }},
        {"clear level",
         [](Fixture& f) {
             f.window().OpenEditor();
             f.Trigger(Item::ClearLevel);
         }},
        {"check level",
         [](Fixture& f) {
             f.window().OpenEditor();
             f.Trigger(Item::CheckLevel);
         }},
        {"copy level to",
         [](Fixture& f) {
             f.window().OpenEditor();
             f.Trigger(Item::CopyLevelTo);
         }},
        {"level hint",
         [](Fixture& f) {
             f.window().OpenEditor();
             f.Trigger(Item::LevelHint);
         }},
        {"statistics",
         [](Fixture& f) {
             f.window().OpenEditor();
             f.Trigger(Item::Statistics);
         }},
        {"export picture",
         [](Fixture& f) {
             f.window().OpenEditor();
             f.Trigger(Item::ExportPicture);
         }},
        {"edit password",
         [](Fixture& f) {
             f.window().OpenEditor();
             f.parts().dialogs->Open(f.parts().editor->editor().editPasswordDialog());
         }},
    };
    return dialogs;
}

void AddDialogRows()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Dialogs().size(); ++i) QTest::newRow(Dialogs()[i].name) << static_cast<int>(i);
}

// The window `open` shows, over a fresh main window; fails the test when none shows.
QWidget* OpenDialog(Fixture& f, int index)
{
    Dialogs()[static_cast<std::size_t>(index)].open(f);
    QWidget* shown = ShownWindow(f.window());
    if (!shown) QTest::qFail("the dialog did not show", __FILE__, __LINE__);
    return shown;
}

QString Joined(const QStringList& lines) { return lines.join(QStringLiteral("\n  ")); }

// Whether `a` is read before `b`: above it, or beside it on the left.
bool ReadBefore(const QRect& a, const QRect& b)
{
    if (a.bottom() < b.top()) return true;
    if (b.bottom() < a.top()) return false;
    return a.right() < b.left();
}


// What a screen reader hears of `widget`: its accessible name or description.
QString Spoken(QWidget& widget, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&widget);
    return element ? element->text(text) : QString();
}

QString Described(QWidget* widget)
{
    const QString name = Spoken(*widget);
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), name);
}


}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    void everyControlOfTheWindowHasAName_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("title") << 0;
        QTest::newRow("game") << 1;
        QTest::newRow("editor") << 2;
        QTest::newRow("replay watched") << 3;
    }
    void everyControlOfTheWindowHasAName()
    {
        QFETCH(int, mode);
        Fixture f;
        f.window().show();
        if (mode == 1) f.Trigger(Item::NewGame);
        if (mode == 2) f.window().OpenEditor();
        if (mode == 3) {
            f.Trigger(Item::NewGame);
            for (int tick = 0; tick < 20; ++tick) f.window().Tick();
            f.window().ExitGame();
            f.Trigger(Item::WatchLastGame);
            QVERIFY(f.parts().replays->Watching());
        }
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&f.window());
        QVERIFY(tree);
        QVERIFY2(TreeSize(*tree) > 20, "the accessible tree is nearly empty: the walk would prove nothing");
        const QStringList unnamed = Unnamed(f.window());
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name:\n  ") + Joined(unnamed)));
    }

    void everyControlOfEachDialogHasAName_data() { AddDialogRows(); }
    void everyControlOfEachDialogHasAName()
    {
        QFETCH(int, index);
        Fixture f;
        QWidget* dialog = OpenDialog(f, index);
        QVERIFY(dialog);
        const QStringList unnamed = Unnamed(*dialog);
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name:\n  ") + Joined(unnamed)));
    }

    // Tab from the control that has the focus goes round every control that
    // takes it, each once, in the order they are read: down the dialog, and
    // left to right along a row.
    void tabGoesRoundEachDialogInReadingOrder_data() { AddDialogRows(); }
    void tabGoesRoundEachDialogInReadingOrder()
    {
        QFETCH(int, index);
        Fixture f;
        QWidget* dialog = OpenDialog(f, index);
        QVERIFY(dialog);
        if (qobject_cast<QMenu*>(dialog)) QSKIP("a menu is worked with the arrow keys");
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        std::set<QWidget*> takers;
        for (QWidget* child : dialog->findChildren<QWidget*>())
            if (child->isVisibleTo(dialog) && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus) &&
                !child->focusProxy() && child->window() == dialog)
                takers.insert(child);
        QWidget* first = QApplication::focusWidget();
        QVERIFY2(first && first->window() == dialog, "nothing in the dialog has the focus");
        std::vector<QWidget*> visited{first};
        for (std::size_t i = 0; i <= takers.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (now == first) break;
            visited.push_back(now);
        }
        QStringList order;
        for (QWidget* widget : visited) order << Described(widget);
        const QString shown = QStringLiteral("Tab went:\n  ") + Joined(order);
        QVERIFY2(QApplication::focusWidget() == first, qPrintable(shown + QStringLiteral("\n  (and not back to the first)")));
        QCOMPARE(std::set<QWidget*>(visited.begin(), visited.end()).size(), visited.size());
        for (QWidget* taker : takers)
            QVERIFY2(std::count(visited.begin(), visited.end(), taker) == 1,
                     qPrintable(shown + QStringLiteral("\n  missing ") + Described(taker)));
        // Round from the control read first: each step goes on in reading order.
        const auto rect = [dialog](QWidget* w) { return QRect(w->mapTo(dialog, QPoint(0, 0)), w->size()); };
        const auto start = std::min_element(visited.begin(), visited.end(),
                                            [&](QWidget* a, QWidget* b) { return ReadBefore(rect(a), rect(b)); });
        std::rotate(visited.begin(), start, visited.end());
        for (std::size_t i = 1; i < visited.size(); ++i)
            QVERIFY2(!ReadBefore(rect(visited[i]), rect(visited[i - 1])),
                     qPrintable(shown + QStringLiteral("\n  goes back from ") + Described(visited[i - 1]) +
                                QStringLiteral(" to ") + Described(visited[i])));
    }

    // From the keyboard alone a dialog is left as it was opened: Escape.
    void escapeLeavesEachDialog_data() { AddDialogRows(); }
    void escapeLeavesEachDialog()
    {
        QFETCH(int, index);
        Fixture f;
        QWidget* dialog = OpenDialog(f, index);
        QVERIFY(dialog);
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
    }

    // Level B: four time units (15 ticks each), an apple to the hero's right
    // and the door beyond it.
    void theGamesStateIsSpokenAsItChanges()
    {
        LevelSet set = WalkRightSet();
        set.Level(2).Time = 4;
        EditorUnderTest ed(set);
        MainWindow& window = ed.window();
        StatusPanel& panel = window.Parts().screen->panel();
        GameCanvas& canvas = window.Parts().screen->canvas();
        window.Parts().menus->action(Item::EditLevelB).trigger();
        window.Parts().menus->action(Item::TestLevel).trigger();
        QCOMPARE(window.mode(), WindowMode::Game);
        QCOMPARE(Spoken(canvas), QStringLiteral("Garden"));
        QCOMPARE(Spoken(panel.scoreLabel()), QStringLiteral("Score: 0"));
        QCOMPARE(Spoken(panel.applesLabel()), QStringLiteral("Apples left: 1"));
        const QString lives = panel.livesLabel().text();
        QCOMPARE(Spoken(panel.livesLabel()), QStringLiteral("Lives: ") + lives);
        QCOMPARE(Spoken(canvas, QAccessible::Description),
                 QStringLiteral("Score 0, apples left 1, lives %1, no key, time left 100%").arg(lives));

        // Standing still: only the time moves.
        for (int tick = 0; tick < 20; ++tick) window.Tick();
        QCOMPARE(window.Parts().game.vars().TimeLeft, 3);
        QCOMPARE(Spoken(canvas, QAccessible::Description),
                 QStringLiteral("Score 0, apples left 1, lives %1, no key, time left 75%").arg(lives));

        // Walking right takes the apple: the score and the apples follow.
        while (window.Parts().game.vars().ApplesLeft > 0 && window.mode() == WindowMode::Game) {
            window.Parts().keys.Press(Qt::Key_Right, false);
            window.Tick();
        }
        QCOMPARE(window.mode(), WindowMode::Game);
        const QString score = panel.scoreLabel().text();
        QVERIFY(score.toInt() > 0);
        QCOMPARE(Spoken(panel.scoreLabel()), QStringLiteral("Score: ") + score);
        QCOMPARE(Spoken(panel.applesLabel()), QStringLiteral("Apples left: 0"));
        QVERIFY2(Spoken(canvas, QAccessible::Description).startsWith(QStringLiteral("Score %1, apples left 0,").arg(score)),
                 qPrintable(Spoken(canvas, QAccessible::Description)));

        // The next game starts with the level's whole time, not the last game's.
        window.ExitGame();
        QCOMPARE(window.mode(), WindowMode::Edit);
        window.Parts().menus->action(Item::TestLevel).trigger();
        QVERIFY(Spoken(canvas, QAccessible::Description).endsWith(QStringLiteral("time left 100%")));
    }

    // The title and the editor say what the canvas shows there.
    void theCanvasIsNamedForItsMode()
    {
        EditorUnderTest ed;
        GameCanvas& canvas = ed.window().Parts().screen->canvas();
        QCOMPARE(Spoken(canvas), QStringLiteral("Level editor"));
        ed.window().ExitGame();
        QCOMPARE(ed.window().mode(), WindowMode::Title);
        QCOMPARE(Spoken(canvas), QStringLiteral("Title screen"));
        QVERIFY(!Spoken(canvas, QAccessible::Description).isEmpty());
    }

    // The picker's highlight and text box are pictures: its description
    // tells the cell under the cursor and the text as both change.
    void theLetterPickerTellsItsCursorAndText()
    {
        LetterPicker picker(PasswordPages(), 3);
        const auto told = [&picker] {
            return Spoken(picker, QAccessible::Description).section(QStringLiteral(". "), 0, 0);
        };
        QCOMPARE(told(), QStringLiteral("On A, nothing typed yet"));
        QTest::keyClick(&picker, Qt::Key_Right);
        QCOMPARE(told(), QStringLiteral("On B, nothing typed yet"));
        QTest::keyClick(&picker, Qt::Key_Return);
        QCOMPARE(told(), QStringLiteral("On B, typed so far: B"));
        QTest::keyClick(&picker, Qt::Key_Up);  // round to the command row, its first cell the first page's
        QCOMPARE(told(), QStringLiteral("On ABC, typed so far: B"));
        QTest::keyClick(&picker, Qt::Key_Backspace);
        QCOMPARE(told(), QStringLiteral("On ABC, nothing typed yet"));
        // A click moves the cursor as the arrows do.
        QTest::mouseClick(&picker, Qt::LeftButton, {}, picker.cellRect(QStringLiteral("Q")).center());
        QCOMPARE(told(), QStringLiteral("On Q, typed so far: Q"));
    }

    // The boxes wait in a loop of their own: they are looked at from inside it.
    void everyButtonOfTheBoxesHasAName_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("warning") << 0;
        QTest::newRow("confirm with cancel") << 1;
    }
    void everyButtonOfTheBoxesHasAName()
    {
        QFETCH(int, box);
        QWidget parent;
        BoxPrompter prompter(&parent);
        QStringList unnamed;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            if (!shown) return;
            seen = true;
            unnamed = Unnamed(*shown);
            shown->close();
        });
        if (box == 0)
            prompter.Warning(QStringLiteral("Level C has no hero."));
        else
            prompter.Confirm(QStringLiteral("Save the changes?"), true);
        QVERIFY(seen);
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name:\n  ") + Joined(unnamed)));
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::AccessibilityTest)
#include "accessibility_test.moc"
