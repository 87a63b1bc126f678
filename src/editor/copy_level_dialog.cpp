/*
 * Builds the dialog that picks where a level is copied or moved. Fill loads this file's set and
 * resets the choices; ShowOtherFile adds or renames a second file entry once Browse has found
 * another file. Each change of file rebuilds the level list through ShowLevels. OK, an activated
 * item or Cancel hides the dialog and reports through a signal, the choice naming the file by its
 * index and the level by its row.
 */
#include "copy_level_dialog.h"

#include "widgets/fonts.h"
#include "widgets/windows1252_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ozzle {
namespace {

// The level's letter and its password decoded from Windows-1252, or a placeholder when there is
// none.
QString LevelLine(int n, const LevelRecord& level)
{
    const QString password = level.Password.empty() ? CopyLevelDialog::tr("(no password)") : QStringFromWindows1252(level.Password);
    return CopyLevelDialog::tr("Level %1   %2").arg(QChar::fromLatin1(LevelLetter(n)), password);
}

}  // namespace

CopyLevelDialog::CopyLevelDialog()
    : what_(new QLabel(this)),
      files_(new QComboBox(this)),
      browse_(new QPushButton(tr("&Browse\u2026"), this)),
      levels_(new QListWidget(this)),
      move_(new QCheckBox(tr("&Move: the level leaves its place"), this))
{
    setWindowTitle(tr("Copy Level To"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(what_);
    auto* grid = new QGridLayout;
    auto* fileLabel = new QLabel(tr("&File:"), this);
    fileLabel->setBuddy(files_);
    grid->addWidget(fileLabel, 0, 0);
    grid->addWidget(files_, 0, 1);
    grid->addWidget(browse_, 0, 2);
    auto* levelLabel = new QLabel(tr("&Level:"), this);
    levelLabel->setBuddy(levels_);
    levels_->setAccessibleName(tr("Level"));  // a list takes no name from its label
    grid->addWidget(levelLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(levels_, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    column->addWidget(move_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CopyLevelDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CopyLevelDialog::reject);
    connect(browse_, &QPushButton::clicked, this, &CopyLevelDialog::browseWanted);
    connect(files_, &QComboBox::currentIndexChanged, this, [this] { ShowLevels(); });
    // Double-click or Enter on a level confirms at once.
    connect(levels_, &QListWidget::itemActivated, this, [this] { accept(); });
    // Browse never becomes the default button, so Enter keeps meaning OK.
    browse_->setAutoDefault(false);
    // The passwords line up in the game's monospaced face.
    QFont face(QString::fromLatin1(kMonospacedFace));
    face.setPixelSize(13);
    levels_->setFont(face);
    resize(380, 330);
}

void CopyLevelDialog::Fill(int n, const LevelSet& thisSet, const QString& thisName)
{
    level_ = n;
    thisSet_ = thisSet;
    const LevelRecord& level = thisSet.Level(n);
    what_->setText(tr("Level %1 (%2), with its solution and hint, goes to:")
                       .arg(QChar::fromLatin1(LevelLetter(n)),
                            level.Password.empty() ? tr("no password")
                                                   : QStringFromWindows1252(level.Password)));
    // Signals are blocked while the list is refilled, so ShowLevels runs once below and not per
    // change.
    const QSignalBlocker quiet(files_);
    files_->clear();
    files_->addItem(tr("This file (%1)").arg(thisName));
    // A new fill forgets any other file and unticks Move.
    otherSet_.reset();
    move_->setChecked(false);
    ShowLevels();
    levels_->setFocus();
}

void CopyLevelDialog::ShowOtherFile(const QString& name, const LevelSet& set, bool chosen)
{
    otherSet_ = set;
    const QSignalBlocker quiet(files_);
    if (files_->count() < 2) files_->addItem(QString());
    files_->setItemText(1, name);
    if (chosen) files_->setCurrentIndex(1);
    ShowLevels();
}

void CopyLevelDialog::ShowLevels()
{
    // Index 1 counts as the other file only once a set is stored for it.
    const bool other = files_->currentIndex() == 1 && otherSet_;
    const LevelSet& set = other ? *otherSet_ : thisSet_;
    const int row = levels_->currentRow();
    levels_->clear();
    for (int n = 1; n <= kLevelCount; ++n) levels_->addItem(LevelLine(n, set.Level(n)));
    // The current row survives a rebuild; only with none is one chosen: the same level in another
    // file, or the next one in this file, wrapping, so level 3 starts at level 4 and the last at
    // level 1.
    levels_->setCurrentRow(row >= 0 ? row : (other ? level_ - 1 : level_ % kLevelCount));
}

void CopyLevelDialog::accept()
{
    hide();
    setResult(Accepted);
    // Level is the 1-based row.
    emit closedByOk({files_->currentIndex() == 1 && otherSet_.has_value(), levels_->currentRow() + 1, move_->isChecked()});
}

void CopyLevelDialog::reject()
{
    hide();
    setResult(Rejected);
    emit closedByCancel();
}

}  // namespace ozzle
