/*
 * Reads the finished translations of one context from a Qt Linguist .ts file into a map, and swaps
 * them into the matching <text> elements of an SVG. ReadWords walks the XML once, remembering the
 * latest <name> and <source> so that each <translation> is filed under the source text before it.
 * TranslateWords rewrites the SVG with regular expressions. For a text marked data-fit, it
 * measures the translated word with WordWidth and lowers the font size so the word fits.
 */
#include "words.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>

namespace ozzle::art {

namespace {

const QString kContext = QStringLiteral("ozzle::Artwork");

// How wide `word` is in bold Liberation Sans at `size` pixels, as the SVG
// renderer letters it.
double WordWidth(const QString& word, double size)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(100);  // measured large and scaled: pixel sizes are whole numbers
    // The width at 100 px is scaled linearly to `size`. For example, a word 300 px wide at 100 px
    // measures 300 * 12 / 100 = 36 px at size 12.
    return QFontMetricsF(font).horizontalAdvance(word) * size / 100.0;
}

// Escapes &, <, > and quotes, so a translated word cannot break the surrounding SVG markup.
QString Escaped(const QString& word) { return word.toHtmlEscaped(); }

}  // namespace

std::optional<Words> ReadWords(const QString& tsPath, QString* error)
{
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(tsPath, file.errorString());
        return std::nullopt;
    }
    Words words;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        // Only start elements matter. readElementText consumes each element through its end tag,
        // and the loop relies on <name> and <source> coming before the translation they belong to.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString translation = xml.readElementText();
            // A type attribute marks unfinished or obsolete entries. These and empty translations
            // are skipped, so their words stay English. A source that appears twice keeps its last
            // translation.
            if (context == kContext && type.isEmpty() && !translation.isEmpty()) words[source] = translation;
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1: %2").arg(tsPath, xml.errorString());
        return std::nullopt;
    }
    return words;
}

QByteArray TranslateWords(const QByteArray& svg, const Words& words)
{
    // With nothing to translate, the input bytes come back unchanged and no regex runs.
    if (words.empty()) return svg;
    QString text = QString::fromUtf8(svg);
    static const QRegularExpression element(QStringLiteral("(<text\\b[^>]*>)([^<]*)</text>"));
    static const QRegularExpression fit(QStringLiteral("\\bdata-fit=\"([0-9.]+)\""));
    static const QRegularExpression size(QStringLiteral("\\bfont-size=\"([0-9.]+)\""));
    QString out;
    // `done` is the index just past the text already copied to `out`. Untranslated matches are
    // skipped without copying, so the next copy, or the final mid, carries them over unchanged.
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : element.globalMatch(text)) {
        const auto found = words.find(match.captured(2));
        if (found == words.end()) continue;
        QString tag = match.captured(1);
        if (const QRegularExpressionMatch limit = fit.match(tag); limit.hasMatch()) {
            // The size in force: the last one written up to the end of this tag.
            const QString before = text.left(match.capturedStart(1) + tag.size());
            double fontSize = 0;
            for (const QRegularExpressionMatch& given : size.globalMatch(before))
                fontSize = given.captured(1).toDouble();
            // Without a positive font size, the width counts as 0 and the font is left alone.
            const double width = fontSize > 0 ? WordWidth(found->second, fontSize) : 0;
            const double room = limit.captured(1).toDouble();
            if (width > room) {
                const QString smaller =
                    QStringLiteral("font-size=\"%1\"").arg(std::floor(fontSize * room / width * 10) / 10);
                // The tag's own font-size is rewritten if it has one; otherwise one is inserted
                // just before the tag's closing '>'.
                if (size.match(tag).hasMatch())
                    tag.replace(size, smaller);
                else
                    tag.insert(tag.size() - 1, QLatin1Char(' ') + smaller);
            }
        }
        out += text.mid(done, match.capturedStart(0) - done) + tag + Escaped(found->second) + QStringLiteral("</text>");
        done = match.capturedEnd(0);
    }
    out += text.mid(done);
    return out.toUtf8();
}

}  // namespace ozzle::art
