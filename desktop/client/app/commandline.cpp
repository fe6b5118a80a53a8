#include "desktop/client/app/commandline.h"

#include "platform/ui/text.h"

#include <QStringList>

KMCommandLine KMCommandLine::Parse(const QList<QString>& arguments)
{
    KMCommandLine line;
    for (const QString& argument : arguments) {
        if (QStringList{"-Embedding", "-Automation"}.contains(argument, Qt::CaseInsensitive))
            line.embedding = true;
        else
            line.files.emplace_back(ui::FromQt(argument));
    }
    return line;
}
