// The words lettered in the pictures, in other languages: a translation
// takes the English word's place and shrinks to the room it is given, every
// word of the pictures is given to the translators, and each language's
// pictures differ from the English ones in their words' places only.
#include "art/pictures.h"
#include "art_kit.h"
#include "view/artwork_words.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using ozzle::art::Words;

// The columns a rendered picture has ink in (anything not fully transparent).
std::pair<int, int> InkColumns(const QImage& image)
{
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

struct FitCase {
    const char* name;
    const char* svg;     // one word, "Word", in a 300 x 40 picture
    const char* word;    // its translation
    bool shrinks;        // the font size changes
    int widest;          // the most columns of ink the word may take
};

class Fitting : public testing::TestWithParam<FitCase> {};

TEST_P(Fitting, ATranslationShrinksToItsRoomButNeverGrows)
{
    const FitCase c = GetParam();
    const QByteArray svg = QByteArray(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"40\" viewBox=\"0 0 300 40\">") + c.svg +
        "</svg>";
    const QByteArray lettered = ozzle::art::TranslateWords(svg, Words{{"Word", QString::fromUtf8(c.word)}});
    EXPECT_TRUE(lettered.contains(QString::fromUtf8(c.word).toHtmlEscaped().toUtf8())) << lettered.constData();
    EXPECT_FALSE(lettered.contains(">Word<"));
    EXPECT_EQ(lettered.count("font-size=\"20\"") == 0, c.shrinks) << lettered.constData();
    QString error;
    const QImage picture = ozzle::art::Render(lettered, 300, 40, &error);
    ASSERT_FALSE(picture.isNull()) << error.toStdString();
    const auto [left, right] = InkColumns(picture);
    EXPECT_LE(right - left + 1, c.widest) << "ink from " << left << " to " << right;
    EXPECT_GT(right - left + 1, c.widest / 2) << "the word is still lettered large";
}

INSTANTIATE_TEST_SUITE_P(
    Words, Fitting,
    testing::Values(
        FitCase{"LongWordShrinks",
                "<text data-fit=\"60\" x=\"150\" y=\"30\" text-anchor=\"middle\" font-family=\"Liberation Sans\" "
                "font-weight=\"bold\" font-size=\"20\">Word</text>",
                "Gartenzwergparade", true, 62},
        FitCase{"ShortWordKeepsItsSize",
                "<text data-fit=\"200\" x=\"150\" y=\"30\" text-anchor=\"middle\" font-family=\"Liberation Sans\" "
                "font-weight=\"bold\" font-size=\"20\">Word</text>",
                "Äpfel", false, 60},
        FitCase{"GroupsFontSizeIsTheOneShrunk",
                "<g font-family=\"Liberation Sans\" font-weight=\"bold\" font-size=\"20\" text-anchor=\"middle\">"
                "<text data-fit=\"60\" x=\"150\" y=\"30\">Word</text></g>",
                "Gartenzwergparade", false, 62},  // the group keeps 20; the text gets its own smaller size
        FitCase{"MarkupInTheWordIsEscaped",
                "<text data-fit=\"200\" x=\"150\" y=\"30\" text-anchor=\"middle\" font-family=\"Liberation Sans\" "
                "font-weight=\"bold\" font-size=\"20\">Word</text>",
                "A & <B>", false, 120}),
    [](const testing::TestParamInfo<FitCase>& test) { return std::string(test.param.name); });

// The word of each <text> in the sources of the pictures that carry words.
std::vector<QString> LetteredWords()
{
    std::vector<QString> words;
    for (const ozzle::art::PictureSource& picture : ozzle::art::Pictures()) {
        QFile file(QStringLiteral(OZZLE_ART_DIR "/") + QLatin1String(picture.svg));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString svg = QString::fromUtf8(file.readAll());
        static const QRegularExpression text(QStringLiteral("<text\\b[^>]*>([^<]*)</text>"));
        for (const QRegularExpressionMatch& match : text.globalMatch(svg)) words.push_back(match.captured(1));
    }
    return words;
}

TEST(Lettering, EveryWordOfThePicturesIsGivenToTheTranslators)
{
    // The game's name on the logo stays as it is in every language.
    const QStringList logo{QStringLiteral("Ozzle's"), QStringLiteral("GARDEN"), QStringLiteral("Garden")};
    const std::vector<QString> words = LetteredWords();
    ASSERT_FALSE(words.empty());
    for (const QString& word : words) {
        if (logo.contains(word)) continue;
        EXPECT_TRUE(std::any_of(ozzle::kArtworkWords.begin(), ozzle::kArtworkWords.end(),
                                [&](const char* listed) { return word == QLatin1String(listed); }))
            << word.toStdString() << " is lettered in a picture but not listed for the translators";
    }
}

// ---------------------------------------------------------------- each language's pictures

QImage Loaded(const QString& name, const char* language)
{
    ozzle::pictures::UseLanguage(QString::fromLatin1(language));
    QImage image(ozzle::pictures::Path(name));
    ozzle::pictures::UseLanguage({});
    return image.convertToFormat(QImage::Format_ARGB32);
}

struct RoomsCase {
    const char* picture;
    std::vector<QRect> rooms;  // where its words are lettered
};

class LetteredPicture : public testing::TestWithParam<std::tuple<RoomsCase, const char*>> {};

TEST_P(LetteredPicture, DiffersFromTheEnglishOnlyWhereItsWordsAre)
{
    const RoomsCase& c = std::get<0>(GetParam());
    const char* language = std::get<1>(GetParam());
    const QString name = QString::fromLatin1(c.picture);
    const QImage english = Loaded(name, "en");
    const QImage lettered = Loaded(name, language);
    ASSERT_FALSE(lettered.isNull());
    ASSERT_EQ(lettered.size(), english.size());
    EXPECT_NE(lettered, english) << "lettered in English";
    for (int y = 0; y < english.height(); ++y)
        for (int x = 0; x < english.width(); ++x) {
            const bool inRoom = std::any_of(c.rooms.begin(), c.rooms.end(), [&](const QRect& r) { return r.contains(x, y); });
            if (!inRoom) {
                ASSERT_EQ(lettered.pixel(x, y), english.pixel(x, y)) << "(" << x << ", " << y << ")";
            }
        }
}

const std::vector<RoomsCase>& Rooms()
{
    // A word's room: its box or band, clear of the rims, dots and frames around it.
    static const std::vector<RoomsCase> rooms = {
        {"game-left-panel", {{18, 73, 77, 22}, {18, 153, 77, 22}, {18, 233, 77, 22}, {18, 313, 77, 22}}},
        {"game-right-panel", {{64, 299, 62, 73}}},
        {"editor-palette", {{2, 54, 116, 16}, {10, 286, 100, 15}, {2, 380, 65, 22}}},
        {"contrast-palette", {{2, 54, 116, 16}, {10, 286, 100, 15}, {2, 380, 65, 22}}},
        {"iTitle", {{151, 166, 339, 24}}},
        // A banner is its words; they keep clear of its ends.
        {"iPause", {{4, 0, 328, 48}}},
        {"iOver", {{4, 0, 328, 48}}},
        {"iClear", {{4, 0, 328, 55}}},
        {"iDone", {{4, 0, 328, 55}}},
    };
    return rooms;
}

INSTANTIATE_TEST_SUITE_P(Languages, LetteredPicture,
                         testing::Combine(testing::ValuesIn(Rooms()), testing::Values("de", "fr", "es")),
                         [](const testing::TestParamInfo<std::tuple<RoomsCase, const char*>>& test) {
                             std::string name = std::string(std::get<0>(test.param).picture) + "_" +
                                                std::get<1>(test.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
