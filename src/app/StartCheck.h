#pragma once

#include <QStringList>

class QTextStream;

// `kryonvel --check-start ARGUMENTS...`: tells what a start with ARGUMENTS would open, without
// opening a window, so that the way a file manager or the menu entry starts the program can be
// checked on any machine. For a project file named first: its full name, product family and
// model, read as the start-up reads it, and 0; otherwise the reason on `errors` and 1.
inline const QString CheckStartSwitch = QStringLiteral("--check-start");
int CheckStart(const QStringList& arguments, QTextStream& out, QTextStream& errors);
