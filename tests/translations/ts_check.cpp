// Reads translation sources (.ts) and lists what would show wrongly in the
// game: texts filed under a context the program never asks, texts left
// unfinished, entries whose text is gone from the code, placeholders (%1,
// %2 ...) that differ from the English, and menu or button mnemonics (&)
// lost or added. Exits 1 when it found any.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Message {
    QString context, source, translation, type;
    bool numerus = false;
};

QSet<QString> Placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    for (auto match = placeholder.globalMatch(text); match.hasNext();) found.insert(match.next().captured());
    return found;
}

// A mnemonic is a single '&' before a character ("&&" is a plain ampersand).
bool HasMnemonic(const QString& text)
{
    return text.count(QLatin1Char('&')) > 2 * text.count(QStringLiteral("&&"));
}

QList<Message> Read(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A numerus message's forms are checked together, as one text.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.append(message);
        }
    }
    if (xml.hasError()) error = xml.errorString();
    return messages;
}

}  // namespace

int main(int argc, char** argv)
{
    int problems = 0;
    const auto tell = [&problems](const QString& path, const Message& message, const char* what) {
        std::printf("%s: [%s] \"%s\": %s\n", qPrintable(path), qPrintable(message.context), qPrintable(message.source), what);
        ++problems;
    };
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QString error;
        const QList<Message> messages = Read(path, error);
        if (!error.isEmpty()) {
            std::printf("%s: %s\n", qPrintable(path), qPrintable(error));
            ++problems;
            continue;
        }
        for (const Message& message : messages) {
            // The program looks a text up by its class's full name; a text
            // filed under a bare name is one lupdate could not place.
            if (!message.context.startsWith(QLatin1String("ozzle::")))
                tell(path, message, "filed outside any class of the game: lupdate did not find the class's header");
            if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete")) {
                tell(path, message, "no longer in the code: remove it (cmake --build build --target update_translations)");
                continue;
            }
            if (message.type == QLatin1String("unfinished") || message.translation.isEmpty()) {
                tell(path, message, "not translated");
                continue;
            }
            if (!message.numerus && Placeholders(message.source) != Placeholders(message.translation))
                tell(path, message, "the placeholders differ from the English");
            if (HasMnemonic(message.source) != HasMnemonic(message.translation))
                tell(path, message, "the English has a mnemonic (&) and the translation not, or the other way round");
        }
    }
    return problems ? 1 : 0;
}
