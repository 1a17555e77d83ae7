// Expansion of a desktop entry's Exec key: string escapes first, then the quoting of
// arguments, then the field codes of each argument.
#include "platform/desktop_exec.h"

#include <QRegularExpression>
#include <vector>

namespace tavro {
namespace {

// One word of the command line; "quoted" keeps an empty "" as an argument of its own.
struct Word {
    QString text;
    bool quoted = false;
};

// The escapes of the desktop entry string type: \s \n \t \r \\. Others stay for the quoting.
QString UnescapeString(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[i + 1];
        if (next == u's') {
            out += u' ';
        } else if (next == u'n') {
            out += u'\n';
        } else if (next == u't') {
            out += u'\t';
        } else if (next == u'r') {
            out += u'\r';
        } else if (next == u'\\') {
            out += u'\\';
        } else {
            out += c;
            continue;  // the next character is read on its own
        }
        ++i;
    }
    return out;
}

// Words split at blanks; inside double quotes a backslash escapes " ` $ and \ only.
std::optional<std::vector<Word>> SplitWords(const QString& line)
{
    std::vector<Word> words;
    std::optional<Word> word;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
            } else if (c == u'\\' && i + 1 < line.size() && QStringLiteral("\"`$\\").contains(line[i + 1])) {
                word->text += line[++i];
            } else {
                word->text += c;
            }
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            if (word) words.push_back(*word);
            word.reset();
        } else {
            if (!word) word = Word{};
            if (c == u'"') {
                inQuotes = true;
                word->quoted = true;
            } else {
                word->text += c;
            }
        }
    }
    if (inQuotes) return std::nullopt;
    if (word) words.push_back(*word);
    return words;
}

// One word with its field codes replaced. Sets usedFile when the file went in, dropped when
// a field code was left out (a word of nothing but dropped codes is no argument).
QString ExpandFieldCodes(const QString& text, const QString& file, bool& usedFile, bool& dropped)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar code = text[++i];
        if (code == u'%') {
            out += u'%';
        } else if (QStringLiteral("fFuU").contains(code)) {
            out += file;
            usedFile = true;
        } else {
            dropped = true;  // %i %c %k and the deprecated codes
        }
    }
    return out;
}

bool IsAssignment(const QString& word)
{
    static const QRegularExpression assignment(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*="));
    return assignment.match(word).hasMatch();
}

}  // namespace

std::optional<QStringList> ExpandDesktopExec(const QString& exec, const QString& file)
{
    const auto words = SplitWords(UnescapeString(exec));
    if (!words) return std::nullopt;
    QStringList argv;
    bool usedFile = false;
    qsizetype program = -1;  // the first word that is not an assignment
    for (const Word& word : *words) {
        bool dropped = false;
        const bool fileBefore = usedFile;
        const QString text = ExpandFieldCodes(word.text, file, usedFile, dropped);
        if (text.isEmpty() && dropped && !word.quoted) continue;
        if (program < 0 && !IsAssignment(word.text)) {
            if (text.isEmpty() || usedFile != fileBefore) return std::nullopt;  // no program, or the file as one
            program = argv.size();
        }
        argv << text;
    }
    if (program < 0) return std::nullopt;
    if (program > 0) argv.prepend(QStringLiteral("env"));
    if (!usedFile) argv << file;
    return argv;
}

}  // namespace tavro
