/*
 * Builds translated sentences from core values: each is a marked English source looked up with
 * QCoreApplication::translate and then filled with arg. Translators therefore see the numbered
 * markers and may reorder them. Thing names and cells are translated pieces placed inside the
 * finding sentences.
 */
#include "widgets/world_texts.h"

#include "world/tiles.h"

#include <QCoreApplication>

namespace ozzle {
namespace {

// Every sentence here uses the LevelChecks context, which must match the context given to
// QT_TRANSLATE_NOOP at each call, or the extracted entries and the lookups would not meet.
QString Tr(const char* text) { return QCoreApplication::translate("ozzle::LevelChecks", text); }

// This translates the core's English name for a thing code at run time; without a translation the
// English text is shown.
QString ShownThing(int code) { return Tr(ThingText(code).c_str()); }

}  // namespace

QString ShownTileLabel(int code)
{
    return QCoreApplication::translate("ozzle::Tiles", TileLabel(code));
}

QString ShownCell(MapCell cell)
{
    // The integer overload of arg fills the lowest-numbered marker left on each call, so the
    // column goes to %1 and the row to %2.
    return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks", "column %1, row %2")).arg(cell.column).arg(cell.row);
}

QString ShownFinding(int n, const LevelFinding& finding)
{
    const QString level(QChar::fromLatin1(LevelLetter(n)));
    // A cell is formatted only when present; a missing one becomes an empty string in its
    // sentence.
    const QString cell = finding.cell ? ShownCell(*finding.cell) : QString();
    const QString other = finding.other ? ShownCell(*finding.other) : QString();
    switch (finding.kind) {
    case FindingKind::NoHeroStart: return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks", "Level %1 has no hero start")).arg(level);
    // The multi-argument arg fills all three markers in one pass, so a cell text holding a %
    // marker is not expanded again; %2 is this cell and %3 the start that is kept.
    case FindingKind::ExtraHeroStart:
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks", "Level %1 has another hero start at %2: the game starts the "
                                                          "hero at %3 and this cell stays a block"))
            .arg(level, cell, other);
    case FindingKind::NoExitDoor: return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks", "Level %1 has no exit door")).arg(level);
    case FindingKind::ExtraExitDoor:
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks", "Level %1 has another exit door at %2 besides the one at %3"))
            .arg(level, cell, other);
    case FindingKind::NoApples:
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks", "Level %1 has no apples: the exit opens at once")).arg(level);
    case FindingKind::OutOfReach:
        // NoAxe is the only detail that changes an out-of-reach sentence; any other detail gets
        // the general wording.
        if (finding.detail == FindingDetail::NoAxe)
            return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks", "Level %1 has %2 at %3 but no axe the hero can reach"))
                .arg(level, ShownThing(finding.thing), cell);
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks",
                                    "Level %1 has %2 at %3 that the hero cannot reach from the start, even by digging"))
            .arg(level, ShownThing(finding.thing), cell);
    case FindingKind::GateWithoutKey:
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks", "Level %1 has a gate at %2 but no key")).arg(level, cell);
    case FindingKind::KeyWithoutGate:
        return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks", "Level %1 has a key at %2 but no gate")).arg(level, cell);
    case FindingKind::TimeTooShort:
        // Only the choice of sentence depends on hourglasses; both take level, time, steps and
        // needed time as %1 to %4, in that order.
        return (finding.hourglasses
                    ? Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks",
                                           "Level %1 has time %2: the hero dies before he can finish (the shortest walk "
                                           "to every apple and out is at least %3 steps, time %4, counting every "
                                           "hourglass)"))
                    : Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks",
                                           "Level %1 has time %2: the hero dies before he can finish (the shortest walk "
                                           "to every apple and out is at least %3 steps, time %4)")))
            .arg(level)
            .arg(finding.time)
            .arg(finding.steps)
            .arg(finding.neededTime);
    case FindingKind::DangerAtStart:
        // GrowsIntoStart and FallsOnHead have sentences of their own; any other detail gets the
        // default wording.
        switch (finding.detail) {
        case FindingDetail::GrowsIntoStart:
            return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks",
                                        "Level %1 has %2 at %3 that may grow into the hero's start at any tick"))
                .arg(level, ShownThing(finding.thing), cell);
        case FindingDetail::FallsOnHead:
            return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks",
                                        "Level %1 has %2 at %3 that falls onto the hero's head at the first tick"))
                .arg(level, ShownThing(finding.thing), cell);
        default:
            return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChecks",
                                        "Level %1 has %2 at %3 that gets into the hero's start at the first tick"))
                .arg(level, ShownThing(finding.thing), cell);
        }
    }
    // This is reached only for a kind not handled above, which yields an empty text.
    return {};
}

}  // namespace ozzle
