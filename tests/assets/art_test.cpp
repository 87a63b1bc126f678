/*
 * Checks the program's picture resources and the art builder with GoogleTest: the size of each
 * named picture, exact pixel layouts in panels, the title, palette, sprite and icon strips, and
 * the rules of the magenta transparency key. Pictures are loaded through ozzle::pictures::Path,
 * converted to RGB32 and read through At, so every comparison sees opaque 0xFFRRGGBB values.
 * Pictures that depend on language are checked once per entry of kLanguages, with a Speaking guard
 * built before any picture is loaded, and tile pictures are checked in both TileLook values.
 * Builder tests call BuildAll on OZZLE_ART_DIR, or on a temporary copy with one manifest
 * rewritten, and treat an empty image list as refusal. main forces an offscreen platform and
 * creates a QGuiApplication before any test runs.
 */
#include "art/pictures.h"
#include "art_kit.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

using ozzle::art::kMagenta;

// Converts to RGB32 so pixel() gives the same packed value whatever format the file was stored in;
// only PictureSize checks for a null image, so the other tests assume the resource loads.
QImage Picture(const QString& name)
{
    QImage image(ozzle::pictures::Path(name));
    return image.convertToFormat(QImage::Format_RGB32);
}

// Forces alpha to 255 so a pixel compares equal to a qRgb value, which always carries full alpha;
// for example 0x00FF0000 reads as 0xFFFF0000.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000; }

double DistanceToMagenta(QRgb pixel)
{
    // Euclidean RGB distance to (255, 0, 255), with red and blue measured down from 255 and green
    // up from 0, and alpha ignored. For the Time bar colour (255, 19, 19): r = 0, g = 19, b = 236,
    // giving sqrt(56057), about 236.8.
    const double r = 255 - qRed(pixel), g = qGreen(pixel), b = 255 - qBlue(pixel);
    return std::sqrt(r * r + g * g + b * b);
}

// A pixel either is the key exactly or stays well clear of it.
bool KeyedCleanly(QRgb pixel) { return (pixel | 0xFF000000) == kMagenta || DistanceToMagenta(pixel) >= 100; }

// The pictures that carry words exist once per language; the rules the
// program relies on hold for each. Speaking lets Picture() read a language's.
const char* const kLanguages[] = {"en", "de", "fr", "es"};

// Scope guard for the picture language: the constructor selects a language and the destructor
// calls UseLanguage with an empty name, so a selection lasts only as long as the guard. Copying is
// deleted so each selection is undone exactly once.
class Speaking {
public:
    explicit Speaking(const char* language) { ozzle::pictures::UseLanguage(QString::fromLatin1(language)); }
    ~Speaking() { ozzle::pictures::UseLanguage({}); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
};

// A picture's name as a test's name ("icon-16" -> "icon_16").
std::string TestName(std::string name)
{
    // GoogleTest accepts only letters, digits and underscores in parameter names, so each dash is
    // replaced in place.
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

// ---------------------------------------------------------------- sizes

struct SizeCase {
    // Resource name as passed to Path, followed by its required width and height in pixels.
    const char* name;
    int width;
    int height;
};

class PictureSize : public testing::TestWithParam<SizeCase> {};

// Loads without conversion, since only the dimensions matter; the ASSERT stops the case before
// width() and height() are read from a null image.
TEST_P(PictureSize, IsAsTheWindowLayoutNeeds)
{
    const SizeCase c = GetParam();
    const QImage image(ozzle::pictures::Path(QString::fromLatin1(c.name)));
    ASSERT_FALSE(image.isNull()) << "missing resource " << c.name;
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
}

// Both "icon" and "icon-256" must be 256 by 256, and each contrast picture must match the size of
// its main counterpart.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSize,
    testing::Values(SizeCase{"sprites", 4320, 48}, SizeCase{"editor-icons", 960, 16}, SizeCase{"game-left-panel", 152, 416},
                    SizeCase{"game-bottom-strip", 336, 40}, SizeCase{"game-right-panel", 152, 416}, SizeCase{"game-top-strip", 336, 40},
                    SizeCase{"editor-palette", 120, 417}, SizeCase{"editor-bottom-strip", 514, 9}, SizeCase{"editor-right-strip", 8, 419},
                    SizeCase{"editor-top-strip", 514, 9}, SizeCase{"iPause", 336, 48}, SizeCase{"iOver", 336, 48},
                    SizeCase{"iClear", 336, 55}, SizeCase{"iDone", 336, 55}, SizeCase{"iTitle", 640, 416},
                    SizeCase{"attract", 144, 64}, SizeCase{"iKey", 48, 48}, SizeCase{"icon", 256, 256},
                    SizeCase{"icon-16", 16, 16}, SizeCase{"icon-22", 22, 22},
                    SizeCase{"icon-24", 24, 24}, SizeCase{"icon-32", 32, 32}, SizeCase{"icon-48", 48, 48},
                    SizeCase{"icon-64", 64, 64}, SizeCase{"icon-128", 128, 128}, SizeCase{"icon-256", 256, 256},
                    SizeCase{"contrast-sprites", 4320, 48}, SizeCase{"contrast-icons", 960, 16},
                    SizeCase{"contrast-palette", 120, 417}, SizeCase{"contrast-key", 48, 48}),
    [](const testing::TestParamInfo<SizeCase>& test) { return TestName(test.param.name); });

// Unlike PictureSize, which uses a fixed list, this test follows Names(), so a name added there
// without a matching file fails here.
TEST(PictureNames, EveryListedNameIsAResource)
{
    for (const QString& name : ozzle::pictures::Names())
        EXPECT_TRUE(QFile::exists(ozzle::pictures::Path(name))) << name.toStdString();
}

// ---------------------------------------------------------------- gauges

struct BarCase {
    const char* gauge;
    int windowLeft;  // main window x; the panel sits at x = 488
    // Exact RGB value that every pixel of this bar must hold.
    QRgb colour;
};

// Parameter is a gauge paired with a language, because the right panel is loaded once per
// language.
class GaugeBar : public testing::TestWithParam<std::tuple<BarCase, const char*>> {};

TEST_P(GaugeBar, FillsExactlyItsPixelsInItsColour)
{
    const BarCase c = std::get<0>(GetParam());
    const Speaking language(std::get<1>(GetParam()));
    const QImage panel = Picture(QStringLiteral("game-right-panel"));
    // Converts window x to picture x by subtracting the panel's offset of 488. Time at 553 gives
    // picture columns 65 to 80, Bonus gives 87 to 102 and Level gives 109 to 124.
    const int left = c.windowLeft - 488;
    // The bar is 16 columns wide and covers rows 90 to 297 inclusive; the ASSERT stops at the
    // first wrong pixel instead of reporting thousands.
    for (int y = 90; y <= 297; ++y)
        for (int x = left; x <= left + 15; ++x)
            ASSERT_EQ(At(panel, x, y), c.colour) << c.gauge << " at picture (" << x << ", " << y << ")";
    // Nothing of the bar's colour spills outside its range.
    for (int y = 89; y <= 298; ++y) {
        // The one-pixel ring around the bar, including its corners through rows 89 and 298, must
        // not hold the bar's colour.
        EXPECT_NE(At(panel, left - 1, y), c.colour) << "left of " << c.gauge << " at y " << y;
        EXPECT_NE(At(panel, left + 16, y), c.colour) << "right of " << c.gauge << " at y " << y;
    }
    for (int x = left; x <= left + 15; ++x) {
        EXPECT_NE(At(panel, x, 89), c.colour) << "above " << c.gauge;
        EXPECT_NE(At(panel, x, 298), c.colour) << "below " << c.gauge;
    }
}

// Combine yields 3 gauges by 4 languages, 12 cases named like "Time_en".
INSTANTIATE_TEST_SUITE_P(Panel, GaugeBar,
                         testing::Combine(testing::Values(BarCase{"Time", 553, qRgb(255, 19, 19)},
                                                          BarCase{"Bonus", 575, qRgb(114, 227, 0)},
                                                          BarCase{"Level", 597, qRgb(121, 221, 238)}),
                                          testing::ValuesIn(kLanguages)),
                         [](const testing::TestParamInfo<std::tuple<BarCase, const char*>>& test) {
                             return std::string(std::get<0>(test.param).gauge) + "_" + std::get<1>(test.param);
                         });

// ---------------------------------------------------------------- panels

class InEveryLanguage : public testing::TestWithParam<const char*> {};
using LeftPanel = InEveryLanguage;
using TitlePicture = InEveryLanguage;

TEST_P(LeftPanel, LabelsAndKeySitOnBlackInsideTheirBoxes)
{
    const Speaking language(GetParam());
    const QImage panel = Picture(QStringLiteral("game-left-panel"));
    // QRect(x, y, w, h) has bottom() = y + h - 1, so the inclusive loops below cover exactly w by
    // h pixels: three 96 by 41 boxes at x 8 and one 48 by 48 box at (30, 333), each required to be
    // pure black throughout.
    const QRect places[] = {{8, 96, 96, 41}, {8, 176, 96, 41}, {8, 256, 96, 41}, {30, 333, 48, 48}};
    for (const QRect& place : places)
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                ASSERT_EQ(At(panel, x, y), qRgb(0, 0, 0)) << "(" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(Languages, LeftPanel, testing::ValuesIn(kLanguages));

// Each test of a tile picture runs on both looks.
class BothLooks : public testing::TestWithParam<ozzle::pictures::TileLook> {
protected:
    // Takes a pointer to the TilePictures member that holds the wanted path, such as
    // &TilePictures::sprites, and resolves it for the look that is the current parameter.
    static QImage Tiles(QString ozzle::pictures::TilePictures::*which)
    {
        return QImage(ozzle::pictures::Tiles(GetParam()).*which).convertToFormat(QImage::Format_RGB32);
    }
};

std::string LookName(const testing::TestParamInfo<ozzle::pictures::TileLook>& test)
{
    // Any look other than Main is named HighContrast.
    return test.param == ozzle::pictures::TileLook::Main ? "Main" : "HighContrast";
}

class EditorPanel : public testing::TestWithParam<std::tuple<ozzle::pictures::TileLook, const char*>> {};

// The palette is a grid of 60 cells, 5 per row, with a pitch of 17 (a 16-pixel cell plus a 1-pixel
// gap) starting at (14, 77). For code 12 that gives column 2 and row 2, so the cell starts at (48,
// 111) and must equal icon 12, which sits at x 192 in the strip.
TEST_P(EditorPanel, PaletteCellsHoldTheirCodesIcons)
{
    const Speaking language(std::get<1>(GetParam()));
    const ozzle::pictures::TilePictures tiles = ozzle::pictures::Tiles(std::get<0>(GetParam()));
    const QImage panel = QImage(tiles.palette).convertToFormat(QImage::Format_RGB32);
    const QImage icons = QImage(tiles.icons).convertToFormat(QImage::Format_RGB32);
    for (int code = 0; code < 60; ++code) {
        const int left = 14 + 17 * (code % 5);
        const int top = 77 + 17 * (code / 5);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Codes 8 and 55 must be solid black cells instead of copies of their icons.
                const QRgb expected = (code == 8 || code == 55) ? qRgb(0, 0, 0) : At(icons, 16 * code + x, y);
                ASSERT_EQ(At(panel, left + x, top + y), expected) << "palette cell " << code;
            }
    }
}

TEST_P(TitlePicture, KeepsItsFixedPlaces)
{
    const Speaking language(GetParam());
    const QImage title = Picture(QStringLiteral("iTitle"));
    // Margin colour of the title picture; it is a different value from kMagenta.
    const QRgb margin = qRgb(225, 0, 113);
    const QRgb black = qRgb(0, 0, 0);
    // A one-pixel black outline must run around all four edges of the 640 by 416 picture.
    for (int x = 0; x < 640; ++x) {
        ASSERT_EQ(At(title, x, 0), black) << "outline, x " << x;
        ASSERT_EQ(At(title, x, 415), black) << "outline, x " << x;
    }
    for (int y = 0; y < 416; ++y) {
        ASSERT_EQ(At(title, 0, y), black) << "outline, y " << y;
        ASSERT_EQ(At(title, 639, y), black) << "outline, y " << y;
    }
    // The walkers' columns hold nothing but the margin colour.
    for (int y = 1; y <= 414; ++y)
        for (int x : {61, 84, 108, 533, 556, 580})
            ASSERT_EQ(At(title, x, y), margin) << "(" << x << ", " << y << ")";
    // The board: outline, red frame, and a black field under the table.
    EXPECT_EQ(At(title, 139, 260), black);
    // Together with the pixel at x 139, these four pixels form the board's outline at its left,
    // right, top and bottom edges.
    EXPECT_EQ(At(title, 501, 260), black);
    EXPECT_EQ(At(title, 320, 152), black);
    EXPECT_EQ(At(title, 320, 377), black);
    // Samples both edges of each side of the red frame band, for example x 140 and 150 on the
    // left. Only red above 180 is required, so the frame may be shaded.
    for (QPoint red : {QPoint(140, 260), QPoint(150, 260), QPoint(490, 260), QPoint(500, 260), QPoint(320, 153),
                       QPoint(320, 163), QPoint(320, 366), QPoint(320, 376)})
        EXPECT_GT(qRed(At(title, red.x(), red.y())), 180) << red.x() << ", " << red.y();
    // The field, columns 151 to 489 and rows 190 to 365, must be pure black.
    for (int y = 190; y <= 365; ++y)
        for (int x = 151; x <= 489; ++x) ASSERT_EQ(At(title, x, y), black) << "(" << x << ", " << y << ")";
    // The heading is lettered in white within its rows.
    int white = 0;
    // Counts exact white pixels in the heading rows instead of checking their positions, so the
    // heading of any language passes once it has more than 100 of them.
    for (int y = 168; y <= 188; ++y)
        for (int x = 151; x <= 489; ++x) white += At(title, x, y) == qRgb(255, 255, 255);
    EXPECT_GT(white, 100);
}

INSTANTIATE_TEST_SUITE_P(Languages, TitlePicture, testing::ValuesIn(kLanguages));

// The attract picture holds three 48-pixel frames side by side and does not depend on language, so
// no Speaking guard is used. Rows 0 to 7 and 56 to 63 must be margin only, and more than 500 of
// the 48 by 48 pixels between them must differ from it.
TEST(AttractFrames, KeepEightClearRowsAboveAndBelow)
{
    const QImage attract = Picture(QStringLiteral("attract"));
    const QRgb margin = qRgb(225, 0, 113);
    for (int frame = 0; frame < 3; ++frame) {
        int drawn = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 48 * frame; x < 48 * frame + 48; ++x) {
                if (y < 8 || y >= 56)
                    ASSERT_EQ(At(attract, x, y), margin) << "frame " << frame << " (" << x << ", " << y << ")";
                else
                    drawn += At(attract, x, y) != margin;
            }
        EXPECT_GT(drawn, 500) << "frame " << frame << " shows the hero";
    }
}

// ---------------------------------------------------------------- sprites and icons

INSTANTIATE_TEST_SUITE_P(
    Looks, EditorPanel,
    testing::Combine(testing::Values(ozzle::pictures::TileLook::Main, ozzle::pictures::TileLook::HighContrast),
                     testing::ValuesIn(kLanguages)),
    [](const testing::TestParamInfo<std::tuple<ozzle::pictures::TileLook, const char*>>& test) {
        // Builds a TestParamInfo from the look alone so LookName can be reused, giving names like
        // "Main_en" or "HighContrast_de".
        return LookName({std::get<0>(test.param), test.index}) + "_" + std::get<1>(test.param);
    });

using SpriteStrip = BothLooks;

// The strip holds 90 cells of 48 by 48 (90 times 48 is 4320). Sprites 35 and 89 must be entirely
// key, and each other sprite needs more than 100 of its 2304 pixels off the key.
TEST_P(SpriteStrip, GroundAndTheUnusedSpriteDrawNothingEverythingElseDraws)
{
    const QImage strip = Tiles(&ozzle::pictures::TilePictures::sprites);
    for (int sprite = 0; sprite < 90; ++sprite) {
        int drawn = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 48 * sprite; x < 48 * sprite + 48; ++x) drawn += At(strip, x, y) != kMagenta;
        if (sprite == 35 || sprite == 89)
            EXPECT_EQ(drawn, 0) << "sprite " << sprite;
        else
            EXPECT_GT(drawn, 100) << "sprite " << sprite;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, SpriteStrip,
                         testing::Values(ozzle::pictures::TileLook::Main, ozzle::pictures::TileLook::HighContrast),
                         LookName);

// Main look only: QImage equality compares pixels, so sprite 84 must be identical to sprite 38,
// while icons 56 and 11 must differ somewhere.
TEST(MainSpriteStrip, FakeRockIsTheRockPictureButItsIconIsMarked)
{
    const QImage strip = Picture(QStringLiteral("sprites"));
    EXPECT_EQ(strip.copy(48 * 84, 0, 48, 48), strip.copy(48 * 38, 0, 48, 48));
    const QImage icons = Picture(QStringLiteral("editor-icons"));
    EXPECT_NE(icons.copy(16 * 56, 0, 16, 16), icons.copy(16 * 11, 0, 16, 16));
}

using IconStrip = BothLooks;

// The strip holds 60 icons of 16 by 16. Icon 8 must be all black, and each other icon needs more
// than 20 of its 256 pixels that are not black.
TEST_P(IconStrip, EmptyGroundIsBlackAndEveryOtherIconShowsSomething)
{
    const QImage icons = Tiles(&ozzle::pictures::TilePictures::icons);
    for (int icon = 0; icon < 60; ++icon) {
        int drawn = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 16 * icon; x < 16 * icon + 16; ++x) drawn += At(icons, x, y) != qRgb(0, 0, 0);
        if (icon == 8)
            EXPECT_EQ(drawn, 0);
        else
            EXPECT_GT(drawn, 20) << "icon " << icon;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, IconStrip,
                         testing::Values(ozzle::pictures::TileLook::Main, ozzle::pictures::TileLook::HighContrast),
                         LookName);

// ---------------------------------------------------------------- the transparency key

TEST(Keying, HardThresholdNeverBlendsWithMagenta)
{
    // One row of premultiplied pixels: opaque red, half-covered red, barely
    // covered red, nothing, and opaque magenta drawn on purpose.
    QImage rendered(5, 1, QImage::Format_ARGB32_Premultiplied);
    rendered.setPixel(0, 0, qRgba(255, 0, 0, 255));
    rendered.setPixel(1, 0, qRgba(128, 0, 0, 128));
    rendered.setPixel(2, 0, qRgba(20, 0, 0, 20));
    rendered.setPixel(3, 0, qRgba(0, 0, 0, 0));
    rendered.setPixel(4, 0, qRgba(255, 0, 255, 255));
    // The expected results place the keying threshold between alpha 20 and 128. Half-covered red
    // keeps its premultiplied value, which amounts to blending over black, faint coverage becomes
    // the key, and opaque magenta drawn on purpose must come out as some colour other than the
    // key.
    const QImage keyed = ozzle::art::KeyOntoMagenta(rendered);
    EXPECT_EQ(At(keyed, 0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(At(keyed, 1, 0), qRgb(128, 0, 0));  // blended onto black, not onto magenta
    EXPECT_EQ(At(keyed, 2, 0), kMagenta);
    EXPECT_EQ(At(keyed, 3, 0), kMagenta);
    EXPECT_NE(At(keyed, 4, 0), kMagenta);  // a drawn pixel never turns transparent
}

class KeyedPicture : public testing::TestWithParam<std::tuple<const char*, const char*>> {};

// Each pixel must be the key exactly or at least 100 away from it, and the top-left corner must be
// the key.
TEST_P(KeyedPicture, HasOnlyTheKeyOrColoursClearOfIt)
{
    const Speaking language(std::get<1>(GetParam()));
    const QImage image = Picture(QString::fromLatin1(std::get<0>(GetParam())));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ASSERT_TRUE(KeyedCleanly(At(image, x, y))) << "(" << x << ", " << y << ")";
    EXPECT_EQ(At(image, 0, 0), kMagenta);  // the corner is background
}

std::string KeyedName(const testing::TestParamInfo<std::tuple<const char*, const char*>>& test)
{
    return TestName(std::get<0>(test.param)) + "_" + std::get<1>(test.param);
}
// Sprite strips run only in "en"; the banners run in every language.
INSTANTIATE_TEST_SUITE_P(Pictures, KeyedPicture,
                         testing::Combine(testing::Values("sprites", "contrast-sprites"), testing::Values("en")),
                         KeyedName);
INSTANTIATE_TEST_SUITE_P(Banners, KeyedPicture,
                         testing::Combine(testing::Values("iPause", "iOver", "iClear", "iDone"),
                                          testing::ValuesIn(kLanguages)),
                         KeyedName);

// Sprites are laid out 9 per row with a row pitch of 43, so rows overlap by 5 pixels, and odd rows
// are shifted 20 pixels right. Sprite 10 lands at (68, 43). The four banners are drawn at x 48 and
// y 0, 100, 200 and 300 over the sprites, and any pixel within 100 of magenta fails.
TEST(ComposedFrame, ShowsNoMagenta)
{
    // Every sprite and banner, drawn keyed the way the game draws them, over
    // the black ground and over each other.
    const QImage strip = Picture(QStringLiteral("sprites"));
    QImage frame(432, 432, QImage::Format_RGB32);
    frame.fill(Qt::black);
    for (int sprite = 0; sprite < 90; ++sprite)
        ozzle::art::DrawKeyed(frame, 48 * (sprite % 9) + (sprite / 9 % 2) * 20, 43 * (sprite / 9), strip,
                              QRect(48 * sprite, 0, 48, 48));
    int y = 0;
    for (const char* banner : {"iPause", "iOver", "iClear", "iDone"}) {
        const QImage picture = Picture(QString::fromLatin1(banner));
        ozzle::art::DrawKeyed(frame, 48, y, picture, QRect(0, 0, 336, 48));
        y += 100;
    }
    for (int fy = 0; fy < frame.height(); ++fy)
        for (int fx = 0; fx < frame.width(); ++fx)
            ASSERT_GE(DistanceToMagenta(At(frame, fx, fy)), 100) << "(" << fx << ", " << fy << ")";
}

TEST(DocumentationScreens, ShowNoMagenta)
{
    QString error;
    // An empty image list means the build failed, and error then holds the reason.
    const auto pictures = ozzle::art::BuildAll(QStringLiteral(OZZLE_ART_DIR), &error);
    ASSERT_FALSE(pictures.images.empty()) << error.toStdString();
    // ReadGarden's result is tested for truth before it is dereferenced below.
    const auto garden = ozzle::art::ReadGarden(QStringLiteral(OZZLE_ART_DIR "/sample-garden.txt"), &error);
    ASSERT_TRUE(garden) << error.toStdString();
    // Both screens must be 638 by 414. Columns left of x 120 are excluded for both screens, and
    // every other pixel must be at least 100 from magenta.
    for (const QImage& screen : {ozzle::art::GameScreen(pictures, *garden), ozzle::art::EditorScreen(pictures, *garden)}) {
        ASSERT_EQ(screen.size(), QSize(638, 414));
        // The editor's selection frame is drawn in magenta on purpose; it is not a sprite.
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 120; x < screen.width(); ++x)
                ASSERT_GE(DistanceToMagenta(At(screen, x, y)), 100) << "(" << x << ", " << y << ")";
    }
}

// ---------------------------------------------------------------- the manifests

struct ManifestCase {
    // Test name, manifest file to overwrite, its complete new content, and a substring the error
    // must contain.
    const char* name;
    const char* file;
    const char* text;
    const char* error;
};

class BrokenManifest : public testing::TestWithParam<ManifestCase> {};

// Copies the top-level files of the art directory (entryList with QDir::Files does not descend
// into subdirectories) into a temporary directory, which is removed when dir leaves scope. It then
// replaces one manifest with the case's text and expects BuildAll to return no images and give an
// error that names the reason.
TEST_P(BrokenManifest, IsRefusedWithItsReason)
{
    const ManifestCase c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir source(QStringLiteral(OZZLE_ART_DIR));
    for (const QString& file : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(file), dir.filePath(file)));
    QFile broken(dir.filePath(QString::fromLatin1(c.file)));
    // The ASSERT requires the manifest to exist among the copied files.
    ASSERT_TRUE(broken.remove());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(c.text);
    broken.close();
    QString error;
    EXPECT_TRUE(ozzle::art::BuildAll(dir.path(), &error).images.empty());
    EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
}

// Each case replaces the whole manifest with one or two lines. Sprites must be covered from 0 to
// 89 exactly once and icons from 0 to 59, so a range that stops short or repeats a sprite is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Art, BrokenManifest,
    testing::Values(
        ManifestCase{"SpriteMissing", "sprites.txt", "0-88 rock.svg 0\n", "does not say what sprite 89 is"},
        ManifestCase{"SpriteTwice", "sprites.txt", "0-89 -\n35 -\n", "sprite 35 given twice"},
        ManifestCase{"CellBeyondSource", "sprites.txt", "0-89 rock.svg 0\n", "rock.svg has no cell 6"},
        ManifestCase{"SpriteLineGarbled", "sprites.txt", "0-89 rock.svg\n", "sprites.txt line 1"},
        ManifestCase{"IconMissing", "icons.txt", "0-58 black\n", "does not say what icon 59 is"},
        ManifestCase{"IconSpriteOutOfRange", "icons.txt", "0-59 sprite 60\n", "icons.txt line 1"}),
    [](const testing::TestParamInfo<ManifestCase>& test) { return std::string(test.param.name); });

}  // namespace

// QT_QPA_PLATFORM is set only when it is empty, so a platform chosen by the caller is kept, and it
// must be set before QGuiApplication is constructed.
int main(int argc, char** argv)
{
    // The SVG lettering needs fonts, so a QGuiApplication; these checks never
    // need a display (test discovery runs without the test environment too).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // InitGoogleTest runs after the application is created, so it sees the arguments as
    // QGuiApplication left them.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
