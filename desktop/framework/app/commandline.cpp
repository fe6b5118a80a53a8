#include "desktop/framework/app/commandline.h"

#include "platform/ui/text.h"

#include <QStringList>

KSCommandLine KSCommandLine::Parse(const QList<QString>& arguments)
{
    KSCommandLine line;
    bool onlyFiles = false;
    for (const QString& argument : arguments) {
        if (!onlyFiles && argument == "--")
            onlyFiles = true;
        else if (!onlyFiles &&
                 QStringList{"-Embedding", "-Automation"}.contains(argument, Qt::CaseInsensitive))
            line.embedding = true;
        else
            line.files.emplace_back(ui::FromQt(argument));
    }
    return line;
}
