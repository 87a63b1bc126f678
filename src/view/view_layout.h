// Where the game's pictures sit and what colours they are drawn in. Positions
// are client pixels of the main window unless a name says otherwise.
#pragma once

#include "world/cell_geometry.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ozzle::layout {

// The window's canvas: every mode draws into it; maroon where no picture lies.
inline constexpr QSize kClientSize{638, 414};
inline constexpr QColor kCanvasBackground{128, 0, 0};

// --- Game view ---------------------------------------------------------------
// The cell size and the window grid are the garden's (world/cell_geometry.h).
inline constexpr int kBufferSide = (kWindowCells - 1) * kCellPixels;  // ViewBuffer: 432 x 432
inline constexpr int kViewSide = kVisibleCells * kCellPixels;         // the visible part: 336 x 336
inline constexpr QPoint kViewOnWindow{152, 40};       // where the visible part lands
inline constexpr int kHeroInBuffer = kHeroWindowCell * kCellPixels;  // 192: the hero's box at rest

// Banners (buffer pixels before the scroll is added). Only the top strip of each
// picture is used; the level-end pictures carry 7 spare rows below it.
inline constexpr QSize kBannerSize{kViewSide, kCellPixels};
inline constexpr QPoint kPauseBanner{48, 192};
inline constexpr QPoint kGameOverBanner{48, 192};
inline constexpr QPoint kLevelEndBanner{48, 100};

// Level-end texts, bold monospaced, white on black boxes.
inline constexpr int kLevelEndCellHeight = 36;
inline constexpr int kGardenSavedCellHeight = 30;
inline constexpr QPoint kBonusText{118, 164};
inline constexpr QPoint kFirstTextLine{55, 214};
inline constexpr QPoint kSecondTextLine{55, 254};
inline constexpr QPoint kPasswordText{118, 264};      // for a password of 10 characters
inline constexpr int kPasswordShiftPerMissingChar = 10;

// A level's hint on the paused garden: white monospaced lines on a black box
// below the banner (buffer pixels before the scroll is added).
inline constexpr QPoint kHintBox{56, 244};
inline constexpr int kHintWidth = 320;
inline constexpr int kHintCellHeight = 18;
inline constexpr int kHintMargin = 4;

// --- Panels ------------------------------------------------------------------
inline constexpr QRect kLeftPanel{0, 0, 152, 416};    // game-left-panel.png
inline constexpr QRect kRightPanel{488, 0, 152, 416}; // game-right-panel.png
inline constexpr QRect kTopStrip{152, 0, 336, 40};    // game-top-strip.png
inline constexpr QRect kBottomStrip{152, 376, 336, 40};  // game-bottom-strip.png
inline constexpr QRect kScoreLabel{8, 96, 96, 41};
inline constexpr QRect kApplesLabel{8, 176, 96, 41};
inline constexpr QRect kLivesLabel{8, 256, 96, 41};
inline constexpr int kLabelFontEmHeight = 32;         // "Arial" bold, white on black
inline constexpr QRect kKeyPicture{30, 333, 48, 48};
// "Practice", on the strip below the garden while a practice is played.
inline constexpr QRect kPracticeLabel{256, 382, 128, 28};
inline constexpr int kPracticeFontEmHeight = 20;

// Gauges: three bars, bottom row at y 297, 208 rows high.
inline constexpr int kGaugeTop = 90;
inline constexpr int kGaugeBottom = 297;
inline constexpr int kGaugeFull = kGaugeBottom - kGaugeTop + 1;  // 208
inline constexpr int kGaugeWidth = 16;
inline constexpr int kTimeGaugeX = 553;
inline constexpr int kBonusGaugeX = 575;
inline constexpr int kLevelGaugeX = 597;
inline constexpr double kLevelGaugeStep = 20.8;        // a tenth of the bar per level
inline constexpr QColor kTimeGaugeColour{255, 19, 19};
inline constexpr QColor kBonusGaugeColour{114, 227, 0};
inline constexpr QColor kLevelGaugeColour{121, 221, 238};

// --- Title screen ------------------------------------------------------------
inline constexpr QSize kTitleSize{640, 416};
inline constexpr QPoint kTitleOnWindow{-1, -1};       // its black outline lies just outside
inline constexpr QColor kTitleBackground{225, 0, 113};
inline constexpr QRect kTitleBoardInside{QPoint(151, 164), QPoint(489, 365)};  // black, in picture pixels
inline constexpr QSize kAttractFrame{48, 64};
inline constexpr int kAttractLeftX = 60;
inline constexpr int kAttractRightX = 532;
inline constexpr int kAttractMirrorY = 350;           // the right walker stands at 350 - AttractY
inline constexpr int kAttractTurnAbove = 350;
inline constexpr int kAttractTurnBelow = 1;

// High-score table, in title picture pixels.
inline constexpr int kHighCellHeight = 15;            // "Arial" bold
inline constexpr int kHighFirstRowY = 180;            // entry k's texts start at 180 + 16k
inline constexpr int kHighRowStep = 16;
inline constexpr int kHighNumberX = 162;
inline constexpr int kHighNumberTenX = 155;           // "10)" starts further left so the brackets line up
inline constexpr int kHighNameX = 180;
inline constexpr int kHighScoreX = 438;
inline constexpr int kHighRowRight = 487;             // a row reaches just past its score's last digit
inline constexpr QColor kHighNumberColour{0, 255, 0};
inline constexpr QColor kHighLeaderColour{0, 255, 255};
inline constexpr QColor kHighTextColour{255, 255, 255};

// --- Name dialog (HighScoreDialog), dialog client pixels -------------------------------
inline constexpr QSize kHighDialogSize{313, 172};
inline constexpr QRect kHighBevel{8, 8, 297, 121};
inline constexpr QRect kHighLabel1{16, 16, 281, 19};
inline constexpr QRect kHighLabel2{16, 40, 281, 18};
inline constexpr QRect kHighLabel3{16, 64, 281, 18};
inline constexpr QRect kHighNameField{32, 96, 249, 21};
inline constexpr QRect kHighOkButton{119, 140, 75, 25};
inline constexpr int kHighNameMaxLength = 20;
inline constexpr int kHighDialogFontEmHeight = 16;

}  // namespace ozzle::layout
