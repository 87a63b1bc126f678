// "Level Statistics": the figures of the level being edited (the lines of
// LevelStatistics, which `ozzle-levels stats` prints too).
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace ozzle {

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    StatisticsDialog();

    void Fill(const QStringList& lines);
    QString Text() const;

    void reject() override;  // Close, Escape and the close box

signals:
    void closed();

private:
    QPlainTextEdit* text_;
};

}  // namespace ozzle
