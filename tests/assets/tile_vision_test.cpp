// The high-contrast tiles stay apart for eyes that see colour differently,
// and the measure behind that claim tells colours apart as those eyes do.
#include "art/pictures.h"
#include "tile_vision.h"
#include "world/tiles.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using ozzle::art::Vision;

QImage Flat(QRgb colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Two colours, and in which visions they stay plainly different: colour,
// greyscale, protanopia, deuteranopia, tritanopia.
struct ColourPairCase {
    const char* name;
    QRgb first;
    QRgb second;
    std::array<bool, 5> distinct;
};

class ColourPair : public testing::TestWithParam<ColourPairCase> {};

TEST_P(ColourPair, IsSeenApartOnlyWhereThatVisionTellsIt)
{
    const ColourPairCase c = GetParam();
    for (std::size_t v = 0; v < ozzle::art::kVisions.size(); ++v) {
        const double share = ozzle::art::DistinctShare(Flat(c.first), Flat(c.second), ozzle::art::kVisions[v]);
        EXPECT_EQ(share, c.distinct[v] ? 1.0 : 0.0) << ozzle::art::VisionName(ozzle::art::kVisions[v]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Visions, ColourPair,
    testing::Values(
        // A red and a green of one lightness: one colour to the red-blind and the green-blind.
        ColourPairCase{"RedAndOliveGreen", qRgb(200, 0, 0), qRgb(100, 110, 0), {true, false, false, false, true}},
        // Sea green and grass green: apart for red-green blindness, one colour to the blue-blind.
        ColourPairCase{"SeaGreenAndGrassGreen", qRgb(0, 210, 140), qRgb(20, 210, 10), {true, false, true, true, false}},
        // Light against dark stays apart in every vision.
        ColourPairCase{"PaleAndDarkGrey", qRgb(230, 230, 230), qRgb(20, 20, 20), {true, true, true, true, true}},
        ColourPairCase{"YellowOnBlack", qRgb(255, 210, 0), qRgb(0, 0, 0), {true, true, true, true, true}},
        // The same colour is the same in every vision.
        ColourPairCase{"SameOrange", qRgb(240, 130, 20), qRgb(240, 130, 20), {false, false, false, false, false}}),
    [](const testing::TestParamInfo<ColourPairCase>& test) { return std::string(test.param.name); });

TEST(ColourPair, WhiteAndBlackStayWhiteAndBlackInEveryVision)
{
    for (Vision vision : ozzle::art::kVisions) {
        EXPECT_EQ(ozzle::art::SeenRgb(qRgb(255, 255, 255), vision), qRgb(255, 255, 255)) << ozzle::art::VisionName(vision);
        EXPECT_EQ(ozzle::art::SeenRgb(qRgb(0, 0, 0), vision), qRgb(0, 0, 0)) << ozzle::art::VisionName(vision);
    }
}

// Every tile a player must tell from another, in the look built for that:
// at the game's size and as the editor's icons, the pair keeps the margin in
// every vision, for every frame of an animated creature.
TEST(HighContrastTiles, EveryPairStaysApartInEveryVision)
{
    const ozzle::pictures::TilePictures look = ozzle::pictures::Tiles(ozzle::pictures::TileLook::HighContrast);
    const QImage sprites(look.sprites);
    const QImage icons(look.icons);
    ASSERT_FALSE(sprites.isNull());
    ASSERT_FALSE(icons.isNull());
    std::ostringstream below;
    for (const ozzle::art::PairFigures& figures : ozzle::art::MeasurePairs(sprites, icons)) {
        const auto report = [&](const char* as, const std::array<double, 5>& shares) {
            for (std::size_t v = 0; v < shares.size(); ++v)
                if (shares[v] < ozzle::art::kDistinctMargin)
                    below << ozzle::TileLabel(figures.pair.first) << " and " << ozzle::TileLabel(figures.pair.second)
                          << " as " << as << " in " << ozzle::art::VisionName(ozzle::art::kVisions[v]) << ": "
                          << 100 * shares[v] << " %\n";
        };
        report("sprites", figures.sprites);
        if (figures.icons) report("icons", *figures.icons);
    }
    EXPECT_EQ(below.str(), "") << "pairs below the margin of " << 100 * ozzle::art::kDistinctMargin << " %";
}

}  // namespace
