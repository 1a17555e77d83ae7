// Looking up a screen's help page.
#include "ui/help_topics.h"

namespace tavro {

QString HelpPageOf(const QString& screen)
{
    for (const HelpTopic& topic : kHelpTopics) {
        if (screen == QLatin1String(topic.screen)) return QString::fromLatin1(topic.page);
    }
    return QStringLiteral("index.html");
}

}  // namespace tavro
