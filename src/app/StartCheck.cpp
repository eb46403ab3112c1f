#include "app/StartCheck.h"

#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "shell/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int CheckStart(const QStringList& arguments, QTextStream& out, QTextStream& errors) {
    if (!ProgramSettings::namesProjectFile(arguments)) {
        errors << "no project file named: the program starts with its start screen\n";
        return 1;
    }
    const QString file = arguments.front();
    TCustomerSettings project(nullptr, Language::German());
    QString error;
    if (!ReadProjectFile(file, project, &error)) {
        errors << error << '\n';
        return 1;
    }
    out << "project: " << QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()) << '\n'
        << "family: " << project.Record().ProductFamily << '\n'
        << "model: " << project.Record().Model << '\n';
    return 0;
}
