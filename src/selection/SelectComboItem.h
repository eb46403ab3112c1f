#pragma once

#include <QString>

class QComboBox;

// Chooses the first entry equal to `text` (both upper-cased when case is ignored) and reports
// whether there was one; the choice stays as it was otherwise.
bool SelectComboItem(QComboBox* combo, const QString& text, bool ignoreCase);
