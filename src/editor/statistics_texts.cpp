/*
 * Words a level's statistics and its solution check as translated text. ShownStatisticsLines
 * returns six lines in a fixed order: heading, apples, creatures, keys and gates, time, tiles.
 * Each line helper starts from a short phrase and wraps it in larger marked phrases, whose
 * placeholders take the figures and the line so far, so a translator always sees a whole phrase.
 * The time line words the solution through ShownSolutionCheck, which in turn uses ShownPlay and
 * ShownFailure.
 */
#include "editor/statistics_texts.h"

#include "widgets/world_texts.h"
#include "world/tiles.h"
#include "world/windows1252.h"

#include <QCoreApplication>

namespace ozzle {
namespace {

// Translates at run time in the same context the QT_TRANSLATE_NOOP marks use, so each marked
// phrase finds its translation.
QString Tr(const char* text) { return QCoreApplication::translate("ozzle::LevelStatistics", text); }

// English has one word for one and another for more; so have the other
// languages the game speaks, for the counts shown here (never zero).
QString Counted(int count, const char* one, const char* many) { return Tr(count == 1 ? one : many).arg(count); }

}  // namespace

// The replay reader's own words stay in English: they quote the file's syntax.
QString ShownFailure(const SolutionPlay& play)
{
    // Each failure kind has its own phrase; play.figure carries its number, which is the replay
    // line, the level the replay starts at, or the apples left, depending on the kind.
    switch (play.failure) {
    case SolutionFailure::Unreadable:
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "its replay cannot be read (line %1: %2)"))
            .arg(play.figure)
            .arg(QString::fromStdString(play.detail));
    case SolutionFailure::WrongLevel:
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "its replay starts at level %1")).arg(play.figure);
    case SolutionFailure::Suicide:
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "the Suicide command ended the hero's life"));
    case SolutionFailure::TimeOut: return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "the time ran out"));
    case SolutionFailure::Died: return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "the hero died"));
    case SolutionFailure::EndsEarly:
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics",
                                    "the replay ends before the level is finished (%1 apples left)"))
            .arg(play.figure);
    case SolutionFailure::None: break;
    }
    // With no failure, the play's own why text is shown as it stands, untranslated.
    return QString::fromStdString(play.why);
}

namespace {

QString ShownPlay(const SolutionPlay& play)
{
    // A finishing play names its exit tick; otherwise a tick of 0 is left out and any other tick
    // goes before the failure, e.g. tick 312 and Died give "at tick 312 the hero died".
    if (play.finishes)
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "the hero reaches the exit at tick %1")).arg(play.tick);
    if (play.tick == 0) return ShownFailure(play);
    return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "at tick %1 %2")).arg(play.tick).arg(ShownFailure(play));
}

QString ApplesLine(const LevelStatistics& s)
{
    QString line = Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "Apples: %1 placed")).arg(s.apples);
    // Counted fills %1 with the tree count and the next arg puts the line so far into %2; e.g. 5
    // apples and 2 trees give "Apples: 5 placed and 2 apple trees".
    if (s.appleTrees > 0)
        line = Counted(s.appleTrees, QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%2 and %1 apple tree"),
                       QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%2 and %1 apple trees"))
                   .arg(line);
    // Each tree counts as one apple to take, as Game::CopyLevel counts it; with 5 apples, 2 trees
    // and 1 out of reach the line ends "; 7 to take, 1 out of the hero's reach".
    const int toTake = s.apples + s.appleTrees;
    if (toTake == 0)
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1; %2 to take: the exit opens at once")).arg(line).arg(toTake);
    if (s.outOfReach == 0)
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1; %2 to take, all within reach")).arg(line).arg(toTake);
    return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1; %2 to take, %3 out of the hero's reach"))
        .arg(line)
        .arg(toTake)
        .arg(s.outOfReach);
}

QString CreaturesLine(const LevelStatistics& s)
{
    // Only the kinds present are listed, joined by commas; with none the line reads "Creatures:
    // none", and eggs are added after either, e.g. "Creatures: 2 monsters, 1 snail; 3 eggs to
    // hatch".
    QStringList creatures;
    if (s.monsters > 0)
        creatures << Counted(s.monsters, QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1 monster"),
                             QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1 monsters"));
    if (s.snails > 0)
        creatures << Counted(s.snails, QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1 snail"),
                             QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1 snails"));
    if (s.butterflies > 0)
        creatures << Counted(s.butterflies, QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1 butterfly"),
                             QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1 butterflies"));
    QString line = creatures.isEmpty() ? Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "Creatures: none"))
                                       : Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "Creatures: %1"))
                                             .arg(creatures.join(QStringLiteral(", ")));
    if (s.eggs > 0)
        line = Counted(s.eggs, QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%2; %1 egg to hatch"),
                       QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%2; %1 eggs to hatch"))
                   .arg(line);
    return line;
}

QString TimeLine(const LevelRecord& level, const LevelStatistics& s, const SolutionCheck& solution)
{
    // Builds the level's time, hourglasses and shortest walk first, then adds the solution:
    // Missing and Fails end the line there, while Verified and Stale go on to the time the play
    // used.
    QString line = Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "Time: %1")).arg(level.Time);
    if (s.hourglasses > 0)
        line = Counted(s.hourglasses, QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%2 and %1 hourglass"),
                       QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%2 and %1 hourglasses"))
                   .arg(line);
    if (s.shortestWalkTime)
        line = Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1; the shortest walk needs at least %2"))
                   .arg(line)
                   .arg(*s.shortestWalkTime);
    switch (solution.verdict) {
    case SolutionVerdict::Missing: return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1; no solution")).arg(line);
    case SolutionVerdict::Fails:
        // The two-string arg fills %1 and %2 in one pass, so a % inside the check's text is not
        // read as a placeholder.
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1; the solution %2")).arg(line, ShownSolutionCheck(solution));
    case SolutionVerdict::Verified:
    case SolutionVerdict::Stale: break;
    }
    // Only a play that finishes is measured below.
    if (!solution.play.finishes)
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1; the solution is stale and no longer finishes the level"))
            .arg(line);
    const int used = TimeUsedUntil(solution.play.tick);
    line = (solution.verdict == SolutionVerdict::Stale
                ? Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1; the stale solution uses %2 (tick %3)"))
                : Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1; the solution uses %2 (tick %3)")))
               .arg(line)
               .arg(used)
               .arg(solution.play.tick);
    const int spare = level.Time - used;
    // With Time 100 and 87 used, the line ends ": 13 to spare"; with 110 used, it ends ", 10 more
    // than the time", the overrun shown as a positive figure.
    if (spare >= 0) return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1: %2 to spare")).arg(line).arg(spare);
    return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "%1, %2 more than the time (the hourglasses make up for it)"))
        .arg(line)
        .arg(-spare);
}

QString TilesLine(const LevelStatistics& s)
{
    // Tiles come in CodesMostFirst's order; a code that is not a tile code is named "code N", and
    // each name is followed by its count from s.tiles.
    const std::vector<int> codes = CodesMostFirst(s);
    if (codes.empty()) return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "Tiles: none"));
    QStringList parts;
    for (const int code : codes) {
        const QString name = IsTileCode(code) ? ShownTileLabel(code)
                                              : Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "code %1")).arg(code);
        parts << QStringLiteral("%1 %2").arg(name).arg(s.tiles[static_cast<std::size_t>(code)]);
    }
    return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "Tiles: %1")).arg(parts.join(QStringLiteral("; ")));
}

}  // namespace

QString ShownSolutionCheck(const SolutionCheck& check)
{
    // Fails leaves the tick out at tick 0, as ShownPlay does; Stale chooses its wording by whether
    // the play still finishes, then quotes ShownPlay; Missing falls through to "missing" below.
    switch (check.verdict) {
    case SolutionVerdict::Verified:
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "verified: %1")).arg(ShownPlay(check.play));
    case SolutionVerdict::Fails:
        if (check.play.tick == 0)
            return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "fails: %1")).arg(ShownFailure(check.play));
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "fails at tick %1: %2"))
            .arg(check.play.tick)
            .arg(ShownFailure(check.play));
    case SolutionVerdict::Stale:
        return (check.play.finishes
                    ? Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics",
                                           "stale: the level has changed since its solution was recorded; the solution "
                                           "still finishes it (%1)"))
                    : Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics",
                                           "stale: the level has changed since its solution was recorded; the solution "
                                           "no longer finishes it (%1)")))
            .arg(ShownPlay(check.play));
    case SolutionVerdict::Missing: break;
    }
    return Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "missing"));
}

QStringList ShownStatisticsLines(int n, const LevelRecord& level, const LevelStatistics& s, const SolutionCheck& solution)
{
    // The level's letter comes from LevelLetter(n); the password is held as Windows-1252 bytes and
    // converted to UTF-8 before it becomes a QString, and an empty one picks the no-password
    // heading.
    const QString letter(QChar::fromLatin1(LevelLetter(n)));
    const QString head =
        level.Password.empty()
            ? Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "Level %1: no password, time %2, bonus %3"))
                  .arg(letter)
                  .arg(level.Time)
                  .arg(level.Bonus)
            : Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "Level %1: password \"%2\", time %3, bonus %4"))
                  .arg(letter, QString::fromStdString(Utf8FromWindows1252(level.Password)))
                  .arg(level.Time)
                  .arg(level.Bonus);
    // The six lines in the order shown; keys and gates need no helper, since both counts always
    // appear.
    return {
        head,
        ApplesLine(s),
        CreaturesLine(s),
        Tr(QT_TRANSLATE_NOOP("ozzle::LevelStatistics", "Keys %1, gates %2")).arg(s.keys).arg(s.gates),
        TimeLine(level, s, solution),
        TilesLine(s),
    };
}

}  // namespace ozzle
